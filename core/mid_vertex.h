// Small vertex arithmetic of the subdivision operations, in single precision:
//   GetMidVertex2(x1, y1, z1, x2, y2, z2)   per axis (a + b) / 2
//   GetMidVertex3(three points)             per axis (a + b + c) / 3, summed left to right
//   GetMinVertex2(a, b)                     a when b >= a, else b
//   GetMinVertex3(a, b, c)                  GetMinVertex2(GetMinVertex2(a, b), c)
#pragma once

#include "model/records.h"

TVertex GetMidVertex2(float x1, float y1, float z1, float x2, float y2, float z2);
TVertex GetMidVertex3(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3);
float GetMinVertex2(float a, float b);
float GetMinVertex3(float a, float b, float c);
