#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will pan the view under the pointer by a two-finger swipe.
int FullSwipe(T3dCore& core, int dx, TMControl* control) { return 0; }

// Will answer the swipe's one-shot steps and the scroll.
int Swipe(T3dCore& core, int direction, int dx, TMControl* control) { return 0; }

}  // namespace cmds
