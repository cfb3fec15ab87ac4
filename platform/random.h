// The program's one seedable random generator. Its whole state is one 32-bit
// number: RndSeed() read back and given to SeedRnd() continues the same
// sequence, and one seed always gives one sequence. Main thread only.
#pragma once

#include <cstdint>

namespace platform {

void SeedRnd(int32_t seed);
int32_t RndSeed();

// A double from 0 (inclusive) to 1 (exclusive).
double Rnd();
// A double from the smaller bound (inclusive) to the larger (exclusive);
// the bounds may come in either order.
double Rnd(double lo, double hi);
// A whole number drawn uniformly between the bounds, both included; the
// bounds may come in either order, and equal bounds give that value.
int32_t Rand(int32_t lo, int32_t hi);

}  // namespace platform
