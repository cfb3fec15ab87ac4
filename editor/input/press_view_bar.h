// Presses of the view bar's layout and view-selection buttons.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

Ending ViewLayout(T3dCore& core, const Press& p);  // 580 "3view", 581 "1view", 582 "13view"
Ending ChooseView(T3dCore& core, const Press& p);  // 585..591 "Front" .. "Bottom"

}  // namespace cmds
