/*
 * Checks one table of doubles against 32-bit and 64-bit truncation: fractions are cut toward zero,
 * NaN gives 0, and values beyond the type give its nearest limit, where a plain C++ cast would be
 * undefined.
 */
#include "platform/trunc_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each row: the value, then what each width makes of it.
TEST(TruncInt, CutsTowardZeroAndHoldsEveryValueInRange) {
  struct Row {
    double v;
    int32_t as32;
    int64_t as64;
  };
  // 3e9 exceeds 32 bits alone, so it is limited in one column and whole in the other; 9.3e18 is
  // beyond both, INT64_MAX being about 9.22e18.
  const Row rows[] = {
      {0.0, 0, 0},
      {2.9, 2, 2},
      {-2.9, -2, -2},
      {-0.5, 0, 0},
      {kNaN, 0, 0},
      {-kNaN, 0, 0},
      {kInf, INT32_MAX, INT64_MAX},
      {-kInf, INT32_MIN, INT64_MIN},
      {2147483646.9, 2147483646, 2147483646},
      {2147483647.0, INT32_MAX, 2147483647},
      {3e9, INT32_MAX, 3000000000},
      {-2147483647.9, -2147483647, -2147483647},
      {-2147483648.0, INT32_MIN, -2147483648LL},
      {-3e9, INT32_MIN, -3000000000},
      {9.3e18, INT32_MAX, INT64_MAX},
      {-9.3e18, INT32_MIN, INT64_MIN},
      {1e300, INT32_MAX, INT64_MAX},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(platform::TruncInt(r.v), r.as32) << r.v;
    EXPECT_EQ(platform::TruncInt64(r.v), r.as64) << r.v;
  }
}

}  // namespace
