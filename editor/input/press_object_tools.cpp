#include "editor/input/press_object_tools.h"

#include "core/core3d.h"
#include "editor/input/view_drag_start.h"
#include "framework/control_ids.h"
#include "model/selection.h"

namespace cmds {

// Hides the faces of the current object whose three corner vertices, or
// else whose three corner flags, are all selected, and leaves the object
// with no selection at all (so a second Hide hides nothing more). Hidden
// faces stay in the 3D view; only the 2D views and the list leave them out.
// The store's functions leave missing objects and objects without geometry
// of their own alone. No undo snapshot, no new identity.
Ending HideFaces(T3dCore& core, const Press& p) {
  ::HideFaces(core.CurrentModel);
  ::VertexSelectOff(core.CurrentModel, 0);
  return Ending::Handled;
}

// Shows every face of the current object (only its own), selection kept.
Ending ShowAllFaces(T3dCore& core, const Press& p) {
  ::ShowAllFaces(core.CurrentModel);
  return Ending::Handled;
}

// "maxis": the modifier drags move the current object's pivot (mode 10),
// with the "axis" toggle lit so that the pivot is their centre; the 2D views
// then offer the gizmo with no vertex selected. Reads no object.
Ending ObjectAxisMoveTool(T3dCore& core, const Press&) {
  if (TMControl* axis = core.Control(core.FindControl(core.CurrentPage, ID_EDITOR_AXIS))) axis->bSelected = 1;
  core.UseObjectAxis = 1;
  core.MoveObjectAxis = 1;
  core.CurrentModifier = kPivotModifier;
  return Ending::Handled;
}

// Shows the tab's page of the primitive panel (552 "prim1" .. 556
// "extras": pages 0 to 4) and hides the other four; the tab's kind handler
// (PrimitivePagePress) follows and records the page.
Ending PrimitivePanelPage(T3dCore& core, const Press& p) {
  core.SetPrimitiveUI(p.control.nID - ID_EDITOR_PRIM1);
  return Ending::Through;
}

}  // namespace cmds
