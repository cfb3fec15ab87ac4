// The kind stage's actions of the click hook (click.h).
#include "editor/input/click_kinds.h"

#include "core/core3d.h"
#include "model/model_record.h"

namespace cmds {

// The press has chosen the tile already; the click chooses it again and
// marks the current object changed. TextureAB goes back to 0 while an atlas
// is loaded and no decal cell is set (views::AtlasEditsDecal).
void TextureAClick(T3dCore& core, const Click& k) {
  core.TextureAB = 0;
  RenewCurrent(core);
  core.RedrawUI();
}

void TextureBClick(T3dCore& core, const Click& k) {
  core.TextureAB = 1;
  RenewCurrent(core);
  core.RedrawUI();
}

// In colour mode the lower quarter of the storm editor (below the stop
// swatches, where "Apply Color" is drawn) gives the chosen stop the active
// swatch colour; the gradient's differences are kept in step whichever stop
// is chosen. The pre-draw pass disables the editor without a storm record;
// a click that still meets none does nothing.
void StormColourBarClick(T3dCore& core, const Click& k) {
  constexpr int kColourMode = 2;
  if (core.StormMode != kColourMode || k.y <= int(0.75f * float(k.control.nHeight))) return;
  TModel* m = CurrentObject(core);
  if (!m || !m->StormDefs) return;
  if (core.ColorSelector < 0 || core.ColorSelector > 1) return;
  TStormDefine& s = *m->StormDefs;
  const TRGBALColor& c = core.ColSRGB[size_t(core.ColorSelector)];
  const float r = float(c.r) / 255.0f, g = float(c.g) / 255.0f, b = float(c.b) / 255.0f;
  switch (core.StormColSelect) {
    case 0: s.colARed = r, s.colAGreen = g, s.colABlue = b; break;
    case 1: s.colBRed = r, s.colBGreen = g, s.colBBlue = b; break;
    case 2: s.colCRed = r, s.colCGreen = g, s.colCBlue = b; break;
    default: break;
  }
  s.colArDiff = s.colBRed - s.colARed;
  s.colAgDiff = s.colBGreen - s.colAGreen;
  s.colAbDiff = s.colBBlue - s.colABlue;
  s.colBrDiff = s.colCRed - s.colBRed;
  s.colBgDiff = s.colCGreen - s.colBGreen;
  s.colBbDiff = s.colCBlue - s.colBBlue;
  m->SetGuid();
  core.RedrawUI();
}

}  // namespace cmds
