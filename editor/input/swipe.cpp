// The trackpad's horizontal swipe or scroll. The framework calls FullSwipe
// with every nonzero horizontal delta dx over the control under the
// pointer, and Swipe with a one-shot direction, which the editor ignores.
//
// [SECTION] FullSwipe, over a 2D view (kind 100100) only
//   over a view the gesture's pan base is not of (another view than the
//   gesture began over, or the base ended: pan_base.h): the gesture begins
//   again over this one (GestureStart), which pans from where it is;
//   RulerX -= dx; RulerXPos = RulerXStart - RulerX: the pan at the gesture
//   base plus every dx since; nThumbX = RulerXPos truncated; the view's
//   horizontal pan (101 nFront.x, 102 nTop.x, 103 nLeft.z) = RulerXPos;
//   RedrawUI
#include "editor/input/input_hooks.h"

#include "core/core3d.h"
#include "editor/input/view_drag_start.h"
#include "framework/control_codes.h"

namespace cmds {

int FullSwipe(T3dCore& core, int dx, TMControl* control) {
  if (!control || control->nType != ControlCodes::View2D) return 0;
  if (core.PanBaseCtrl != control->nArrayPos) GestureStart(core, control);
  core.RulerX -= float(dx);
  core.RulerXPos = core.RulerXStart - core.RulerX;
  PanToRulerX(core, *control);
  core.RedrawUI();
  return 0;
}

// The swipe's one-shot steps: the editor pans by FullSwipe alone.
int Swipe(T3dCore&, int, int, TMControl*) { return 0; }

}  // namespace cmds
