#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will run the button commands of a click on the pressed control.
int MouseClicked(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, TMControl* control) { return 0; }

}  // namespace cmds
