// Button looks with rounded faces: segments, highlight pill, key cap and tab.
#include "framework/control_palette.h"
#include "framework/kit_button_parts.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "framework/theme_colors.h"
#include "platform/draw2d.h"

namespace {

// Gives both gradient ends the same colour, so the next gradient shape comes out flat.
void Gradient(const TMColor& c, int a) { MSetCols(c.r, c.g, c.b, a, c.r, c.g, c.b, a); }

}  // namespace

// The first two characters are a prefix and never part of the file name. Two spaces there, or bit
// 3 of the text style, choose the compact position: "  gear" draws "gear" compactly. The slot is
// written back so the caller can pass it in again and skip the lookup.
void PaintIcon(ButtonPaint& b) {
  const bool compact = (b.text_style & 8) != 0 || b.text.rfind("  ", 0) == 0;
  const std::string name = b.text.size() > 2 ? b.text.substr(2) : std::string();
  b.slot = MDrawImageControl(b.x, b.y, b.w, b.h, b.slot, name, 1, compact ? 1 : 0);
}

// Shrinks the rectangle in b step by step, so text and icon at the end are placed in the inner
// face and not in the button's original box.
void PaintSegment(ButtonPaint& b) {
  int left = 5, right = 5;
  const bool square_left = (b.align & 1024) != 0, square_right = (b.align & 2048) != 0;
  // A squared end reaches across the gap, and a squared right end 3 pixels further. With x 100, w
  // 60 and gap 4, both ends squared give x 96 and w 71, left alone gives 96 and 64, right alone
  // 100 and 67.
  if (square_left && square_right) {
    left = right = 0;
    b.x -= b.gap;
    b.w += 2 * b.gap + 3;
  } else if (square_left) {
    left = 0;
    b.x -= b.gap;
    b.w += b.gap;
  } else if (square_right) {
    right = 0;
    b.w += b.gap + 3;
  }
  if (square_left || square_right) platform::SetViewport(b.x, b.y, b.w, b.h);

  b.h -= 1;
  MSetCols(0, 0, 0, 30, 255, 255, 255, 50);
  // The outer radius is one larger than the inner one because the next frame sits one pixel
  // further in; rounded corners thus share a centre.
  MRoundFrame(b.x, b.y, b.w, b.h, left + 1, right + 1, right + 1, left + 1);
  b.x += 1, b.y += 1, b.w -= 2, b.h -= 2;
  MSetCols(0, 0, 0, 190, 0, 0, 0, 190);
  MRoundFrame(b.x, b.y, b.w, b.h, left, right, right, left);
  // From y 10 and h 30 the outer frame is 29 high, the inner one 27, and the face starts at 12
  // with height 25.
  b.y += 1, b.h -= 2;  // the face

  // Two thirds of the face, truncated: 25 gives 16. The shading of the upper part ends there.
  const int upper = static_cast<int>(float(b.h) / 1.5f);
  if (b.palette != 0) {
    if (b.grey) {
      AppCol.SetName("lightgrey");
    } else {
      SetVuisColor(b.palette, 0);
    }
    // The palette colour is darkened at rest and shown unchanged under the pointer. This has to
    // come before Gradient, which copies the channels out of AppCol.
    if (!b.hover) AppCol.Modify(-75);
    Gradient(AppCol, 220);
    MRoundRect(b.x, b.y, b.w, b.h, left, right, right, left);
    MSetCols(255, 255, 255, 20, 0, 0, 0, 0);
    MRoundRect(b.x, b.y, b.w, upper, left, right, 0, 0);
  } else {
    if (b.hover) {
      MSetCols(255, 255, 255, 45, 0, 0, 0, 40);
    } else {
      MSetCols(0, 0, 0, 45, 0, 0, 0, 90);
    }
    MRoundRect(b.x, b.y, b.w, b.h, left, right, right, left);
  }
  // Selection tints the finished face with AppHL and shades it from the top. Otherwise the lower
  // part is shaded: a face 25 high darkens from row 15 over 10 rows.
  if (b.selected) {
    Gradient(AppHL, 90);
    MRoundRect(b.x, b.y, b.w, b.h, left, right, right, left);
    MSetCols(0, 0, 0, 75, 0, 0, 0, 0);
    MRoundRect(b.x, b.y, b.w, upper, left, right, 0, 0);
  } else {
    MSetCols(0, 0, 0, 0, 0, 0, 0, 30);
    MRoundRect(b.x, b.y + static_cast<int>(float(b.h) * 0.6f), b.w, static_cast<int>(float(b.h) * 0.4f), 0, 0,
               right, left);
  }
  MSetCols(0, 0, 0, 100, 0, 0, 0, 90);
  MRoundFrame(b.x, b.y, b.w, b.h, left, right, right, left);

  switch (b.look) {
    case 0x82:
      KitAlpha(0.5f);
      MText(b.x, b.y + 1, b.w, b.h, b.text_style | 0x14800, 0x12, b.text);
      KitAlpha(0.75f);
      MText(b.x, b.y, b.w, b.h, b.text_style | 0x8800, 0x12, b.text);
      break;
    case 0x86:
      KitAlpha(0.5f);
      MText(b.x - 3, b.y + 1, b.w, b.h - 3, b.text_style | 0x14800, 10, b.text);
      KitAlpha(0.75f);
      MText(b.x - 3, b.y, b.w, b.h - 3, b.text_style | 0x8800, 10, b.text);
      PaintIcon(b);
      break;
    // The text names a picture, drawn at half the face's size with a quarter of it free on each
    // side.
    case 0x87:
      KitAlpha(0.75f);
      platform::SetColor(250, 250, 250);
      MDrawImage(static_cast<int>(float(b.x) + float(b.w) * 0.25f), static_cast<int>(float(b.y) + float(b.h) * 0.25f),
                 static_cast<int>(float(b.w) * 0.5f), static_cast<int>(float(b.h) * 0.5f), b.text + ".png");
      break;
    default:  // 0x200
      KitAlpha(0.75f);
      platform::SetColor(250, 250, 250);
      // Centres a 16-pixel cell: with w 40 it starts 12 pixels in, leaving 12 on the right.
      MDrawImageFrameWidth((b.x - 4) + static_cast<int>(float(b.w - 8) * 0.5f), b.y + 4, 16, b.h - 8,
                           b.text + ".png", b.frame, 16);
      break;
  }
}

