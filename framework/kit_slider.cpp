/*
 * Converts between values and slider pixels, turns numbers into text with a fixed number of
 * decimals, and draws a check box. The two slider functions are inverses apart from rounding, but
 * one returns a window position while the other takes a distance from the track start. Nothing is
 * stored here between calls.
 */
#include "framework/kit_slider.h"

#include <cmath>
#include <cstdint>

#include "framework/kit_button.h"
#include "framework/kit_shapes.h"
#include "framework/kit_text.h"
#include "platform/draw2d.h"

// Needs x0 <= x1 and min <= max. On a track 10..110 with range 0..50, value 20 gives 10 + 100 / 50
// * 20 = 50.
int GetHFaderPos(int x0, int x1, int min, int max, int value) {
  if (max == min) return x0;
  if (value < min) value = min;
  if (value > max) value = max;
  float p = float(x0) + float(x1 - x0) / float(max - min) * float(value - min);
  if (p < float(x0)) p = float(x0);
  if (p > float(x1)) p = float(x1);
  return static_cast<int>(p);
}

int GetHFaderFromMouse(int offset, int x0, int x1, float min, float max) {
  const float range = max - min;
  // Both tests prevent a division by zero further down.
  if (x1 == x0 || range == 0) return static_cast<int>(min);
  float v = range / float(x1 - x0) * float(offset);
  if (v < 0) v = 0;
  if (v > range) v = range;
  float result = min + v;
  if (result < min) result = min;
  if (result > max) result = max;
  return static_cast<int>(result);
}

// Extra digits are cut, not rounded. 0.05 with 3 decimals becomes 50, which is padded to "0.050";
// with 0 decimals the point stays, as in "125.".
std::string FloatToFixedPoint(float value, int decimals) {
  const int64_t n = static_cast<int64_t>(double(value) * std::pow(10.0, decimals));
  // The sign goes in front of the whole number, so -0.5 reads "-0.5".
  const std::string sign = n < 0 ? "-" : "";
  // Negating as unsigned keeps the lowest 64-bit value from overflowing.
  const uint64_t magnitude = n < 0 ? uint64_t(0) - uint64_t(n) : uint64_t(n);
  const std::string s = std::to_string(magnitude);
  const size_t places = decimals > 0 ? size_t(decimals) : 0;
  if (s.size() <= places) return sign + "0." + std::string(places - s.size(), '0') + s;
  return sign + s.substr(0, s.size() - places) + "." + s.substr(s.size() - places);
}

int MCheckButton(int x, int y, int w, int h, int indent, int style, int align, int image, int textStyle,
                 const std::string& text, int selected, int hover, int focused, int number) {
  if (style != 0) {
    return MButton(x, y, w, h, indent, style, align, image, textStyle, text, selected, hover, focused, number);
  }
  // The box is an h by h square at the right end and the label gets the rest. It is drawn before
  // MText, which changes the layer's colour.
  platform::SetColor(255, 255, 255);
  MFrame(float(x + w - h), float(y), float(h), float(h));
  if (selected != 0) platform::DrawRect(float(x + w - h + 3), float(y + 3), float(h - 6), float(h - 6));
  MText(x, y, w - h, h, textStyle, align, text);
  MCheckOver(x, y, w, h, focused);
  return image;
}
