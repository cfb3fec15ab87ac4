// Click commands on whole objects. None takes an undo snapshot or renews an
// identity: the merges and the duplicate build new objects (current
// afterwards), undo restores what its snapshot held.
#include "editor/input/click_objects.h"

#include "core/core3d.h"
#include "model/undo.h"

namespace cmds {

namespace {
constexpr int kPlainVoxelMerge = 0, kShadedVoxelMerge = -25;  // VoxelMergeVisible's shade
}  // namespace

// One level, no redo: the snapshot is consumed, so a second click restores
// nothing (and still redraws). Undo and UndoCol ignore a snapshot of
// another object.
void UndoLast(T3dCore& core, const Click& k) {
  if (!CurrentObject(core)) return;
  UndoCol(core.CurrentModel);
  Undo(core.CurrentModel);
  core.RedrawUI();
}

// The toggle's state is the lock; the pre-draw pass applies it to the bone
// tools, so the click only redraws.
void SkeletonLock(T3dCore& core, const Click& k) { core.RedrawUI(); }

// With a visible voxel the voxels are merged, unshaded; else the current
// object and every visible one.
void MergeVisible(T3dCore& core, const Click& k) {
  if (core.VisibleVoxels() != 0) {
    core.VoxelMergeVisible(kPlainVoxelMerge);
  } else if (CurrentObject(core)) {
    core.ObjectMergeVisible(core.CurrentModel);
  }
}

void VoxelMergeShaded(T3dCore& core, const Click& k) {
  if (core.VisibleVoxels() != 0) core.VoxelMergeVisible(kShadedVoxelMerge);
}

void VoxelFrontMerge(T3dCore& core, const Click& k) {
  if (core.VisibleVoxels() != 0) core.VoxelFrontMergeVisible();
}

// Whatever the kind: groups, plants, storms and text objects give a copy of
// their record without geometry (ObjectDuplicate).
void DuplicateCurrent(T3dCore& core, const Click& k) {
  if (CurrentObject(core)) core.ObjectDuplicate(core.CurrentModel);
}

}  // namespace cmds
