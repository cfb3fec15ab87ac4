// Click commands on whole objects: Undo, the skeleton lock, the merges,
// Duplicate and the Delete family.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/anim_timeline.h"
#include "model/bone.h"
#include "model/palette.h"
#include "model/store.h"
#include "model/undo.h"
#include "support/editor_fixture.h"

namespace {

class ClickObjectsTest : public qvtest::EditorTest {
 protected:
  void ClickOn(int id) {
    TMControl& c = Ctl(id);
    Output([&] { app().MMouseClicked(2, 2, 0, 0, 0, &c); });
  }
  // Polygon objects in slots 6 .. 6 + n - 1.
  void Polygons(int n) {
    for (int i = 0; i < n; ++i) AddObject("p" + std::to_string(i), ModelType::Polygon);
  }
};

// One level of undo: the edit comes back, a second click restores nothing;
// each click redraws.
TEST_F(ClickObjectsTest, UndoRestoresOnce) {
  Start();
  Polygons(1);
  app().CurrentModel = 6;
  TVertexSel& v = Vertexes[Models[6]->VertexStart];
  UndoStore(6);
  v.x = 5;
  const int redraws = RedrawUIs();
  ClickOn(ID_VIEWBAR_UNDO);
  EXPECT_EQ(v.x, 0.0f);
  v.x = 7;
  ClickOn(ID_VIEWBAR_UNDO);
  EXPECT_EQ(v.x, 7.0f);
  EXPECT_EQ(RedrawUIs(), redraws + 2);
  // A snapshot of another object is not this one's.
  Polygons(1);
  UndoStore(7);
  v.x = 9;
  ClickOn(ID_VIEWBAR_UNDO);
  EXPECT_EQ(v.x, 9.0f);
  EXPECT_EQ(CurrentUndoModel, 7);
}

// The colours an edit changed come back as well, once; a colour snapshot of
// another object is not this one's.
TEST_F(ClickObjectsTest, UndoRestoresTheColours) {
  Start();
  Polygons(2);
  app().CurrentModel = 6;
  TFaceColor& c = FaceCols[Models[6]->FaceStart];
  const TFaceColor before = c;
  const int32_t other = AddColor(9, 8, 7, 255);
  ASSERT_NE(other, before.col1);
  UndoColStore(6);
  c.col1 = c.col2 = c.col3 = other;
  ClickOn(ID_VIEWBAR_UNDO);
  EXPECT_EQ(c.col1, before.col1);
  EXPECT_EQ(c.col2, before.col2);
  EXPECT_EQ(c.col3, before.col3);
  c.col2 = other;
  ClickOn(ID_VIEWBAR_UNDO);
  EXPECT_EQ(c.col2, other) << "a second click restores nothing";
  UndoColStore(7);
  ClickOn(ID_VIEWBAR_UNDO);
  EXPECT_EQ(c.col2, other);
  EXPECT_EQ(CurrentUndoColModel, 7);
}

// Where each Delete leaves the scene, by (ObjectCount, current): the
// deleted object keeps its slot, the next (or, for the last, the previous)
// becomes current; slot 6 alone is never deleted, nor is a built-in.
TEST_F(ClickObjectsTest, DeleteMovesToTheNeighbour) {
  struct Row {
    int objects, current;
    int deleted;  // -1 none
    int currentAfter;
  };
  const Row rows[] = {
      {9, 6, 6, 7}, {9, 7, 7, 8}, {9, 8, 8, 7}, {7, 6, -1, 6}, {8, 7, 7, 6},
  };
  Start();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.objects << " objects, current " << r.current);
    ResetModelStore();
    Polygons(r.objects - 6);
    ASSERT_EQ(ObjectCount, r.objects);
    app().CurrentModel = r.current;
    ClickOn(ID_LIST_OBJECTS_DELETE);
    for (int i = 5; i < ObjectCount; ++i) {
      EXPECT_EQ(Models[i]->Deleted, i == r.deleted ? 1 : 0) << i;
      if (i == r.deleted) {
        EXPECT_EQ(Models[i]->Visible, 0);
      }
    }
    EXPECT_EQ(app().CurrentModel, r.currentAfter);
    EXPECT_EQ(ObjectCount, r.objects);
  }
  // The next object already deleted becomes current; a further click marks
  // it again and moves on to the following one.
  ResetModelStore();
  Polygons(3);
  Models[7]->Deleted = 1, Models[7]->Visible = 0;
  app().CurrentModel = 6;
  ClickOn(ID_LIST_OBJECTS_DELETE);
  EXPECT_EQ(app().CurrentModel, 7);
  ClickOn(ID_LIST_OBJECTS_DELETE);
  EXPECT_EQ(app().CurrentModel, 8);
  EXPECT_EQ(Models[7]->Deleted, 1);
  EXPECT_EQ(Models[7]->Visible, 0);
  EXPECT_EQ(Models[8]->Deleted, 0);
}

