// Arithmetic that gives the same bits on every build of the generator.
//
//   Sin(a), Cos(a)       radians, from a fixed polynomial (no libm: its last
//                        bit may differ between builds and optimisation levels)
//   Hash01(a, b, seed)   a repeatable pseudo-random number in [0, 1)
//   ValueNoise(x, y, s)  smooth noise in [0, 1) from Hash01 on a unit grid
//   Rng                  a seeded generator for scattering things
//
// Only +, -, *, / and sqrt are used, which IEEE fixes exactly; with
// -ffp-contract=off no fused multiply-add changes a result.
#pragma once

#include <cstdint>

namespace resgen {

constexpr double kPi = 3.14159265358979323846;

double Sin(double a);
double Cos(double a);
double Hash01(int32_t a, int32_t b, uint32_t seed);
double ValueNoise(double x, double y, uint32_t seed);
// Sum of octaves of ValueNoise, normalised to [0, 1).
double Fbm(double x, double y, int octaves, uint32_t seed);

struct Rng {
  uint32_t state;
  explicit Rng(uint32_t seed) : state(seed ? seed : 1u) {}
  uint32_t Next();
  double Unit();                       // [0, 1)
  double Range(double lo, double hi);  // [lo, hi)
};

}  // namespace resgen
