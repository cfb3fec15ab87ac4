#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will step sliders, scroll the browser and zoom the views by the wheel.
int MouseWheel(T3dCore& core, int direction, int x, int y, int z, TMControl* control) { return 0; }

}  // namespace cmds
