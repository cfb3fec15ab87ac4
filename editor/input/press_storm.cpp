#include "editor/input/press_storm.h"

#include "core/core3d.h"

namespace cmds {

// Will light the pressed mode button, set StormMode to its number - 840 (-21 for 819), redraw.
Ending StormModeSelect(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will pick a colour stop, particle picture or curve handle of the current storm by StormMode.
void StormEditorPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

}  // namespace cmds
