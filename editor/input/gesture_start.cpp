// A trackpad gesture begins over a control: the gesture base that the swipe
// (swipe.cpp), the pinch (magnify.cpp) and the wheel over a 2D view
// (mouse_wheel.cpp) count from. One base serves every view; a press on a
// ruler or a list strip sets it too (press_views.cpp), and a wheel notch or
// a swipe over another 2D view than the one the gesture began over begins
// it again there. Nothing is redrawn.
//
// [SECTION] Steps
//   1. MagnifyStartCtrl = the control's nArrayPos, whatever its kind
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
#include "editor/input/view_drag_start.h"
#include "framework/control_codes.h"

namespace cmds {

int GestureStart(T3dCore& core, TMControl* control) {
  if (!control) return 0;
  core.MagnifyStartCtrl = control->nArrayPos;
  if (control->nType != ControlCodes::View2D) return 0;
  if (const ViewPans pans = PansOf(core, control->nID); pans.view) {
    core.RulerXStart = pans.view->*pans.h;
    core.RulerYStart = pans.view->*pans.v;
    core.MagnifyStart = pans.view->scale;
  }
  core.RulerY = float(core.nOldMZ);
  core.RulerX = 0;
  return 0;
}

}  // namespace cmds
