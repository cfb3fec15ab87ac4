// The colour commands on the selection or the voxel box: Tint, Modify,
// Random, Assign, and Current, which takes the selection's colour
// (press_colour.h).
#include "core/core3d.h"
#include "editor/input/press_colour.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/store.h"
#include "model/undo.h"
#include "platform/trunc_int.h"

namespace cmds {

namespace {

constexpr int kNeutralModify = 128;  // ColModify's middle: no change

// The colour snapshot of the current object, then the voxel tool on the snap
// box in voxel mode (the voxels renew their own identities), else the vertex
// operation on the object's picked corners and a new identity for it.
template <class Voxels, class Vertices>
void RecolourCommand(T3dCore& core, Voxels voxels, Vertices vertices) {
  UndoColStore(core.CurrentModel);
  if (gVoxelOn != 0) {
    voxels();
  } else if (TModel* m = LiveModel(core.CurrentModel)) {
    vertices(core.CurrentModel);
    m->SetGuid();
  }
  core.RedrawUI();
}

}  // namespace

void ColorTintPress(T3dCore& core, const Press&) {
  const TRGBALColor& c = SelectorSwatch(core);
  const float r = float(c.r), g = float(c.g), b = float(c.b);
  RecolourCommand(
      core, [&] { core.VoxelColorTint(r, g, b, core.ColorTint); },
      [&](int m) { VertexColorTint(m, r, g, b, core.ColorTint); });
}

void ColorModifyPress(T3dCore& core, const Press&) {
  const int amount = core.ColModify - kNeutralModify;
  RecolourCommand(
      core, [&] { core.VoxelColorModify(amount); }, [&](int m) { VertexColorModify(m, amount); });
}

void ColorRandomPress(T3dCore& core, const Press&) {
  const int amount = core.ColModify - kNeutralModify;
  RecolourCommand(
      core, [&] { core.VoxelColorRandom(amount); }, [&](int m) { VertexColorRandom(m, amount); });
}

void ColorAssignPress(T3dCore& core, const Press&) {
  const TRGBALColor& c = SelectorSwatch(core);
  RecolourCommand(
      core, [&] { core.VoxelColorAssign(); }, [&](int m) { VertexColorAssign(m, c.r, c.g, c.b, core.ColRGB.a); });
}

void KeepSelectionColour(T3dCore& core, bool selected) {
  core.GotVertexColor = selected ? 1 : 0;
  if (selected) core.ColVertexRGBA = GetVertexColors(core.CurrentModel);
}

void ColorFromSelectionPress(T3dCore& core, const Press&) {
  const TRGBAColor& mean = core.ColVertexRGBA;
  core.ColRGB.r = platform::TruncInt(mean.r);
  core.ColRGB.g = platform::TruncInt(mean.g);
  core.ColRGB.b = platform::TruncInt(mean.b);
  core.ColRGB.a = platform::TruncInt(mean.a);
  core.ColRGB.l = 255;
  core.GetLCol();
  core.RedrawUI();
}

}  // namespace cmds
