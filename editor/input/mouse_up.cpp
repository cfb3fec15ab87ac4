// The release hook's steps and its switch over the pressed control's kind
// (mouse_up.h).
#include "editor/input/mouse_up.h"

#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "editor/input/move_drags.h"
#include "editor/input/view_tools.h"
#include "framework/control_codes.h"
#include "model/bone.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace cmds {
namespace {

constexpr int kToolBits = 15;

void PoseMapRelease(T3dCore& core) {
  const TModel* m = LiveModel(core.CurrentModel);
  if (!m || !m->Pose) return;
  const TModel* rig = m->Pose->rig >= 0 ? LiveModel(m->Pose->rig) : nullptr;
  if (rig && rig->CurrentBone) rig->CurrentBone->isMoving = 0;
  core.RedrawUI();
}

void BoneMapRelease(T3dCore& core) {
  const TModel* m = LiveModel(core.CurrentModel);
  if (m && m->CurrentBone) m->CurrentBone->isMoving = 0;
  core.RedrawUI();
}

void View3dRelease(T3dCore& core) {
  core.ModifierAxis = TVertex(1.0f, 1.0f, 1.0f);
  // The weights follow the selection its press picked; a press that a quit
  // left without its pick changed none, and a walk of the model per queued
  // release held the quit up.
  if (!core.QuitHidesWork()) core.GetVertexWeight(core.CurrentModel);
  const TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  if (m->nType == ModelType::Group) {
    GroupModifierActive = 0;
    core.RedrawUI();
  } else if (m->nType == ModelType::Polygon || m->nType == ModelType::Rig) {
    core.RedrawUI();
  }
}

void PushButtonRelease(T3dCore& core, TMControl& button) {
  button.bSelected = 0;
  core.RedrawUI();
}

void PressedRelease(T3dCore& core, TMControl& pressed, const Release& r) {
  switch (pressed.nType) {
    case ControlCodes::PoseMap: PoseMapRelease(core); break;
    case ControlCodes::BoneMap: BoneMapRelease(core); break;
    case ControlCodes::GLView: View3dRelease(core); break;
    case ControlCodes::PushButton:
    case ControlCodes::ColorPasteButton:
    case ControlCodes::ColorSpreadButton: PushButtonRelease(core, pressed); break;
    case ControlCodes::View2D: ViewRelease(core, pressed, r); break;
    case ControlCodes::ViewCorner: core.RedrawUI(); break;
    default: break;
  }
}

}  // namespace

int MouseUp(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, TMControl* control) {
  const Release r{x, y, ctrl, cmd, shift, control};
  core.CurrentStartModifier = -1;
  if ((core.CurrentSelector & kTemporaryHandBit) != 0) {
    MouseCursor(core, x, y, ctrl, cmd, shift, 1, control);
    core.RedrawUI();
  }
  core.CurrentSelector &= kToolBits;
  TMControl* pressed = core.Control(core.PrevDownCtrl);
  if (!pressed) {
    core.PrevDownCtrl = -1;
    DropViewDrag(core);
    GizmoHover(core, control, x, y, 0);
    return 0;
  }
  PressedRelease(core, *pressed, r);
  DropViewDrag(core);
  MouseCursor(core, x, y, ctrl, cmd, shift, 0, control);
  // The drag's handles lit go with it: those under the release are lit.
  GizmoHover(core, control, x, y, 0);
  core.PrevDownCtrl = -1;
  return 0;
}

}  // namespace cmds
