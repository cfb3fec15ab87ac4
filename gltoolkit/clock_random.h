// The clock and the random generator as the toolkit and the renderer read
// them: the platform's, unless a test has put its own in place (as the
// framework's ClickClock does for presses). Differences of clock readings
// are taken unsigned: the clock wraps after 49 days.
//
//   Millisecs()                  the millisecond clock
//   Rnd(lo, hi)                  a float draw, lo included, hi excluded
//   Rand(lo, hi)                 a whole-number draw, both bounds included
//   SetClockSource(fn)           a test's clock; nullptr: the platform's again
//   SetRandomSource(rnd, rand)   a test's draws; nullptr: the platform's again
//   ClockAdd(t, ms), ClockSince(now, t)   32-bit clock sums and differences that wrap
//                                         (a life or jitter read from a file may be huge)
#pragma once

#include <cstdint>

namespace gltk {

using ClockSource = uint32_t (*)();
using RndSource = double (*)(double lo, double hi);
using RandSource = int32_t (*)(int32_t lo, int32_t hi);

uint32_t Millisecs();
double Rnd(double lo, double hi);
int32_t Rand(int32_t lo, int32_t hi);
void SetClockSource(ClockSource fn);
void SetRandomSource(RndSource rnd, RandSource rand);

inline int32_t ClockAdd(int32_t t, int32_t ms) {
  return static_cast<int32_t>(static_cast<uint32_t>(t) + static_cast<uint32_t>(ms));
}
inline int32_t ClockSince(int32_t now, int32_t t) {
  return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(t));
}

}  // namespace gltk
