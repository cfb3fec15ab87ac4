// Button looks with square faces: bevels, LED pill, routing picture, pedal code.
#include <cctype>
#include <cstdlib>

#include "framework/kit_button.h"
#include "framework/kit_button_parts.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "framework/theme_colors.h"
#include "platform/draw2d.h"

namespace {

// Fills with the drawing layer's current colour and alpha, so both have to be set before the call.
void Fill(float x, float y, float w, float h) { platform::DrawRect(x, y, w, h); }

// Lays a translucent white sheet over the whole rectangle. It must be the last thing a look draws,
// since it brightens what is already there, and it leaves the colour white and the alpha lowered.
void HoverVeil(const ButtonPaint& b) {
  if (!b.hover) return;
  KitAlpha(0.2f);
  platform::SetColor(255, 255, 255);
  Fill(float(b.x), float(b.y), float(b.w), float(b.h));
}

}  // namespace

// Paints from the outside in: black frame, AppCol face, gloss, inner shading, drop shadow, text,
// hover veil. The viewport is taken before a selected button moves and is 8 pixels larger to the
// right and below, which is the room the drop shadow needs.
void PaintSquareBevel(ButtonPaint& b) {
  platform::SetViewport(b.x, b.y, b.w + 8, b.h + 8);
  if (b.selected) {
    // The pressed face moves one pixel right and down. The height gives that pixel back, so the
    // bottom edge stays put: y 10 and h 30 become 11 and 29, both ending at 40.
    b.x += 1, b.y += 1, b.h -= 1;
    AppCol.Modify(50);
  }
  // Copied after the shift above, so the float and the integer coordinates describe the same
  // rectangle.
  const float x = float(b.x), y = float(b.y), w = float(b.w), h = float(b.h);
  platform::SetColor(0, 0, 0);
  MFrame(x + 1, y + 1, w - 2, h - 2);
  AppCol.SetFG();
  Fill(x + 2, y + 2, w - 4, h - 4);
  MSetCols(255, 255, 255, 0, 255, 255, 255, 30);
  MRectFade(b.x + 3, b.y + 3, b.w - 6, b.h - 6);
  KitAlpha(0.1f);
  platform::SetColor(255, 255, 255);
  Fill(x + 2, y + 2, w - 4, float((b.h - 4) / 2));
  platform::SetAlpha(0.1f);
  MFrame(x - 1, y - 1, w + 1, h + 1);
  MFrame(x + 2, y + 2, w - 4, h - 4);
  // Inner shading, stronger when pressed. The left and top strips start at this alpha and fade
  // inwards to 0; for the right and bottom strips the two gradient colours swap, so the dark end
  // again lies on the edge.
  const int a = b.selected ? 60 : 20;
  MSetCols(0, 0, 0, a, 0, 0, 0, 0);
  MRectHFade(b.x + 2, b.y + 2, 8, b.h - 4);
  MRectFade(b.x + 2, b.y + 2, b.w - 4, 8);
  MSetCols(0, 0, 0, 0, 0, 0, 0, a);
  MRectHFade(b.x + b.w - 10, b.y + 2, 8, b.h - 4);
  MRectFade(b.x + 2, b.y + b.h - 10, b.w - 4, 8);
  platform::SetColor(0, 0, 0);
  KitAlpha(0.5f);
  Fill(x + 6, y + h - 1, w - 6, 1);
  Fill(x + w - 1, y + 6, 1, h - 6);
  // A pressed button casts no shadow. The raised one gets two 8-pixel strips outside its
  // rectangle, which fill the extra viewport room.
  if (!b.selected) {
    MSetCols(0, 0, 0, 40, 0, 0, 0, 0);
    MRectFade(b.x + 6, b.y + b.h, b.w - 2, 8);
    MRectHFade(b.x + b.w, b.y + 6, 8, b.h - 6);
  }
  // The text is drawn twice: a faint copy one pixel lower, then the full one over it. In the icon
  // look the text box moves 3 pixels left and loses 3 in height. Without text no icon is looked up
  // and the slot goes back as it came.
  if (!b.text.empty()) {
    if (b.look == LOOK_SQUARE_BEVEL) {
      KitAlpha(0.25f);
      MText(b.x, b.y + 1, b.w, b.h, b.text_style | 0x8800, 0x12, b.text);
      KitAlpha(1);
      MText(b.x, b.y, b.w, b.h, b.text_style | 0x14800, 0x12, b.text);
    } else {
      KitAlpha(0.25f);
      MText(b.x - 3, b.y + 1, b.w, b.h - 3, b.text_style | 0x8800, 10, b.text);
      KitAlpha(1);
      MText(b.x - 3, b.y, b.w, b.h - 3, b.text_style | 0x14800, 10, b.text);
      PaintIcon(b);
    }
  }
  if (b.hover) {
    KitAlpha(0.2f);
    platform::SetColor(255, 255, 255);
    Fill(x + 2, y + 2, w - 4, h - 4);
  }
}

