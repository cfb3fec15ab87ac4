// Value behaviours over the clock, the behaviour table, and the colour
// gradient's edit points, spread and GL colours.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "gltoolkit/behaviours.h"
#include "gltoolkit/gl_recorder.h"
#include "support/seam_fixture.h"

namespace {

TEST(Behaviours, TableSlotsAreMadeOnceAndNeverOutsideIt) {
  InitBehaviourUnit();
  Behaviours[49].reset();
  EXPECT_EQ(CheckForValidBehaviour(49), 49);
  const TParticleBehaviour* first = BehaviourAt(49);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CheckForValidBehaviour(49), 49);
  EXPECT_EQ(BehaviourAt(49), first);
  for (int outside : {50, -1}) {
    EXPECT_EQ(CheckForValidBehaviour(outside), -1);
    EXPECT_EQ(BehaviourAt(outside), nullptr);
  }
  // A new particle behaviour: sizes rise, weight, speed and the random parts stay put.
  const TParticleBehaviour& b = *first;
  EXPECT_EQ(b.xsize.nRangeType, 2);
  EXPECT_EQ(b.ysize.nRangeType, 2);
  EXPECT_EQ(b.zsize.nRangeType, 1);
  EXPECT_EQ(b.zrotate.nRangeType, 1);
  for (const TSimpleBehaviour* s : {&b.weight, &b.speed, &b.randomSize, &b.randomRotate, &b.randomSpeed}) {
    EXPECT_EQ(s->nRangeType, 3);
  }
  EXPECT_EQ(b.speed.nMin, 0.04f);
  EXPECT_EQ(b.weight.nMin, 0.0f);
  EXPECT_EQ(b.ATex, 31);
  EXPECT_EQ(b.BTex, 21);
  EXPECT_EQ(b.CTex, 34);
}

TEST(Behaviours, ValuesFollowTheClockOverThePeriod) {
  qvtest::ScopedSeams seams(50000);
  struct Case {
    float nMin, nMax;
    int kind, time, start, offset;
    float want;
  };
  const std::vector<Case> cases = {
      {0, 1, 1, 10000, 50000, 2500, 0.75f},    // falling line a quarter in
      {0, 1, 1, 10000, 37500, 0, 0.75f},       // 12500 ms on: the period repeats
      {2, 3, 2, 10000, 45000, 0, 3.5f},        // base 2 plus width 3 times a half
      {0, 1, 2, 10000, 51000, 0, -0.1f},       // a start in the future: a phase below 0
      {0, 1, 2, 0, 0, 0, 0},                   // no period: phase 0
      // The clock difference wraps to the lowest int; its remainder keeps the sign.
      {0, 1, 2, 10000, int32_t(50000u - 0x80000000u), 0, -0.3648f},
  };
  for (const Case& c : cases) {
    TSimpleBehaviour b;
    b.SetMinMax(c.nMin, c.nMax);
    b.nRangeType = c.kind;
    b.nTime = c.time;
    EXPECT_NEAR(b.GetValue(c.start, c.offset), c.want, 1e-5) << c.kind << " " << c.start;
    if (c.offset == 0) {
      EXPECT_EQ(b.GetValue0(c.start), b.GetValue(c.start, 0));
    }
  }
  TSimpleBehaviour line;
  line.SetMinMax(2, 3);
  line.nRangeType = 2;
  EXPECT_FLOAT_EQ(line.GetPos(0.5f), 3.5f);
  EXPECT_FLOAT_EQ(line.GetValue01(45000, 0), 0.5f);  // the bare shape
}

TEST(Gradient, DefaultRampRunsYellowGreenMagenta) {
  const TGradient g;
  for (int k = 0; k <= 100; ++k) {
    const float up = 0.02f * float(k - 50);
    EXPECT_NEAR(g.red[size_t(k)], k < 50 ? 1 - 0.02f * k : up, 1e-5) << k;
    EXPECT_NEAR(g.green[size_t(k)], k <= 50 ? 1 : 1 - up, 1e-5) << k;
    EXPECT_NEAR(g.blue[size_t(k)], k <= 50 ? 0 : up, 1e-5) << k;
    EXPECT_NEAR(g.alpha[size_t(k)], k <= 50 ? 0.02f * k : 1 - up, 1e-5) << k;
  }
  EXPECT_EQ(g.redEdit[4], 0);
  EXPECT_EQ(g.greenEdit[4], 255);
  EXPECT_EQ(g.redEdit[2], -1);
}

