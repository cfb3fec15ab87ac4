// A 5x7 pixel font kept in the source, so that text in the pictures never
// changes with an installed font's version.
//
//   TextWidth(text, scale)          width in design units (6 units per char, less the last gap)
//   DrawText(canvas, x, y, scale, text, colour)   top-left at (x, y); unknown characters are blank
//
// Upper-case letters, digits and a few signs; lower case is drawn as upper case.
#pragma once

#include "canvas.h"

#include <string>

namespace resgen {

double TextWidth(const std::string& text, double scale);
void DrawText(Canvas& canvas, double x, double y, double scale, const std::string& text, Rgba colour);
// Centred on (cx, cy).
void DrawTextCentred(Canvas& canvas, double cx, double cy, double scale, const std::string& text,
                     Rgba colour);

}  // namespace resgen