// Empty text gives a dark body split 18 pixels from the left, whatever the selection. With text
// the body is green when selected and grey otherwise, and the same 18 pixels on the left are
// darkened.
void PaintLedPill(ButtonPaint& b) {
  if (b.text.empty()) {
    MSetCols(20, 20, 20, 255, 40, 40, 40, 255);
    MRoundRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, 8, 8, 8, 8);
    MSetCols(100, 100, 100, 255, 70, 70, 70, 255);
    MRoundFrame(b.x, b.y, 18, b.h, 8, 0, 0, 8);
    MRoundFrame(b.x + 18, b.y, b.w - 18, b.h, 0, 8, 8, 0);
    platform::SetLineWidth(2);
    MRoundFrame(b.x + 1, b.y + 1, b.w - 2, b.h - 2, 8, 8, 8, 8);
    platform::SetLineWidth(1);
  } else {
    if (b.selected) {
      MSetCols(0, 100, 0, 255, 70, 220, 70, 255);
    } else {
      MSetCols(150, 150, 150, 255, 70, 70, 70, 255);
    }
    MRoundRect(b.x, b.y, b.w, b.h, 8, 8, 8, 8);
    MSetCols(255, 255, 255, 0, 0, 0, 0, 200);
    MRoundFrame(b.x, b.y, b.w, b.h, 8, 8, 8, 8);
    MSetCols(255, 255, 255, 170, 0, 0, 0, 150);
    MRoundFrame(b.x + 1, b.y + 1, b.w - 2, b.h - 2, 8, 8, 8, 8);
    MSetCols(0, 0, 0, 200, 0, 0, 0, 100);
    MRoundRect(b.x + 2, b.y + 2, 18, b.h - 4, 7, 0, 0, 7);
    if (b.look == LOOK_LED_PILL) {
      MText(b.x, b.y, b.w, b.h, 0x10, 0x12, b.text);
    } else {
      MText(b.x - 3, b.y, b.w, b.h - 3, 0x10, 10, b.text);
      PaintIcon(b);
    }
    if (!b.selected) {
      MSetCols(255, 255, 255, 20, 255, 255, 255, 40);
      MRoundRect(b.x, b.y, b.w, b.h / 2, 8, 8, 0, 0);
    }
  }
  // Sets no colours of its own but fills with the gradient in force at this point. On an
  // unselected pill with text that is the faint white gloss set just above, now over the full
  // height.
  if (b.hover) MRoundRect(b.x, b.y, b.w, b.h, 8, 8, 8, 8);
}

void PaintFlatBevel(ButtonPaint& b) {
  const float x = float(b.x), y = float(b.y), w = float(b.w), h = float(b.h);
  if (b.selected) {
    platform::SetColor(128, 128, 128);
    Fill(x, y, w, h);
    MFrame3d(b.x, b.y, b.w, b.h, 1);
    MSetCols(128, 128, 128, 30, 255, 255, 255, 30);
  } else {
    platform::SetColor(148, 148, 148);
    Fill(x, y, w, h);
    MFrame3d(b.x, b.y, b.w, b.h, 0);
    MSetCols(255, 255, 255, 0, 128, 128, 128, 30);
  }
  MRectFade(b.x, b.y, b.w, b.h);
  MText(b.x, b.y, b.w, b.h, b.text_style, b.align, b.text);
  HoverVeil(b);
}

