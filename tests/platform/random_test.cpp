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
  int32_t extreme = platform::Rand(INT32_MIN, INT32_MAX);
  (void)extreme;  // a full-width range must not overflow
}

}  // namespace
