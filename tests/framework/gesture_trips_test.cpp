// One-shot pinch and swipe directions.
#include "framework/gesture_trips.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Converting a NaN or a float beyond int's range to int is undefined in C++, so such amounts must
// be caught before the conversion.
TEST(GestureTrips, MagnifyAmountsAreSaturatedNotOverflowed) {
  int trip = 0;
  EXPECT_FALSE(IsTrueMagnify(std::numeric_limits<float>::quiet_NaN()));
  MagnifyDecision d = MagnifyOneShot(std::numeric_limits<float>::quiet_NaN(), trip);
  EXPECT_FALSE(d.magnify);
  d = MagnifyOneShot(1.0e30f, trip);
  EXPECT_TRUE(d.magnify);
  EXPECT_EQ(d.code, GestureCodes::Grow);
  // A zero trip means armed, so the opposite pinch is tested on its own.
  trip = 0;
  d = MagnifyOneShot(-1.0e30f, trip);
  EXPECT_EQ(d.code, GestureCodes::Shrink);
}

TEST(GestureTrips, NegativeHundredthsTruncateTowardZero) {
  int trip = 0;
  // -0.039 is -3.9 hundredths: -3, not past the threshold, and not zero.
  MagnifyDecision d = MagnifyOneShot(-0.039f, trip);
  EXPECT_TRUE(d.magnify);
  EXPECT_EQ(d.code, GestureCodes::None);
  // -4.1 hundredths truncate to -4, which passes the threshold that -3 did not.
  d = MagnifyOneShot(-0.041f, trip);
  EXPECT_EQ(d.code, GestureCodes::Shrink);
  d = MagnifyOneShot(-0.009f, trip);  // -0.9 hundredths: 0, re-arms
  EXPECT_FALSE(d.magnify);
  EXPECT_EQ(trip, 0);
}

}  // namespace