// Each member deletes its own kind only, and clears its references.
TEST_F(ClickObjectsTest, EachDeleteTakesItsKind) {
  struct Row {
    int id, kind;
  };
  const Row rows[] = {
      {ID_LIST_OBJECTS_DELETE, ModelType::Polygon}, {ID_LIST_GROUPS_DELETE, ModelType::Group},
      {ID_LIST_STORM_DELETE, ModelType::Storm},     {ID_LIST_FONT_DELETE, ModelType::Text},
      {ID_BONE_ANIM_DELETE, ModelType::Animation},  {ID_BONE_POSE_DELETE, ModelType::Pose},
      {ID_BONE_RIG_DELETE_RIG, ModelType::Rig},
  };
  Start();
  for (const Row& r : rows) {
    for (const Row& other : rows) {
      SCOPED_TRACE(testing::Message() << "button " << r.id << " on kind " << other.kind);
      ResetModelStore();
      const int m = AddObject("it", other.kind);
      Polygons(1);
      TModel& o = *Models[m];
      o.TimeLine = std::make_shared<TAnimTimeline>();
      o.BoneSystem = std::make_shared<TBone>();
      o.CurrentBone = o.BoneSystem;
      app().CurrentModel = m;
      ClickOn(r.id);
      const bool deletes = r.kind == other.kind;
      EXPECT_EQ(o.Deleted, deletes ? 1 : 0);
      EXPECT_EQ(app().CurrentModel, deletes ? m + 1 : m);
      EXPECT_EQ(o.TimeLine == nullptr, deletes && r.kind == ModelType::Animation);
      EXPECT_EQ(o.BoneSystem == nullptr, deletes && r.kind == ModelType::Rig);
      EXPECT_EQ(o.CurrentBone == nullptr, deletes && r.kind == ModelType::Rig);
    }
  }
}

// No Delete ever deletes a built-in object (slots 0 to 5), whatever its
// kind, and none becomes current through a Delete.
TEST_F(ClickObjectsTest, BuiltInsAreNeverDeleted) {
  const int buttons[][2] = {
      {ID_LIST_OBJECTS_DELETE, ModelType::Polygon}, {ID_LIST_GROUPS_DELETE, ModelType::Group},
      {ID_LIST_STORM_DELETE, ModelType::Storm},     {ID_LIST_FONT_DELETE, ModelType::Text},
      {ID_BONE_ANIM_DELETE, ModelType::Animation},  {ID_BONE_POSE_DELETE, ModelType::Pose},
      {ID_BONE_RIG_DELETE_RIG, ModelType::Rig},
  };
  Start();
  Polygons(2);
  for (int slot = 0; slot <= 5; ++slot) {
    const int kind = Models[slot]->nType;
    for (const auto& b : buttons) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << " button " << b[0]);
      Models[slot]->nType = b[1];
      app().CurrentModel = slot;
      ClickOn(b[0]);
      EXPECT_EQ(Models[slot]->Deleted, 0);
      EXPECT_EQ(app().CurrentModel, slot);
    }
    Models[slot]->nType = kind;
  }
  // From slot 7, the last, the previous user slot becomes current, never 5.
  app().CurrentModel = 7;
  ClickOn(ID_LIST_OBJECTS_DELETE);
  EXPECT_EQ(app().CurrentModel, 6);
  ClickOn(ID_LIST_OBJECTS_DELETE);  // 6 with 7 deleted after it: moves on to 7
  EXPECT_EQ(app().CurrentModel, 7);
  for (int slot = 0; slot <= 5; ++slot) EXPECT_EQ(Models[slot]->Deleted, 0) << slot;
}

