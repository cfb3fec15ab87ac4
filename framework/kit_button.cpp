// [SECTION] Button painter: preparation and the choice of look.
#include "framework/kit_button.h"

#include "framework/control_palette.h"
#include "framework/kit_button_parts.h"
#include "framework/kit_state.h"
#include "framework/theme_colors.h"
#include "platform/draw2d.h"

void KitAlpha(float k) { platform::SetAlpha(g_fAlpha * k); }

int MButton(int x, int y, int w, int h, int gap, int style, int align, int slot, int textStyle,
            const std::string& text, int selected, int hover, int focused, int frame) {
  // Bits 11 to 18 hold the colour; the style is saved whole before the branches below rewrite it.
  const int palette = (style & 0x7F800) != 0 ? style : 0;
  bool grey = false;
  // Tested first, so an unselected button with this bit turns grey even if it carries a palette
  // colour. The mask keeps bit 64, so it can still be faded.
  if ((style & 1024) && selected == 0) {
    AppCol.SetName("lightgrey");
    style &= 0x1FF;
    grey = true;
  } else if (style >= 2048) {
    style = SetVuisColor(style, 0);
  } else {
    AppCol.SetName("lightgrey");
  }
  // Bits 64 and 256 are modifiers and must be gone before the switch compares the look.
  if (style & 64) {
    style &= ~64;
    MAlpha(g_fAlpha * 0.5f);
  }
  style &= ~256;

  ButtonPaint b{x, y, w, h, gap, style, palette, grey, align, textStyle, text,
                selected != 0, hover != 0, focused, slot, frame};
  switch (b.look) {
    case LOOK_SEGMENT_TEXT:
    case LOOK_SEGMENT_ICON:
    case LOOK_SEGMENT_IMAGE:
    case LOOK_SEGMENT_STRIP: PaintSegment(b); break;
    case LOOK_HIGHLIGHT_PILL: PaintHighlightPill(b); break;
    case LOOK_KEY_CAP: PaintKeyCap(b); break;
    case LOOK_TAB: PaintTab(b); break;
    case LOOK_SQUARE_BEVEL:
    case LOOK_SQUARE_BEVEL_ICON: PaintSquareBevel(b); break;
    case LOOK_LED_PILL:
    case LOOK_LED_PILL_ICON: PaintLedPill(b); break;
    case LOOK_FLAT_BEVEL: PaintFlatBevel(b); break;
    case LOOK_ROUTING: PaintRouting(b); break;
    case LOOK_PEDAL: PaintPedal(b); break;
    case LOOK_NOTHING: break;
    default: PaintPlainBevel(b); break;
  }
  // Reached for LOOK_NOTHING too, so a button that paints nothing is still checked.
  MCheckOver(b.x, b.y, b.w, b.h, b.focused);
  return b.slot;
}
