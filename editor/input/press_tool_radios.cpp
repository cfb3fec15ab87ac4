#include "editor/input/press_tool_radios.h"

#include "core/core3d.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"

namespace cmds {

// Will Current3dView := number - 701 (never reached: 702..704 end Handled).
void View3dModePress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will CurrentPick := number - 575, CheckSelect on the current object.
void PickModePress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will CurrentCloudModifier := number - 900, voxel mode for 907 and 909.
void VertexToolPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will CurrentCloudModifier := number - 930.
void ExtrasToolPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will CurrentShape := number - 560.
void PrimitiveShapePress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will CurrentHeight := number - 540.
void PrimitiveBodyPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// After the tab's command showed the page: voxel mode ends (the pre-draw
// pass turns it on again while a voxel tool of the vertex page is lit), the
// page is recorded for the object editor's next showing, and one redraw
// shows the lit tab, the page and the cleared previews together.
void PrimitivePagePress(T3dCore& core, const Press& p) {
  gVoxelOn = 0;
  core.CurrentSize = p.control.nID - ID_EDITOR_PRIM1;
  core.RedrawUI();
}

// Will choose the drag modifier and mark its buttons.
void ModifierPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will CurrentViewType := number - 410.
void ProjectionPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will CurrentSelector := number - 500, marks of 813 and 814.
void ViewToolPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

}  // namespace cmds
