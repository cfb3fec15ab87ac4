// Click commands of the primitive panel: its pages' "Create" buttons, the
// grid presets, the extras choice and the list strips.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void CreateShape(T3dCore& core, const Click& k);  // 567 "Create" (prim1)
void CreateCustom(T3dCore& core, const Click& k);  // 447 "Create" (prim2)
void CreateGrid(T3dCore& core, const Click& k);  // 482 "Create" (grid)
void CreateVertexPage(T3dCore& core, const Click& k);  // 920 "Create" (vertex), 929 the fifteen list strips
void ExtrasChoose(T3dCore& core, const Click& k);  // 940..942 "Quor", "Light", "wind"
void CreateExtras(T3dCore& core, const Click& k);  // 950 "Create" (extras)
void GridPreset(T3dCore& core, const Click& k);  // 476..481 grid presets

}  // namespace cmds
