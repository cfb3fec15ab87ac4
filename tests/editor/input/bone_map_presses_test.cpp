// Presses on the rig and pose bone maps and on the bone tool buttons.
#include <gtest/gtest.h>

#include <memory>

#include "command_fixture.h"
#include "model/bone.h"
#include "model/editor_modes.h"

namespace {

constexpr int kSelect = 0, kMove = 10;
constexpr int kUntouched = 99;  // downx, downy before a press

class BoneMapPressesTest : public qvtest::CommandTest {
 protected:
  // A rig with the root (number 1, box at (-4, 0), 8 by 8) and bone 2 (box
  // at (10, 10), 4 by 4) in its child slot; the root current.
  int NewRig() {
    const int rig = AddObject("rig", ModelType::Rig);
    TModel& m = *Models[rig];
    m.BoneSystem = Box(1, -4, 0, 8, 8);
    m.BoneSystem->child = Box(2, 10, 10, 4, 4);
    m.BoneSystem->child->parent = m.BoneSystem;
    m.CurrentBone = m.BoneSystem;
    m.CurrentBoneRef = 1;
    return rig;
  }
  static TBoneRef Box(int ref, int x, int y, int w, int h) {
    auto b = std::make_shared<TBone>();
    b->refNumber = ref;
    b->kind = 1;
    b->screenx = x, b->screeny = y, b->screenwidth = w, b->screenheight = h;
    return b;
  }
  TBoneEdit& Edit(int mode) {
    if (!app().BoneEditMap) app().BoneEditMap = std::make_shared<TBoneEdit>();
    app().BoneEditMap->edit = mode;
    return *app().BoneEditMap;
  }
  TMControl& Map(int kind, int size) {
    TMControl& c = OfKind(kind);
    c.nWidth = c.nHeight = size;
    return c;
  }
  // A press on the middle of a cell of a 400-pixel map.
  void PressCell(int kind, int column, int row) { PressAt(Map(kind, 400), (column + 25) * 8 + 4, (row + 25) * 8 + 4); }
  static void SelectVertices(int model, int on) {
    for (int v = Models[model]->VertexStart; v <= Models[model]->VertexEnd; ++v) Vertexes[v].sel = on;
  }
  static bool VerticesSelected(int model) { return Vertexes[Models[model]->VertexStart].sel != 0; }
};

// 50 cells each way from the map's middle; the cell width in single
// precision, so a 415-pixel map puts pixel 83 in column -16.
TEST_F(BoneMapPressesTest, MapCells) {
  struct Row {
    int size, x, y, column, row;
  };
  const Row rows[] = {
      {400, 0, 0, -25, -25}, {400, 200, 200, 0, 0}, {400, 199, 199, -1, -1}, {400, 400, 0, 25, -25},
      {415, 83, 83, -16, -16},
  };
  const int rig = NewRig();
  app().CurrentModel = rig;
  Models[rig]->BoneSystem = Box(1, -100, -100, 200, 200);
  Models[rig]->CurrentBone = Models[rig]->BoneSystem;
  TBoneEdit& edit = Edit(kMove);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.size << " at " << r.x << ", " << r.y);
    PressAt(Map(ControlCodes::BoneMap, r.size), r.x, r.y);
    EXPECT_EQ(edit.downx, r.column);
    EXPECT_EQ(edit.downy, r.row);
  }
}

// A box at (-4, 0) of 8 by 8 takes the columns -4..3 and the rows 0..7.
TEST_F(BoneMapPressesTest, BoxEdges) {
  struct Row {
    int column, row;
    bool hit;
  };
  const Row rows[] = {{-4, 0, true}, {3, 7, true},  {3, 0, true},   {-4, 7, true}, {4, 0, false},
                      {-5, 0, false}, {0, 8, false}, {0, -1, false}};
  const int rig = NewRig();
  app().CurrentModel = rig;
  Edit(kSelect);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.column << ", " << r.row);
    PressCell(ControlCodes::BoneMap, r.column, r.row);
    EXPECT_EQ(Models[rig]->CurrentBoneRef, r.hit ? 1 : 0);
  }
}

// The rig map's outcomes: mode by what lies under the pointer. Select picks
// and grabs nothing; move grabs the bone (the current one again keeps the
// selection); a bone clears the rig's vertex selection, empty cells leave
// it and leave no bone current.
TEST_F(BoneMapPressesTest, PickOutcomes) {
  struct Row {
    int mode, column, row;
    int current, grabbed;  // numbers; 0 none
    bool cellStored, deselected;
  };
  const Row rows[] = {
      {kSelect, 11, 11, 2, 0, false, true}, {kSelect, 0, 0, 1, 0, false, true},
      {kSelect, 20, -20, 0, 0, false, false}, {kMove, 11, 11, 2, 2, true, true},
      {kMove, 0, 0, 1, 1, true, true},      {kMove, 20, -20, 0, 0, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << r.mode << " at " << r.column << ", " << r.row);
    const int rig = NewRig();
    app().CurrentModel = rig;
    TBoneEdit& edit = Edit(r.mode);
    edit.currentbone = 1;
    edit.downx = edit.downy = kUntouched;
    SelectVertices(rig, 1);
    const int redraws = RedrawUIs();
    PressCell(ControlCodes::BoneMap, r.column, r.row);
    const TModel& m = *Models[rig];
    EXPECT_EQ(m.CurrentBoneRef, r.current);
    EXPECT_EQ(edit.currentbone, r.current);
    EXPECT_EQ(m.CurrentBone, r.current ? app().GetBoneFromRef(m.BoneSystem, r.current) : nullptr);
    EXPECT_EQ(m.BoneSystem->isMoving, r.grabbed == 1 ? 1 : 0);
    EXPECT_EQ(m.BoneSystem->child->isMoving, r.grabbed == 2 ? 1 : 0);
    EXPECT_EQ(edit.downx, r.cellStored ? r.column : kUntouched);
    EXPECT_EQ(edit.downy, r.cellStored ? r.row : kUntouched);
    EXPECT_EQ(VerticesSelected(rig), !r.deselected);
    EXPECT_EQ(RedrawUIs(), redraws + 1);
  }
}

