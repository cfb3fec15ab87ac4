// The pointer hook: the shape for the control, the point in it, the tool,
// keys and button, applied once per change (pointer_shape.h).
#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "editor/input/pointer_shape.h"
#include "editor/input/view_tools.h"

namespace cmds {

int MouseCursor(T3dCore& core, int x, int y, int ctrl, int, int shift, int down, TMControl* control) {
  const HeldDragMoveCheck check(core, "the pointer hook");
  ApplyPointerCode(core, PointerCodeFor(core, ctrl, shift, down, control, {x, y}));
  return 0;
}

}  // namespace cmds
