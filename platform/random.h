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
// A double from lo (inclusive) to hi (exclusive).
double Rnd(double lo, double hi);
// A whole number drawn uniformly from lo to hi, both included (hi >= lo).
int32_t Rand(int32_t lo, int32_t hi);

}  // namespace platform
