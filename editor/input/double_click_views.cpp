// The double click's view resets (double_click.h). A reset of a 2D view's
// pans ends the gesture's pan base of that view (pan_base.h).
#include "core/core3d.h"
#include "editor/input/double_click.h"
#include "editor/input/pan_base.h"
#include "editor/input/view_drag_start.h"
#include "editor/input/view_tools.h"
#include "framework/control_ids.h"

namespace cmds {

namespace {

constexpr float kHomeTurn = 315;  // the 3D view's start rotation about y
constexpr float kHomeZoom = 5;    // the 3D view's zoom after a reset

void ResetTurn() {
  nFullrot.x = 0;
  nFullrot.y = kHomeTurn;
}

}  // namespace

void View2dDoubleClick(T3dCore& core, const TMControl& c) {
  const ViewPans pans = PansOf(core, c.nID);
  if (pans.view) {
    ResetPans(pans);
    EndPanBase(core, pans);
    pans.view->scale = 1;
  }
  core.RedrawUI();
}

void View3dDoubleClick(T3dCore& core) {
  ResetTurn();
  nFullxy.x = 0;
  nFullxy.y = 0;
  nFullxy.scale = kHomeZoom;
  core.RedrawGL();
}

void ViewCornerDoubleClick(T3dCore& core) {
  for (int id : {ID_VIEWS_FRONT, ID_VIEWS_TOP, ID_VIEWS_LEFT}) {
    ResetPans(PansOf(core, id));
    EndPanBase(core, PansOf(core, id));
  }
  nFullxy.x = 0;
  nFullxy.y = 0;
  if (core.CurrentSelector == kSelectTool) ResetTurn();
  if (core.CurrentSelector == kZoomTool) {
    for (int id : {ID_VIEWS_FRONT, ID_VIEWS_TOP, ID_VIEWS_LEFT}) PansOf(core, id).view->scale = 1;
    nFullxy.scale = kHomeZoom;
  }
  core.RedrawUI();
}

}  // namespace cmds
