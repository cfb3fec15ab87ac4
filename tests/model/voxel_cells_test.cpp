/*
 * Pins down how a coordinate becomes a cell index on a 0.1 grid, and that hiding the voxels leaves
 * a deleted mark and a polygon model's visibility alone.
 */
#include <gtest/gtest.h>

#include "model/voxel_cells.h"
#include "support/store_fixture.h"

TEST(VoxelCellsTest, CorrectVoxelPosRoundsBothSigns) {
  struct Row {
    float x;
    int32_t cell;
  };
  // Not plain rounding to nearest: 0.36 is 3.6 cells and gives 4, yet 0.06 is 0.6 cells and stays
  // at 0.
  for (const Row& r : {Row{0.35f, 3}, Row{0.36f, 4}, Row{0.7f, 7}, Row{-0.7f, -7}, Row{-0.36f, -4},
                       Row{-0.35f, -3}, Row{0.06f, 0}, Row{0.07f, 1}, Row{0.0f, 0}, Row{0.3f, 3},
                       Row{0.349f, 3}, Row{-0.17f, -2}}) {
    EXPECT_EQ(CorrectVoxelPos(r.x), r.cell) << r.x;
  }
  for (int32_t c : {-1000, -7, -1, 0, 1, 7, 1000}) {
    EXPECT_EQ(CorrectVoxelPos(static_cast<float>(c) * 0.1f), c) << c;
  }
}

TEST_F(StoreTest, HideAllVoxelsHidesOnlyShownVoxels) {
  const int32_t a = Build("voxel", 12, {{0, 0, 0}, {0, 0, 0}}, {{0, 1, 0, 0}});
  const int32_t b = Build("voxel", 12, {{0.1f, 0, 0}, {0.1f, 0, 0}}, {{0, 1, 0, 0}});
  const int32_t poly = BuildStrip(3);
  Models[b]->Deleted = 1;
  Models[b]->Visible = 0;
  HideAllVoxels();
  EXPECT_EQ(Models[a]->Visible, 0);
  EXPECT_EQ(Models[b]->Deleted, 1);
  EXPECT_EQ(Models[poly]->Visible, 1);
}
