// Voxel cells: the snap box's cells and their order, finding, creating,
// removing and moving voxels by cell, and the cell index that answers as the
// walk over every object did.
#include <gtest/gtest.h>

#include <functional>

#include "core/voxel_cells.h"
#include "model/selection.h"
#include "core/voxel_colour_tools.h"
#include "model/deformers.h"
#include "model/undo.h"
#include "voxel_fixture.h"

namespace {

using VoxelCellTest = VoxelTest;

TEST_F(VoxelCellTest, SnapBoxCellsInWalkOrder) {
  struct Case {
    const char* what;
    std::array<int, 6> box;  // x, x1, y, y1, z, z1
    std::vector<I3> cells;
  };
  const Case cases[] = {
      {"corners together: one cell", {2, 2, 3, 3, 4, 4}, {{2, 3, 4}}},
      {"x1 = x + 1: one column", {2, 3, 3, 3, 4, 4}, {{2, 3, 4}}},
      {"y1 = y - 1: one row", {2, 2, 3, 2, 4, 4}, {{2, 3, 4}}},
      {"x1 = x + 3: three columns", {2, 5, 3, 3, 4, 4}, {{2, 3, 4}, {3, 3, 4}, {4, 3, 4}}},
      {"y1 = y - 3: three rows", {2, 2, 3, 0, 4, 4}, {{2, 1, 4}, {2, 2, 4}, {2, 3, 4}}},
      {"z1 = z + 2: three layers", {2, 2, 3, 3, 4, 6}, {{2, 3, 4}, {2, 3, 5}, {2, 3, 6}}},
      {"nine cells",
       {2, 5, 4, 1, 0, 0},
       {{2, 2, 0}, {2, 3, 0}, {2, 4, 0}, {3, 2, 0}, {3, 3, 0}, {3, 4, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}}},
      {"z fastest, x slowest", {-1, 1, 0, 0, -1, 0}, {{-1, 0, -1}, {-1, 0, 0}, {0, 0, -1}, {0, 0, 0}}},
      {"x1 below x: none", {2, 1, 3, 3, 4, 4}, {}},
      {"y1 above y: none", {2, 2, 3, 4, 4, 4}, {}},
      {"z1 below z: none", {2, 2, 3, 3, 4, 3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Box(c.box[0], c.box[1], c.box[2], c.box[3], c.box[4], c.box[5]);
    std::vector<I3> seen;
    ForEachSnapCell([&](int32_t x, int32_t y, int32_t z) { seen.push_back({x, y, z}); });
    EXPECT_EQ(seen, c.cells);
  }
}

TEST_F(VoxelCellTest, EveryCellFindsItsNewVoxel) {
  EXPECT_EQ(core->VisibleVoxels(), 0);
  int32_t expected = 6;  // the first object made after start-up
  for (int c : {-7, -1, 0, 1, 7, 1000}) {
    SCOPED_TRACE(c);
    const int32_t made = Voxel(c, -c, c);
    EXPECT_EQ(made, expected++);
    EXPECT_EQ(CellOf(made), (I3{c, -c, c}));
    EXPECT_EQ(core->GetVoxelColor(float(c), float(-c), float(c)), made);
    EXPECT_EQ(CheckVoxelExists(float(c) * 0.1f, float(-c) * 0.1f, float(c) * 0.1f), made);
    EXPECT_EQ(core->CurrentModel, 5);  // creating a voxel leaves the current object alone
  }
  EXPECT_EQ(core->VisibleVoxels(), 1);
  EXPECT_EQ(core->GetVoxelColor(2, 2, 2), -1);
}

TEST_F(VoxelCellTest, RemovedVoxelComesBackOnItsCell) {
  const int32_t v = Voxel(3, 0, -2, 10, 20, 30);
  EXPECT_EQ(core->RemoveVoxel(3, 0, -2), 0);
  EXPECT_EQ(std::tuple(Models[v]->Deleted, Models[v]->Visible, Models[v]->GUID), std::tuple(1, 0, std::string()));
  EXPECT_EQ(core->GetVoxelColor(3, 0, -2), -1);
  EXPECT_EQ(CheckVoxelExists(0.3f, 0, -0.2f), v);  // removed, but still on its cell
  EXPECT_EQ(core->VisibleVoxels(), 0);

  const int32_t objects = ObjectCount;
  EXPECT_EQ(Voxel(3, 0, -2, 40, 50, 60), -1);
  EXPECT_EQ(ObjectCount, objects);
  EXPECT_EQ(std::tuple(Models[v]->Deleted, Models[v]->Visible), std::tuple(0, 1));
  EXPECT_EQ(RgbaOf(v), (std::array<int32_t, 4>{40, 50, 60, 255}));
  const std::string guid = Models[v]->GUID;
  EXPECT_NE(guid, "");
  Voxel(3, 0, -2, 40, 50, 60);  // again: still a new identity
  EXPECT_NE(Models[v]->GUID, guid);
  EXPECT_EQ(core->GetVoxelColor(3, 0, -2), v);
}

// A voxel removed while selected (vertices and face corners) comes back
// unselected: clearing the selection while it was removed skipped it.
TEST_F(VoxelCellTest, ARevivedVoxelComesBackUnselected) {
  const int32_t v = Voxel(1, 2, 3);
  const TModel& m = *Models[v];
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) Vertexes[i].sel = 1;
  FaceSelect[m.FaceStart] = TFaceVertex{1, 1, 1};
  core->RemoveVoxel(1, 2, 3);
  for (int32_t o = 5; o < ObjectCount; ++o) VertexSelectOff(o, 0);  // as "select none" does
  ASSERT_EQ(Vertexes[m.VertexStart].sel, 1) << "the removed voxel was skipped";
  EXPECT_EQ(Voxel(1, 2, 3), -1);
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) EXPECT_EQ(Vertexes[i].sel, 0) << i;
  const TFaceVertex& f = FaceSelect[m.FaceStart];
  EXPECT_EQ(std::tuple(f.v1, f.v2, f.v3), std::tuple(0, 0, 0));
}

TEST_F(VoxelCellTest, HiddenVoxelShieldsTheLiveOneBehindIt) {
  const int32_t front = Voxel(1, 1, 1), behind = Voxel(2, 2, 2);
  // Put the second voxel on the first one's cell, then hide the first.
  Vertexes[Models[behind]->VertexStart] = Vertexes[Models[front]->VertexStart];
  Models[front]->Visible = 0;
  EXPECT_EQ(core->GetVoxelColor(1, 1, 1), -1);
  core->RemoveVoxel(1, 1, 1);
  EXPECT_EQ(std::tuple(Models[behind]->Deleted, Models[behind]->Visible), std::tuple(0, 1));
  EXPECT_EQ(std::tuple(Models[front]->Deleted, Models[front]->Visible), std::tuple(0, 0));
  EXPECT_EQ(core->VisibleVoxels(), 1);  // the one behind is still live
  HideAllVoxels();
  EXPECT_EQ(core->VisibleVoxels(), 0);
}

TEST_F(VoxelCellTest, MoveByWholeCells) {
  const int32_t a = Voxel(3, 0, 0), b = Voxel(4, 0, 0), neg = Voxel(-7, 0, 0), outside = Voxel(9, 0, 0);
  const std::string guid = "kept";
  Models[a]->GUID = guid;
  for (int32_t v : {a, b, neg}) RVertexes[Models[v]->VertexStart] = TVertex(0.31f, 0.5f, 0.07f);
  core->CurrentModel = outside;
  Box(-7, 5, 0, 0, 0, 0);
  EXPECT_EQ(core->ObjectVoxelMove(1, 0, 0), 0);
  EXPECT_EQ(BoxNow(), (std::array<int32_t, 6>{-6, 6, 0, 0, 0, 0}));
  // The voxel from 3 lands where the one from 4 was; 4 moves on to 5.
  EXPECT_EQ(CellOf(a), (I3{4, 0, 0}));
  EXPECT_EQ(CellOf(b), (I3{5, 0, 0}));
  EXPECT_EQ(CellOf(neg), (I3{-6, 0, 0}));
  EXPECT_EQ(Vertexes[Models[neg]->VertexStart].x, -0.6f);
  EXPECT_EQ(VerticesOf(neg)[1], (P3{-0.7f, 0, 0}));  // the second vertex stays
  EXPECT_EQ(CellOf(outside), (I3{9, 0, 0}));
  // The view's copy moves from its own values, by the same rule.
  const TVertex& r = RVertexes[Models[a]->VertexStart];
  EXPECT_EQ(std::tuple(r.x, r.y, r.z), std::tuple(0.4f, 0.5f, 0.1f));
  EXPECT_EQ(Models[a]->GUID, guid);
  EXPECT_EQ(core->CurrentModel, outside);

  const int32_t low = Voxel(-1, 0, 0);
  Box(-1, -1, 0, 0, 0, 0);
  core->ObjectVoxelMove(-1, 0, 0);
  EXPECT_EQ(CellOf(low), (I3{-2, 0, 0}));
}

TEST_F(VoxelCellTest, MoveShiftsAnEmptyOrReversedBox) {
  Box(10, 12, 5, 5, 0, 0);
  core->ObjectVoxelMove(0, 1, -1);
  EXPECT_EQ(BoxNow(), (std::array<int32_t, 6>{10, 12, 6, 6, -1, -1}));
  Box(3, 1, 0, 0, 0, 0);
  core->ObjectVoxelMove(2, 0, 0);
  EXPECT_EQ(BoxNow(), (std::array<int32_t, 6>{5, 3, 0, 0, 0, 0}));
}

TEST_F(VoxelCellTest, MoveOntoAnOccupiedCellLeavesTwoThere) {
  const int32_t mover = Voxel(0, 0, 0), resident = Voxel(1, 0, 0);
  Box(0, 0, 0, 0, 0, 0);
  core->ObjectVoxelMove(1, 0, 0);
  EXPECT_EQ(CellOf(mover), CellOf(resident));
  EXPECT_EQ(core->GetVoxelColor(1, 0, 0), mover);  // the lower index answers
}

TEST_F(VoxelCellTest, MoveMoreThanFiveHundredVoxels) {
  Box(0, 30, 20, 0, 0, 0);  // 30 columns by 20 rows (1 to 20)
  core->CurrentCloudModifier = 9;
  core->CreateCloudModifier();
  ASSERT_EQ(ObjectCount, 6 + 600);
  core->ObjectVoxelMove(0, 0, 1);
  for (int32_t slot = 6; slot < ObjectCount; ++slot) ASSERT_EQ(CellOf(slot)[2], 1) << slot;
  EXPECT_EQ(core->GetVoxelColor(29, 20, 1), ObjectCount - 1);
}

}  // namespace