// Idle, there is no background, just text. Hover takes precedence over selection for the colour.
void PaintHighlightPill(ButtonPaint& b) {
  if (b.hover || b.selected) {
    const TMColor& c = b.hover ? AppHL2 : AppHL;
    MSetColsCol(c, 255);
    MSetCol2(c.r, c.g, c.b, 255);
    MRoundRect(b.x, b.y, b.w, b.h, 6, 6, 6, 6);
  }
  MText(b.x, b.y, b.w, b.h, b.text_style, b.align, b.text);
}

// The viewport is taken before the pressed shift, with spare room right and below. Unlike the
// square bevel, the pressed key keeps its full size.
void PaintKeyCap(ButtonPaint& b) {
  platform::SetViewport(b.x, b.y, b.w + 8, b.h + 8);
  if (b.selected) b.x += 1, b.y += 1;
  MSetCols(0, 0, 0, 160, 0, 0, 0, 75);
  MRoundRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, 6, 6, 6, 6);
  TMColor face;
  face.SetCol(190, 190, 190);
  // The neutral grey above stays when no palette colour is named, or when the colour is reserved
  // for the selected state and the key is not selected.
  if (b.palette != 0 && !b.grey) {
    // Called with 1, the palette colour is picked up from the drawing layer; PaintSegment passes 0
    // and reads AppCol instead.
    SetVuisColor(b.palette, 1);
    int r, g, bl;
    platform::GetColor(&r, &g, &bl);
    face.SetCol(r, g, bl);
  }
  Gradient(face, 255);
  MRoundRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, 6, 6, 6, 6);
  MSetCols(0, 0, 0, 10, 255, 255, 255, 10);
  MRoundRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, 6, 6, 6, 6);
  MSetCols(255, 255, 255, 115, 0, 0, 0, 90);
  MRoundFrame(b.x + 2, b.y + 2, b.w - 4, b.h - 4, 6, 6, 6, 6);
  MText(b.x, b.y, b.w, b.h, b.text_style | 1 | 0x14800, b.align, b.text);
  if (b.hover) {
    KitAlpha(0.2f);
    platform::SetColor(0, 0, 0);
    platform::DrawRect(float(b.x), float(b.y), float(b.w), float(b.h));
  }
}

// The body appears when the tab is focused, hovered or selected; otherwise the text stands alone.
// Text style and alignment are fixed here, so the caller's values have no effect.
void PaintTab(ButtonPaint& b) {
  if (b.focused != 0 || b.hover || b.selected) {
    MSetCols(0, 0, 0, 255, 0, 0, 0, 255);
    MRoundRect(b.x, b.y, b.w, b.h, 11, 11, 11, 11);
    MSetColsCol(AppCol, 150);
    MRoundRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, 8, 8, 8, 8);
    MSetCols(255, 255, 255, 20, 255, 255, 255, 40);
    MRoundRect(b.x, b.y, b.w, b.h / 2, 8, 8, 0, 0);
    platform::SetLineWidth(2);
    MSetCols(255, 255, 255, 125, 255, 255, 255, 125);
    MRoundFrame(b.x + 3, b.y + 3, b.w - 6, b.h - 6, 7, 7, 7, 7);
    // Line width is shared drawing state, so it goes back to 1 for whatever is drawn next.
    platform::SetLineWidth(1);
    MAlpha(1);
  }
  MText(b.x, b.y, b.w, b.h, 0x21, 0x12, b.text);
  b.focused = 0;  // a tab never draws the focus frames
}
