#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will take the text of an edited field (names, file name).
int EditChanged(T3dCore& core, TMControl* control) { return 0; }

}  // namespace cmds
