// A trackpad gesture begins over a control: the gesture base that the swipe
// (swipe.cpp), the pinch (magnify.cpp) and the wheel over a 2D view
// (mouse_wheel.cpp) count from. One base serves every view; a press on a
// ruler or a list strip sets its fields too (press_views.cpp), and ends it
// as the base of the wheel and the swipes (pan_base.h), as whatever else
// moves the view's pans does. A wheel notch or a swipe over a 2D view that
// the base is not of (another view, or the base ended) begins it again
// there. Nothing is redrawn.
//
// [SECTION] Steps
//   1. MagnifyStartCtrl = the control's nArrayPos, whatever its kind;
//      PanBaseCtrl = the same for a 2D view, else -1 (no pan base)
//   2. a 2D view (kind 100100) only:
//        RulerXStart, RulerYStart = its horizontal and vertical pan
//          (101 nFront x, y; 102 nTop x, z; 103 nLeft z, y)
//        MagnifyStart = its scale
//        RulerY = the wheel's total at the last wheel event (nOldMZ)
//        RulerX = 0 (the swipe so far, negated)
// Over the 3D view only step 1 runs: a pinch there compares with the zoom
// the previous pinch left in MagnifyStart.
#include "editor/input/input_hooks.h"

#include "core/core3d.h"
#include "editor/input/pan_base.h"
#include "editor/input/view_drag_start.h"
#include "framework/control.h"
#include "framework/control_codes.h"

namespace cmds {

int GestureStart(T3dCore& core, TMControl* control) {
  if (!control) return 0;
  core.MagnifyStartCtrl = control->nArrayPos;
  core.PanBaseCtrl = -1;
  if (control->nType != ControlCodes::View2D) return 0;
  core.PanBaseCtrl = control->nArrayPos;
  if (const ViewPans pans = PansOf(core, control->nID); pans.view) {
    core.RulerXStart = pans.view->*pans.h;
    core.RulerYStart = pans.view->*pans.v;
    core.MagnifyStart = pans.view->scale;
  }
  core.RulerY = float(core.nOldMZ);
  core.RulerX = 0;
  return 0;
}

void EndPanBase(T3dCore& core) { core.PanBaseCtrl = -1; }

void EndPanBase(T3dCore& core, const ViewPans& moved) {
  const TMControl* base = core.Control(core.PanBaseCtrl);
  if (base && moved.view && PansOf(core, base->nID).view == moved.view) EndPanBase(core);
}

}  // namespace cmds
