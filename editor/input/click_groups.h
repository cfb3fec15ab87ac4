// Click commands of groups: new, duplicate and filling a group with the
// visible objects.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void GroupNew(T3dCore& core, const Click& k);  // 450 "New" (group)
void GroupDuplicate(T3dCore& core, const Click& k);  // 451 "Duplicate" (group)
void GroupAddVisible(T3dCore& core, const Click& k);  // 453 "Add Visible"

}  // namespace cmds
