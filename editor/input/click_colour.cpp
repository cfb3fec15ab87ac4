#include "editor/input/click_colour.h"

#include "core/core3d.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/undo.h"

namespace cmds {

// The colour undo snapshot is the current object's in voxel mode too; the
// voxels in the voxel box then renew their own identities, and the current
// object keeps its.
void DesaturateColours(T3dCore& core, const Click& k) {
  if (!CurrentObject(core)) return;
  UndoColStore(core.CurrentModel);
  if (gVoxelOn != 0) {
    core.VoxelColorDesaturate();
  } else {
    VertexColorDesaturate(core.CurrentModel);
    RenewCurrent(core);
  }
  core.RedrawUI();
}

// Both swatches swap: the other colour becomes active and is picked. No
// object changes.
void SwatchSwap(T3dCore& core, const Click& k) {
  core.ColorSelector = core.ColorSelector == 0 ? 1 : 0;
  PickSwatchColour(core, core.ColorSelector);
  core.RedrawUI();
}

}  // namespace cmds
