// The move hook. Built so far: the presses that drags repeat (input_hooks.h,
// "Presses repeated by the move hook"). Still to come: the view drags
// (band, gizmo, pan, zoom, voxel box), gizmo hover, ruler and list-strip
// drags and the bone-map drag.
#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "editor/input/press_frame.h"
#include "framework/control_codes.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace cmds {

namespace {

bool IsColorBar(int kind) {
  switch (kind) {
    case ControlCodes::RedBar:
    case ControlCodes::GreenBar:
    case ControlCodes::BlueBar:
    case ControlCodes::LightnessBar:
    case ControlCodes::AlphaBar:
    case ControlCodes::ModifyLightnessBar:
    case ControlCodes::TintAmountBar:
    case ControlCodes::SaturationBar: return true;
    default: return false;
  }
}

// A 2D view repeats its press while a pose, or a rig whose bones are being
// edited from the root, is current.
bool ViewDragsBones(const T3dCore& core) {
  if (gVoxelOn != 0) return false;
  const TModel* m = LiveModel(core.CurrentModel);
  if (!m) return false;
  if (m->nType == ModelType::Pose) return m->Pose != nullptr;
  return m->nType == ModelType::Rig && core.BoneEditing != 0 && m->BoneSystem &&
         m->BoneSystem->refNumber == m->CurrentBoneRef;
}

bool RepeatsPress(const T3dCore& core, const TMControl& c) {
  const TMControl* pressed = core.Control(core.CurrentDownCtrl);
  switch (c.nType) {
    case ControlCodes::Timeline:
    case ControlCodes::StormEditor:
    case ControlCodes::PlantProfile:
    case ControlCodes::HorizontalFader: return true;
    case ControlCodes::HueBlock: return pressed != nullptr;
    case ControlCodes::ColorBlock: return pressed != nullptr && core.ColType == 0;
    case ControlCodes::View2D: return ViewDragsBones(core);
    default: return IsColorBar(c.nType) && pressed != nullptr && pressed->nType == c.nType;
  }
}

}  // namespace

int MouseMove(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, int down, TMControl* control) {
  if (!control || down == 0) return 0;
  // A repeated press is the whole of such a move.
  if (RepeatsPress(core, *control)) MouseDown(core, x, y, ctrl, cmd, shift, control);
  return 0;
}

}  // namespace cmds
