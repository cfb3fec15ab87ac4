/*
 * Places one line of text in a box and draws it with the effects chosen by the style bits. MText
 * cuts off any prefix, measures the rest, lets ChooseSize pick font and scale and correct the
 * measurements, then aligns and draws. Font, scale, colour and alpha belong to the shared drawing
 * layer, so the order of the steps matters and scale and font are put back at the end.
 */
#include "framework/kit_text.h"

#include "framework/control_palette.h"
#include "framework/kit_state.h"
#include "platform/draw2d.h"

namespace {

// The defaults mean the normal font with the layer's scale left untouched.
struct Size {
  bool double_font = false;
  float sx = 1, sy = 1;
  bool set_scale = false;
};

// Picks font and scale; adjusts the measured size and the top edge.
Size ChooseSize(int style, int align, int* tw, int* th, int* ty) {
  Size s;
  // The tests below run in order of priority: TEXT_DOUBLE beats all other size bits, and TEXT_TALL
  // without TEXT_BIG beats TEXT_SMALL.
  const bool base = (align & ALIGN_BASEHEIGHT) != 0;
  // Skipping the doubling affects placement only, not the drawn size. In a box 40 high, text of
  // height 12 is centred at offset 8 when doubled and at 14 with ALIGN_BASEHEIGHT.
  auto double_height = [&] {
    if (!base) *th *= 2;
  };
  if (style & TEXT_DOUBLE) {
    s = {true, 1, 1, true};
    *tw *= 2;
    double_height();
  } else if ((style & TEXT_TALL) && !(style & TEXT_BIG)) {
    s = {true, 0.5f, 1, true};
    double_height();
  } else if (style & TEXT_SMALL) {
    s = {false, 0.75f, 0.75f, true};
    *tw = static_cast<int>(float(*tw) * 0.75f);
    *th = static_cast<int>(float(*th) * 0.75f);
  } else if (style & TEXT_BIG) {
    if (style & TEXT_TALL) {
      s = {true, 1, 2, true};
      *ty -= 2 + *th;
      *tw *= 2;
      // Must follow the lift above, which uses the single height: 12 lifts the text by 14.
      double_height();
    } else if (style & TEXT_NARROW) {
      s = {true, 0.8f, 1.5f, true};
      *tw = static_cast<int>(float(*tw) * 0.8f);
      double_height();
      *ty -= 8;
    } else if (style & TEXT_STRETCH) {
      s = {true, 1, 1.5f, true};
      double_height();
      *tw *= 2;
      *ty -= 8;
    } else {
      s = {true, 1, 1, true};
      double_height();
      *tw *= 2;
      *ty -= 4;
    }
  }
  return s;
}

}  // namespace

int MText(int x, int y, int w, int h, int style, int align, const std::string& source, int /*unused*/) {
  int tx = x, ty = y;
  std::string text = source;
  std::string prefix;
  const bool side = (style & TEXT_SIDEPREFIX) != 0;
  if ((style & TEXT_PREFIX) || side) {
    // Text shorter than two characters all goes into the prefix; the size test keeps substr from
    // throwing.
    prefix = text.substr(0, 2);
    text = text.size() > 2 ? text.substr(2) : std::string();
    if (side) tx += 11;
  }
  if (style & TEXT_RAISE) ty -= 8;
  // Measured without the prefix and before ChooseSize, whose factors apply to the unscaled size.
  int tw = platform::TextWidth(text);
  int th = platform::TextHeight(text);

  if (side) {
    platform::SetColor(220, 220, 220);
    // The second character sits at the bottom with the first above it. A lone character is drawn
    // in both places.
    const std::string second = prefix.size() > 1 ? prefix.substr(1, 1) : prefix;
    platform::DrawText(second, float(tx - 2), float(ty + h - th - 3));
    platform::DrawText(prefix.substr(0, 1), float(tx - 2), float(ty + h - 2 * th - 1));
  } else if (style & TEXT_PREFIX) {
    platform::SetColor(50, 50, 50);
    platform::DrawText(prefix, float(tx + 6), float(ty + 2));
    platform::SetColor(220, 220, 220);
    platform::DrawText(prefix, float(tx + 6), float(ty + 1));
  }

  const Size size = ChooseSize(style, align, &tw, &th, &ty);
  if (size.set_scale) platform::SetScale(size.sx, size.sy);
  if (size.double_font) platform::SetImageFont(ImageFont2);

  // Offsets are added to the box corner: for w 100 and text width 40, centring adds 30 and right
  // alignment 58.
  if (align & ALIGN_CENTER) tx += (w - tw) / 2;
  if (align & ALIGN_RIGHT) tx += (w - tw) - 2;
  if (align & ALIGN_MIDDLE) ty += (h - th) / 2;
  if (align & ALIGN_BOTTOM) ty += h - th;

  if (style & TEXT_SHADOW) {
    platform::SetAlpha(0.25f * g_fAlpha);
    platform::SetColor(0, 0, 0);
    platform::DrawText(text, float(tx), float(ty + 2));
    platform::SetAlpha(g_fAlpha);
  }
  platform::SetColor(255, 255, 255);
  const int code = style & TEXT_COLORCODE;
  // The lowest bit of the mask is 2048, so any code present passes this test; without one the text
  // stays white.
  if (code >= 2048) SetVuisColor(code, 1);
  platform::DrawText(text, float(tx), float(ty));
  if (style & TEXT_UNDERLINE) {
    const int line_h = platform::TextHeight(text);
    platform::DrawLine(float(tx), float(ty + line_h), float(tx + w), float(ty + line_h));
  }
  // Later drawing shares this layer and would otherwise inherit the scale and the double font.
  platform::SetScale(1, 1);
  if (size.double_font) platform::SetImageFont(ImageFont);
  return 0;
}
