#include "editor/input/click_colour.h"

#include "core/core3d.h"

namespace cmds {

// Will desaturate the picked corners, or the voxels in the voxel box, after a colour undo snapshot.
void DesaturateColours(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will make the other swatch active and pick its colour.
void SwatchSwap(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
