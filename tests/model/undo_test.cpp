/*
 * Checks the single-step undo of the model store, which holds one snapshot at a time: either an
 * object's vertices, with CurrentUndoModel naming it, or its face colours, with
 * CurrentUndoColModel. A snapshot must be stored before the edit, and restoring it uses it up and
 * sets the index back to -1.
 */
#include <gtest/gtest.h>

#include "model/undo.h"
#include "support/store_fixture.h"

class UndoTest : public StoreTest {
 protected:
  // Two objects are needed so that undo can be asked of one while the snapshot belongs to the
  // other.
  void SetUp() override {
    StoreTest::SetUp();
    seven = BuildStrip(4);   // slot 6
    eight = BuildStrip(5);   // slot 7
  }
  int32_t seven = 0, eight = 0;

  // Changes each field the vertex snapshot covers to a value a fresh strip does not have, so a
  // field left unrestored shows. The shift in x adds up over repeated calls.
  static void Disturb(int32_t slot) {
    for (int32_t v = Models[slot]->VertexStart; v <= Models[slot]->VertexEnd; ++v) {
      Vertexes[v].x += 10;
      Vertexes[v].sel = 1;
      Vertexes[v].sel2 = 4;
      Vertexes[v].weight = 0.5f;
    }
  }
  static void Recolour(int32_t slot, int32_t c) {
    for (int32_t f = Models[slot]->FaceStart; f <= Models[slot]->FaceEnd; ++f) FaceCols[f] = {c, c, c};
  }
};

TEST_F(UndoTest, VertexSnapshotRestoresOnceAndLeavesXtra) {
  const int32_t first = Models[seven]->VertexStart;
  const float x0 = Vertexes[first].x;
  UndoStore(seven);
  EXPECT_EQ(CurrentUndoModel, seven);
  Disturb(seven);
  Vertexes[first].xtra = 0.25f;
  Undo(seven);
  EXPECT_EQ(CurrentUndoModel, -1);
  EXPECT_EQ(Vertexes[first].x, x0);
  EXPECT_EQ(Vertexes[first].sel, 0);
  EXPECT_EQ(Vertexes[first].sel2, 0);
  EXPECT_EQ(Vertexes[first].weight, 0.0f);
  EXPECT_EQ(Vertexes[first].xtra, 0.25f);  // neither stored nor restored
  Disturb(seven);
  Undo(seven);  // consumed: changes nothing
  // The first undo brought x back to x0 and the second Disturb added 10; a snapshot still held
  // would give x0 again.
  EXPECT_EQ(Vertexes[first].x, x0 + 10);
}

TEST_F(UndoTest, TheTwoSnapshotsExcludeEachOther) {
  UndoStore(seven);
  // Storing colours drops the vertex snapshot, so the later Undo finds nothing and sel stays 1.
  UndoColStore(seven);
  EXPECT_EQ(CurrentUndoModel, -1);
  EXPECT_EQ(CurrentUndoColModel, seven);
  Disturb(seven);
  Recolour(seven, 3);
  // The undo command: colours first, then vertices.
  UndoCol(seven);
  Undo(seven);
  EXPECT_EQ(FaceCols[Models[seven]->FaceStart].col1, 0);
  EXPECT_EQ(Vertexes[Models[seven]->VertexStart].sel, 1);  // vertices stay as edited
  EXPECT_EQ(CurrentUndoColModel, -1);
}

TEST_F(UndoTest, AnotherObjectsUndoChangesNothing) {
  UndoStore(seven);
  Disturb(seven);
  // Asking for the wrong object must not use up the snapshot, or the final Undo would have nothing
  // to restore.
  Undo(eight);
  EXPECT_EQ(CurrentUndoModel, seven);
  EXPECT_EQ(Vertexes[Models[seven]->VertexStart].sel, 1);
  UndoCol(seven);  // no colour snapshot held
  EXPECT_EQ(CurrentUndoModel, seven);
  Undo(seven);
  EXPECT_EQ(Vertexes[Models[seven]->VertexStart].sel, 0);
}

TEST_F(UndoTest, VertexStoreTempTouchesOnlyTheObjectsRange) {
  const TModel& m = *Models[seven];
  VertexStoreTemp(seven);
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) {
    EXPECT_EQ(TVertexes[v].x, Vertexes[v].x);
    EXPECT_EQ(TVertexes[v].y, Vertexes[v].y);
  }
  // The neighbours still hold 1.0, their value before any copy. Vertex 82 of "tree" has x = 0, so
  // copying one entry too many would show.
  EXPECT_EQ(TVertexes[m.VertexStart - 1].x, 1.0f);
  EXPECT_EQ(TVertexes[m.VertexEnd + 1].x, 1.0f);
  EXPECT_EQ(Vertexes[m.VertexStart].sel, 0);
}

TEST_F(UndoTest, LargeObjectRoundTrips) {
  // Larger than the 2000 vertices and 500 faces the store starts with, so the arrays have grown
  // and the snapshot must cover the full range.
  const int32_t big = BuildStrip(2500);  // 2500 vertices, 2498 faces
  // Add a second big face run so the face count passes 700 on a separate object too.
  const TModel& m = *Models[big];
  ASSERT_EQ(m.VertexEnd - m.VertexStart + 1, 2500);
  ASSERT_GE(m.FaceEnd - m.FaceStart + 1, 700);
  UndoStore(big);
  ASSERT_EQ(UVertexes.size(), 2500u);
  Disturb(big);
  Undo(big);
  // The last vertex is checked because a snapshot cut short would leave it 10 too far along x.
  EXPECT_EQ(Vertexes[m.VertexEnd].x, 2499 * 0.1f);
  EXPECT_EQ(Vertexes[m.VertexEnd].sel, 0);

  UndoColStore(big);
  ASSERT_EQ(UFaceCols.size(), static_cast<size_t>(m.FaceEnd - m.FaceStart + 1));
  Recolour(big, 5);
  UndoCol(big);
  EXPECT_EQ(FaceCols[m.FaceEnd].col2, 0);
  EXPECT_EQ(FaceCols[m.FaceStart].col1, 0);
}

TEST_F(UndoTest, ObjectsWithoutGeometryAreIgnored) {
  ModelData.ModelBegin(ModelData.ModelPtr - 1, "group", 1);  // ranges 0..0 name "axis"
  const int32_t group = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  const float axisX = TVertexes[0].x;
  UndoStore(group);
  UndoColStore(group);
  VertexStoreTemp(group);
  EXPECT_EQ(CurrentUndoModel, -1);
  EXPECT_EQ(CurrentUndoColModel, -1);
  // Copying range 0..0 would have overwritten this entry with the first vertex of "axis".
  EXPECT_EQ(TVertexes[0].x, axisX);
  UndoStore(-1);
  UndoStore(99999);
  EXPECT_EQ(CurrentUndoModel, -1);
}
