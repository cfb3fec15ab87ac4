#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will drop the temporary hand (bit 16 of CurrentSelector) and refresh the pointer.
int KeyUp(T3dCore& core, int x, int y, int key, int ctrl, int cmd, int shift, TMControl* control) { return 0; }

}  // namespace cmds
