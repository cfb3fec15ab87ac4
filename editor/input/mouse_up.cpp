#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will end the drag the press began: selection band, pivot move, 3D view drags.
int MouseUp(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, TMControl* control) { return 0; }

}  // namespace cmds
