// The select and rotate tools' drag in a 2D view (move_view_2d.cpp, step 5):
// the rubber band, or the drag modifier grabbed through a gizmo handle.
// Begin: the press (press_view_2d.cpp) set SelectStart and its view, and
// CurrentStartModifier -2 (no handle) or the modifier; the press frame took
// the undo snapshot and the positions the deformers start from. End: the
// release (mouse_up_views.cpp) turns the band into a selection.
//
// [SECTION] Steps of one call
//   1. SelectEnd.col 0
//   2. CurrentStartModifier -1 or -2, the band: the pointer of a held button
//      (the cursor hook, down 1); SelectEnd = the pointer in window pixels,
//      col 1; a redraw only when the band began in this view
//      (SelectStart.col = the control's nArrayPos)
//   3. otherwise, a handle was grabbed: only while the move concerns the
//      view that holds the press (HoldsPress), DeformerStep with the view's number, and when a
//      deformer ran the current object's identity is renewed; a redraw in
//      every case
// The band and the deformers work from the press, so they read nothing a
// redraw works out: the moves queued behind one another may share one
// redraw (the event loop's hold).
#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "editor/input/move_drags.h"
#include "editor/input/view_tools.h"
#include "model/store.h"

namespace cmds {

void BandOrEditDrag(T3dCore& core, const Move& m) {
  TMControl& c = m.control;
  core.SelectEnd.col = 0;
  if (core.CurrentStartModifier == -1 || core.CurrentStartModifier == -2) {
    MouseCursor(core, m.x, m.y, m.ctrl, m.cmd, m.shift, 1, &c);
    core.SelectEnd.x = float(c.nX + m.x);
    core.SelectEnd.y = float(c.nY + m.y);
    core.SelectEnd.col = 1;
    if (core.SelectStart.col == c.nArrayPos) core.RedrawUI();
    return;
  }
  if (HoldsPress(core, c) && DeformerStep(core, m, c.nID)) {
    if (TModel* obj = LiveModel(core.CurrentModel)) obj->SetGuid();
  }
  core.RedrawUI();
}

}  // namespace cmds