// The voxel merges need a visible voxel; without one "Merge Visible" merges
// the visible objects into a new current one. Duplicate copies the current
// object. The lock only redraws.
TEST_F(ClickObjectsTest, MergesDuplicateAndLock) {
  Start();
  Polygons(2);
  app().CurrentModel = 6;
  ClickOn(ID_LIST_OBJECTS_MERGE_VOXELS_SHADED);
  ClickOn(ID_LIST_OBJECTS_FRONT_MERGE);
  EXPECT_EQ(ObjectCount, 8);
  ClickOn(ID_LIST_OBJECTS_MERGE_VISIBLE);
  ASSERT_EQ(ObjectCount, 9);
  EXPECT_EQ(app().CurrentModel, 8);
  EXPECT_EQ(Models[8]->name, "p0 merge");
  EXPECT_EQ(Models[8]->FaceEnd - Models[8]->FaceStart + 1, 2) << "p0 and p1";

  app().CurrentModel = 7;
  ClickOn(ID_LIST_OBJECTS_DUPLICATE);
  ASSERT_EQ(ObjectCount, 10);
  EXPECT_EQ(app().CurrentModel, 9);
  EXPECT_EQ(Models[9]->name, "p1 copy");

  app().CreateNewVoxel(0, 0, 0, 200, 40, 40, 255);
  app().CurrentModel = 6;
  const int objects = ObjectCount;
  ClickOn(ID_LIST_OBJECTS_MERGE_VISIBLE);
  ASSERT_EQ(ObjectCount, objects + 1);
  EXPECT_EQ(Models[objects]->name, "Voxel merge");

  const int redraws = RedrawUIs();
  ClickOn(ID_BONE_RIG_LOCK);
  EXPECT_EQ(RedrawUIs(), redraws + 1);
}

// The voxel panel's "Merge Visible" darkens the corners that other voxels
// crowd (50 per channel); the object panel's leaves every corner in the
// voxel's colour. Two voxels touching along an edge have such corners.
TEST_F(ClickObjectsTest, OnlyTheVoxelPanelsMergeShades) {
  Start();
  struct Row {
    int id;
    bool shaded;
  };
  for (const Row r : {Row{ID_LIST_OBJECTS_MERGE_VOXELS_SHADED, true}, Row{ID_LIST_OBJECTS_MERGE_VISIBLE, false}}) {
    SCOPED_TRACE(r.id);
    ResetModelStore();
    app().CreateNewVoxel(0, 0, 0, 200, 40, 40, 255);
    app().CreateNewVoxel(1, 1, 0, 200, 40, 40, 255);
    const int objects = ObjectCount;
    ClickOn(r.id);
    ASSERT_EQ(ObjectCount, objects + 1);
    const TModel& merged = *Models[objects];
    ASSERT_EQ(merged.name, "Voxel merge");
    std::set<int> colours;
    for (int f = merged.FaceStart; f <= merged.FaceEnd; ++f) {
      colours.insert({FaceCols[f].col1, FaceCols[f].col2, FaceCols[f].col3});
    }
    std::set<int> expect = {AddColor(200, 40, 40, 255)};
    if (r.shaded) expect.insert(AddColor(150, 0, 0, 255));
    EXPECT_EQ(colours, expect);
  }
}

}  // namespace
