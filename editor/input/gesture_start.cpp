#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will note the view and its scale or pans as a trackpad gesture begins.
int GestureStart(T3dCore& core, TMControl* control) { return 0; }

}  // namespace cmds
