// The wheel hook: by the kind of the control the framework aims the wheel
// at (the one under the pointer for a single step; for a step of several,
// the last one while it is shown).
// direction 1 the wheel went up (z rose), 0 down, 2 no change; z is the
// wheel's running total. The object list's row drag (move_panels.cpp)
// calls it too, with z 0, to move the list by one row.
//
// [SECTION] Behaviour table
//   kind                   direction 0 (down)         direction 1 (up)        then
//   100199 material        + 4 while below 52         - 4, not below 0        RedrawUI
//          browser
//   100103 list strip 929  + 1 row while ObjectListEnd - 1 row, not below 0   RedrawAnimControl,
//   100133 object list       > height div 17 + 1                              RedrawUI
//   100138 slider          as the right arrow:        as the left arrow:
//                          the arrows' undo snapshot, the arrows' step of one (StepFader,
//                          fader_mapping.h) on this slider, which redraws; while a text
//                          field is edited only RedrawUI. Direction 2: nothing
//   100100 2D view         vertical pan = RulerYStart + (z - RulerY), any direction;
//                          nThumbY = that, truncated; RedrawUI
//   any other (a view's left ruler, the strip 968 among them): nothing
// The 2D view's pan is set from the gesture base (gesture_start.cpp), not
// stepped: RulerY holds the wheel's total at the base. A notch over a view
// the base is not of (another view than the one the gesture began over, or
// the base ended, pan_base.h) begins it again over this one, at the total
// before the notch: each view pans by its own notches from where it is,
// however soon after the other view's notches, a drag, a reset or a ruler
// press they come. A notch over any other control ends the base (the
// total then counts a notch that panned no view).
#include "core/core3d.h"
#include "editor/input/fader_mapping.h"
#include "editor/input/input_hooks.h"
#include "editor/input/move_drags.h"
#include "editor/input/pan_base.h"
#include "editor/input/view_drag_start.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "model/undo.h"

namespace cmds {

namespace {

constexpr int kDown = 0, kUp = 1;

// The wheel down steps on, up back, no change not at all.
int RowStep(int direction) {
  if (direction == kDown) return +1;
  return direction == kUp ? -1 : 0;
}

void MaterialBrowserWheel(T3dCore& core, int direction) {
  StepMaterialBrowser(core, RowStep(direction));
  core.RedrawUI();
}

void ObjectListWheel(T3dCore& core, int direction, const TMControl& list) {
  StepObjectList(core, list, RowStep(direction));
  core.RedrawAnimControl();
  core.RedrawUI();
}

void StripWheel(T3dCore& core, int direction, const TMControl& strip) {
  if (strip.nID == ID_LIST_SCROLL) ObjectListWheel(core, direction, strip);
}

// The wheel is the arrow keys' step: the same undo snapshot first, the same
// text-field rule, then one step of the slider.
void SliderWheel(T3dCore& core, int direction, TMControl& slider) {
  if (direction != kDown && direction != kUp) return;
  UndoStore(core.CurrentModel);
  if (core.EditControl != 0) {
    core.RedrawUI();
    return;
  }
  StepFader(core, slider, direction == kDown ? +1 : -1);
}

void ViewWheel(T3dCore& core, int z, TMControl& view) {
  if (core.PanBaseCtrl != view.nArrayPos) GestureStart(core, &view);
  core.RulerYPos = core.RulerYStart + (float(z) - core.RulerY);
  PanToRulerY(core, view);
  core.RedrawUI();
}

}  // namespace

int MouseWheel(T3dCore& core, int direction, int x, int y, int z, TMControl* control) {
  if (!control) return 0;
  if (control->nType != ControlCodes::View2D) EndPanBase(core);
  switch (control->nType) {
    case ControlCodes::MaterialBrowser: MaterialBrowserWheel(core, direction); break;
    case ControlCodes::ViewRulerLeft: StripWheel(core, direction, *control); break;
    case ControlCodes::ObjectList: ObjectListWheel(core, direction, *control); break;
    case ControlCodes::HorizontalFader: SliderWheel(core, direction, *control); break;
    case ControlCodes::View2D: ViewWheel(core, z, *control); break;
    default: break;
  }
  return 0;
}

}  // namespace cmds
