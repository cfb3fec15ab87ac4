#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will choose the pointer shape from the control, the tool and the keys held.
int MouseCursor(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, int down, TMControl* control) { return 0; }

}  // namespace cmds
