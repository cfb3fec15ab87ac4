/*
 * Applies pointer input in three views to a rig's current bone, moving its joint or setting its
 * key angle and the limits around it. Bones store offsets rather than positions, so the move tools
 * and CurrentBoneJoint find a bone's start by adding up offsets down the tree from the base point.
 * The align tools instead measure the pointer against a joint recorded beforehand in window
 * pixels, so that recording has to come first. Views other than 101, 102 and 103 change no bone.
 */
#include "model/bone_edit.h"

#include "model/bone.h"
#include "model/deg_math.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace {

struct Point {
  float x = 0, y = 0, z = 0;
};

// A non-null result guarantees both a tree and a current bone, but not that the bone belongs to
// that tree; callers find that out by walking.
TModel* RigWithCurrentBone(int32_t index) {
  TModel* m = LiveModel(index);
  if (!m || !m->BoneSystem || !m->CurrentBone) return nullptr;
  return m;
}

// The tree's base point: the rig's second vertex in rig space.
bool BasePoint(const TModel& m, Point& p) {
  // Needs at least two vertices in the rig's range; on failure p is left untouched.
  const int32_t i = m.VertexStart + 1;
  if (m.VertexStart < 0 || i > m.VertexEnd || !Vertexes.InRange(i)) return false;
  p = {Vertexes[i].x, Vertexes[i].y, -Vertexes[i].z};
  return true;
}

Point JointOf(const TBone& b, const Point& s) {
  return {s.x + b.movex, s.y + b.movey, s.z + b.movez};
}

// Puts the bone's joint under the pointer, start point s; locks keep a component.
void PlaceJoint(TBone& b, const Point& s, int32_t view, float h, float v, int32_t lockH,
                int32_t lockV) {
  switch (view) {
    case 101:
      if (!lockH) b.movex = h - s.x;
      if (!lockV) b.movey = v - s.y;
      break;
    case 102:  // rig z grows downward on screen here
      if (!lockH) b.movex = h - s.x;
      // The joint's rig z becomes -v: with s.z 2 and v 5, movez is -7 and the joint lands at 2 - 7
      // = -5.
      if (!lockV) b.movez = -v - s.z;
      break;
    case 103:  // and leftward here
      if (!lockH) b.movez = -h - s.z;
      if (!lockV) b.movey = v - s.y;
      break;
    default:
      break;
  }
}

// Visits bone, then child, nxtHub and nxtBone with their start points.
// visit returns false to stop below this bone.
template <class F>
void WalkFrom(TBone* bone, const Point& start, int32_t depth, F& visit) {
  if (!bone || depth >= kMaxBoneDepth) return;
  if (!visit(*bone, start)) return;
  // Computed after the visit, so a joint the visitor has just moved already shifts the starts
  // handed to the bones below it. AmmendBone relies on this.
  const Point joint = JointOf(*bone, start);
  WalkFrom(bone->child.get(), joint, depth + 1, visit);
  WalkFrom(bone->nxtHub.get(), joint, depth + 1, visit);
  WalkFrom(bone->nxtBone.get(), bone->kind == 1 ? joint : start, depth + 1, visit);
}

// The current bone's joint in the view, recorded by the press that runs the
// tool (window pixels).
bool RecordedJoint(int32_t view, float& jh, float& jv) {
  switch (view) {
    case 101: jh = boneFrontX; jv = boneFrontY; return true;
    case 102: jh = boneTopX; jv = boneTopY; return true;
    case 103: jh = boneSideX; jv = boneSideY; return true;
    default: return false;
  }
}

// The pointer's direction from the joint, 0..360 counterclockwise on screen.
float PointerAngle(float h, float v, float jh, float jv) {
  double a = ATan2D(static_cast<double>(h) - jh, static_cast<double>(v) - jv) - 90;
  if (a < 0) a += 360;
  return static_cast<float>(a);
}

struct KeyFields {
  float* key = nullptr;
  float* min = nullptr;
  float* max = nullptr;
};

KeyFields KeysOf(TBone& b, int32_t view) {
  switch (view) {
    case 101: return {&b.keyz, &b.keyzmin, &b.keyzmax};
    case 102: return {&b.keyy, &b.keyymin, &b.keyymax};
    case 103: return {&b.keyx, &b.keyxmin, &b.keyxmax};
    default: return {};
  }
}

enum class Align { Key, Min, Max };

