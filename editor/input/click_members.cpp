// Commands on the selected member of the current object (its
// GroupObjectSelect, set by a click on a member row of the object list).
// Only that selection decides: with none (-1, which every object but a
// group keeps) all four do nothing. A selection that names no live member
// (outside 0..130, or a slot since emptied) counts as none.
//
//   Duplicate  the first free slot filled from the member (Model, Visible 1,
//              transforms, channels, material; alpha, tint and StormLastEmit
//              stay the slot's); ListOpen 1, GroupObjectCount + 1; the source
//              stays selected. No free slot: nothing changes.
//   Remove     GroupObjectSelect -1, then the member's Deleted 1; the record
//              and the count stay
//   Copy       the four transforms into the editor's store
//   Paste      the store into the four transforms
#include "editor/input/click_members.h"

#include "core/core3d.h"
#include "editor/input/group_slots.h"
#include "model/store.h"

namespace cmds {

namespace {

struct Selected {
  TModel* group = nullptr;
  TGroup* member = nullptr;
};

Selected SelectedMember(T3dCore& core) {
  TModel* m = CurrentObject(core);
  if (!m || m->GroupObjectSelect < 0) return {};
  TGroup* member = LiveSlot(*m, m->GroupObjectSelect);
  return member ? Selected{m, member} : Selected{};
}

}  // namespace

void MemberDuplicate(T3dCore& core, const Click&) {
  const Selected sel = SelectedMember(core);
  if (!sel.member) return;
  const int t = TakeMemberSlot(*sel.group);
  if (t < 0) return;
  const TGroup& from = *sel.member;
  TGroup& to = *sel.group->GroupObjects[size_t(t)];
  to.Model = from.Model;
  to.Deleted = 0;
  to.Visible = 1;
  to.Scale.Copy(&from.Scale);
  to.Rotate.Copy(&from.Rotate);
  to.BRotate.Copy(&from.BRotate);
  to.Move.Copy(&from.Move);
  CopyMemberChannels(from.AnimGroup, to.AnimGroup);
  CopyMemberMaterial(from, to);
}

void MemberRemove(T3dCore& core, const Click&) {
  const Selected sel = SelectedMember(core);
  if (!sel.member) return;
  sel.group->GroupObjectSelect = -1;
  sel.member->Deleted = 1;
}

void MemberTransformsCopy(T3dCore& core, const Click&) {
  const Selected sel = SelectedMember(core);
  if (!sel.member) return;
  core.storeScale.Copy(&sel.member->Scale);
  core.storeRotate.Copy(&sel.member->Rotate);
  core.storeBRotate.Copy(&sel.member->BRotate);
  core.storeMove.Copy(&sel.member->Move);
}

void MemberTransformsPaste(T3dCore& core, const Click&) {
  const Selected sel = SelectedMember(core);
  if (!sel.member) return;
  sel.member->Scale.Copy(&core.storeScale);
  sel.member->Rotate.Copy(&core.storeRotate);
  sel.member->BRotate.Copy(&core.storeBRotate);
  sel.member->Move.Copy(&core.storeMove);
}

}  // namespace cmds
