// The height field's set-up, merging and colour rules, and the calls it
// refuses (which leave everything as it was).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gltoolkit/terrain.h"
#include "terrain_fixture.h"

namespace {

using terrain_test::Fill;
using terrain_test::Snap;

TEST(Terrain, InitClampsTheLiveSquareAndMakesOnlyItsCells) {
  struct Case {
    int tiles, side;
  };
  for (const Case c : {Case{5, 10}, Case{-3, 10}, Case{10, 10}, Case{200, 200}, Case{511, 511}, Case{512, 511},
                       Case{600, 511}}) {
    TTerrain t;
    EXPECT_EQ(t.Cell(0, 0), nullptr);
    t.Init(2, c.tiles);
    EXPECT_EQ(t.maxTiles, c.side) << c.tiles;
    ASSERT_NE(t.Cell(c.side - 1, c.side - 1), nullptr) << c.tiles;
    EXPECT_EQ(t.Cell(c.side, 0), nullptr) << c.tiles;
    EXPECT_EQ(t.Cell(0, c.side), nullptr) << c.tiles;
    EXPECT_EQ(t.Cell(c.side - 1, 0)->strata, 2.0f);
  }
}

TEST(Terrain, SecondInitKeepsTheCellsAndResetsTheirGroundAndOwners) {
  TTerrain t;
  t.Init(1, 20);
  TTerrainItem* cell = t.Cell(3, 4);
  *cell = TTerrainItem{5, 2, 9, 3, 7, 1, 1, 1, 1, 0.3f, 0.4f, 0.5f, -0.1f, -0.2f, -0.3f};
  const TTerrainItem outside_before = *t.Cell(15, 15);
  t.Cell(15, 15)->height = 8;
  t.isWater = 1;

  t.Init(4, 12);
  ASSERT_EQ(t.Cell(3, 4), cell);
  const TTerrainItem want{0, 2, 4, -1, 7, -1, -1, -1, 0, 0.3f, 0.4f, 0.5f, -0.1f, -0.2f, -0.3f};
  EXPECT_EQ(*cell, want);
  EXPECT_EQ(t.isWater, 0);
  // Beyond the new, smaller square: untouched.
  TTerrainItem outside = outside_before;
  outside.height = 8;
  EXPECT_EQ(*t.Cell(15, 15), outside);
}

TEST(Terrain, MergeTakesTheHigherGroundWithItsColourAndLayer) {
  struct Case {
    float own, other, want;
    bool takes_other;
  };
  const std::vector<Case> cases = {
      {-4, -2, -3, true},        // blended toward ours: f = 0.5
      {-10, -5, -11.25f, true},  // f = 1.25 carries it past ours
      {-1, 0, 0, true},          // 0 or more is taken as it is
      {1, 3, 3, true},
      {3, 1, 3, false},
      {2, 2, 2, false},
  };
  for (const Case& c : cases) {
    TTerrain mine, theirs;
    mine.Init(1, 10);
    theirs.Init(5, 10);
    TTerrainItem& a = *mine.Cell(2, 3);
    TTerrainItem& b = *theirs.Cell(2, 3);
    a.height = c.own, a.red = 0.1f, a.direction = 0.7f, a.red2 = 0.2f;
    b.height = c.other, b.red = 0.9f, b.green = 0.8f, b.direction = -3, b.red2 = -1, b.hasMonk = 4;
    const TTerrainItem theirs_before = b;
    mine.Merge(&theirs);
    EXPECT_FLOAT_EQ(a.height, c.want) << c.own << " " << c.other;
    EXPECT_EQ(a.red, c.takes_other ? 0.9f : 0.1f) << c.own << " " << c.other;
    EXPECT_EQ(a.green, c.takes_other ? 0.8f : 0.0f);
    EXPECT_EQ(a.strata, c.takes_other ? 5.0f : 1.0f);
    EXPECT_EQ(a.direction, 0.7f);  // never copied: shade, direction, owners
    EXPECT_EQ(a.red2, 0.2f);
    EXPECT_EQ(a.hasMonk, -1);
    EXPECT_EQ(b, theirs_before);
  }
  TTerrain t;
  Fill(t, 10, [](int x, int z) { return x - z; });
  const auto before = Snap(t);
  t.Merge(nullptr);
  t.SwapMerge(nullptr);
  EXPECT_EQ(Snap(t), before);
}

TEST(Terrain, SwapMergeHandsTheOtherOurFormerGroundEverywhere) {
  TTerrain mine, theirs;
  Fill(mine, 12, [](int x, int) { return x; });   // 0..11 along x
  Fill(theirs, 12, [](int, int) { return 5; });  // flat at 5
  mine.Cell(9, 1)->red = 0.25f;
  mine.Cell(9, 1)->strata = 3;
  theirs.Cell(2, 1)->green = 0.5f;
  mine.SwapMerge(&theirs);
  EXPECT_EQ(mine.Cell(2, 1)->height, 5.0f);  // theirs was higher
  EXPECT_EQ(mine.Cell(2, 1)->green, 0.5f);
  EXPECT_EQ(mine.Cell(9, 1)->height, 9.0f);  // ours was higher: kept
  for (int x = 0; x < 12; ++x) EXPECT_EQ(theirs.Cell(x, 7)->height, float(x)) << x;
  EXPECT_EQ(theirs.Cell(9, 1)->red, 0.25f);
  EXPECT_EQ(theirs.Cell(9, 1)->strata, 3.0f);
  EXPECT_EQ(theirs.Cell(2, 1)->green, 0.0f);
}

TEST(Terrain, LevelRulesIncludeOrSpareTheCellsAtTheLevel) {
  terrain_test::FixedDraws half;  // u = 0.5
  TTerrain t;
  Fill(t, 10, [](int x, int) { return x - 4; });  // -4..5 along x
  t.CreateStrataBelow(0, 7);
  EXPECT_EQ(t.Cell(4, 0)->strata, 7.0f);  // height 0: at the level
  EXPECT_EQ(t.Cell(5, 0)->strata, 0.0f);
  t.Chop(2);
  t.ChopBase(-2);
  const std::vector<float> want = {-2 + 0.3f * 2 * 0.5f, -2 + 0.3f * 1 * 0.5f, -2, -1, 0, 1, 2,
                                   2 - 0.3f * 1 * 0.5f, 2 - 0.3f * 2 * 0.5f, 2 - 0.3f * 3 * 0.5f};
  for (int x = 0; x < 10; ++x) EXPECT_FLOAT_EQ(t.Cell(x, 3)->height, want[size_t(x)]) << x;
}

TEST(Terrain, ColourFactorsByHeight) {
  struct Case {
    float height, set_color, oceans, heights;  // the factor each rule gives, sea level 0
  };
  const std::vector<Case> cases = {
      {0, 1, 1, 1},         // sea level: neither darkening rule
      {-0.5f, 1, 0.98f, 1},
      {-1, 0.9f, 0.96f, 1},
      {-5, 0.5f, 0.8f, 1},
      {-8, 0.2f, 0.68f, 1},
      {-20, 0.2f, 0.2f, 1},
      {-30, 0.2f, 0.2f, 1},
      {10, 1, 1, 0.5f},
      {30, 1, 1, -0.5f},  // no lower bound above sea level
  };
  for (const Case& c : cases) {
    TTerrain t;
    Fill(t, 10, [&](int, int) { return c.height; });
    t.SetColor(0.5f, 1, 0.25f);
    EXPECT_NEAR(t.Cell(1, 1)->red, 0.5f * c.set_color, 1e-6) << c.height;
    EXPECT_NEAR(t.Cell(1, 1)->blue, 0.25f * c.set_color, 1e-6) << c.height;
    const float base = t.Cell(1, 1)->green;
    t.DarkenOceans();
    EXPECT_NEAR(t.Cell(1, 1)->green, base * c.oceans, 1e-6) << c.height;
    const float darkened = t.Cell(1, 1)->green;
    t.DarkenHeights();
    EXPECT_NEAR(t.Cell(1, 1)->green, darkened * c.heights, 1e-6) << c.height;
  }
  EXPECT_EQ(terrainMapX, 9);
  EXPECT_EQ(terrainMapZ, 9);

  // The ocean factor reads the height, not the depth: under a raised sea a
  // cell above 0 is brightened.
  TTerrain t;
  Fill(t, 10, [](int, int) { return 1; });
  t.SetColor(0.5f, 0.5f, 0.5f);
  t.waterHeight = 2;
  t.DarkenOceans();
  EXPECT_FLOAT_EQ(t.Cell(0, 0)->red, 0.5f * 1.04f);
}

TEST(Terrain, FlatsSkipTheLastRowAndColumnAndSeaAndSlopes) {
  TTerrain t;
  // Flat at 3, a slope from x = 6 on, and a basin below sea level at x = 1,
  // which also spoils the flatness of x = 0 beside it.
  Fill(t, 10, [](int x, int) { return x >= 6 ? 3 + 2 * (x - 6) : x == 1 ? -1 : 3; });
  t.AddFlats(1, 0, 0, 0.5f);
  for (int x = 0; x < 10; ++x) {
    for (int z = 0; z < 10; ++z) {
      const bool flat = x >= 2 && x <= 5 && z < 9;
      EXPECT_EQ(t.Cell(x, z)->red, flat ? 1.0f : 0.0f) << x << "," << z;
    }
  }
}

TEST(Terrain, DirectionAndHeightCopyIntoEachOther) {
  TTerrain t;
  Fill(t, 10, [](int x, int z) { return x * 10 + z; });
  t.HeightToDirection();
  EXPECT_EQ(t.Cell(4, 7)->direction, 47.0f);
  t.Cell(4, 7)->direction = -2;
  t.DirectionToHeight();
  EXPECT_EQ(t.Cell(4, 7)->height, -2.0f);
  EXPECT_EQ(t.Cell(9, 9)->height, 99.0f);
}

TEST(Terrain, CallsBeforeInitChangeNothing) {
  TTerrain floor;
  floor.Init(0, 20);
  TTerrain t;
  const auto before = Snap(t);
  const std::vector<std::function<void()>> calls = {
      [&] { t.Merge(&floor); },          [&] { t.SwapMerge(&floor); },     [&] { t.CreateStrataBelow(0, 1); },
      [&] { t.SetColor(1, 1, 1); },      [&] { t.DarkenOceans(); },        [&] { t.DarkenHeights(); },
      [&] { t.AddFlats(1, 1, 1, 9); },   [&] { t.Chop(0); },               [&] { t.ChopBase(0); },
      [&] { t.DirectionToHeight(); },    [&] { t.HeightToDirection(); },   [&] { t.Perlin(5, 40, 50, 1, 1); },
      [&] { t.NoiseAdd(1); },            [&] { t.smooth(1); },             [&] { t.Sculpt(1, 5, 1, 2, 1, &floor); },
      [&] { t.InitWater(0, 1, 12); },    [&] { t.update(); },
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    calls[i]();
    EXPECT_EQ(Snap(t), before) << "call " << i;
  }
  const auto floor_before = Snap(floor);
  floor.Merge(&t);  // the other has no cells
  floor.SwapMerge(&t);
  EXPECT_EQ(Snap(floor), floor_before);
}

TEST(Terrain, AnOtherTerrainWithASmallerSquareIsRefused) {
  TTerrain big, small, shrunk;
  Fill(big, 30, [](int x, int z) { return x + z; });
  Fill(small, 20, [](int, int) { return 100; });
  Fill(shrunk, 40, [](int, int) { return 100; });
  shrunk.Init(0, 25);  // has cells over 30 x 30, but its square is 25
  for (TTerrain* other : {&small, &shrunk}) {
    const auto big_before = Snap(big), other_before = Snap(*other);
    big.Merge(other);
    big.SwapMerge(other);
    EXPECT_EQ(Snap(big), big_before);
    EXPECT_EQ(Snap(*other), other_before);
  }
  // The other way round is fine: a larger other covers the smaller square.
  small.Merge(&big);
  EXPECT_EQ(small.Cell(19, 19)->height, 100.0f);
}

}  // namespace
