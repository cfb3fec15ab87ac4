#include "editor/input/click_object_list.h"

#include "core/core3d.h"

namespace cmds {

// Will switch the voxel rows on or off and scroll the list to its top.
void VoxelRowsSwitch(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will select, show, hide, open or close the clicked row.
void ObjectListClick(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
