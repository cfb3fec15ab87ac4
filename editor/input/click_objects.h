// Click commands on whole objects: undo, the skeleton lock, the merges and
// the duplicate.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void UndoLast(T3dCore& core, const Click& k);  // 707 "Undo"
void SkeletonLock(T3dCore& core, const Click& k);  // 928 "lock"
void MergeVisible(T3dCore& core, const Click& k);  // 423 "Merge Visible"
void VoxelMergeShaded(T3dCore& core, const Click& k);  // 998 "Merge Visible" (voxels)
void VoxelFrontMerge(T3dCore& core, const Click& k);  // 999 "Front Merge"
void DuplicateCurrent(T3dCore& core, const Click& k);  // 424 "Duplicate"

}  // namespace cmds
