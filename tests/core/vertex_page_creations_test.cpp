// The vertex page's Create: filling the snap box with voxels, clearing it,
// and the new rig.
#include <gtest/gtest.h>

#include "voxel_fixture.h"

namespace {

using VertexPageTest = VoxelTest;

// Tool 9 creates one voxel per cell of the box, with z running fastest and x slowest. Red, green
// and blue come from the palette entry ColorSelector picks, but alpha comes from ColRGB: 128 here,
// not the entry's 9.
TEST_F(VertexPageTest, FillAppendsInWalkOrderWithTheSelectedColour) {
  core->ColSRGB[0] = TRGBALColor{1, 2, 3, 9, 255, 255};
  core->ColSRGB[1] = TRGBALColor{40, 50, 60, 9, 255, 255};
  core->ColorSelector = 1;
  core->ColRGB.a = 128;
  core->CurrentCloudModifier = 9;
  // The far x is left out once it lies beyond the near one, so 0 to 2 covers columns 0 and 1,
  // while the far z is included, so 0 to 1 covers both layers.
  Box(0, 2, 0, 0, 0, 1);  // two columns, one row, two layers
  EXPECT_EQ(core->CreateCloudModifier(), 0);
  const I3 order[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}};
  for (int k = 0; k < 4; ++k) {
    // Slots 0 to 5 are taken after start-up, so the first new voxel lands in slot 6.
    const int32_t slot = 6 + k;
    EXPECT_EQ(CellOf(slot), order[k]) << k;
    const TModel& m = *Models[slot];
    EXPECT_EQ(std::tuple(m.name, m.nType, m.Visible, m.reflect, m.GUID), std::tuple(std::string("voxel"), 12, 1, 99, std::string()));
    EXPECT_EQ(RgbaOf(slot), (std::array<int32_t, 4>{40, 50, 60, 128}));
    EXPECT_EQ(ColoursOf(slot), (std::vector<I3>{{ColourOf(slot), 1, 0}}));
    EXPECT_EQ(FacesOf(slot), (std::vector<I3>{{0, 1, 0}}));
    // A new voxel has two vertices on the same spot.
    EXPECT_EQ(VerticesOf(slot)[0], VerticesOf(slot)[1]);
  }
  EXPECT_EQ(core->CurrentModel, 9);  // the last cell's voxel
  EXPECT_EQ(gSnapOn, 1);
}

// The three cells take three paths: the removed voxel is revived in its old slot, the empty cell
// gets a new object, and the live voxel is only recoloured. Both old voxels end up with the
// selected colour.
TEST_F(VertexPageTest, FillOverOccupiedAndRemovedCells) {
  core->CurrentCloudModifier = 9;
  // Filling raises a snap step of 0 to 1 but leaves a nonzero one alone, so 5 must survive.
  gSnapOn = 5;
  const int32_t removed = Voxel(0, 0, 0);
  const int32_t last = Voxel(0, 0, 2);
  core->RemoveVoxel(0, 0, 0);
  EXPECT_EQ(Models[removed]->Deleted, 1);
  Box(0, 0, 0, 0, 0, 2);  // one column of three cells; the last is occupied
  core->ColSRGB[0] = TRGBALColor{7, 8, 9, 255, 255, 255};
  core->CreateCloudModifier();
  EXPECT_EQ(ObjectCount, last + 2);  // only cell (0, 0, 1) got a new voxel
  EXPECT_EQ(CellOf(last + 1), (I3{0, 0, 1}));
  EXPECT_EQ(core->CurrentModel, -1);  // the last cell held a voxel
  EXPECT_EQ(std::tuple(Models[removed]->Deleted, Models[removed]->Visible), std::tuple(0, 1));
  EXPECT_EQ(RgbaOf(removed), (std::array<int32_t, 4>{7, 8, 9, 255}));
  EXPECT_EQ(RgbaOf(last), (std::array<int32_t, 4>{7, 8, 9, 255}));
  EXPECT_EQ(gSnapOn, 5);
}

