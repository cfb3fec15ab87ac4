// Inside the button painter: one button being drawn, and its looks.
#pragma once

#include <string>

struct ButtonPaint {
  int x, y, w, h;       // the rectangle, as the looks change it
  int gap;              // how far a squared segment end reaches beside it
  int look;             // look code left after the preparation
  int palette;          // the whole style word when it names a palette colour, else 0
  bool grey;            // bit 10 without selection: the grey face
  int align, text_style;
  const std::string& text;
  bool selected, hover;
  int focused;          // the tab clears it
  int slot;             // icon slot to return
  int frame;            // strip frame of the strip segment
};

void PaintSegment(ButtonPaint& b);
void PaintHighlightPill(ButtonPaint& b);
void PaintKeyCap(ButtonPaint& b);
void PaintTab(ButtonPaint& b);
void PaintSquareBevel(ButtonPaint& b);
void PaintLedPill(ButtonPaint& b);
void PaintFlatBevel(ButtonPaint& b);
void PaintPlainBevel(ButtonPaint& b);
void PaintRouting(ButtonPaint& b);
void PaintPedal(ButtonPaint& b);

// Alpha relative to the kit's multiplier.
void KitAlpha(float k);
// The icon of the icon looks: the text past its two-character prefix.
void PaintIcon(ButtonPaint& b);
