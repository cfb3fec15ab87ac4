#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will turn the 3D view by a trackpad rotation.
int Rotate(T3dCore& core, int direction, TMControl* control) { return 0; }

}  // namespace cmds
