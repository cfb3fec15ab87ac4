// Presses of the storm panel on the list page: the mode selector above the
// storm editor (its numbers also run from the movement sliders) and the
// storm editor itself.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

Ending StormModeSelect(T3dCore& core, const Press& p);  // 840..848, 819
void StormEditorPress(T3dCore& core, const Press& p);  // 100216

}  // namespace cmds
