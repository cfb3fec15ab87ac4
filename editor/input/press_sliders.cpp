#include "editor/input/press_sliders.h"

#include "core/core3d.h"

namespace cmds {

// Will set the slider from the pointer and apply its FaderMapping row.
void SliderPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

}  // namespace cmds
