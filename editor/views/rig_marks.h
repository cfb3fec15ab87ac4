// Marks shared by the rig drawing and the pose drawing in the 2D views.
//
//   RigScreenPoint(view, R, ox, oy)  screen point of a view-space offset R
//                                    (view 1 front, 2 top, 3 left)
//   DrawRigRootMark(view, X, Y, G)   the root marker at the first root point
//   DrawRigSpindle(x0, y0, x1, y1)   the long box with arrow points between the
//                                    two root points
//   PartObjectOf(part)               the object a bone's Part draws: the part
//                                    itself, or a group's member in slot 0;
//                                    -1 when there is none or it has no geometry
//   FloatText(v)                     a float as plain decimal text
#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"

struct ScreenPoint {
  float x = 0, y = 0;
};

ScreenPoint RigScreenPoint(int32_t view, const TVertex& r, float ox, float oy);
void DrawRigRootMark(int32_t view, float X, float Y, float G);
void DrawRigSpindle(float x0, float y0, float x1, float y1);
int32_t PartObjectOf(int32_t part, bool polygonsOnly);
std::string FloatText(double v);

// Truncation toward zero, limited to the int range (NaN gives 0), for pixel
// positions and radii computed from unchecked scales.
int32_t TruncPixel(double v);
