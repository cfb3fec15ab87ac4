#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// The trackpad rotation: the editor does not turn anything by it.
int Rotate(T3dCore&, int, TMControl*) { return 0; }

}  // namespace cmds
