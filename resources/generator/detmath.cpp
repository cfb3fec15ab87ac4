#include "detmath.h"

#include <cmath>

namespace resgen {

namespace {

// Taylor series of sin on [-pi/2, pi/2]; twelve terms are far below 8-bit
// pixel precision and every operation is exactly rounded.
double SinReduced(double x) {
  double term = x;
  double sum = x;
  const double x2 = x * x;
  for (int n = 1; n < 12; ++n) {
    term = -term * x2 / double((2 * n) * (2 * n + 1));
    sum = sum + term;
  }
  return sum;
}

uint32_t Mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

double SmoothStep(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

double Sin(double a) {
  // Reduce to [-pi, pi) by whole turns, then fold into [-pi/2, pi/2].
  const double turn = 2.0 * kPi;
  double k = std::floor(a / turn + 0.5);
  double x = a - k * turn;
  if (x > kPi / 2) x = kPi - x;
  if (x < -kPi / 2) x = -kPi - x;
  return SinReduced(x);
}

double Cos(double a) { return Sin(a + kPi / 2); }

double Hash01(int32_t a, int32_t b, uint32_t seed) {
  uint32_t h = Mix(uint32_t(a) * 0x9e3779b1U ^ Mix(uint32_t(b) + 0x632be5abU) ^ Mix(seed));
  return double(h >> 8) / double(1u << 24);
}

double ValueNoise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int32_t ix = int32_t(fx), iy = int32_t(fy);
  const double tx = SmoothStep(x - fx), ty = SmoothStep(y - fy);
  const double a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  const double c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  const double top = a + (b - a) * tx;
  const double bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

double Fbm(double x, double y, int octaves, uint32_t seed) {
  double sum = 0, amp = 1, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * ValueNoise(x, y, seed + uint32_t(i) * 101u);
    norm += amp;
    amp *= 0.5;
    x *= 2.0;
    y *= 2.0;
  }
  return sum / norm;
}

uint32_t Rng::Next() {
  // xorshift32: small, fast and the same everywhere.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

double Rng::Unit() { return double(Next() >> 8) / double(1u << 24); }

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

}  // namespace resgen