int32_t AlignCurrent(int32_t index, int32_t view, float h, float v, Align what) {
  TModel* m = RigWithCurrentBone(index);
  float jh = 0, jv = 0;
  if (!m || !RecordedJoint(view, jh, jv)) return 0;
  TBone& b = *m->CurrentBone;
  // Only a bone in the rig's own tree is edited.
  bool inTree = false;
  auto find = [&](TBone& bone, const Point&) {
    inTree = inTree || &bone == &b;
    return true;
  };
  WalkFrom(m->BoneSystem.get(), Point{}, 0, find);
  if (!inTree) return 0;

  // RecordedJoint has already turned away other views, so these pointers are never null here.
  const KeyFields k = KeysOf(b, view);
  if (what == Align::Key) {
    *k.key = PointerAngle(h, v, jh, jv);
    return 0;
  }
  // k.key points at this same field, so the wrap to 270 also feeds the subtraction below. With
  // -90, a pointer at 300 would give 390, outside a single turn.
  if (view == 102 && b.keyy < 0) b.keyy += 360;  // a fresh top key is -90
  const float a = PointerAngle(h, v, jh, jv);
  float d = a - *k.key;
  // Limits are stored relative to the key, min at or below 0 and max at or above 0, and together
  // must span less than 360. With key 90, a pointer at 120 gives d = 30 and min -30; a pointer at
  // 60 gives d = -30 and max 30. A limit that would close the full circle is ignored.
  if (what == Align::Min) {
    if (d < 0) d += 360;
    if (d + *k.max < 360) *k.min = 0.0f - d;
  } else {
    if (d > 0) d -= 360;
    if (-d - *k.min < 360) *k.max = 0.0f - d;
  }
  return 0;
}

}  // namespace

int32_t MoveBone(int32_t index, int32_t view, float, float h, float v, int32_t lockH,
                 int32_t lockV) {
  TModel* m = RigWithCurrentBone(index);
  Point base;
  if (!m || !BasePoint(*m, base)) return 0;
  const TBone* current = m->CurrentBone.get();
  auto visit = [&](TBone& b, const Point& s) {
    if (&b != current) return true;
    PlaceJoint(b, s, view, h, v, lockH, lockV);
    // Bones below need no edit: their offsets are relative, so they follow the joint.
    return false;
  };
  WalkFrom(m->BoneSystem.get(), base, 0, visit);
  return 0;
}

int32_t AmmendBone(int32_t index, int32_t view, float, float h, float v, int32_t lockH,
                   int32_t lockV) {
  TModel* m = RigWithCurrentBone(index);
  Point base;
  if (!m || !BasePoint(*m, base)) return 0;
  const TBone* current = m->CurrentBone.get();
  auto visit = [&](TBone& b, const Point& s) {
    // The walk reaches the current bone before those below it, so the differences are fresh by
    // now. If the joint went from x 5 to 8, the difference is -3, and a bone with movex 4 gets 1,
    // still ending at 9.
    if (BoneParentIs(b, current)) {
      // Hangs from the moved joint: undo the move for it.
      switch (view) {
        case 101: b.movex += boneMoveDiffX; b.movey += boneMoveDiffY; break;
        case 102: b.movex += boneMoveDiffX; b.movez += boneMoveDiffZ; break;
        case 103: b.movey += boneMoveDiffY; b.movez += boneMoveDiffZ; break;
        default: break;
      }
      return false;
    }
    if (&b == current) {
      const float ox = b.movex, oy = b.movey, oz = b.movez;
      PlaceJoint(b, s, view, h, v, lockH, lockV);
      // Old minus new, so adding it cancels the move; a locked component gives 0.
      boneMoveDiffX = ox - b.movex;
      boneMoveDiffY = oy - b.movey;
      boneMoveDiffZ = oz - b.movez;
    }
    return true;
  };
  WalkFrom(m->BoneSystem.get(), base, 0, visit);
  return 0;
}

int32_t AlignBone(int32_t index, int32_t view, float, float h, float v, int32_t, int32_t) {
  return AlignCurrent(index, view, h, v, Align::Key);
}

int32_t AlignBoneMin(int32_t index, int32_t view, float, float h, float v, int32_t, int32_t) {
  return AlignCurrent(index, view, h, v, Align::Min);
}

int32_t AlignBoneMax(int32_t index, int32_t view, float, float h, float v, int32_t, int32_t) {
  return AlignCurrent(index, view, h, v, Align::Max);
}

bool CurrentBoneJoint(int32_t index, float& x, float& y, float& z) {
  TModel* m = RigWithCurrentBone(index);
  Point base;
  if (!m || !BasePoint(*m, base)) return false;
  const TBone* current = m->CurrentBone.get();
  bool found = false;
  auto visit = [&](TBone& b, const Point& s) {
    if (&b != current) return true;
    const Point j = JointOf(b, s);
    // Rig space, so z has the opposite sign to model z. The outputs are written only when the
    // result is true.
    x = j.x, y = j.y, z = j.z;
    found = true;
    return false;
  };
  WalkFrom(m->BoneSystem.get(), base, 0, visit);
  return found;
}
