// [SECTION] Font grid: the 96 characters of a text object and the glyph names
// of the chosen one.
#include <string>

#include "core/core3d.h"
#include "editor/views/tool_page_painters.h"
#include "framework/control.h"
#include "framework/control_codes.h"
#include "framework/kit_shapes.h"
#include "framework/kit_text.h"
#include "model/store.h"
#include "platform/draw2d.h"
#include "render/render_state.h"

namespace views {

namespace {

constexpr int kGridId = 1105;  // the character grid; its nPos is the chosen character
// Twelve columns for 96 characters make 8 rows, which is why PaintFontGrid divides the height by
// 8; the two numbers must change together.
constexpr int kColumns = 12;

// The pointer is borrowed from the model, which keeps ownership. Null means no live current object
// or one without a font.
const TFontDefine* CurrentFont(const T3dCore& app) {
  const TModel* m = LiveModel(app.CurrentModel);
  return m ? m->FontDefs.get() : nullptr;
}

// A glyph in either weight counts. The index goes straight into the arrays, so it must already lie
// in InFont's range.
bool HasGlyph(const TFontDefine& f, int i) { return f.model[size_t(i)] >= 0 || f.boldModel[size_t(i)] >= 0; }
bool LacksBold(const TFontDefine& f, int i) { return gFontMix != 0 && f.boldModel[size_t(i)] == -1; }
bool InFont(int i) { return i >= 0 && i < TFontDefine::kGlyphs; }
// Index 0 is the space and index 33 is 32 + 33 = 65, the letter A.
std::string Character(int i) { return std::string(1, char(32 + i)); }

}  // namespace

void PaintFontGrid(T3dCore& app, const TMControl& c) {
  const float cw = float(c.nWidth) / kColumns, ch = float(c.nHeight) / 8;
  platform::SetColor(60, 60, 60);
  platform::DrawRect(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  if (c.bOver == 0) {
    platform::SetColor(0, 0, 0);
    MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  } else {
    HoverOutline(c);
  }
  const TFontDefine* font = CurrentFont(app);
  for (int i = 0; i < TFontDefine::kGlyphs; ++i) {
    // Index 33 falls in column 33 % 12 = 9 and row 33 / 12 = 2; with cells 20 pixels wide its left
    // edge is nX + 180.
    const float x = float(c.nX) + float(i % kColumns) * cw, y = float(c.nY) + float(i / kColumns) * ch;
    const int ix = int(x), iy = int(y), iw = int(cw), ih = int(ch);
    if (!font) {
      MText(ix, iy, iw, ih, 83969, 0x12, Character(i));
    } else if (HasGlyph(*font, i)) {
      // The missing bold glyph is tested before the selection, so its dark red hides whether the
      // character is selected.
      if (LacksBold(*font, i)) {
        platform::SetColor(90, 0, 0);
      } else if (font->selection[size_t(i)] == 0) {
        platform::SetColor(90, 90, 90);
      } else {
        platform::SetColor(150, 150, 90);
      }
      platform::DrawRect(x, y, cw, ch);
      MText(ix, iy, iw, ih, 34817, 0x12, Character(i));
      // The second copy, one pixel to the right, thickens the letter to set it apart from
      // characters without a glyph.
      MText(ix + 1, iy, iw, ih, 34817, 0x12, Character(i));
    } else {
      if (font->selection[size_t(i)] != 0) {
        platform::SetColor(110, 110, 60);
        platform::DrawRect(x, y, cw, ch);
      }
      MText(ix, iy, iw, ih, 2049, 0x12, Character(i));
    }
  }
  // A chosen index outside the font's 96 entries highlights nothing.
  const int s = c.nPos;
  if (!font || !InFont(s)) return;
  // The chosen cell is redrawn last and grows 3 pixels on each side, so it overlaps its
  // neighbours.
  const int x0 = int(float(s % kColumns) * cw + float(c.nX) - 3);
  const int y0 = int(float(s / kColumns) * ch + float(c.nY) - 3);
  // Here the bold test comes first, unlike in the loop: with gFontMix on, a character with neither
  // glyph is highlighted red as well.
  if (LacksBold(*font, s)) {
    platform::SetColor(225, 0, 0);
  } else if (HasGlyph(*font, s)) {
    platform::SetColor(255, 255, 150);
  } else {
    platform::SetColor(225, 225, 70);
  }
  platform::DrawRect(float(x0), float(y0), cw + 6, ch + 6);
  MText(x0, y0, int(cw + 6), int(ch + 6), 83969, 0x12, Character(s));
}

void PaintGlyphName(T3dCore& app, const TMControl& c) {
  const TFontDefine* font = CurrentFont(app);
  if (!font) return;
  const TMControl* grid = app.Control(app.FindControl(app.CurrentPage, kGridId));
  if (!grid || !InFont(grid->nPos)) return;
  const size_t s = size_t(grid->nPos);
  // The same painter serves two controls, and the draw type decides which weight's object is
  // named.
  const int g = c.nDrawType == ControlCodes::BoldGlyphObjectName ? font->boldModel[s] : font->model[s];
  const TModel* glyph = LiveModel(g, WithDeleted::Yes);
  if (g < 0 || !glyph) return;
  MText(c.nX, c.nY, c.nWidth, c.nHeight, 2049, 0x14, glyph->name);
}

}  // namespace views
