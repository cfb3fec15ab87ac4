// A drag in the 3D view (kind 48: the 3D view 104 and the save page's
// preview 803 alike), by the drag's tool (Drag.tool): the tool as the press
// found it, kept whatever keys come or go during the drag. Only a view that
// holds the press drags (HoldsPress, view_tools.h): a move with the button
// down whose press no view took (a command press, a press on nothing) does
// nothing here. Navigation is absolute: each move
// recomputes the view from what the press copied (nModRotTrans, nModTrans,
// MouseDownX/Y), so a repeated point changes nothing. Only the 3D canvas is
// redrawn; the edit drags redraw the panels themselves.
//
// [SECTION] Behaviour table (dx, dy the pointer's travel since the press)
//   tool        what moves                                       redraw
//   0 select    the edit drags: DeformerDrag3d (polygon, rig)    theirs
//               or GroupDrag3d (group)
//   3 rotate    only while CurrentStartModifier is -1 or -2:     RedrawGL
//               yaw   nFullrot.y = press + dx, unless ctrl
//               pitch nFullrot.x = press + dy, unless shift,
//                     then into [-180, 0] (not a number: -180)
//               SelectEnd.col 0 in every case
//   1 hand      nFullxy.x = press + dx / 50, .y = press + dy / 50   RedrawGL
//   2 zoom      nFullxy.scale = press - dy / 100, at least 0.0001   RedrawGL
//   other       nothing (16 to 19, the temporary hand, among them)
#include "core/core3d.h"
#include "core/view_state.h"
#include "editor/input/move_drags.h"
#include "model/store.h"

namespace cmds {

namespace {

constexpr float kPanPixels = 50;    // pixels per unit of 3D pan
constexpr float kZoomPixels = 100;  // pixels per unit of zoom
constexpr float kLowestPitch = -180;

float ClampPitch(float p) {
  if (p > 0) return 0;
  if (!(p >= kLowestPitch)) return kLowestPitch;  // NaN fails the test too
  return p;
}

void Orbit(T3dCore& core, const Move& m) {
  core.SelectEnd.col = 0;
  if (core.CurrentStartModifier != -1 && core.CurrentStartModifier != -2) return;
  if (m.ctrl == 0) nFullrot.y = core.nModRotTrans.y + float(m.x - core.MouseDownX);
  if (m.shift == 0) nFullrot.x = ClampPitch(core.nModRotTrans.x + float(m.y - core.MouseDownY));
  core.RedrawGL();
}

void Pan(T3dCore& core, const Move& m) {
  nFullxy.x = core.nModTrans.x + float(m.x - core.MouseDownX) / kPanPixels;
  nFullxy.y = core.nModTrans.y + float(m.y - core.MouseDownY) / kPanPixels;
  core.RedrawGL();
}

void Zoom(T3dCore& core, const Move& m) {
  nFullxy.scale = ClampZoom(core.nModTrans.scale - float(m.y - core.MouseDownY) / kZoomPixels);
  core.RedrawGL();
}

void EditDrag(T3dCore& core, const Move& m) {
  const TModel* obj = LiveModel(core.CurrentModel);
  if (!obj) return;
  switch (obj->nType) {
    case ModelType::Polygon: DeformerDrag3d(core, m); break;
    case ModelType::Rig: core.RedrawUI(); break;
    case ModelType::Group: GroupDrag3d(core, m); break;
    default: break;
  }
}

}  // namespace

void View3dMove(T3dCore& core, const Move& m) {
  if (!HoldsPress(core, m.control)) return;
  const HeldDragMoveCheck check(core, "a move over the 3D view");
  switch (core.Drag.tool) {
    case kSelectTool: EditDrag(core, m); break;
    case kRotateTool: Orbit(core, m); break;
    case kHandTool: Pan(core, m); break;
    case kZoomTool: Zoom(core, m); break;
    default: break;
  }
}

}  // namespace cmds
