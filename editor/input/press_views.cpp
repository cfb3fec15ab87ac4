// The frame of a 2D view: its two rulers and its corner (the presses in the
// views themselves are press_view_2d.cpp and press_view_3d.cpp).
//
// [SECTION] Rulers: where a ruler drag starts; nothing is redrawn
//   top ruler (100101)   RulerXStart = the view's horizontal pan (101
//                        nFront.x, 102 nTop.x, 103 nLeft.z); RulerX = x;
//                        RulerXPos = (x - RulerX) + RulerXStart
//   left ruler (100103)  RulerYStart = the view's vertical pan (101 nFront.y,
//                        102 nTop.z, 103 nLeft.y; the list strips 929 and
//                        968 keep the last value); RulerY = y;
//                        RulerYPos = (y - RulerY) + RulerYStart
// The controls carry 101 to 103 also while they show the back, bottom or
// right view, whose pans are those of the view they stand in. Either press
// ends the gesture's pan base (pan_base.h): it took the base's fields, so
// the next notch or swipe over a view begins the gesture again.
//
// [SECTION] Corner (100102), by CurrentSelector, then one RedrawUI
//   1 hand   the view's pans to their home (front x 0, y 130; top x 0, z 0;
//            left z 0, y 130); the pan base of that view ends
//   2 zoom   the view's scale 1
//   other    nothing (select, rotate, the temporary hand 16 and up)
#include "editor/input/press_views.h"

#include "core/core3d.h"
#include "editor/input/pan_base.h"
#include "editor/input/view_drag_start.h"
#include "editor/input/view_tools.h"

namespace cmds {

void ViewCornerPress(T3dCore& core, const Press& p) {
  const ViewPans pans = PansOf(core, p.control.nID);
  if (pans.view && core.CurrentSelector == kHandTool) {
    ResetPans(pans);
    EndPanBase(core, pans);
  }
  if (pans.view && core.CurrentSelector == kZoomTool) pans.view->scale = 1;
  core.RedrawUI();
}

void LeftRulerPress(T3dCore& core, const Press& p) {
  const ViewPans pans = PansOf(core, p.control.nID);
  EndPanBase(core);
  if (pans.view) core.RulerYStart = pans.view->*pans.v;
  core.RulerY = float(p.y);
  core.RulerYPos = (float(p.y) - core.RulerY) + core.RulerYStart;
}

void TopRulerPress(T3dCore& core, const Press& p) {
  const ViewPans pans = PansOf(core, p.control.nID);
  EndPanBase(core);
  if (pans.view) core.RulerXStart = pans.view->*pans.h;
  core.RulerX = float(p.x);
  core.RulerXPos = (float(p.x) - core.RulerX) + core.RulerXStart;
}

}  // namespace cmds
