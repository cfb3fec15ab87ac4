#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will reset views and member transforms and apply material slots on a double click.
int DoubleClick(T3dCore& core, int x, int y, TMControl* control) { return 0; }

}  // namespace cmds
