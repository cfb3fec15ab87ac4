// Random generation, noise, wrapping, smoothing and the sculpting brush of
// the height field.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "gltoolkit/terrain.h"
#include "platform/random.h"
#include "terrain_fixture.h"

namespace {

using terrain_test::Fill;
using terrain_test::FixedDraws;
using terrain_test::Snap;

std::vector<float> Heights(const TTerrain& t) {
  std::vector<float> out;
  for (int x = 0; x < t.maxTiles; ++x) {
    for (int z = 0; z < t.maxTiles; ++z) out.push_back(t.Cell(x, z)->height);
  }
  return out;
}

TEST(TerrainGeneration, OneSeedGivesOneFieldAndOnlyHeightsChange) {
  TTerrain a, b;
  a.Init(2, 120);
  b.Init(2, 120);
  a.SetColor(0.5f, 0.5f, 0.5f);
  a.Perlin(20, 12, 50, 1234, 4);
  b.Perlin(20, 12, 50, 1234, 4);
  EXPECT_EQ(Heights(a), Heights(b));
  EXPECT_EQ(a.Cell(60, 70)->red, 0.5f);
  EXPECT_EQ(a.Cell(60, 70)->strata, 2.0f);
  // The program's one generator was reseeded: after the same call it is in
  // the same state, whichever terrain made the call.
  const int32_t after = platform::RndSeed();
  a.Perlin(20, 12, 50, 1234, 4);
  EXPECT_EQ(platform::RndSeed(), after);
  b.Perlin(20, 12, 50, 99, 4);
  EXPECT_NE(Heights(a), Heights(b));
}

TEST(TerrainGeneration, BelowPercentChoosesTheSignOfTheKeyHeights) {
  // Row x = 0 is a key row that is never rewritten: key points and the
  // straight runs between them, so its signs are the key heights' signs.
  for (const int below : {100, 0}) {
    for (const float amplitude : {1.0f, 6.5f}) {
      TTerrain t;
      t.Init(0, 200);
      t.Perlin(amplitude, 20, below, 77, 3);
      for (int z = 0; z < 200; ++z) {
        const float h = t.Cell(0, z)->height;
        if (below == 100) {
          EXPECT_TRUE(h <= -1 && h >= -6) << z << ": " << h;
        } else {
          EXPECT_TRUE(h >= 1 && h <= 6) << z << ": " << h;
        }
      }
      EXPECT_EQ(t.Cell(0, 0)->height, std::trunc(t.Cell(0, 0)->height));
      // The key points run past the row's end: its last cell takes the first key height.
      EXPECT_EQ(t.Cell(0, 199)->height, t.Cell(0, 0)->height);
    }
  }
}

TEST(TerrainGeneration, FillBetweenKeyRowsWithFixedDraws) {
  // Every whole-number draw is its low bound: key heights 1, key points and
  // key rows 13 apart (rows 0, 13, 26, then 39 past the end of 30), noise +1.
  FixedDraws fixed;
  TTerrain t;
  t.Init(0, 30);
  t.Perlin(5, 3, 0, 1, 1);
  struct Cell {
    int x;
    float height;
  };
  const std::vector<Cell> want = {
      {0, 1},                       // row 0: never rewritten
      {1, 2},        {13, 2},       // 1 to 1, noise +1, the key row included
      {14, 2 - 1.0f / 13 + 1},      // from row 13 (now 2) down to row 26 (1)
      {26, 2},                      // the run ends on the key row, noise added
      {27, 2 - 1.0f / 3 + 1},       // last run: from row 26 toward row 0's heights,
      {28, 2 - 2.0f / 3 + 1},       // ending at x = n - 1
      {29, 2},
  };
  for (const Cell& c : want) {
    for (int z : {0, 7, 29}) EXPECT_NEAR(t.Cell(c.x, z)->height, c.height, 1e-5) << c.x << "," << z;
  }
}

TEST(TerrainGeneration, FewKeyPointsStillFillTheWholeField) {
  // One key point per row: each row holds it at z = 0 only, and the field
  // needs far more key rows than key points; the list grows as needed.
  FixedDraws fixed;
  TTerrain t;
  t.Init(0, 511);
  for (int x = 0; x < 511; ++x) {
    for (int z = 0; z < 511; ++z) t.Cell(x, z)->height = 4;
  }
  t.Perlin(9, 0, 0, 5, 1);
  EXPECT_EQ(t.Cell(0, 0)->height, 1.0f);
  EXPECT_EQ(t.Cell(0, 1)->height, 4.0f);  // not a key point: kept
  EXPECT_NEAR(t.Cell(13, 0)->height, 2.0f, 1e-5);
  EXPECT_NEAR(t.Cell(13 * 39, 0)->height, 2.0f, 1e-5);  // the 39th key row
  EXPECT_NEAR(t.Cell(510, 300)->height, 5.0f, 1e-4);     // last run from 4 + 1 toward row 0's 4
}

TEST(TerrainGeneration, NoiseOnlyRaisesWithAPositiveAmount) {
  TTerrain t;
  Fill(t, 40, [](int x, int z) { return x - z; });
  t.NoiseAdd(0.25f);
  for (int x = 0; x < 40; ++x) {
    for (int z = 0; z < 40; ++z) {
      const float rise = t.Cell(x, z)->height - float(x - z);
      EXPECT_TRUE(rise >= 0 && rise < 0.25f) << rise;
    }
  }
  EXPECT_EQ(terrainMapX, 39);
  EXPECT_EQ(terrainMapZ, 39);
}

TEST(TerrainGeneration, GetModWrapsIntoTheModulus) {
  struct Case {
    float value, modulus, want;
  };
  TTerrain t;
  for (const Case c : {Case{-1, 510, 508}, Case{-510, 510, 509}, Case{0, 510, 0}, Case{515, 510, 5},
                       Case{509, 510, 509}, Case{-511, 510, 508}, Case{2.5f, 2, 0.5f}}) {
    EXPECT_EQ(t.GetMod(c.value, c.modulus), c.want) << c.value << " mod " << c.modulus;
  }
}

TEST(TerrainGeneration, SmoothWorksInPlaceTowardTheSevenCellMean) {
  TTerrain t;
  Fill(t, 12, [](int x, int z) { return std::sin(x * 1.3) * 5 + z; });
  const std::vector<float> before = Heights(t);
  t.smooth(0);
  EXPECT_EQ(Heights(t), before);

  Fill(t, 12, [](int, int) { return 3; });
  t.smooth(1);
  for (float h : Heights(t)) EXPECT_FLOAT_EQ(h, 3);  // wrapping keeps a flat field flat

  Fill(t, 12, [](int x, int z) { return x == 0 && z == 0 ? 7 : 0; });
  t.smooth(1);
  EXPECT_FLOAT_EQ(t.Cell(0, 0)->height, 1);          // first visited: 7 / 7
  EXPECT_FLOAT_EQ(t.Cell(1, 0)->height, 1.0f / 7);  // reads (0, 0) already smoothed

  // Before (4, 4) nothing reaches (5, 5); (4, 4) does, as its +x, +z diagonal.
  Fill(t, 12, [](int x, int z) { return x == 5 && z == 5 ? 7 : 0; });
  t.smooth(1);
  EXPECT_EQ(t.Cell(3, 4)->height, 0.0f);
  EXPECT_FLOAT_EQ(t.Cell(4, 4)->height, 1);
}

class TerrainSculpt : public ::testing::Test {
 protected:
  void SetUp() override {
    Fill(terrain_, 20, [](int, int) { return 0; });
    Fill(floor_, 20, [](int, int) { return -50; });
  }
  // The cells whose height or shade differs from `before`.
  std::set<std::pair<int, int>> Changed(const terrain_test::Snapshot& before) const {
    std::set<std::pair<int, int>> out;
    const terrain_test::Snapshot now = Snap(terrain_);
    for (size_t i = 0; i < now.cells.size(); ++i) {
      if (!(std::get<2>(now.cells[i]) == std::get<2>(before.cells[i]))) {
        out.emplace(std::get<0>(now.cells[i]), std::get<1>(now.cells[i]));
      }
    }
    return out;
  }
  float Shade(int x, int z) const { return -terrain_.Cell(x, z)->red2; }  // how much a brush darkened

