// [SECTION] The colour panel: palette cell geometry, checked look-ups, and the
// palette, hue and swatch painters.
#include "editor/views/color_palette.h"

#include <cmath>
#include <string>

#include "core/color_picker.h"
#include "core/core3d.h"
#include "editor/views/painters.h"
#include "editor/views/rig_marks.h"
#include "framework/control.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace views {

// [SECTION] Geometry and look-ups

PaletteCell PaletteCellAt(const TMControl& c, int px, int py) {
  const int cw = c.nWidth / kPaletteColumns, ch = c.nHeight / kPaletteRows;
  if (cw <= 0 || ch <= 0) return {};
  // Divided in floating point and truncated toward zero, as the painter lays the cells out.
  return {TruncPixel(std::trunc(double(px) / cw)), TruncPixel(std::trunc(double(py) / ch))};
}

bool IsPaletteCell(int column, int row) {
  return column >= 0 && column < kPaletteColumns && row >= 0 && row < kPaletteRows;
}

int PaletteIndex(int column, int row) { return (column - 1) + (kPaletteColumns - 1) * row; }

const TRGBALColor* GroupEntry(const T3dCore& app, int group, int index) {
  if (group < 0 || group >= T3dCore::kColorGroups || index < 0 || index >= T3dCore::kGroupColors) return nullptr;
  return &app.ColorGroup[size_t(group)][size_t(index)];
}

TRGBALColor* GroupEntry(T3dCore& app, int group, int index) {
  return const_cast<TRGBALColor*>(GroupEntry(static_cast<const T3dCore&>(app), group, index));
}

bool SceneColorAt(int index, SceneColor* out) {
  *out = {};
  if (index < 0 || index >= ColorCount || !Colors.InRange(index)) return false;
  const TRGBAColor& e = Colors[index];
  if (e.isFree != 0) return false;
  *out = {TruncPixel(e.r * 255.0f), TruncPixel(e.g * 255.0f), TruncPixel(e.b * 255.0f), TruncPixel(e.a * 255.0f)};
  return true;
}

namespace {

// [SECTION] Palette grid face

struct CellLook {
  SceneColor color;
  int number = 0;  // what CurrentColor and CurrentStartColor call this cell
};

CellLook LookOfCell(const T3dCore& app, int index) {
  CellLook look;
  if (app.ColGroup == kSceneGroup) {
    look.number = kSceneFirstColor + index;
    SceneColorAt(look.number, &look.color);
    return look;
  }
  look.number = index;
  if (const TRGBALColor* e = GroupEntry(app, app.ColGroup, index)) {
    const TRGBALColor shown = ShownColor(*e);
    look.color = {shown.r, shown.g, shown.b, e->a};
  }
  return look;
}

void DrawGroupTab(const T3dCore& app, int x, int y, int cw, int ch, int row) {
  if (row == app.ColGroup) {
    MSetCols(44, 44, 44, 255, 64, 64, 64, 255);
  } else {
    MSetCols(124, 124, 124, 255, 104, 104, 104, 255);
  }
  MRoundRect(x + 1, y + 1, cw + 3, ch, 1, 1, 1, 1);
  if (app.ColXPos == 0 && app.ColYPos == row) {
    MSetCols(255, 255, 38, 255, 255, 255, 38, 255);
  } else {
    MSetCols(38, 38, 38, 255, 38, 38, 38, 255);
  }
  MRoundFrame(x, y, cw + 3, ch, 2, 2, 2, 2);
  platform::SetColor(255, 255, 255);
  platform::DrawText(row == kSceneGroup ? "col" : std::to_string(row + 1), float(x + 4), float(y + 1));
}

void DrawGrid(const T3dCore& app, const TMControl& c) {
  const int cw = c.nWidth / kPaletteColumns, ch = c.nHeight / kPaletteRows;
  if (cw <= 0 || ch <= 0) return;  // too small to hold a cell
  // cw x 10 and ch x 7 never pass the control's size, so every cell fits.
  for (int row = 0; row < kPaletteRows; ++row) {
    const int y = c.nY + row * ch;
    DrawGroupTab(app, c.nX, y, cw, ch, row);
    for (int column = 1; column < kPaletteColumns; ++column) {
      const float x = float(c.nX + column * cw), fw = float(cw), fh = float(ch);
      const CellLook look = LookOfCell(app, PaletteIndex(column, row));
      const SceneColor& k = look.color;
      MColorBox(x, float(y), fw, fh, fh / 3.0f, k.r, k.g, k.b, k.a);
      platform::SetAlpha(1.0f);
      if (look.number == app.CurrentColor) {
        platform::SetColor(255, 255, 255);
        MFrame(x, float(y), fw, fh);
      }
      if (look.number == app.CurrentStartColor) {
        platform::SetColor(0, 0, 0);
        platform::DrawText("S", x + 3, float(y));
      }
      if (c.bOver != 0 && app.ColXPos == column && app.ColYPos == row) {
        platform::SetColor(255, 255, 0);
        MFrame(x, float(y), fw, fh);
      }
    }
  }
}

// [SECTION] Swatches

// The edited swatch follows the picked colour's lightness (ColLRGB) and saturation.
void UpdateEditedSwatch(T3dCore& app) {
  if (app.ColorSelector != 0 && app.ColorSelector != 1) return;
  TRGBALColor& s = app.ColSRGB[size_t(app.ColorSelector)];
  s.r = app.ColLRGB.r;
  s.g = app.ColLRGB.g;
  s.b = app.ColLRGB.b;
  SaturateChannels(s.r, s.g, s.b, app.ColRGB.s);
}

// Slider edits of a picked user colour reach its cell, but only in the group
// it was picked in: after a tab change CurrentColor names a cell of another
// group, which the user never picked.
void WritePickedColorBack(T3dCore& app) {
  if (app.ColGroup < 0 || app.ColGroup >= kUserGroups || app.ColGroup != app.CurrentColorGroup) return;
  if (TRGBALColor* cell = GroupEntry(app, app.ColGroup, app.CurrentColor)) *cell = app.ColRGB;
}

void DrawSwatch(const T3dCore& app, const TMControl& c, int which) {
  const float w = float(c.nWidth), h = float(c.nHeight);
  const float left = float(c.nX) + (which == 1 ? 0.3f * w : 0.0f);
  const float top = float(c.nY) + (which == 1 ? 0.3f * h : 0.0f);
  const float sw = 0.7f * w, sh = 0.7f * h;
  const TRGBALColor& s = app.ColSRGB[size_t(which)];
  MColorBox(left, top, sw, sh, 10, s.r, s.g, s.b, app.ColRGB.a);
  platform::SetColor(255, 255, 255);
  MFrame(left + 1, top + 1, sw - 2, sh - 2);
}

}  // namespace

// [SECTION] Painters

void PaintHue(T3dCore&, const TMControl& c) { MDrawImage(c.nX + 1, c.nY + 1, c.nWidth - 2, c.nHeight - 2, "hue.png"); }

void PaintPalette(T3dCore& app, const TMControl& c) {
  if (app.ColType != 1) {
    PaintHue(app, c);
  } else {
    DrawGrid(app, c);
  }
}

void SettleSwatches(T3dCore& app) {
  UpdateEditedSwatch(app);
  WritePickedColorBack(app);
}

void PaintSwatches(T3dCore& app, const TMControl& c) {
  SettleSwatches(app);
  // The swatch being edited lies on top.
  const int top = app.ColorSelector == 0 ? 0 : 1;
  DrawSwatch(app, c, 1 - top);
  DrawSwatch(app, c, top);
}

}  // namespace views
