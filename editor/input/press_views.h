// Presses on the views: the 3D view, the 2D views and their rulers and
// corners.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

void View3dPress(T3dCore& core, const Press& p);  // 48
void View2dPress(T3dCore& core, const Press& p);  // 100100
void ViewCornerPress(T3dCore& core, const Press& p);  // 100102
void LeftRulerPress(T3dCore& core, const Press& p);  // 100103
void TopRulerPress(T3dCore& core, const Press& p);  // 100101

}  // namespace cmds