TEST_F(VertexPageTest, ReversedBoxChangesNothingButTheSnapStep) {
  core->CurrentCloudModifier = 9;
  const int32_t objects = ObjectCount;
  // One box is reversed per axis. On y the box runs downwards, so it is the far value 1 above the
  // near value 0 that makes it empty.
  for (auto box : {std::array{3, 2, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0}}) {
    Box(box[0], box[1], box[2], box[3], box[4], box[5]);
    // Reset for each box, as the previous fill has already raised it to 1.
    gSnapOn = 0;
    core->CreateCloudModifier();
    EXPECT_EQ(std::tuple(ObjectCount, core->CurrentModel, gSnapOn), std::tuple(objects, 5, 1));
  }
}

// Tool 7 marks the voxels in the box deleted and hidden, but keeps their slots. Columns 1 and 2
// are covered and 5 is not; the current object stays as it was even though it is one of those
// removed.
TEST_F(VertexPageTest, RemoveClearsTheBoxAndKeepsTheCurrentObject) {
  const int32_t inside = Voxel(1, 1, 0), outside = Voxel(5, 1, 0), alsoInside = Voxel(2, 1, 0);
  core->CurrentModel = inside;
  core->CurrentCloudModifier = 7;
  Box(1, 3, 1, 1, 0, 0);
  EXPECT_EQ(core->CreateCloudModifier(), 0);
  for (int32_t slot : {inside, alsoInside}) {
    EXPECT_EQ(std::tuple(Models[slot]->Deleted, Models[slot]->Visible), std::tuple(1, 0)) << slot;
  }
  EXPECT_EQ(std::tuple(Models[outside]->Deleted, Models[outside]->Visible), std::tuple(0, 1));
  EXPECT_EQ(core->CurrentModel, inside);
  EXPECT_EQ(Models[inside]->GUID, "");
}

// Tool 8 appends a rig of two vertices and one face, and makes it current. It leaves BoneSystem
// null.
TEST_F(VertexPageTest, NewRigFromTheVertexPage) {
  core->CurrentCloudModifier = 8;
  EXPECT_EQ(core->CreateCloudModifier(), 0);
  const int32_t slot = core->CurrentModel;
  EXPECT_EQ(slot, 6);
  EXPECT_EQ(std::tuple(Models[slot]->name, Models[slot]->nType, Models[slot]->reflect, Models[slot]->GUID),
            std::tuple(std::string("Rig"), 4, 0, std::string()));
  EXPECT_EQ(VerticesOf(slot), (std::vector<P3>{{0, 0, 0}, {0, 0.34f, -0.03f}}));
  EXPECT_EQ(FacesOf(slot), (std::vector<I3>{{0, 1, 0}}));
  EXPECT_EQ(ColoursOf(slot), (std::vector<I3>{{2, 1, 0}}));
  EXPECT_EQ(Models[slot]->BoneSystem, nullptr);
  // A second Create adds another rig in the next slot; the name is not made unique.
  core->CreateCloudModifier();
  EXPECT_EQ(core->CurrentModel, 7);
  EXPECT_EQ(Models[7]->name, "Rig");
}

TEST_F(VertexPageTest, OtherVertexPageToolsDoNothing) {
  // All zeros is a valid box of one cell, so a tool that filled by mistake would add an object and
  // be noticed.
  gSnapX = gSnapX1 = gSnapY = gSnapY1 = gSnapZ = gSnapZ1 = 0;
  const int32_t objects = ObjectCount;
  for (int tool : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, -1}) {
    core->CurrentCloudModifier = tool;
    EXPECT_EQ(core->CreateCloudModifier(), 0);
  }
  EXPECT_EQ(std::tuple(ObjectCount, core->CurrentModel, gSnapOn), std::tuple(objects, 5, 0));
}

}  // namespace
