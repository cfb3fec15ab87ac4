// The curve shapes: a phase value turned into a shaped value by a curve
// kind 1..23. The particle draw shapes a particle's picture mix, size,
// opacity and spin with them; the editor's curve previews plot GetRange.
// Pure: no state, no allocation. Every other kind (0, negative, 24 and up)
// gives 0. Inside, the arithmetic is double; angles are degrees, and the
// waves turn by 359 degrees (not 360) over a phase of 0..1.
//
//   GetRange01(x, kind, extra)               a value 0..1; extra is read by kind 17 only
//   GetRange360(x, kind, extra)              degrees; the constant high and the steps give 359,
//                                            the lines span 0..180, the triangles reach 360
//   GetRange(base, range, t, kind, limit)    base + range * GetRange01(t); kind 17 clamps
//                                            limit to base..base+range; other kinds 0, not base
//
// Thresholds are tested as x >= threshold, so the threshold itself takes the
// first branch and a NaN takes the second.
#pragma once

#include <cstdint>

float GetRange01(float x, int32_t kind, float extra);
float GetRange360(float x, int32_t kind, float extra);
float GetRange(float base, float range, float t, int32_t kind, float limit);
