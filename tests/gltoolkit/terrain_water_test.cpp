// The animated water square and the fading shade.
#include <gtest/gtest.h>

#include <cmath>

#include "gltoolkit/terrain.h"
#include "terrain_fixture.h"

namespace {

using terrain_test::Fill;

class TerrainWater : public ::testing::Test {
 protected:
  void TearDown() override { MAX_MAPWATER = 64; }  // process-wide
};

TEST_F(TerrainWater, InitWaterStartsEveryWaterCellWithinItsBounds) {
  TTerrain t;
  Fill(t, 100, [](int, int) { return -9; });
  t.InitWater(2, 0.5f, 5);  // too small a size: the square stays 64
  EXPECT_EQ(MAX_MAPWATER, 64);
  EXPECT_EQ(t.isWater, 1);
  EXPECT_EQ(t.waterHeight, 2.0f);
  EXPECT_EQ(t.min_height, 1.5f);
  EXPECT_EQ(t.max_height, 2.5f);
  int rising = 0;
  for (int x = 0; x < 100; ++x) {
    for (int z = 0; z < 100; ++z) {
      const TTerrainItem& c = *t.Cell(x, z);
      if (x >= 64 || z >= 64) {
        EXPECT_EQ(c.height, -9.0f);
        EXPECT_EQ(c.direction, 0.0f);
        continue;
      }
      EXPECT_TRUE(c.height >= 2 && c.height < 2.5f) << c.height;
      EXPECT_TRUE(std::fabs(c.direction) >= 0.1f && std::fabs(c.direction) < 0.5f) << c.direction;
      rising += c.direction > 0;
    }
  }
  EXPECT_GT(rising, 64 * 64 / 4);
  EXPECT_LT(rising, 64 * 64 * 3 / 4);

  // One step with the default speed moves a cell at least 0.002 and less than 0.01.
  const TTerrainItem before = *t.Cell(10, 20);
  t.update();
  const float moved = std::fabs(t.Cell(10, 20)->height - before.height);
  if (t.Cell(10, 20)->direction == before.direction) {
    EXPECT_TRUE(moved >= 0.002f && moved < 0.01f) << moved;
  }

  const TTerrainItem outside = *t.Cell(12, 0);
  t.InitWater(2, 0.5f, 12);
  EXPECT_EQ(MAX_MAPWATER, 12);
  EXPECT_EQ(*t.Cell(12, 0), outside);  // beyond the new square: as the first water left it
}

TEST_F(TerrainWater, WaterBouncesBetweenItsBounds) {
  TTerrain t;
  Fill(t, 20, [](int, int) { return 0; });
  t.InitWater(0, 1, 10);
  t.SetUpdateSpeed(0.5f);
  struct Case {
    float height, direction, want_height, want_direction;
  };
  const Case cases[] = {
      {0.9f, 0.4f, 1, -0.4f},      // past the top: held there, turned down
      {-0.9f, -0.4f, -1, 0.4f},    // past the bottom: held, turned up
      {0.2f, 0.4f, 0.4f, 0.4f},    // inside: one step
      {1, 0, 1, 0},                // at the top: stays
  };
  for (int i = 0; i < 4; ++i) {
    t.Cell(i, 3)->height = cases[i].height;
    t.Cell(i, 3)->direction = cases[i].direction;
  }
  t.Cell(15, 3)->height = 7;
  t.Cell(15, 3)->direction = 1;
  t.update();
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(t.Cell(i, 3)->height, cases[i].want_height) << i;
    EXPECT_FLOAT_EQ(t.Cell(i, 3)->direction, cases[i].want_direction) << i;
  }
  EXPECT_EQ(t.Cell(15, 3)->height, 7.0f);  // outside the water square
}

TEST_F(TerrainWater, UpdateWithoutWaterOnlyFadesTheShade) {
  TTerrain t;
  Fill(t, 10, [](int x, int z) { return x - z; });
  t.Cell(9, 9)->red2 = -0.5f;
  t.Cell(9, 9)->blue2 = 1;
  t.Cell(4, 4)->direction = 1;
  t.update();
  EXPECT_FLOAT_EQ(t.Cell(9, 9)->red2, -0.15f);
  EXPECT_FLOAT_EQ(t.Cell(9, 9)->blue2, 0.3f);
  EXPECT_EQ(t.Cell(4, 4)->height, 0.0f);
  EXPECT_EQ(t.Cell(3, 4)->height, -1.0f);
}

// Each terrain's water square lies inside its own live square; the size
// given stays the shared size, so a small terrain never shrinks the water of
// a larger one that keeps the size.
TEST_F(TerrainWater, TheWaterSquareStaysInsideTheLiveSquare) {
  TTerrain small, large;
  Fill(small, 20, [](int, int) { return 0; });
  Fill(large, 300, [](int, int) { return 0; });
  small.InitWater(0, 1, 600);  // larger than the terrain
  EXPECT_EQ(MAX_MAPWATER, 600);
  EXPECT_EQ(small.waterSide, 20);
  large.InitWater(0, 1, 5);  // too small a size: the shared 600 is kept, cut to 300
  EXPECT_EQ(large.waterSide, 300);
  EXPECT_NE(large.Cell(299, 299)->direction, 0.0f);
  small.update();  // walks its own 20 x 20 only (the sanitizer watches)
  large.InitWater(0, 1, 200);
  EXPECT_EQ(MAX_MAPWATER, 200);
  small.update();  // still its own square, whatever the shared size says now
  TTerrain kept;
  Fill(kept, 30, [](int, int) { return 0; });
  kept.InitWater(0, 1, 0);  // keeps the value, but not past its own square
  EXPECT_EQ(MAX_MAPWATER, 200);
  EXPECT_EQ(kept.waterSide, 30);
  EXPECT_NE(kept.Cell(29, 29)->direction, 0.0f);
  // A later Init to a smaller live square: update stays inside it.
  kept.Init(0, 12);
  kept.isWater = 1;
  const float outside = kept.Cell(20, 20)->height;
  kept.update();
  EXPECT_EQ(kept.Cell(20, 20)->height, outside);
  EXPECT_NE(kept.Cell(11, 11)->height, 0.0f);
}

}  // namespace
