#include "editor/input/click_objects.h"

#include "core/core3d.h"

namespace cmds {

// Will restore the current object's colour and vertex snapshots, redraw.
void UndoLast(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will redraw, so that the pre-draw pass applies the lock.
void SkeletonLock(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will merge the visible voxels, else the visible objects, into a new object.
void MergeVisible(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will merge the visible voxels with darkened crowded corners.
void VoxelMergeShaded(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will merge the front faces of the visible voxels.
void VoxelFrontMerge(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will duplicate the current object (ObjectDuplicate).
void DuplicateCurrent(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
