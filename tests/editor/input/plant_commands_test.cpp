// Plants: the plant panel's New, Add Visible and Remove (clicks), its part
// selector and its profile editor (presses).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "command_fixture.h"
#include "model/undo.h"

namespace {

class PlantCommandsTest : public qvtest::CommandTest {
 protected:
  TModel& Current() { return *Models[size_t(app().CurrentModel)]; }
  TTree& Tree() { return *Current().TreeObject; }
  // A new plant after the visible and hidden polygon models asked for.
  int NewPlantAfter(const std::set<int>& visible, int models) {
    const int first = ModelData.ModelPtr - 1;
    AddModels(first, first + models - 1, visible);
    ClickOn(ID_LIST_PLANT_NEW);
    return app().CurrentModel;
  }
  void Sample(int row, const std::array<float, 5>& at0_25_50_75_99) {
    const int samples[] = {0, 25, 50, 75, 99};
    for (int k = 0; k < 5; ++k) {
      EXPECT_NEAR(Tree().profile[row][samples[k]], at0_25_50_75_99[size_t(k)], 1e-5) << "sample " << samples[k];
    }
  }
  static bool RowIsZero(const TTree& t, int row) {
    for (float v : t.profile[row]) {
      if (v != 0.0f) return false;
    }
    return true;
  }
};

// New: "Plant", kind 8, current, its record's four slots empty; no vertex,
// face or palette entry, so its ranges read 0..0.
TEST_F(PlantCommandsTest, NewPlantOwnsNoGeometry) {
  const int vertices = VertexCount, faces = FaceCount, colours = ColorCount, slot = ModelData.ModelPtr - 1;
  ClickOn(ID_LIST_PLANT_NEW);
  ASSERT_EQ(app().CurrentModel, slot);
  EXPECT_EQ(ModelData.ModelPtr - 1, slot + 1);
  const TModel& m = Current();
  EXPECT_EQ(m.name, "Plant");
  EXPECT_EQ(m.nType, ModelType::Plant);
  ASSERT_TRUE(m.TreeObject);
  for (const auto& part : m.TreeObject->Part) EXPECT_FALSE(part);
  EXPECT_EQ((std::array<int32_t, 4>{m.VertexStart, m.VertexEnd, m.FaceStart, m.FaceEnd}), (std::array<int32_t, 4>{}));
  EXPECT_EQ(VertexCount, vertices);
  EXPECT_EQ(FaceCount, faces);
  EXPECT_EQ(ColorCount, colours);
}

// Add Visible into each empty slot: the lowest visible polygon model (not
// the hidden one before it); the branch, leaf and flower get the profile
// 70, 90, 99, 90, 70 and their row sampled, the trunk neither.
TEST_F(PlantCommandsTest, AddVisibleFillsTheEditedSlot) {
  const int first = ModelData.ModelPtr - 1;
  const int plant = NewPlantAfter({first + 1, first + 2}, 3);
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    app().treeEdit = slot;
    Current().ListOpen = 0;
    ClickOn(ID_LIST_PLANT_ADD_VISIBLE);
    ASSERT_EQ(app().CurrentModel, plant);
    EXPECT_EQ(Current().ListOpen, 1);
    ASSERT_TRUE(Tree().Part[size_t(slot)]);
    const TTreePart& part = *Tree().Part[size_t(slot)];
    EXPECT_EQ(part.model, first + 1);
    EXPECT_EQ(part.count, 1);
    if (slot == 0) {
      EXPECT_EQ(part.profile, (std::array<int32_t, 5>{0, 0, 0, 0, 0}));
    } else {
      EXPECT_EQ(part.profile, (std::array<int32_t, 5>{70, 90, 99, 90, 70}));
      Sample(slot - 1, {0.70f, 0.90f, 0.99f, 0.90f, 0.708f});
    }
  }
}

TEST_F(PlantCommandsTest, AddVisibleIntoTheTrunkFillsNoRow) {
  NewPlantAfter({ModelData.ModelPtr - 1}, 1);
  ClickOn(ID_LIST_PLANT_ADD_VISIBLE);
  ASSERT_TRUE(Tree().Part[0]);
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(RowIsZero(Tree(), row)) << row;
}

