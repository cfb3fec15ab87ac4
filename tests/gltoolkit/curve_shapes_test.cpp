// The curve shapes: one table of phase, kind and result for each function.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gltoolkit/curve_shapes.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Case {
  const char* fn;  // "01", "360" or "range"
  float a, b, c;   // 01/360: x, extra, (unused); range: base, range, t
  int kind;
  float limit;     // range only
  double want;
};

float Eval(const Case& k) {
  if (k.fn[0] == '0') return GetRange01(k.a, k.kind, k.b);
  if (k.fn[0] == '3') return GetRange360(k.a, k.kind, k.b);
  return GetRange(k.a, k.b, k.c, k.kind, k.limit);
}

TEST(GltoolkitCurveShapes, Table) {
  const Case cases[] = {
      // Thresholds: the threshold value itself takes the first branch.
      {"01", 0.5f, 0, 0, 8, 0, 1},
      {"01", 0.25f, 0, 0, 8, 0, 0.5},
      {"360", 0.5f, 0, 0, 8, 0, 360},
      {"01", 0.5f, 0, 0, 18, 0, 0},
      {"01", 0.5f, 0, 0, 21, 0, 0},
      {"01", 0.25f, 0, 0, 23, 0, 1},
      {"01", 0.2f, 0, 0, 23, 0, 0},
      // A NaN fails the threshold test: the second branch.
      {"01", kNaN, 0, 0, 22, 0, 0},
      // GetRange360 is not GetRange01 * 360 everywhere.
      {"360", 0.7f, 0, 0, 19, 0, 359},
      {"360", 1, 0, 0, 2, 0, 180},
      {"360", 0.2f, 0, 0, 4, 0, 359},
      {"360", 0.25f, 0, 0, 1, 0, 135},
      {"360", 0.5f, 0, 0, 5, 0, 180},
      {"360", 0.75f, 0, 0, 20, 0, 180},
      // Waves turn 359 degrees over the phase, not 360.
      {"01", 1, 0, 0, 6, 0, 0.5 + 0.5 * std::sin(359 * 0.017453292519943295)},
      {"01", 0, 0, 0, 7, 0, 1},
      {"01", 0, 0, 0, 16, 0, 0},  // (x + 180) turns half a wave on
      {"01", 0.5f, 0, 0, 16, 0, 0.5 - 0.5 * std::cos(359 * 0.5 * 0.017453292519943295)},
      {"360", 0, 0, 0, 13, 0, 360},
      {"01", 1, 0, 0, 11, 0, 0.5 + 0.5 * std::sin(359 * 0.25 * 0.017453292519943295)},
      // Kind 17 clamps the extra argument.
      {"01", 0.3f, 1.5f, 0, 17, 0, 1},
      {"01", 0.3f, -2, 0, 17, 0, 0},
      {"01", 0.3f, kNaN, 0, 17, 0, 0},
      {"360", 0.3f, 400, 0, 17, 0, 360},
      {"360", 0.3f, 90, 0, 17, 0, 90},
      // Kinds outside 1..23 give 0.
      {"01", 0.5f, 0, 0, 0, 0, 0},
      {"01", 0.5f, 0, 0, 24, 0, 0},
      {"01", 0.5f, 0, 0, -1, 0, 0},
      {"360", 0.5f, 0, 0, 24, 0, 0},
      // GetRange lays the shape onto base..base+range; kind 17 clamps its limit.
      {"range", 10, 5, 0.3f, 17, 20, 15},
      {"range", 10, 5, 0.3f, 17, 3, 10},
      {"range", 10, 5, 0.3f, 17, 12, 12},
      {"range", 10, 5, 0.3f, 17, kNaN, 10},
      {"range", 10, 5, 0.3f, 3, 0, 10},
      {"range", 10, 5, 0.3f, 4, 0, 15},
      {"range", 10, 5, 0.3f, 5, 0, 12.5},
      {"range", 10, 5, 0.25f, 8, 0, 12.5},
      {"range", 10, 5, 0.3f, 0, 0, 0},  // no shape: 0, not base
      {"range", 10, 5, 0.3f, 24, 0, 0},
  };
  for (const Case& k : cases) {
    const float got = Eval(k);
    EXPECT_NEAR(got, k.want, 1e-5) << k.fn << " a=" << k.a << " b=" << k.b << " c=" << k.c << " kind=" << k.kind;
  }
  EXPECT_NEAR(GetRange01(1, 6, 0), 0.491274f, 1e-6);
}

// Every kind stays finite and in its range over the phase 0..1.
TEST(GltoolkitCurveShapes, EveryKindStaysInItsRange) {
  for (int kind = -1; kind <= 24; ++kind) {
    for (int i = 0; i <= 100; ++i) {
      const float x = i / 100.0f;
      const float v01 = GetRange01(x, kind, 0);
      const float v360 = GetRange360(x, kind, 0);
      EXPECT_TRUE(v01 >= 0 && v01 <= 1) << "kind " << kind << " x " << x << " -> " << v01;
      EXPECT_TRUE(v360 >= 0 && v360 <= 360) << "kind " << kind << " x " << x << " -> " << v360;
      const double want = kind == 17 ? 2 : (kind >= 1 && kind <= 23 ? 2 + 3 * double(v01) : 0);
      EXPECT_NEAR(GetRange(2, 3, x, kind, 0), want, 1e-5) << "kind " << kind;
    }
  }
}

}  // namespace
