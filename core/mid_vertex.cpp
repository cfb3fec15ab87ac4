/*
 * Averages two or three points per axis and finds the smallest of two or three floats; the T3dCore
 * methods hand straight on to the free functions.
 */
#include "core/mid_vertex.h"

#include "core/core3d.h"

TVertex GetMidVertex2(float x1, float y1, float z1, float x2, float y2, float z2) {
  return TVertex((x1 + x2) / 2.0f, (y1 + y2) / 2.0f, (z1 + z2) / 2.0f);
}

TVertex GetMidVertex3(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3) {
  return TVertex((x1 + x2 + x3) / 3.0f, (y1 + y2 + y3) / 3.0f, (z1 + z2 + z3) / 3.0f);
}

// A NaN on either side makes the comparison false, so b is returned.
float GetMinVertex2(float a, float b) { return b >= a ? a : b; }

float GetMinVertex3(float a, float b, float c) { return GetMinVertex2(GetMinVertex2(a, b), c); }

TVertex T3dCore::GetMidVertex2(float x1, float y1, float z1, float x2, float y2, float z2) {
  // The leading :: is needed: the bare name would find this method again and recurse without end.
  return ::GetMidVertex2(x1, y1, z1, x2, y2, z2);
}
TVertex T3dCore::GetMidVertex3(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                               float z3) {
  return ::GetMidVertex3(x1, y1, z1, x2, y2, z2, x3, y3, z3);
}
float T3dCore::GetMinVertex2(float a, float b) { return ::GetMinVertex2(a, b); }
float T3dCore::GetMinVertex3(float a, float b, float c) { return ::GetMinVertex3(a, b, c); }
