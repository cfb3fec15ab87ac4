/*
 * Finds the storms that can emit in the current frame and hands each to a visitor with a reference
 * to its own clock, so what the visitor writes there persists. ForFrameStorms goes through the
 * shown objects in index order and passes each to the TReach method for its kind. Rigs, poses and
 * animations can lead on through Nested, which may enter further rigs; the bone walk and rig walk
 * call each other, and their path lists keep that recursion finite.
 */
#include "render/frame_storms.h"

#include <algorithm>
#include <vector>

#include "model/bone.h"
#include "model/store.h"
#include "render/bone_walks.h"
#include "render/frame_scene.h"
#include "render/group_walk.h"
#include "render/render_state.h"

namespace render {

// Accepts null. Storm reads LastEmit through StormDefs right after this test, so the definition
// check must stay.
bool StormEmits(const TModel* storm) {
  return storm && storm->nType == ModelType::Storm && storm->Deleted == 0 && storm->StormDefs;
}

namespace {

using Visit = std::function<void(int32_t, int32_t&)>;

// The slot test of the view's group walk, whose Draws is the base one.
class TSlotTest final : public TGroupWalkPolicy {
 public:
  // The base method is pure, so a body is needed; only Draws is called on this class.
  void DrawMember(TGroupMember&) override {}
};

// Keeps a reference to the visitor, so an instance must not outlive the call that made it.
class TReach {
 public:
  explicit TReach(const Visit& visit) : visit_(visit) {}

  // An object drawn through the nested draw (a bone's part, a key).
  void Nested(int32_t index) {
    TModel* m = index < 0 ? nullptr : LiveModel(index, WithDeleted::Yes);
    // The levels are bit masks and one common bit is enough: LOD 6 passes at level 2, LOD 4 does
    // not.
    if (!m || (m->LOD & gLevelOfDetail) == 0) return;
    if (m->nType == ModelType::Storm) {
      Storm(index, *m);
    } else if (m->nType == ModelType::Rig) {
      Rig(index, *m);
    }
  }

  void Storm(int32_t index, TModel& m) {
    if (StormEmits(&m)) visit_(index, m.StormDefs->LastEmit);
  }

  void Rig(int32_t index, const TModel& rig) {
    // RigRootPoint has to be given both outputs, but only its success matters here.
    gltk::Vec3 second, diff;
    if (!RigRootPoint(rig, second, diff) || !rig.BoneSystem) return;
    Bones(index, rig.BoneSystem.get());
  }

  void Pose(const TModel& pose) {
    if (!pose.Pose || pose.Pose->rig <= 0) return;
    const int32_t rig = pose.Pose->rig;
    const TModel* r = LiveModel(rig, WithDeleted::Yes);
    if (!r || r->nType != ModelType::Rig) return;
    Rig(rig, *r);
  }

  // The clock comes from the slot, not from the storm's definition, so one storm placed in two
  // slots is visited twice with separate clocks.
  void Group(TModel& group) {
    if (!group.GroupObjects.Made()) return;
    const TSlotTest test;
    for (const TGroupRef& slot : group.GroupObjects) {
      TModel* member = slot ? LiveModel(slot->Model, WithDeleted::Yes) : nullptr;
      if (member && member->nType == ModelType::Storm && test.Draws(*slot, *member) && StormEmits(member)) {
        visit_(slot->Model, slot->StormLastEmit);
      }
    }
  }

  void Animation(const TModel& m) {
    if (!m.TimeLine || m.Deleted != 0) return;
    const TAnimTimeline& line = *m.TimeLine;
    int32_t a = line.ARef, b = line.BRef;
    // A missing key borrows the other: ARef -1 with BRef 4 makes both 4, and key 4 is shown. When
    // both are -1 the range test below ends the walk.
    if (a == -1) a = b;
    if (b == -1) b = a;
    auto key = [](int32_t k) { return k >= 0 && k < TAnimTimeline::kKeys; };
    if (!key(a) || !key(b)) return;
    const int32_t first = line.Model[size_t(a)];
    if (a != b && (!LiveModel(first, WithDeleted::Yes) || !LiveModel(line.Model[size_t(b)], WithDeleted::Yes))) {
      return;
    }
    Nested(first);
  }

 private:
  // The rig's bone tree as the walks go over it, each bone's part drawn.
  void Bones(int32_t rig, const TBone* root) {
    // Stops a cycle through parts: if rig 7 carries rig 9 and rig 9 carries rig 7, the second 7 is
    // refused. The entry is popped afterwards, so two poses of one rig each get a walk.
    if (std::find(rigs_.begin(), rigs_.end(), rig) != rigs_.end()) return;
    rigs_.push_back(rig);
    std::vector<const TBone*> path;
    Walk(root, path);
    rigs_.pop_back();
  }

  void Walk(const TBone* bone, std::vector<const TBone*>& path) {
    if (!bone || path.size() >= size_t(kMaxBoneDepth)) return;
    // Only the current path is searched, so a bone reached again along a different branch is
    // walked again.
    if (std::find(path.begin(), path.end(), bone) != path.end()) return;
    path.push_back(bone);
    if (bone->Part >= 0) Nested(bone->Part);
    for (const TBone* link : {bone->child.get(), bone->nxtBone.get(), bone->nxtHub.get()}) Walk(link, path);
    path.pop_back();
  }

  const Visit& visit_;
  std::vector<int32_t> rigs_;  // rigs whose walk is under way
};

}  // namespace

void ForFrameStorms(int32_t current, const Visit& visit) {
  TReach reach(visit);
  for (int32_t i = 5; i < ObjectCount; ++i) {
    if (!Shown(i, current)) continue;
    TModel* m = LiveModel(i, WithDeleted::Yes);
    if (!m) continue;
    switch (m->nType) {
      case ModelType::Storm: reach.Storm(i, *m); break;
      case ModelType::Group: reach.Group(*m); break;
      case ModelType::Rig: reach.Rig(i, *m); break;
      case ModelType::Pose: reach.Pose(*m); break;
      case ModelType::Animation: reach.Animation(*m); break;
      default: break;
    }
  }
}

}  // namespace render
