// The move hook: one switch over the kind of the control the move concerns
// (move_drags.h names the file of each piece). The framework calls it for
// every move of more than a pixel over a control, and twice per move while
// the button is held; every piece gives the same result for a repeated
// point (it works from the press's snapshot or from what the previous call
// remembered).
//
// [SECTION] Step 0: a ruler keeps its drag
// While a control of kind 100103 (a 2D view's left ruler, the list strips
// 929 and 968) or 100101 (a top ruler) is pressed, it is the control of
// every move, wherever the pointer is. A ruler that is not pressed gets no
// move at all, but for the hover: a move over anything but a 2D view, a
// ruler too, lights no gizmo handle (GizmoHover, gizmo_hover.cpp; a 2D
// view's move runs it itself).
//
// [SECTION] Step 1: by the control's kind (nType)
//   kind                     button up         button down
//   100227 timeline          -                 the press again
//   100216 storm editor      StormHover        the press again
//   100208 bone map          -                 BoneBoxMove
//   100206 plant profile     -                 the press again
//   100138 slider            -                 the press again
//   100133 object list       -                 ObjectListMove
//   48     3D view, 803      -                 View3dMove
//   100100 2D view           View2dMove (hover; the drags only with the button down)
//   100198 hue strip         -                 the press again while a control is pressed
//   100112 colour block      ColType != 0 (swatches): PaletteHover, up or down
//                            ColType 0 (hue picture): -    the press again while a
//                                                          control is pressed
//   100114..100118, 100141, 100158, 100160 colour bars
//                            -                 the press again while the pressed
//                                              control has the same kind
//   100103 left ruler, strip -                 LeftRulerMove
//   100101 top ruler         -                 TopRulerMove
//   any other                -                 -
// The press again: the press hook (cmds::MouseDown) with the move's point,
// keys and control, so those widgets follow the pointer by their press rule
// (input_hooks.h, "Presses repeated by the move hook"); it redraws as the
// press does. It never toggles, and CurrentDownCtrl and MouseDownX/Y stay
// as the press set them.
#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "editor/input/move_drags.h"
#include "editor/input/press_frame.h"
#include "framework/control_codes.h"

namespace cmds {

namespace {

namespace cc = ControlCodes;

bool IsRuler(const TMControl* c) {
  return c && (c->nType == cc::ViewRulerLeft || c->nType == cc::ViewRulerTop);
}

void RepeatHeld(T3dCore& core, const Move& m) {
  if (m.down != 0) RepeatPress(core, m);
}

void RepeatWhilePressed(T3dCore& core, const Move& m) {
  if (m.down != 0 && core.Control(core.CurrentDownCtrl)) RepeatPress(core, m);
}

void RepeatSameBar(T3dCore& core, const Move& m) {
  const TMControl* pressed = core.Control(core.CurrentDownCtrl);
  if (m.down != 0 && pressed && pressed->nType == m.control.nType) RepeatPress(core, m);
}

void StormEditorMove(T3dCore& core, const Move& m) {
  if (m.down != 0) RepeatPress(core, m);
  else StormHover(core, m);
}

// The hue picture follows a held press; the swatches are hovered.
void ColorBlockMove(T3dCore& core, const Move& m) {
  if (core.ColType != 0) PaletteHover(core, m);
  else RepeatWhilePressed(core, m);
}

void WhenHeld(void (*drag)(T3dCore&, const Move&), T3dCore& core, const Move& m) {
  if (m.down != 0) drag(core, m);
}

}  // namespace

void RepeatPress(T3dCore& core, const Move& m) {
  MouseDown(core, m.x, m.y, m.ctrl, m.cmd, m.shift, &m.control);
}

int MouseMove(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, int down, TMControl* control) {
  TMControl* pressed = core.Control(core.CurrentDownCtrl);
  const bool rulerHeld = IsRuler(pressed);
  if (rulerHeld) control = pressed;
  // Off the 2D views no handle is lit (a 2D view's move lights its own).
  if (!control || control->nType != cc::View2D) GizmoHover(core, control, x, y, down);
  if (!rulerHeld && IsRuler(control)) return 0;
  if (!control) return 0;
  const Move m{x, y, ctrl, cmd, shift, down, *control};
  switch (control->nType) {
    case cc::Timeline: RepeatHeld(core, m); break;
    case cc::StormEditor: StormEditorMove(core, m); break;
    case cc::BoneMap: WhenHeld(BoneBoxMove, core, m); break;
    case cc::PlantProfile: RepeatHeld(core, m); break;
    case cc::HorizontalFader: RepeatHeld(core, m); break;
    case cc::ObjectList: WhenHeld(ObjectListMove, core, m); break;
    case cc::GLView: WhenHeld(View3dMove, core, m); break;
    case cc::View2D: View2dMove(core, m); break;
    case cc::HueBlock: RepeatWhilePressed(core, m); break;
    case cc::ColorBlock: ColorBlockMove(core, m); break;
    case cc::RedBar: RepeatSameBar(core, m); break;
    case cc::GreenBar: RepeatSameBar(core, m); break;
    case cc::BlueBar: RepeatSameBar(core, m); break;
    case cc::LightnessBar: RepeatSameBar(core, m); break;
    case cc::AlphaBar: RepeatSameBar(core, m); break;
    case cc::ModifyLightnessBar: RepeatSameBar(core, m); break;
    case cc::TintAmountBar: RepeatSameBar(core, m); break;
    case cc::SaturationBar: RepeatSameBar(core, m); break;
    case cc::ViewRulerLeft: WhenHeld(LeftRulerMove, core, m); break;
    case cc::ViewRulerTop: WhenHeld(TopRulerMove, core, m); break;
    default: break;
  }
  return 0;
}

}  // namespace cmds
