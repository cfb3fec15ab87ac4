/*
 * Checks that a seed text gives a repeatable table of random numbers, that the cursor walks the
 * table in a fixed way, and that the free helpers keep to their ranges. Init seeds the platform's
 * one generator and draws from it, so the tests share that state, and each sets it before relying
 * on it.
 */
#include "framework/static_rand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "platform/clock.h"
#include "platform/random.h"

namespace {

TEST(StaticRand, SeedTexts) {
  struct Case {
    std::string text;
    int32_t seed;
  };
  // Letter case changes the seed, and the empty text gives 1, as an empty product does. A product
  // too large for the type must end as INT32_MIN, and so must infinity times zero, which is NaN.
  const Case cases[] = {
      {"", 1},
      {"tree", 1748},
      {"Tree", 1265},
      {"random", 68663},
      {"\xC3\xA9", 13},  // one character, U+00E9, not two bytes
      {"abcdefghijkl", INT32_MIN},                // reaches 2^31
      {std::string(200, 'z'), INT32_MIN},         // becomes infinite
      {std::string("a\0b", 3), 0},                // a zero character zeroes the product
      {std::string(60, 'z') + std::string(1, '\0'), INT32_MIN},  // infinity times zero
  };
  for (const Case& c : cases) EXPECT_EQ(GetSeed(c.text), c.seed) << c.text;
}

TEST(StaticRand, RandomSeedTextIsTheGeneratorsState) {
  platform::SeedRnd(123456);
  EXPECT_EQ(GetSeed("RANDOM"), 123456);
  // A draw moves the state on, so the next check shows that it is read at each call.
  platform::Rnd();
  EXPECT_EQ(GetSeed("RANDOM"), platform::RndSeed());
  EXPECT_NE(GetSeed("Random"), platform::RndSeed());  // letter case counts
}

TEST(StaticRand, OneSeedGivesOneTable) {
  TStaticRand a, b;
  testing::internal::CaptureStdout();
  a.Init("tree");
  // Kept before the reseeding so that the second Init can be shown to leave the generator in the
  // same state.
  const int32_t stateAfter = platform::RndSeed();
  platform::SeedRnd(99);  // whatever came before plays no part
  b.Init("tree");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "seed='tree' seednum=1748\nseed='tree' seednum=1748\n");
  EXPECT_EQ(platform::RndSeed(), stateAfter);

  // Replays the draws from the seed of "tree": the table holds them in order, narrowed to float.
  // This resets the generator, so the state check has to come before it.
  platform::SeedRnd(1748);
  for (int i = 0; i < TStaticRand::kSize; ++i) {
    EXPECT_EQ(a.num[i], b.num[i]);
    EXPECT_EQ(a.num[i], static_cast<float>(platform::Rnd())) << i;
    EXPECT_GE(a.num[i], 0.0f);
    EXPECT_LE(a.num[i], 1.0f);
  }
  EXPECT_EQ(a.pos, static_cast<int32_t>(a.num[0] * 1000.0f));
}

TEST(StaticRand, CursorMovesAsDocumented) {
  TStaticRand t;
  EXPECT_EQ(t.random(), 0.0f);  // never initialised
  // Each entry holds its own index, so a value read tells which entry it came from.
  for (int i = 0; i < TStaticRand::kSize; ++i) t.num[i] = float(i);

  struct Case {
    int32_t setPos;
    int32_t posAfter;
    float firstRead;
  };
  // SetPos keeps the remainder with its sign, and a read drops the sign, steps on by one and
  // wraps: -1500 is stored as -500 and reads entry 501, while 999 reads entry 0.
  const Case cases[] = {
      {1234, 234, 235}, {-1500, -500, 501}, {999, 999, 0}, {-5, -5, 6}, {5, 5, 6}, {0, 0, 1},
  };
  for (const Case& c : cases) {
    t.SetPos(c.setPos);
    EXPECT_EQ(t.pos, c.posAfter) << c.setPos;
    EXPECT_EQ(t.random(), c.firstRead) << c.setPos;
  }

  // reset takes the cursor from the first entry times 1000. An entry of 1.0 puts it at 1000, one
  // past the last index, and the next read wraps to entry 1.
  t.num[0] = 0.5f;
  t.reset();
  EXPECT_EQ(t.pos, 500);
  EXPECT_EQ(t.random(), 501.0f);
  t.num[0] = 1.0f;
  t.reset();
  EXPECT_EQ(t.pos, 1000);
  EXPECT_EQ(t.random(), 1.0f);

  t.SetPos(0);
  // From cursor 0 this reads entry 11 and moves the cursor a single step, so the plain read after
  // it gives entry 2.
  EXPECT_EQ(t.randomPos(10), 11.0f);
  EXPECT_EQ(t.random(), 2.0f);
}

TEST(StaticRand, AThousandReadsVisitEveryEntryOnce) {
  TStaticRand t;
  for (int i = 0; i < TStaticRand::kSize; ++i) t.num[i] = float(i);
  // Starts at both ends, in the middle and below zero; from 17 the reads run from 18 to 999, then
  // from 0 to 17.
  for (int32_t start : {0, 17, -321, 999}) {
    t.SetPos(start);
    std::set<float> seen;
    for (int i = 0; i < TStaticRand::kSize; ++i) seen.insert(t.random());
    EXPECT_EQ(seen.size(), size_t(TStaticRand::kSize)) << start;
  }
}

TEST(StaticRand, FastRand) {
  for (int i = 0; i < 50; ++i) {
    // Both bounds can be drawn, so equal bounds leave one possible result.
    EXPECT_EQ(fastrand(7, 7), 7);
    const int v = fastrand(-3, 4);
    EXPECT_GE(v, -3);
    EXPECT_LE(v, 4);
  }
  EXPECT_EQ(fastrand(5, 2), 5);  // empty range: no division by zero
}

TEST(StaticRand, StartupSeedStaysWithinTheClock) {
  // The seed is drawn between 0 and the clock's reading, both included; a
  // draw over the generator's whole range would pass the clock at once.
  for (int i = 0; i < 50; ++i) {
    SeedRandomAtStartup();
    const int32_t seed = platform::RndSeed();
    // Read after the seeding, so it can't be behind the reading that the seed was drawn from.
    const uint32_t now = platform::Millisecs();
    ASSERT_GE(seed, 0) << i;
    ASSERT_LE(uint32_t(seed), now) << i;
  }
  // After a random startup seed, a seed text must still give the global table the same numbers as
  // a fresh one.
  GLRand.Init("tree");
  TStaticRand again;
  again.Init("tree");
  EXPECT_EQ(GLRand.num[0], again.num[0]);
  EXPECT_EQ(GLRand.num[999], again.num[999]);
}

}  // namespace
