#include "editor/input/press_views.h"

#include "core/core3d.h"

namespace cmds {

// Will pick faces, gizmo axes and group axes and prepare the 3D drags.
void View3dPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will start a band, gizmo, pan or zoom drag; voxel cells and bone tools.
void View2dPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will reset the view's pan (hand tool) or scale (zoom tool).
void ViewCornerPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will note where a vertical ruler or list-strip drag starts.
void LeftRulerPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will note where a horizontal ruler drag starts.
void TopRulerPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

}  // namespace cmds
