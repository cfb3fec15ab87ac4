// Float-to-integer truncation toward zero that never leaves the integer's
// range: NaN gives 0, values past the range their bound. For values a
// caller may set to anything (a colour, an amplitude, a synthesizer knob),
// where a plain cast would be undefined.
#pragma once

#include <cstdint>

namespace platform {

inline int32_t TruncInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

inline int64_t TruncInt64(double v) {
  if (!(v == v)) return 0;
  if (v >= 9.2e18) return INT64_MAX;
  if (v <= -9.2e18) return INT64_MIN;
  return static_cast<int64_t>(v);
}

}  // namespace platform
