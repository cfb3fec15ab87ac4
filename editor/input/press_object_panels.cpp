#include "editor/input/press_object_panels.h"

#include "core/core3d.h"

namespace cmds {

// Will choose, mark or unmark the character under the pointer.
void FontGridPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

}  // namespace cmds
