// Presses of the tool and mode radios: 3D drawing mode, pick mode, vertex
// and extras tools, primitive shape, body and page, modifier, projection
// and view tool.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

void View3dModePress(T3dCore& core, const Press& p);  // 100124
void PickModePress(T3dCore& core, const Press& p);  // 100110
void VertexToolPress(T3dCore& core, const Press& p);  // 100188
void ExtrasToolPress(T3dCore& core, const Press& p);  // 100191
void PrimitiveShapePress(T3dCore& core, const Press& p);  // 100107
void PrimitiveBodyPress(T3dCore& core, const Press& p);  // 100108
void PrimitivePagePress(T3dCore& core, const Press& p);  // 100109
void ModifierPress(T3dCore& core, const Press& p);  // 100104
void ProjectionPress(T3dCore& core, const Press& p);  // 100134
void ViewToolPress(T3dCore& core, const Press& p);  // 100128

}  // namespace cmds
