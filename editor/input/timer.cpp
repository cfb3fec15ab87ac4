#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will advance animation playback on the ticks of timer 0.
int Timer(T3dCore& core, int n) { return 0; }

}  // namespace cmds
