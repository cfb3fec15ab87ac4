#include "editor/input/input_hooks.h"

#include "core/core3d.h"

namespace cmds {

// Will zoom the view under the pointer by a trackpad pinch.
int TrueMagnify(T3dCore& core, float m, TMControl* control) { return 0; }

// Will answer the pinch's one-shot steps.
int Magnify(T3dCore& core, int direction, TMControl* control) { return 0; }

}  // namespace cmds
