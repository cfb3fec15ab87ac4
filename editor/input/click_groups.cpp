// Group commands. A group owns no geometry: it is begun and ended on the
// builder with nothing between, so its ranges read 0..0 and nothing walks
// them. It shows other objects through its 131 member slots (group_slots.h).
//
// [SECTION] Add Visible, in order
//   guard   the current object is a group whose GroupObjectCount is below
//           130 (tested once: a group that passes takes members until its
//           slots are full; once the count reaches 130 it is refused for
//           good, removed members or not)
//   1       the group's own selection cleared (VertexSelectOff)
//   2       objects 5 .. ObjectCount - 1 (read once) in index order; one
//           qualifies when it is not the group, is visible and is a voxel,
//           a polygon model or a particle storm
//   3       each takes the first free slot (an object without one is
//           skipped); ListOpen 1, GroupObjectCount + 1, the slot filled:
//           Model, Deleted 0, Visible 1, Scale (1, 1, 1), Rotate, BRotate
//           and Move (0, 0, 0), the object's channels and material values;
//           alpha, tint and StormLastEmit stay the slot's
#include "editor/input/click_groups.h"

#include <memory>

#include "core/core3d.h"
#include "editor/input/group_slots.h"
#include "model/builder.h"
#include "model/selection.h"
#include "model/store.h"

namespace cmds {

namespace {

constexpr int kAddVisibleLimit = 130;  // GroupObjectCount from which Add Visible refuses

TModel* CurrentGroup(T3dCore& core) { return CurrentOfKind(core, ModelType::Group); }

bool JoinsGroups(const TModel& m) {
  return m.Visible != 0 &&
         (m.nType == ModelType::Voxel || m.nType == ModelType::Polygon || m.nType == ModelType::Storm);
}

void FillFromObject(TGroup& slot, int index, const TModel& object) {
  slot.Model = index;
  slot.Deleted = 0;
  slot.Visible = 1;
  slot.Scale = TVertex(1, 1, 1);
  slot.Rotate = TVertex(0, 0, 0);
  slot.BRotate = TVertex(0, 0, 0);
  slot.Move = TVertex(0, 0, 0);
  CopyMemberChannels(object.AnimModel, slot.AnimGroup);
  CopyMemberMaterial(object, slot);
}

}  // namespace

void GroupNew(T3dCore& core, const Click&) { NewEmptyObject(core, "Group", ModelType::Group); }

void GroupDuplicate(T3dCore& core, const Click&) {
  if (!CurrentGroup(core)) return;
  // Held by reference: building the copy may grow Models.
  const TModelRef source = Models[size_t(core.CurrentModel)];
  TModel& copy = NewEmptyObject(core, source->name, ModelType::Group);
  int k = -1;
  for (const TGroupRef& member : source->GroupObjects) {
    if (!member || member->Deleted != 0) continue;
    ++k;
    auto slot = std::make_shared<TGroup>();
    copy.GroupObjects[size_t(k)] = slot;
    copy.GroupObjectCount += 1;
    // Values only: channels and material stay those of a new slot.
    slot->Model = member->Model;
    slot->Scale = member->Scale;
    slot->Rotate = member->Rotate;
    slot->BRotate = member->BRotate;
    slot->Move = member->Move;
  }
}

void GroupAddVisible(T3dCore& core, const Click&) {
  TModel* group = CurrentGroup(core);
  if (!group || group->GroupObjectCount >= kAddVisibleLimit) return;
  VertexSelectOff(core.CurrentModel, 0);
  const int last = ObjectCount - 1;
  int from = 0;  // slots before it are live: only this command fills them meanwhile
  for (int i = 5; i <= last; ++i) {
    const TModel* object = LiveModel(i);
    if (i == core.CurrentModel || !object || !JoinsGroups(*object)) continue;
    const int s = TakeMemberSlot(*group, from);
    if (s < 0) break;  // full: no later object finds a slot either
    from = s + 1;
    FillFromObject(*group->GroupObjects[size_t(s)], i, *object);
  }
}

}  // namespace cmds
