// The text-field hook: the framework calls it after a key changed the text
// of the focused field (strText already holds the new text). No redraw.
//
//   field                 effect
//   413 object name       the current object's name; its identity renewed
//                         (SetGuid, which leaves a locked object's alone)
//   314 bone name         the current bone's name, when the current object
//                         has a bone system and a current bone; no identity
//   967, 802, any other   nothing: the material and save commands read
//                         their fields themselves
// With no current object nothing changes.
#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "framework/control_ids.h"
#include "model/store.h"

namespace cmds {

namespace {

void RenameObject(T3dCore& core, const std::string& name) {
  TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  m->name = name;
  m->SetGuid();
}

void RenameBone(T3dCore& core, const std::string& name) {
  TModel* m = LiveModel(core.CurrentModel);
  if (m && m->BoneSystem && m->CurrentBone) m->CurrentBone->name = name;
}

}  // namespace

int EditChanged(T3dCore& core, TMControl* control) {
  if (!control) return 0;
  switch (control->nID) {
    case ID_NAME_FIELD: RenameObject(core, control->strText); break;
    case ID_BONE_RIG_TEXT_FIELD: RenameBone(core, control->strText); break;
    default: break;
  }
  return 0;
}

}  // namespace cmds
