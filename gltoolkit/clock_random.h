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

}  // namespace gltk
