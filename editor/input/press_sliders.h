// Press on a horizontal slider (also repeated on every move of its drag).
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

void SliderPress(T3dCore& core, const Press& p);  // 100138

}  // namespace cmds