void PaintPlainBevel(ButtonPaint& b) {
  const int grey = b.selected ? 118 : 148;
  platform::SetColor(grey, grey, grey);
  Fill(float(b.x), float(b.y), float(b.w), float(b.h));
  MFrame3d(b.x, b.y, b.w, b.h, b.selected ? 1 : 0);
  MText(b.x, b.y + (b.selected ? 1 : 0), b.w, b.h, b.text_style, b.align, b.text);
  HoverVeil(b);
}

// The picture is drawn at alpha 0.6 when idle and at 1 when hovered or selected. Hover decides the
// background colour when both apply.
void PaintRouting(ButtonPaint& b) {
  platform::SetAlpha(0.6f);
  if (b.hover || b.selected) {
    const TMColor& c = b.hover ? AppHL2 : AppHL;
    MSetCol(c.r, c.g, c.b, 70);
    MSetCol2(c.r, c.g, c.b, 70);
    MRoundRect(b.x, b.y, b.w, b.h, 6, 6, 6, 6);
    platform::SetAlpha(1);
  }
  // Text without a leading number reads as 0, and numbers outside 0..9 also fall back to frame 0:
  // "7" gives 7, "12" gives 0.
  int n = std::atoi(b.text.c_str());
  if (n < 0 || n > 9) n = 0;
  platform::SetColor(255, 255, 255);
  MDrawImageFrameWidth(b.x + 30, b.y + 30, b.w - 60, b.h - 60, "fxrouting.png", n, 117);
}

namespace {

// The k-th character of a pedal code as a digit, 0 when it is none.
int Digit(const std::string& text, size_t k) {
  if (k < 1 || k > text.size()) return 0;
  // The cast matters because isdigit is undefined for negative values, which a plain char above
  // 127 can have.
  const unsigned char c = static_cast<unsigned char>(text[k - 1]);
  return std::isdigit(c) ? c - '0' : 0;
}

// The pedal tables have eight entries; other numbers read as empty entries.
int FxEntry(const std::array<int, 8>& table, int index) {
  return index >= 0 && index < 8 ? table[size_t(index)] : 0;
}

}  // namespace

// Text of two or more characters spells the pedal out, with digits 2 to 5 giving base, cover,
// decal and colour. A single digit picks one column of the FX tables instead. Digits count from 1
// and indices from 0, hence the subtractions; a missing digit becomes -1.
void PaintPedal(ButtonPaint& b) {
  int base, cover, decal, colour, decal_colour;
  std::string label;
  if (b.text.size() >= 2) {
    base = Digit(b.text, 2) - 1;
    cover = Digit(b.text, 3) - 1;
    // MPedal uses this cover directly as a frame number, and frames 0 and 1 are the ones its table
    // path uses for bases.
    if (cover < 2) cover = 2;
    decal = Digit(b.text, 4) - 1;
    const int d5 = Digit(b.text, 5);
    // Multiplying by 2048 moves the value to bit 11, where the style word keeps its palette
    // colour. The entry is stored plus one: entry 3 becomes 4 * 2048 = 8192.
    colour = d5 > 0 ? (FxEntry(FXColor, d5 - 1) + 1) * 2048 : 2048;
    // Tells MPedal to take base, cover and decal as plain frame numbers rather than table indices.
    decal_colour = -1;
    label = b.text.size() >= 5 ? b.text.substr(4, 1) : std::string();
  } else {
    // Empty or non-digit text gives 0, so the index is -1: the table reads yield 0, the colour is
    // 2048 and the label stays empty.
    const int n = Digit(b.text, 1);
    colour = (FxEntry(FXColor, n - 1) + 1) * 2048;
    label = n >= 1 && n <= 8 ? FXName[size_t(n - 1)] : std::string();
    base = cover = n - 1;
    if (FxEntry(FXDecal, n - 1) > 0) {
      decal_colour = (FxEntry(FXDecalColor, n - 1) + 1) * 2048;
      decal = n - 1;
    } else {
      decal_colour = 2048;
      decal = 0;
    }
  }
  MPedal(b.x, b.y, b.w, b.h, b.hover ? 1 : 0, b.selected ? 1 : 0, base, cover, decal, colour, decal_colour, label);
}