TEST(Gradient, EditPointsAreClampedAndQuantised) {
  TGradient g;
  g.SetEditCol(12, 0.5f, 0.25f, 2);  // point 8, position 100
  EXPECT_EQ(g.red[100], 0.5f);       // the raw value until a spread
  EXPECT_EQ(g.redEdit[8], 127);
  EXPECT_EQ(g.greenEdit[8], 63);
  EXPECT_EQ(g.blueEdit[8], 510);
  g.SetEditCol(-3, 0.2f, 0.2f, 0.2f);  // point 0
  EXPECT_EQ(g.red[0], 0.2f);
  EXPECT_EQ(g.redEdit[0], 51);
  g.SetEditAlpha(3, std::numeric_limits<float>::quiet_NaN());  // not a number stores 0, not garbage
  EXPECT_EQ(g.alphaEdit[3], 0);
  g.CalculateSpread();
  EXPECT_NEAR(g.red[100], 127.0f / 255, 1e-5);  // quantised by the spread

  // Point 2 alone set red: segments 0..25 and 25..50, thirteen steps of 1/12.5 each.
  TGradient two;
  two.SetEditCol(2, 1, 0, 0);
  two.CalculateSpread();
  EXPECT_NEAR(two.red[0], 1, 1e-6);
  EXPECT_NEAR(two.red[25], 1, 1e-6);
  EXPECT_NEAR(two.green[25], 0, 1e-6);
  EXPECT_NEAR(two.green[12], 1 - 12 / 25.0f, 1e-5);
  EXPECT_NEAR(two.red[50], 0, 1e-5);
  EXPECT_NEAR(two.red[37], 1 - 12 / 25.0f, 1e-5);
}

TEST(Gradient, UnsettingTheLastAlphaPointStopsTheWalkAtTheOneBefore) {
  TGradient g;
  const TGradient before;
  g.alpha[20] = 9;  // overwritten again by the walk from 0 to 50
  g.alpha[70] = 9;  // beyond the walk: kept
  g.SetEditAlpha(8, -1.0f);
  g.CalculateSpread();
  EXPECT_EQ(g.alphaEdit[8], -255);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(g.alpha[size_t(k)], before.alpha[size_t(k)]) << k;
  EXPECT_NEAR(g.alpha[50], 1, 1e-5);  // now the end of the walk's last segment
  for (int k = 51; k <= 99; ++k) EXPECT_EQ(g.alpha[size_t(k)], k == 70 ? 9.0f : before.alpha[size_t(k)]) << k;
  EXPECT_EQ(g.alpha[100], -1.0f);
}

TEST(Gradient, GLColoursReadTheRampAtTheWholePosition) {
  gltk::RecordingGL rec;
  gltk::ScopedGl use(rec);
  const TGradient g;
  g.SetGLColor(50.0f);
  g.SetGLColor(12.9f);
  g.SetGLRGB(100.0f);
  // Positions off the ramp read its ends.
  g.SetGLColor(-5.0f);
  g.SetGLColor(1e9f);
  g.SetGLColor(std::numeric_limits<float>::quiet_NaN());
  const std::vector<gltk::GLCall> colours = rec.Of(gltk::GLOp::Color);
  ASSERT_EQ(colours.size(), 5u);
  EXPECT_EQ(colours[0].args, (std::vector<float>{0, 1, 0, 1}));
  EXPECT_EQ(colours[1].args, (std::vector<float>{g.red[12], g.green[12], g.blue[12], g.alpha[12]}));
  EXPECT_EQ(colours[2].args, colours[4].args);
  EXPECT_EQ(colours[3].args, (std::vector<float>{g.red[100], g.green[100], g.blue[100], g.alpha[100]}));
  const std::vector<gltk::GLCall> secondary = rec.Of(gltk::GLOp::SecondaryColor);
  ASSERT_EQ(secondary.size(), 1u);
  EXPECT_EQ(secondary[0].args, (std::vector<float>{g.red[100], g.green[100], g.blue[100]}));
}

}  // namespace
