#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will run the keyboard commands, arrow-key steps and moves.
int KeyDown(T3dCore& core, int x, int y, int key, int ctrl, int cmd, int shift, int repeat, TMControl* control) { return 0; }

}  // namespace cmds
