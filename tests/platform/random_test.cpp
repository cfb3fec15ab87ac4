/*
 * Checks that random numbers repeat from a seed and stay inside their bounds. The calls share one
 * generator state, so the order of seeding and drawing decides what each test sees.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> Draw(int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(platform::Rnd());
  return v;
}

TEST(Random, OneSeedGivesOneSequenceAndReadStateContinuesIt) {
  platform::SeedRnd(1748);
  std::vector<double> first = Draw(5);
  // Must be read between the two draws: as a seed, this state has to give numbers six to ten
  // again.
  int32_t state = platform::RndSeed();
  std::vector<double> rest = Draw(5);

  platform::SeedRnd(1748);
  EXPECT_EQ(Draw(5), first);
  platform::SeedRnd(state);
  EXPECT_EQ(Draw(5), rest);
}

TEST(Random, RangesStayInsideTheirBounds) {
  platform::SeedRnd(7);
  for (int i = 0; i < 10000; ++i) {
    double d = platform::Rnd();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    int32_t r = platform::Rand(-3, 3);
    ASSERT_GE(r, -3);
    ASSERT_LE(r, 3);
  }
  EXPECT_EQ(platform::Rand(5, 5), 5);
  // Bounds in either order give the same range, both ends reached.
  bool seen_lo = false, seen_hi = false;
  for (int i = 0; i < 1000; ++i) {
    int32_t r = platform::Rand(3, -2);
    ASSERT_GE(r, -2);
    ASSERT_LE(r, 3);
    seen_lo |= r == -2;
    seen_hi |= r == 3;
    double d = platform::Rnd(5.0, 2.0);
    ASSERT_GE(d, 2.0);
    ASSERT_LT(d, 5.0);
  }
  EXPECT_TRUE(seen_lo && seen_hi);
  // This range has 2^32 values, a count that does not fit in 32 bits.
  int32_t extreme = platform::Rand(INT32_MIN, INT32_MAX);
  (void)extreme;  // a full-width range must not overflow
}

}  // namespace