// Into a filled slot only the part's object changes; after Remove the slot
// starts again from the construction values; Remove keeps the sampled row.
TEST_F(PlantCommandsTest, AddVisibleExchangesTheObjectAndRemoveDropsThePart) {
  const int first = ModelData.ModelPtr - 1;
  NewPlantAfter({first, first + 1}, 2);
  app().treeEdit = 2;
  ClickOn(ID_LIST_PLANT_ADD_VISIBLE);
  TTreePart& part = *Tree().Part[2];
  part.count = 5;
  part.profile = {10, 20, 30, 40, 50};
  Models[size_t(first)]->Visible = 0;
  ClickOn(ID_LIST_PLANT_ADD_VISIBLE);
  ASSERT_EQ(Tree().Part[2].get(), &part);
  EXPECT_EQ(part.model, first + 1);
  EXPECT_EQ(part.count, 5);
  EXPECT_EQ(part.profile, (std::array<int32_t, 5>{10, 20, 30, 40, 50}));

  Current().ListOpen = 0;
  ClickOn(ID_LIST_PLANT_REMOVE);
  EXPECT_FALSE(Tree().Part[2]);
  EXPECT_EQ(Current().ListOpen, 1);
  Sample(1, {0.70f, 0.90f, 0.99f, 0.90f, 0.708f});
  // Remove on an empty slot still opens the list entry.
  Current().ListOpen = 0;
  ClickOn(ID_LIST_PLANT_REMOVE);
  EXPECT_EQ(Current().ListOpen, 1);
  ClickOn(ID_LIST_PLANT_ADD_VISIBLE);
  ASSERT_TRUE(Tree().Part[2]);
  EXPECT_EQ(Tree().Part[2]->count, 1);
  EXPECT_EQ(Tree().Part[2]->profile, (std::array<int32_t, 5>{70, 90, 99, 90, 70}));
}

// With no visible polygon model (a hidden one, a visible storm) the plant
// stays as it was, its ListOpen too.
TEST_F(PlantCommandsTest, AddVisibleWithoutAVisiblePolygonModelChangesNothing) {
  const int first = ModelData.ModelPtr - 1;
  AddModels(first, first, {});
  ClickOn(ID_LIST_STORM_NEW);
  Current().Visible = 1;
  ClickOn(ID_LIST_PLANT_NEW);
  app().treeEdit = 1;
  ClickOn(ID_LIST_PLANT_ADD_VISIBLE);
  EXPECT_FALSE(Tree().Part[1]);
  EXPECT_EQ(Current().ListOpen, 0);
}

// With a storm (or nothing, or a deleted plant) current, 878 and 879 change
// nothing.
TEST_F(PlantCommandsTest, AddVisibleAndRemoveActOnPlantsOnly) {
  const int plant = NewPlantAfter({ModelData.ModelPtr - 1}, 1);
  ClickOn(ID_LIST_PLANT_ADD_VISIBLE);
  ClickOn(ID_LIST_STORM_NEW);
  const int storm = app().CurrentModel;
  for (int current : {storm, -1, plant}) {
    if (current == plant) Models[size_t(plant)]->Deleted = 1;
    app().CurrentModel = current;
    ClickOn(ID_LIST_PLANT_REMOVE);
    ClickOn(ID_LIST_PLANT_ADD_VISIBLE);
    EXPECT_TRUE(Models[size_t(plant)]->TreeObject->Part[0]) << current;
  }
  EXPECT_EQ(Models[size_t(storm)]->ListOpen, 0);
  EXPECT_EQ(Models[size_t(plant)]->ListOpen, 1);
}

// The part selector: treeEdit = number - 853, and a redraw.
TEST_F(PlantCommandsTest, PartSelectorChoosesThePart) {
  for (int id : {ID_LIST_PLANT_FLOWER, ID_LIST_PLANT_BRANCH, ID_LIST_PLANT_LEAF, ID_LIST_PLANT_TRUNK}) {
    const int redraws = RedrawUIs();
    PressAt(Ctl(id), 3, 3);
    EXPECT_EQ(app().treeEdit, id - ID_LIST_PLANT_TRUNK);
    EXPECT_GE(RedrawUIs(), redraws + 1);
  }
}

