#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/anim_timeline.h"

namespace {

// Time 2000, key 3 at 500 and key 0 at 1500, every other key empty.
TAnimTimeline TwoKeys(int32_t loop) {
  TAnimTimeline t;
  t.Init();
  t.Frame[3] = 500;
  t.Model[3] = 30;
  t.Frame[0] = 1500;
  t.Model[0] = 10;
  t.loop = loop;
  t.Reform();
  return t;
}

}  // namespace

TEST(TimelineTest, ReformOrdersThePlacedKeys) {
  const TAnimTimeline t = TwoKeys(0);
  EXPECT_EQ(t.PlayRef[0], 3);
  EXPECT_EQ(t.PlayRef[1], 0);
  for (int p = 2; p < 12; ++p) EXPECT_EQ(t.PlayRef[p], -1);
  EXPECT_EQ(t.FirstPos, 500);
  EXPECT_EQ(t.FirstRef, 3);
  EXPECT_EQ(t.LastPos, 1500);
  EXPECT_EQ(t.LastRef, 0);
}

TEST(TimelineTest, GetPositionsTable) {
  struct Row {
    int32_t loop;
    float t;
    int32_t a, b;
    float mix;  // checked only when both keys are set
  };
  const Row rows[] = {
      {0, 1000, 3, 0, 0.5f}, {0, 250, -1, 3, 0.5f}, {0, 1750, 0, -1, 0}, {0, 500, 3, 0, 0.0f},
      {1, 250, 0, 3, 0.75f}, {1, 1750, 0, 3, 0.25f}, {1, 1500, 0, -1, 0}, {1, 1000, 3, 0, 0.5f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "loop " << r.loop << " t " << r.t);
    TAnimTimeline t = TwoKeys(r.loop);
    t.GetPositions(r.t);
    EXPECT_EQ(t.ARef, r.a);
    EXPECT_EQ(t.BRef, r.b);
    // Checked when both keys are set, and with no A (then measured from time 0).
    if (r.b != -1) {
      EXPECT_FLOAT_EQ(t.ABMix, r.mix);
    }
  }
}

TEST(TimelineTest, SetScalesThenReScale) {
  TAnimTimeline t = TwoKeys(0);
  t.SetScales();
  EXPECT_FLOAT_EQ(t.PlayScale[0], 0.75f);
  EXPECT_FLOAT_EQ(t.PlayScale[3], 0.25f);
  for (int k : {1, 2, 4, 11}) EXPECT_EQ(t.PlayScale[k], -1.0f);
  t.Time = 3000;
  t.ReScale();
  EXPECT_EQ(t.Frame[3], 750);
  EXPECT_EQ(t.Frame[0], 2250);
  EXPECT_EQ(t.LastPos, 2250);
  EXPECT_EQ(t.Frame[5], -1);
}

TEST(TimelineTest, KeyAtZeroKeepsItsTimeThroughReScale) {
  TAnimTimeline t;
  t.Init();
  t.Frame[1] = 0;
  t.Frame[2] = 1000;
  t.SetScales();
  t.Time = 4000;
  t.ReScale();
  EXPECT_EQ(t.Frame[1], 0);
  EXPECT_EQ(t.Frame[2], 2000);
}

TEST(TimelineTest, EqualTimesPlayInKeyOrder) {
  TAnimTimeline t;
  t.Init();
  t.Frame[5] = 800;
  t.Frame[2] = 800;
  t.Frame[7] = 99999999;  // never placed
  t.Reform();
  EXPECT_EQ(t.PlayRef[0], 2);
  EXPECT_EQ(t.PlayRef[1], 5);
  EXPECT_EQ(t.PlayRef[2], -1);
  EXPECT_EQ(t.LastRef, 2);
  t.GetPositions(900);
  EXPECT_EQ(t.ARef, 5);
  EXPECT_EQ(t.BRef, -1);
}

TEST(TimelineTest, AllTwelveKeysPlaced) {
  TAnimTimeline t;
  t.Init();
  for (int k = 0; k < 12; ++k) t.Frame[k] = 1100 - k * 100;
  t.Reform();
  EXPECT_EQ(t.PlayRef[0], 11);
  EXPECT_EQ(t.PlayRef[11], 0);
  t.GetPositions(1150);
  EXPECT_EQ(t.ARef, 0);
  EXPECT_EQ(t.BRef, -1);
}

TEST(TimelineTest, LoopWithNoKeyNamesNoKey) {
  TAnimTimeline t = TwoKeys(1);
  t.Init();  // every key cleared, FirstRef and LastRef left stale
  t.Reform();
  for (float time : {0.0f, 700.0f, 1999.0f}) {
    t.GetPositions(time);
    EXPECT_EQ(t.ARef, -1);
    EXPECT_EQ(t.BRef, -1);
  }
}

TEST(TimelineTest, CopyAnswersLikeItsSource) {
  TAnimTimeline src = TwoKeys(1);
  TAnimTimeline copy;
  copy.Init();
  copy.Copy(&src);
  src.GetPositions(250);
  copy.GetPositions(250);
  EXPECT_EQ(copy.ARef, src.ARef);
  EXPECT_EQ(copy.BRef, src.BRef);
  EXPECT_EQ(copy.ABMix, src.ABMix);
  copy.Copy(nullptr);
  EXPECT_EQ(copy.FirstRef, 3);
}

// An empty interval blends nothing: a key placed at Time with the playhead
// there, two keys at 0 and Time under the loop (a wrap of width 0) and a
// time before a lone key at 0. Each would divide 0 by 0.
TEST(TimelineTest, EmptyIntervalGivesMixZero) {
  struct Row {
    int32_t loop;
    std::vector<std::pair<int32_t, int32_t>> keys;  // key, time
    float t;
    int32_t a, b;
  };
  const Row rows[] = {
      {0, {{4, 2000}}, 2000, 4, -1},
      {0, {{1, 0}, {4, 2000}}, 2000, 4, -1},
      {1, {{1, 0}, {4, 2000}}, 2100, 4, 1},
      {1, {{1, 0}, {4, 2000}}, -5, 4, 1},
      {0, {{2, 0}}, -5, -1, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "loop " << r.loop << " t " << r.t);
    TAnimTimeline t;
    t.Init();
    for (const auto& [key, time] : r.keys) t.Frame[size_t(key)] = time;
    t.loop = r.loop;
    t.Reform();
    t.GetPositions(r.t);
    EXPECT_EQ(t.ARef, r.a);
    EXPECT_EQ(t.BRef, r.b);
    EXPECT_EQ(t.ABMix, 0.0f);
  }
}
