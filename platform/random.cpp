#include "platform/random.h"

#include <utility>

namespace platform {

namespace {

uint32_t g_state = 0x1234567u;

// splitmix32: the state advances by a constant, the output is a mix of it,
// so the state alone fixes the rest of the sequence.
uint32_t Next() {
  g_state += 0x9E3779B9u;
  uint32_t z = g_state;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace

void SeedRnd(int32_t seed) { g_state = static_cast<uint32_t>(seed); }

int32_t RndSeed() { return static_cast<int32_t>(g_state); }

double Rnd() { return Next() / 4294967296.0; }

// Bounds may come in either order: the range is from the smaller up to the
// larger, which is left out.
double Rnd(double lo, double hi) {
  if (hi < lo) std::swap(lo, hi);
  return lo + Rnd() * (hi - lo);
}

int32_t Rand(int32_t lo, int32_t hi) {
  if (hi < lo) std::swap(lo, hi);
  if (hi == lo) return lo;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return static_cast<int32_t>(lo + static_cast<int64_t>(Next() % span));
}

}  // namespace platform