// The same-bone test asks the rig pressed: after a pick in one rig, a press
// in another rig whose current bone differs grabs the bone pressed.
TEST_F(BoneMapPressesTest, TwoRigsWithDifferentCurrentBones) {
  const int first = NewRig();
  const int second = NewRig();
  app().CurrentModel = first;
  Edit(kMove);
  PressCell(ControlCodes::BoneMap, 11, 11);
  ASSERT_EQ(app().BoneEditMap->currentbone, 2);
  Models[first]->BoneSystem->child->isMoving = 0;

  app().CurrentModel = second;
  PressCell(ControlCodes::BoneMap, 11, 11);
  const TModel& m = *Models[second];
  EXPECT_EQ(m.CurrentBone, m.BoneSystem->child);
  EXPECT_EQ(m.CurrentBoneRef, 2);
  EXPECT_EQ(m.BoneSystem->child->isMoving, 1);
  EXPECT_EQ(m.BoneSystem->isMoving, 0);
}

// The pose map picks and grabs in the linked rig, whatever the tool, and
// leaves the rig's vertices selected; without a linked rig (or with one
// deleted since) it does nothing, not even a redraw.
TEST_F(BoneMapPressesTest, PoseMapWritesTheLinkedRig) {
  const int rig = NewRig();
  const int pose = AddObject("pose", ModelType::Pose);
  Models[pose]->Pose = std::make_shared<TPose>();
  Models[pose]->Pose->rig = rig;
  app().CurrentModel = pose;
  Edit(kSelect);
  SelectVertices(rig, 1);
  PressCell(ControlCodes::PoseMap, 11, 11);
  EXPECT_EQ(Models[rig]->CurrentBoneRef, 2);
  EXPECT_EQ(Models[rig]->BoneSystem->child->isMoving, 1);
  EXPECT_EQ(app().BoneEditMap->downx, 11);
  EXPECT_EQ(Models[pose]->CurrentBoneRef, 0);
  EXPECT_FALSE(Models[pose]->CurrentBone);
  EXPECT_TRUE(VerticesSelected(rig));

  Models[rig]->CurrentBoneRef = 1;
  for (int link : {-1, rig}) {
    SCOPED_TRACE(link);
    Models[pose]->Pose->rig = link;
    Models[rig]->Deleted = link == rig ? 1 : 0;
    const int redraws = RedrawUIs();
    PressCell(ControlCodes::PoseMap, 11, 11);
    EXPECT_EQ(Models[rig]->CurrentBoneRef, 1);
    EXPECT_EQ(RedrawUIs(), redraws);
  }
  Models[rig]->Deleted = 0;
  Models[pose]->Pose.reset();
  PressCell(ControlCodes::PoseMap, 11, 11);
  EXPECT_EQ(Models[rig]->CurrentBoneRef, 1);
}

// The tools: 910 and 911 set the map's mode (making its state when none
// is), 913 to 918 the bone tool of the 2D views.
TEST_F(BoneMapPressesTest, ToolButtons) {
  struct Row {
    int id, edit, modifier;
  };
  const Row rows[] = {
      {ID_BONE_RIG_MOVE, 10, -1},     {ID_BONE_RIG_SELECT_REFERENCE, 0, -1}, {ID_BONE_RIG_SETCORE, 0, 0},
      {ID_BONE_RIG_SETMIN, 0, 1},      {ID_BONE_RIG_SETMAX, 0, 2},            {ID_BONE_RIG_TARGET_ALONE, 0, 4},
      {ID_BONE_RIG_TARGET_WITH_CONNECTED, 0, 3}, {ID_BONE_RIG_KEEP_BONE, 0, -1},
  };
  ASSERT_FALSE(app().BoneEditMap);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    PressHook(r.id);
    ASSERT_TRUE(app().BoneEditMap);
    EXPECT_EQ(app().BoneEditMap->edit, r.edit);
    EXPECT_EQ(CurrentBoneModifier, r.modifier);
  }
}

// The first press on the rig map, before anything made the map's state,
// makes it and selects as the select tool does.
TEST_F(BoneMapPressesTest, FirstPressMakesTheState) {
  const int rig = NewRig();
  app().CurrentModel = rig;
  ASSERT_FALSE(app().BoneEditMap);
  PressCell(ControlCodes::BoneMap, 11, 11);
  ASSERT_TRUE(app().BoneEditMap);
  EXPECT_EQ(Models[rig]->CurrentBoneRef, 2);
  EXPECT_EQ(Models[rig]->BoneSystem->child->isMoving, 0);
}

}  // namespace
