#include "editor/input/click_groups.h"

#include "core/core3d.h"

namespace cmds {

// Will build a new group and make it current.
void GroupNew(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will copy the current group with its member slots.
void GroupDuplicate(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will add the visible objects to the current group as members.
void GroupAddVisible(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
