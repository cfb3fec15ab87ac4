// The button painter, the effect pedal and the keyboard-focus highlight.
//
//   MButton(x, y, w, h, gap, style, align, slot, textStyle, text,
//           selected, hover, focused, frame)      one button; returns the icon slot
//   MCheckOver(x, y, w, h, focused)               focus frames over a focused control;
//                                                 unfocused it only resets the alpha
//   MPedal(x, y, w, h, hover, selected, base, cover, decal, colour, decalColour, label)
//   MCheckCircHit(cx, cy, half, px, py)           1 when the point lies strictly inside the square
//
// Style word: bits 11..18 palette colour, bit 10 colour only while selected,
// bit 8 ignored here, bit 6 halves the kit alpha, the rest is the look code.
// Alignment word: MText's bits; bit 10 squares the left end and bit 11 the
// right end of the segment looks.
#pragma once

#include <string>

enum ButtonLook : int {
  LOOK_FLAT_BEVEL = 0x01,
  LOOK_LED_PILL = 0x02,
  LOOK_LED_PILL_ICON = 0x06,
  LOOK_SQUARE_BEVEL = 0x08,
  LOOK_SQUARE_BEVEL_ICON = 0x0C,
  LOOK_NOTHING = 0x0E,
  LOOK_TAB = 0x10,
  LOOK_PEDAL = 0x1A,
  LOOK_ROUTING = 0x1B,
  LOOK_KEY_CAP = 0x20,
  LOOK_HIGHLIGHT_PILL = 0x80,
  LOOK_SEGMENT_TEXT = 0x82,
  LOOK_SEGMENT_ICON = 0x86,
  LOOK_SEGMENT_IMAGE = 0x87,
  LOOK_SEGMENT_STRIP = 0x200,
};

int MButton(int x, int y, int w, int h, int gap, int style, int align, int slot, int textStyle,
            const std::string& text, int selected, int hover, int focused, int frame);
int MCheckOver(int x, int y, int w, int h, int focused);
int MPedal(int x, int y, int w, int h, int hover, int selected, int base, int cover, int decal, int colour,
           int decalColour, const std::string& label);
int MCheckCircHit(int cx, int cy, int half, int px, int py);
