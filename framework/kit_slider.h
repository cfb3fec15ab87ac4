// Slider mapping, fixed-point text and the check box.
//
//   GetHFaderPos(x0, x1, min, max, value)       pixel x of value on the track x0..x1
//   GetHFaderFromMouse(offset, x0, x1, min, max)  value for a pointer offset from the track start
//   FloatToFixedPoint(value, decimals)          "12.0", "0.050", "125."
//   MCheckButton(14 values)                     check box with label (style 0), else MButton
// Both slider functions clamp to the track and the range; an empty range or a
// track of no length maps everything to its start.
#pragma once

#include <string>

int GetHFaderPos(int x0, int x1, int min, int max, int value);
int GetHFaderFromMouse(int offset, int x0, int x1, float min, float max);
std::string FloatToFixedPoint(float value, int decimals);
int MCheckButton(int x, int y, int w, int h, int indent, int style, int align, int image, int textStyle,
                 const std::string& text, int selected, int hover, int focused, int number);
