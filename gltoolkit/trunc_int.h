// Float-to-integer truncation toward zero that never leaves int32's range:
// NaN gives 0, values past the range their bound. For values a caller may
// set to anything (a colour, an amplitude, a position on a ramp).
#pragma once

#include <cstdint>

namespace gltk {

inline int32_t TruncInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace gltk
