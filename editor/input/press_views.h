// Presses on the views: the 3D view (press_view_3d.cpp), the 2D views
// (press_view_2d.cpp) and their rulers and corners (press_views.cpp).
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include <cstdint>

#include "editor/input/press.h"

class T3dCore;
namespace platform {
class Canvas;
}

namespace cmds {

void View3dPress(T3dCore& core, const Press& p);  // 48
void View2dPress(T3dCore& core, const Press& p);  // 100100
void ViewCornerPress(T3dCore& core, const Press& p);  // 100102
void LeftRulerPress(T3dCore& core, const Press& p);  // 100103
void TopRulerPress(T3dCore& core, const Press& p);  // 100101

// The group pick the 3D view press uses (DrawGLGroupPick's arguments and
// answer: 1, 2, 4 the x, y, z handle, 0 none). Tests put their own in;
// nullptr puts DrawGLGroupPick back. Main thread only.
using GroupPickFn = int32_t (*)(int32_t x, int32_t y, int32_t group, platform::Canvas* canvas, int32_t viewType,
                                float panX, float panY, float rotX, float rotY, float zoom);
void SetGroupPick(GroupPickFn pick);

}  // namespace cmds
