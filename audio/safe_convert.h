// Conversions the engine does on values callers can set to anything: a
// float-to-integer truncation that never leaves the integer's range (NaN
// gives 0, values past the range their bound), and the low 16 bits of a word.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/trunc_int.h"

namespace audio {

using platform::TruncInt;
using platform::TruncInt64;

// Two's-complement wrap into 16 bits, as a store into a 16-bit buffer does.
inline int16_t Low16(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(v))); }

inline int64_t ClampI64(int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int ClampInt(int64_t v, int lo, int hi) { return static_cast<int>(ClampI64(v, lo, hi)); }

// The signed difference a - b of two readings of the 32-bit millisecond clock.
inline int32_t ClockDiff(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b); }

}  // namespace audio
