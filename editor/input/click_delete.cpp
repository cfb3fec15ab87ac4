// The Delete family: each button deletes the current object when it is of
// the button's kind, and moves on to the next object, or to the one before
// when it was the last. A deleted object is only marked (Deleted 1, Visible
// 0): its slot, vertices and faces stay and nothing is renumbered.
//
// [SECTION] Which object, with c = CurrentModel (ObjectCount unchanged)
//   c not an object of the kind         nothing (a deleted one counts: a Delete
//                                       that made it current moved onto it, and
//                                       the next Delete marks it again and moves on)
//   c a built-in slot (0..5)            nothing: built-ins are never deleted
//   c + 1 < ObjectCount                 c deleted, c + 1 current (whatever it holds)
//   c + 1 = ObjectCount and c > 6       c deleted, c - 1 current
//   otherwise (c is 6 and the last)     nothing: the only user object stays
// So no built-in slot is deleted and none becomes current through a Delete.
// Push buttons: the release redraws.
#include "editor/input/click_delete.h"

#include "core/core3d.h"
#include "model/load_save_commands.h"
#include "model/store.h"

namespace cmds {

namespace {

// Deletes the current object if it is of `kind`; the deleted object, or null.
TModel* DeleteCurrentOfKind(T3dCore& core, int kind) {
  const int c = core.CurrentModel;
  TModel* m = LiveModel(c, WithDeleted::Yes);
  if (!m || m->nType != kind || c < kFirstUserSlot) return nullptr;
  int next = -1;
  if (c + 1 < ObjectCount) {
    next = c + 1;
  } else if (c + 1 == ObjectCount && c > kFirstUserSlot) {
    next = c - 1;
  } else {
    return nullptr;
  }
  m->Deleted = 1;
  m->Visible = 0;
  core.CurrentModel = next;
  return m;
}

}  // namespace

void DeletePolygon(T3dCore& core, const Click& k) { DeleteCurrentOfKind(core, ModelType::Polygon); }

void DeleteGroup(T3dCore& core, const Click& k) { DeleteCurrentOfKind(core, ModelType::Group); }

void DeleteStorm(T3dCore& core, const Click& k) { DeleteCurrentOfKind(core, ModelType::Storm); }

void DeleteText(T3dCore& core, const Click& k) { DeleteCurrentOfKind(core, ModelType::Text); }

void DeleteAnimation(T3dCore& core, const Click& k) {
  if (TModel* m = DeleteCurrentOfKind(core, ModelType::Animation)) m->TimeLine.reset();
}

void DeletePose(T3dCore& core, const Click& k) { DeleteCurrentOfKind(core, ModelType::Pose); }

void DeleteRig(T3dCore& core, const Click& k) {
  if (TModel* m = DeleteCurrentOfKind(core, ModelType::Rig)) {
    m->CurrentBone.reset();
    m->BoneSystem.reset();
  }
}

}  // namespace cmds
