// A move over a 2D view (kind 100100: the front 101, top 102 and left 103
// views, also while they show the back, bottom or right view). The steps run
// in this order; a step marked "ends" ends the call. "Held": this view
// holds the press (HoldsPress, view_tools.h: the drag record its press made
// and its release drops); a move with the button down over a view whose
// press nothing holds (a command press only moved the focus, the press was
// on nothing) is a hover, as with the button up, whatever an earlier drag
// left behind.
//
// [SECTION] Steps of one call
//   1. held, gVoxelOn: VoxelBoxDrag, redraw; ends
//   2. held, the current object a pose with its pose record, or a rig
//      under bone editing whose root bone is its CurrentBoneRef: the press
//      again (the bone tools follow the pointer); ends
//   3. GizmoHover (it has its own conditions; held or not)
//   4. not held: ends
//   5. by the drag's tool (Drag.tool: CurrentSelector as the press found it):
//        0 select, 3 rotate     BandOrEditDrag
//        1 hand, 16 to 19       pan: the view's pans = the press's + (dx, dy)
//        2 zoom                 the view's scale = the press's - dy / 100,
//                               at least 0.0001
//        other                  nothing
// A drag keeps the tool of its press until its release: Space pressed or
// let go meanwhile (a focus loss lets every key go) changes the next press.
// Pan and zoom work from nModTrans, which the press filled with the view's
// scale and pans, and redraw once (also for a number that is no view). The
// pan ends the gesture's pan base of the view (pan_base.h): a notch after
// it pans from where the drag left the view.
// The drags read nothing a redraw works out, so the moves queued behind one
// another may share one redraw (the event loop's hold).
//
// [SECTION] Pans by view (PansOf, view_drag_start.h)
//   101 front   nFront.x += dx, nFront.y += dy
//   102 top     nTop.x   += dx, nTop.z   += dy
//   103 left    nLeft.z  += dx, nLeft.y  += dy
#include "core/core3d.h"
#include "editor/input/move_drags.h"
#include "editor/input/pan_base.h"
#include "editor/input/view_drag_start.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace cmds {

namespace {

constexpr float kZoomPixels = 100;  // pixels per unit of zoom

// Step 2: the bone tools of the press run again on every move.
bool DragsBones(const T3dCore& core) {
  const TModel* obj = LiveModel(core.CurrentModel);
  if (!obj) return false;
  if (obj->nType == ModelType::Pose) return obj->Pose != nullptr;
  return obj->nType == ModelType::Rig && core.BoneEditing != 0 && obj->BoneSystem &&
         obj->BoneSystem->refNumber == obj->CurrentBoneRef;
}

void HandPan(T3dCore& core, const Move& m) {
  const ViewPans pans = PansOf(core, m.control.nID);
  if (pans.view) {
    pans.view->*pans.h = core.nModTrans.x + float(m.x - core.MouseDownX);
    pans.view->*pans.v = core.nModTrans.y + float(m.y - core.MouseDownY);
    EndPanBase(core, pans);
  }
  core.RedrawUI();
}

void ViewZoom(T3dCore& core, const Move& m) {
  const ViewPans pans = PansOf(core, m.control.nID);
  if (pans.view) pans.view->scale = ClampZoom(core.nModTrans.scale - float(m.y - core.MouseDownY) / kZoomPixels);
  core.RedrawUI();
}

void ToolDrag(T3dCore& core, const Move& m) {
  switch (core.Drag.tool) {
    case kSelectTool:
    case kRotateTool: BandOrEditDrag(core, m); break;
    case kHandTool:
    case kTemporaryHandBit + kSelectTool:
    case kTemporaryHandBit + kHandTool:
    case kTemporaryHandBit + kZoomTool:
    case kTemporaryHandBit + kRotateTool: HandPan(core, m); break;
    case kZoomTool: ViewZoom(core, m); break;
    default: break;
  }
}

}  // namespace

void View2dMove(T3dCore& core, const Move& m) {
  const bool held = HoldsPress(core, m.control);
  if (held && gVoxelOn != 0) {
    VoxelBoxDrag(core, m);
    core.RedrawUI();
    return;
  }
  if (held && DragsBones(core)) {
    RepeatPress(core, m);
    return;
  }
  const HeldDragMoveCheck check(core, "a move over a 2D view");
  GizmoHover(core, &m.control, m.x, m.y, m.down);
  if (held) ToolDrag(core, m);
}

}  // namespace cmds