class PlantProfilePressTest : public PlantCommandsTest {
 protected:
  void SetUp() override {
    PlantCommandsTest::SetUp();
    plant_ = NewPlantAfter({ModelData.ModelPtr - 1}, 1);
    app().treeEdit = 1;
    ClickOn(ID_LIST_PLANT_ADD_VISIBLE);
  }
  // A press on the profile editor sized w by h.
  void PressSized(int w, int h, int x, int y) {
    TMControl& c = Ctl(ID_LIST_PLANT_PROFILE);
    const int keepW = c.nWidth, keepH = c.nHeight;
    c.nWidth = w;
    c.nHeight = h;
    PressAt(c, x, y);
    c.nWidth = keepW;
    c.nHeight = keepH;
  }
  std::array<int32_t, 5>& Points() { return Tree().Part[size_t(app().treeEdit)]->profile; }
  int plant_ = -1;
};

// The value: the exact integer quotient 100 x / width within 0..100.
TEST_F(PlantProfilePressTest, ValueFromTheWidth) {
  struct Row {
    int width, x, value;
  };
  const Row rows[] = {{150, 0, 0},    {150, 75, 50}, {150, 149, 99}, {150, 150, 100},
                      {150, 160, 100}, {150, -5, 0}, {97, 97, 100},  {97, 96, 98}};
  for (const Row& r : rows) {
    Points()[4] = -1;
    PressSized(r.width, 100, r.x, 0);
    EXPECT_EQ(Points()[4], r.value) << "width " << r.width << ", x " << r.x;
  }
}

// The point: thresholds q/2, 3q/2, 5q/2, 7q/2; a y on one takes the point below.
TEST_F(PlantProfilePressTest, PointFromTheHeight) {
  struct Row {
    int height, y, point;
  };
  const Row rows[] = {
      {100, 12, 4}, {100, 13, 3}, {100, 37, 3}, {100, 38, 2},  {100, 62, 2},   {100, 63, 1},
      {100, 87, 1}, {100, 88, 0}, {100, -40, 4}, {100, 500, 0}, {70, 8, 4},    {70, 9, 3},
      {70, 25, 3},  {70, 26, 2},  {70, 42, 2},  {70, 43, 1},    {70, 59, 1},   {70, 60, 0},
      {70, 69, 0},  {80, 9, 4},   {80, 10, 3},
  };
  for (const Row& r : rows) {
    Points() = {0, 0, 0, 0, 0};
    PressSized(100, r.height, 42, r.y);
    std::array<int32_t, 5> expected{};
    expected[size_t(r.point)] = 42;
    EXPECT_EQ(Points(), expected) << "height " << r.height << ", y " << r.y;
  }
}

// Point 2 of the branch set to 50: the row follows; no identity, no undo
// snapshot, one redraw.
TEST_F(PlantProfilePressTest, TheBranchRowFollowsThePoints) {
  const std::string guid = Current().GUID;
  CurrentUndoModel = -1;
  const int redraws = RedrawUIs();
  PressSized(100, 100, 50, 50);
  EXPECT_EQ(Points(), (std::array<int32_t, 5>{70, 90, 50, 90, 70}));
  Sample(0, {0.70f, 0.90f, 0.50f, 0.90f, 0.708f});
  EXPECT_EQ(Current().GUID, guid);
  EXPECT_EQ(CurrentUndoModel, -1);
  EXPECT_EQ(RedrawUIs(), redraws + 1);
}

// The trunk's points are stored, no row changes, and it redraws.
TEST_F(PlantProfilePressTest, TheTrunkStoresItsPointsOnly) {
  app().treeEdit = 0;
  ClickOn(ID_LIST_PLANT_ADD_VISIBLE);
  const TTree before = Tree();
  const int redraws = RedrawUIs();
  PressSized(100, 100, 30, 0);
  EXPECT_EQ(Points()[4], 30);
  for (int row = 0; row < 3; ++row) {
    for (int j = 0; j < 100; ++j) ASSERT_EQ(Tree().profile[row][j], before.profile[row][j]);
  }
  EXPECT_EQ(RedrawUIs(), redraws + 1);
}

// No plant record, or an empty slot: nothing, not even a redraw.
TEST_F(PlantProfilePressTest, WithoutAPartNothingHappens) {
  const int polygon = AddObject("box", ModelType::Polygon);
  app().treeEdit = 3;  // empty on the plant
  for (int current : {plant_, polygon, -1}) {
    app().CurrentModel = current;
    const int redraws = RedrawUIs();
    PressSized(100, 100, 50, 50);
    EXPECT_EQ(RedrawUIs(), redraws) << current;
  }
  EXPECT_FALSE(Models[size_t(plant_)]->TreeObject->Part[3]);
}

}  // namespace
