#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will answer a release on the pressed control after vertical travel.
int MouseDragClicked(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, TMControl* control) { return 0; }

}  // namespace cmds
