// Clicks on the object list: the list stage of the click hook, and the
// voxel-row switch of its kind stage.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void VoxelRowsSwitch(T3dCore& core, const Click& k);  // 100224 "Show" (997)
void ObjectListClick(T3dCore& core, const Click& k);  // 100133 object lists

}  // namespace cmds
