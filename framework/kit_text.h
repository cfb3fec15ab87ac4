// Styled text: one line of interface text placed in a box.
//
//   MText(x, y, w, h, style, align, text)
// The style word picks size, shadow, prefix, underline and palette colour;
// the alignment word places the text in the box (no bits: left and top).
// MText does not clip; the caller's viewport does. It leaves scale 1, the
// normal font if it switched, white or the palette colour, and alpha
// g_fAlpha after a shadow.
#pragma once

#include <string>

enum TextStyle : int {
  TEXT_SHADOW = 1,        // black copy 2 pixels lower at alpha 0.25 * g_fAlpha
  TEXT_TALL = 2,          // double font at 0.5 x 1 (normal width, double height)
  TEXT_SMALL = 4,         // normal font at 0.75
  TEXT_PREFIX = 8,        // first two characters embossed at the left
  TEXT_SIDEPREFIX = 16,   // first two characters stacked at the left; text moves 11 right
  TEXT_BIG = 32,          // double font; TALL, NARROW and STRETCH modify it
  TEXT_DOUBLE = 64,       // double font at scale 1, before every other size bit
  TEXT_NARROW = 128,
  TEXT_RAISE = 256,       // 8 pixels higher
  TEXT_UNDERLINE = 512,   // a line under the text as long as the box
  TEXT_STRETCH = 1024,
  TEXT_COLORCODE = 0x7F800,  // palette code (SetVuisColor) when 2048 or more
};

enum TextAlign : int {
  ALIGN_RIGHT = 1,       // 2-pixel margin on the right
  ALIGN_CENTER = 2,
  ALIGN_BOTTOM = 8,
  ALIGN_MIDDLE = 16,
  ALIGN_BASEHEIGHT = 32,  // double fonts placed by the normal font's height
};

int MText(int x, int y, int w, int h, int style, int align, const std::string& text, int unused = 0);
