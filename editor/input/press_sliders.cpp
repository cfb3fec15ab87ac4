#include "editor/input/press_sliders.h"

#include "core/core3d.h"
#include "editor/input/fader_mapping.h"

namespace cmds {

// The position from the pointer; a new one moves the slider, applies its
// row and redraws (fader_mapping.h). Every drag move runs this again.
void SliderPress(T3dCore& core, const Press& p) {
  TMControl& slider = p.control;
  const int position = FaderPosition(slider, p.x);
  if (position == slider.nPos) return;
  slider.nPos = position;
  ApplyFaderRow(core, slider.nID, position);
  core.RedrawUI();
}

}  // namespace cmds
