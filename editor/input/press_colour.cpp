// The colour panel's buttons: palette mode, copy, paste, start mark and the
// voxel's colour (press_colour.h).
#include "editor/input/press_colour.h"

#include "core/core3d.h"
#include "core/voxel_cells.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/store.h"

namespace cmds {

namespace {

// These values are stored in ColType as they stand, and ColorBlockPress compares ColType with its
// own constant 1, so user mode must keep that number.
constexpr int kRGBMode = 0, kUserMode = 1;
constexpr int kNone = -1;

// The palette mode toggles: each shows its own row (the spread row in user
// mode, the light row in RGB mode), lights itself and puts its partner out.
Ending ChooseMode(T3dCore& core, const Press& p, int mode, int partnerId, int step) {
  const bool user = mode == kUserMode;
  core.ShowPrimitiveUI(ID_EDITOR_COLOR_SPREAD, ID_EDITOR_COLOR_TO_CURRENT, user ? LAYER_EDITOR : 0);
  core.ShowPrimitiveUI(ID_EDITOR_COLOR_MODIFY_LIGHTNESS, ID_MODIFY, user ? 0 : LAYER_EDITOR);
  RemoveUnusedColors();
  p.control.bSelected = 1;
  // The partner is reached by array position, +1 from RGB and -1 from User, so the two must stay
  // neighbours; the id test keeps an unrelated neighbour lit if they are not.
  TMControl* partner = core.Control(p.control.nArrayPos + step);
  if (partner && partner->nID == partnerId) partner->bSelected = 0;
  // Only the current mark is dropped. The start mark stays, but the spread refuses to run until an
  // entry is picked again.
  core.CurrentColor = core.CurrentColorGroup = kNone;
  core.ColType = mode;
  core.ColXPos = 0;
  return Ending::Handled;
}

}  // namespace

TRGBALColor& SelectorSwatch(T3dCore& core) { return core.ColSRGB[core.ColorSelector == 1 ? 1 : 0]; }

Ending ColorPaletteRGB(T3dCore& core, const Press& p) {
  return ChooseMode(core, p, kRGBMode, ID_EDITOR_COLOR_USER, +1);
}

Ending ColorPaletteUser(T3dCore& core, const Press& p) {
  return ChooseMode(core, p, kUserMode, ID_EDITOR_COLOR_RGB, -1);
}

Ending ColorCopyCommand(T3dCore& core, const Press&) {
  const TRGBALColor& shown = SelectorSwatch(core);
  core.ColorCopy.r = shown.r;
  core.ColorCopy.g = shown.g;
  core.ColorCopy.b = shown.b;
  core.ColorCopy.a = core.ColRGB.a;
  return Ending::Handled;
}

Ending ColorPasteCommand(T3dCore& core, const Press&) {
  const TRGBALColor& c = core.ColorCopy;
  core.ColRGB.r = c.r, core.ColRGB.g = c.g, core.ColRGB.b = c.b, core.ColRGB.a = c.a;
  // Set before GetLCol, which recomputes the shown colour from ColRGB. ColorCopyCommand stores no
  // l or s, so paste resets both.
  core.ColRGB.l = core.ColRGB.s = 255;
  core.GetLCol();
  return Ending::Handled;
}

Ending ColorMarkStart(T3dCore& core, const Press&) {
  // The group counts too: with the start at entry 5 of group 0 and the current mark at entry 5 of
  // group 2, a press moves the start to group 2, and a second press clears it.
  const bool same = core.CurrentStartColor == core.CurrentColor &&
                    core.CurrentStartColorGroup == core.CurrentColorGroup;
  if (same || core.CurrentColor < 0) {
    core.CurrentStartColor = core.CurrentStartColorGroup = kNone;
  } else {
    core.CurrentStartColor = core.CurrentColor;
    core.CurrentStartColorGroup = core.CurrentColorGroup;
  }
  return Ending::Handled;
}

Ending ColorFromVoxel(T3dCore& core, const Press&) {
  const int voxel = core.GetVoxelColor(float(gSnapX), float(gSnapY), float(gSnapZ));
  const TModel* m = LiveModel(voxel);
  const TFaceColor* face = m ? VoxelColourFace(*m) : nullptr;
  // A missing voxel and a missing face both become -1 here, so the one range test below covers
  // them before Colors is indexed.
  const int p = face ? face->col1 : kNone;
  if (p < 0 || p >= ColorCount || !Colors.InRange(p)) return Ending::Through;  // no voxel, or no colour of its own
  const TRGBAColor& c = Colors[p];
  core.ColRGB.r = ColorByte(c.r), core.ColRGB.g = ColorByte(c.g), core.ColRGB.b = ColorByte(c.b);
  // The palette entry's own alpha is not taken; the picked colour becomes fully opaque.
  core.ColRGB.a = core.ColRGB.l = core.ColRGB.s = 255;
  core.GetLCol();
  return Ending::Handled;
}

}  // namespace cmds