  TTerrain terrain_, floor_;
};

TEST_F(TerrainSculpt, BrushWrapsWithPeriodNMinusOneAndMovesAtMostTwo) {
  const auto before = Snap(terrain_);
  terrain_.Sculpt(1, 100, 1, 3, 1, &floor_);
  // x from -2 to 4: -2 and -1 wrap to 16 and 17 (GetMod(-1, 19) is 17).
  const std::vector<int> brushed = {16, 17, 0, 1, 2, 3, 4};
  std::set<std::pair<int, int>> want;
  for (int x : brushed) {
    for (int z : brushed) want.emplace(x, z);
  }
  EXPECT_EQ(Changed(before), want);
  for (const auto& [x, z] : want) EXPECT_EQ(terrain_.Cell(x, z)->height, 2.0f) << x << "," << z;

  // A centre next to the last row and column never reaches them.
  Fill(terrain_, 20, [](int, int) { return 0; });
  const auto edge = Snap(terrain_);
  terrain_.Sculpt(18, 100, 18, 2, 1, &floor_);
  for (const auto& [x, z] : Changed(edge)) {
    EXPECT_NE(x, 19);
    EXPECT_NE(z, 19);
  }
}

TEST_F(TerrainSculpt, ShadeGrowsTowardTheCornersAndHalvesOnLayerTwo) {
  // Radius 2 about (8, 8): the centre, a cell one step away, a corner, a cell outside.
  struct Case {
    float strata, strength, beside, corner;
  };
  for (const Case c : {Case{0, 0, 0.0125f, 0.02f}, Case{0, 1, 0.015f, 0.03f}, Case{2, 1, 0.0125f, 0.02f},
                       Case{1, 3, 0.015f, 0.03f}}) {
    TTerrain t;
    Fill(t, 20, [](int, int) { return 0; });
    t.Cell(8, 8)->strata = c.strata;
    t.Sculpt(8, 0, 8, 2, c.strength, &floor_);
    const auto shade = [&](int x, int z) { return -t.Cell(x, z)->red2; };
    EXPECT_NEAR(shade(8, 8), 0.01f, 1e-6) << c.strata << " " << c.strength;
    EXPECT_NEAR(shade(9, 8), c.beside, 1e-6) << c.strata << " " << c.strength;
    EXPECT_NEAR(shade(10, 6), c.corner, 1e-6) << c.strata << " " << c.strength;
    EXPECT_EQ(shade(11, 8), 0.0f);
    EXPECT_EQ(t.Cell(10, 6)->green2, t.Cell(10, 6)->red2);
    EXPECT_EQ(Heights(t), std::vector<float>(400, 0.0f));  // pulled toward 0 from 0
  }
}

TEST_F(TerrainSculpt, FloorAndTargetPullTheHeights) {
  // Strength 0.5 toward y = 0 over a floor at 10: the centre value is the floor's.
  Fill(floor_, 20, [](int, int) { return 10; });
  terrain_.Sculpt(5, 0, 5, 0, 0.5f, &floor_);
  EXPECT_FLOAT_EQ(terrain_.Cell(5, 5)->height, 10.0f / 7 * 0.5f);
  EXPECT_FLOAT_EQ(Shade(5, 5), 0.01f);  // a one-cell brush shades as a centre
  Fill(floor_, 20, [](int, int) { return -50; });
  terrain_.Sculpt(12, 7, 12, 0, 0.5f, &floor_);
  EXPECT_FLOAT_EQ(terrain_.Cell(12, 12)->height, 3.5f / 7 * 0.5f);
}

TEST_F(TerrainSculpt, RefusedBrushesChangeNothing) {
  terrain_.Cell(6, 6)->strata = 3;
  TTerrain small;
  Fill(small, 15, [](int, int) { return 0; });
  struct Case {
    int x, z;
    const TTerrain* floor;
  };
  for (const Case c : {Case{6, 6, &floor_}, Case{-1, 4, &floor_}, Case{4, -1, &floor_}, Case{20, 4, &floor_},
                       Case{4, 20, &floor_}, Case{4, 4, &small}, Case{4, 4, nullptr}}) {
    const auto before = Snap(terrain_);
    terrain_.Sculpt(c.x, 50, c.z, 3, 1, c.floor);
    EXPECT_EQ(Snap(terrain_), before) << c.x << "," << c.z;
  }
}

}  // namespace
