// [SECTION] Focus highlight, effect pedal and the square hit test.
#include <array>

#include "framework/control_palette.h"
#include "framework/kit_button.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "framework/theme_colors.h"
#include "platform/draw2d.h"

// Unfocused: only the alpha goes back to the kit's multiplier. Focused: the
// viewport becomes the control's rectangle and stays so, and the alpha is
// left as the last frame set it.
int MCheckOver(int x, int y, int w, int h, int focused) {
  if (focused == 0) {
    platform::SetAlpha(g_fAlpha);
    return 0;
  }
  platform::SetViewport(x, y, w, h);
  AppHL.SetFG();
  const float fx = float(x), fy = float(y), fw = float(w), fh = float(h);
  // Flash values 1 and 3 upwards draw the strong highlight; 2 is left out and falls through to the
  // steady frames, as 0 does. The strong form also records the control's centre in AppFlashX and
  // AppFlashY.
  if (AppControlFlash == 1 || AppControlFlash > 2) {
    AppFlashX = x + w / 2;
    AppFlashY = y + h / 2;
    platform::SetAlpha(g_fAlpha * 0.5f);
    platform::DrawRect(fx, fy, fw, fh);
    platform::SetLineWidth(5);
    platform::SetAlpha(1);
    MFrame(fx, fy, fw, fh);
    platform::SetLineWidth(1);
  } else if (AppShowCtrlHighlight != 0) {
    // Three nested frames, each one pixel further in and fainter, form a soft inner border.
    platform::SetAlpha(g_fAlpha * 0.5f);
    MFrame(fx, fy, fw, fh);
    platform::SetAlpha(g_fAlpha * 0.45f);
    MFrame(fx + 1, fy + 1, fw - 2, fh - 2);
    platform::SetAlpha(g_fAlpha * 0.3f);
    MFrame(fx + 2, fy + 2, fw - 4, fh - 4);
  }
  return 0;
}

namespace {

// Out-of-range indices read as 0, which covers the -1 that PaintPedal passes for a missing digit.
int Entry(const std::array<int, 8>& table, int index) { return index >= 0 && index < 8 ? table[size_t(index)] : 0; }

}  // namespace

// Stacks frames of pedal.png, so the draw order is the layering: tinted base, decal, then the
// cover in white, with the label on top.
int MPedal(int x, int y, int w, int h, int hover, int selected, int base, int cover, int decal, int colour,
           int decalColour, const std::string& label) {
  if (selected != 0) {
    MSetCols(0, 0, 0, 30, 255, 255, 255, 70);
    MRoundFrame(x, y, w, h, 6, 6, 6, 6);
    MSetCols(AppHL.r, AppHL.g, AppHL.b, 100, AppHL.r, AppHL.g, AppHL.b, 100);
    MRoundRect(x, y, w, h, 6, 6, 6, 6);
  }
  // The pedal's width follows its height: h 100 gives p 60 and q 30. In a box 100 wide at x 0 it
  // starts at 22 and is 56 wide, which centres it.
  const int p = static_cast<int>(float(h) / 5.0f * 3.0f);
  const int q = static_cast<int>(float(p) * 0.5f);
  const int px = static_cast<int>(float(x) + float(w) * 0.5f - float(q) + 2.0f);
  auto frame = [&](int n) { MDrawImageFrameWidth(px, y + 4, p - 4, h - 8, "pedal.png", n, 180); };
  platform::SetColor(200, 200, 200);
  SetVuisColor(colour, 1);
  platform::SetAlpha(1);
  if (decalColour == -1) {
    // With plain frame numbers a decal replaces base and cover instead of lying between them.
    if (decal > 0) {
      platform::SetColor(255, 255, 255);
      frame(decal + 6);
    } else {
      frame(base);
      platform::SetColor(255, 255, 255);
      frame(cover);
    }
  } else {
    // An FXBase entry packs two choices: bit 0 is the base frame, bits 1 to 3 the cover. Entry 5
    // gives base frame 1 and cover frame 4 / 2 + 2 = 4.
    frame(Entry(FXBase, base) & 1);
    if (Entry(FXDecal, decal) > 0) {
      SetVuisColor(decalColour, 1);
      frame(Entry(FXDecal, decal) + 6);
    }
    platform::SetColor(255, 255, 255);
    frame((Entry(FXBase, cover) & 14) / 2 + 2);
  }
  if (!label.empty()) {
    platform::SetAlpha(1);
    MText(x, y + 1, w, h, 0x14800, 0x12, label);
    MText(x, y, w, h, 0x10000, 0x12, label);
  }
  return 0;
}

// The edges do not count: with cx 50 and half 10, px 41 to 59 can hit while 40 and 60 miss. A half
// of 0 never hits.
int MCheckCircHit(int cx, int cy, int half, int px, int py) {
  return (cx - half < px && px < cx + half && cy - half < py && py < cy + half) ? 1 : 0;
}
