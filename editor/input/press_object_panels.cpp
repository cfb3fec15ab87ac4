#include "editor/input/press_object_panels.h"

#include "core/core3d.h"

namespace cmds {

// Will set the profile point of the current plant part under the pointer.
void PlantProfilePress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will choose the plant part edited (treeEdit).
void PlantPartPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

}  // namespace cmds
