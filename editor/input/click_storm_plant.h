// Click commands of particle storms and plants: new, duplicate, the blend
// and facing switches, and the plant's part slots.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void StormNew(T3dCore& core, const Click& k);  // 830 "New" (storm)
void StormDuplicate(T3dCore& core, const Click& k);  // 831 "Duplicate" (storm)
void StormAdditiveSwitch(T3dCore& core, const Click& k);  // 826 "Add"
void StormFacingSwitch(T3dCore& core, const Click& k);  // 833 "Facing"
void StormFlatSwitch(T3dCore& core, const Click& k);  // 834 "Flat"
void PlantNew(T3dCore& core, const Click& k);  // 850 "New" (plant)
void PlantPartAddVisible(T3dCore& core, const Click& k);  // 878 "Add Visible"
void PlantPartRemove(T3dCore& core, const Click& k);  // 879 "Remove"

}  // namespace cmds