namespace {

// The cell index against the walk it replaced, on every cell of a 6^3 box
// (cells 0..5), after each kind of change the cell tools and the store make.
TEST_F(VoxelCellTest, IndexAnswersAsTheWalkAfterEveryChange) {
  auto agree = [](const char* after) {
    for (int x = 0; x < 6; ++x) {
      for (int y = 0; y < 6; ++y) {
        for (int z = 0; z < 6; ++z) {
          const float cx = VoxelCellCoord(float(x)), cy = VoxelCellCoord(float(y)), cz = VoxelCellCoord(float(z));
          ASSERT_EQ(CheckVoxelExists(cx, cy, cz), VoxelOnCellByWalk(cx, cy, cz))
              << after << ": cell " << x << " " << y << " " << z;
        }
      }
    }
  };
  // A hidden voxel below a live one on the same cell, and a voxel well outside the box.
  const int32_t shield = Voxel(1, 1, 1);
  Models[shield]->Visible = 0;
  const int32_t behind = BuildVoxelObject(0.1f, 0.1f, 0.1f, AddColor(1, 2, 3, 255));
  Voxel(40, 0, 0);
  agree("start");
  EXPECT_EQ(CheckVoxelExists(0.1f, 0.1f, 0.1f), shield) << "the hidden lower index shields";
  EXPECT_EQ(core->GetVoxelColor(1, 1, 1), -1);
  const struct {
    const char* name;
    std::function<void()> change;
  } rows[] = {
      {"add", [&] { Voxel(2, 3, 4); }},
      {"fill a box", [&] { Box(0, 3, 2, 0, 0, 1), core->CurrentCloudModifier = 9, core->CreateCloudModifier(); }},
      {"remove", [&] { core->RemoveVoxel(2, 3, 4); }},
      {"revive", [&] { Voxel(2, 3, 4, 9, 9, 9); }},
      {"hide", [&] { Models[CheckVoxelExists(0, 0.1f, 0)]->Visible = 0; }},
      {"clear a box", [&] { Box(0, 2, 1, 0, 0, 0), core->CurrentCloudModifier = 7, core->CreateCloudModifier(); }},
      {"move onto the shielded cell", [&] { Box(0, 1, 1, 0, 1, 1), core->ObjectVoxelMove(1, 0, 0); }},
      {"move a box", [&] { Box(0, 4, 3, -1, 0, 2), core->ObjectVoxelMove(1, 2, 3); }},
      {"the shield removed", [&] { Models[shield]->Deleted = 1; }},
      {"recolour", [&] { Box(0, 6, 6, -1, 0, 5), VoxelColourAssign({1, 1, 1, 255}); }},
      {"a deformer moves a voxel's vertices",
       [&] {
         const TModel& m = *Models[behind];
         for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) Vertexes[v].weight = 1;
         VertexStoreTemp(behind);
         VertexMove(behind, 0.3f, 0.2f, 0);
       }},
      {"undo puts it back",
       [&] {
         UndoStore(behind);
         VertexStoreTemp(behind);
         VertexMove(behind, 0.1f, 0, 0);
         Undo(behind);
       }},
      {"the store reset", [&] { ResetModelStore(), Voxel(3, 3, 3); }},
  };
  for (const auto& r : rows) {
    r.change();
    agree(r.name);
  }
}

}  // namespace
