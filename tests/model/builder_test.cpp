/*
 * Builds objects through ModelData and checks what lands in the global vertex, face, colour and
 * object arrays. The tests rely on the fixture's starting store, whose next free places are vertex
 * 83, face 49 and object 6, and many expected numbers count on from there. An object is opened
 * with ModelBegin, filled with AddVertex and AddFace, and closed with ModelEnd. Tests that write
 * entries without closing an object, or that leave the counters out of step, call ResetModelStore
 * before they end.
 */
#include <gtest/gtest.h>

#include "support/store_fixture.h"

using BuilderTest = StoreTest;

TEST_F(BuilderTest, VertexArraysGrowByStepsKeepingEntries) {
  struct Case {
    int32_t index;
    int32_t capacity;
  };
  // Index 2000 at capacity 2000 grows once; 2600 three times (2300, 2600, 2900).
  for (const Case& c : {Case{1999, 2000}, Case{2000, 2300}, Case{2600, 2900}}) {
    // Growth lasts beyond a case, so each one has to start again from a capacity of 2000.
    ResetModelStore();
    SCOPED_TRACE(c.index);
    const TVertexSel before = Vertexes[82];
    ModelData.AddVertex(c.index, 1.5f, 2.5f, 3.5f);
    EXPECT_EQ(MAX_VERTEXES, c.capacity);
    // These arrays share the vertex index, so they must grow together.
    for (int32_t len : {Vertexes.Length(), TVertexes.Length(), RVertexes.Length(),
                        AVertexes.Length(), BendVertexes.Length()}) {
      EXPECT_EQ(len, c.capacity);
    }
    EXPECT_EQ(Vertexes[82].y, before.y);
    EXPECT_EQ(Vertexes[c.index].x, 1.5f);
    EXPECT_EQ(Vertexes[c.index].sel, 0);
    EXPECT_EQ(TVertexes[c.index].x, 1.0f);  // a fresh reference point is (1, 1, 1)
    EXPECT_EQ(BendVertexes[c.index], 0.0f);
    // The last slot shows that the whole new tail is cleared, not just the entry written.
    EXPECT_EQ(BendVertexes[c.capacity - 1], 0.0f);
  }
}

TEST_F(BuilderTest, FaceAndObjectArraysGrowByStepsKeepingEntries) {
  const TFaceVertex face12 = FaceVerts[12];
  // 499 is the last index that fits in 500; the next one adds a step of 100.
  ModelData.AddFace(499, 0, 0, 1, 2, 0, 0, 0);
  EXPECT_EQ(MAX_FACES, 500);
  ModelData.AddFace(500, 0, 0, 1, 2, 0, 0, 0);
  EXPECT_EQ(MAX_FACES, 600);
  for (int32_t len : {FaceVerts.Length(), FaceSelect.Length(), FaceCols.Length(),
                      FaceVisible.Length(), FaceListOpen.Length(), Faces.Length()}) {
    EXPECT_EQ(len, 600);
  }
  EXPECT_EQ(FaceVerts[12].v2, face12.v2);
  EXPECT_EQ(FaceVisible2.Length(), 500);  // the fixed arrays never grow

  // Slot 100 takes the object arrays to 200; slots not yet built stay null. The object is not
  // closed, hence the reset below.
  ModelData.ModelBegin(100, "far", 0);
  EXPECT_EQ(MAX_MODELS, 200);
  EXPECT_EQ(Models.Length(), 200);
  EXPECT_EQ(Models[5]->name, "tree");
  EXPECT_EQ(Models[150], nullptr);
  // Leave the store consistent for the invariant check.
  ResetModelStore();
}

TEST_F(BuilderTest, FaceCornersAreBasePlusTruncatedRelativeCorners) {
  ModelData.AddFace(ModelData.FacePos, 83, 0, 1, 2, 5, 5, 5);
  EXPECT_EQ(FaceVerts[49].v1, 83);
  EXPECT_EQ(FaceVerts[49].v2, 84);
  EXPECT_EQ(FaceVerts[49].v3, 85);
  // 83 + 1.9 is 84.9, cut to 84. AddFace does not advance FacePos, so this overwrites face 49
  // again.
  ModelData.AddFace(ModelData.FacePos, 83, 1.9f, 0, 0, 5, 5, 5);
  EXPECT_EQ(FaceVerts[49].v1, 84);
  // The sum is cut, not the relative corner: 10 - 0.5 is 9.5, giving 9, while cutting -0.5 first
  // would give 10.
  ModelData.AddFace(ModelData.FacePos, 10, -0.5f, 0, 0, 5, 5, 5);
  EXPECT_EQ(FaceVerts[49].v1, 9);
  // Defaults of a new face, then AddFaceUV's own coordinates.
  const TFaceVertex& f = FaceVerts[49];
  EXPECT_EQ(f.tx1, 0.0f);
  EXPECT_EQ(f.ty1, 0.0f);
  EXPECT_EQ(f.tx2, 1.0f);
  EXPECT_EQ(f.ty3, 1.0f);
  EXPECT_EQ(FaceVisible[49], 1);
  EXPECT_EQ(FaceListOpen[49], 0);
  ModelData.AddFaceUV(49, 0, 0, 1, 2, 1, 2, 3, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f);
  // f refers into FaceVerts, so it shows the new values; index 49 is within the capacity and
  // causes no growth that could move the entry.
  EXPECT_EQ(f.tx1, 0.1f);
  EXPECT_EQ(f.ty3, 0.6f);
  EXPECT_EQ(FaceCols[49].col3, 3);
  // Face 49 was written but never counted; restore a clean store.
  ResetModelStore();
}

TEST_F(BuilderTest, ObjectsBuiltInARowGetConsecutiveSlots) {
  const int32_t a = BuildStrip(3);
  const int32_t b = BuildStrip(4);
  EXPECT_EQ(a, 6);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(ObjectCount, 8);
  EXPECT_EQ(Models[7]->VertexStart, Models[6]->VertexEnd + 1);
  EXPECT_EQ(Models[7]->FaceStart, Models[6]->FaceEnd + 1);
  // Corners are stored as absolute vertex indices, not relative to the object.
  EXPECT_EQ(FaceVerts[Models[7]->FaceStart].v1, Models[7]->VertexStart);
}

TEST_F(BuilderTest, ModelBeginGivesKindRecordsAndDefaults) {
  struct Case {
    int32_t kind;
    bool storm, tree;
  };
  for (const Case& c : {Case{10, true, false}, Case{8, false, true}, Case{0, false, false}}) {
    SCOPED_TRACE(c.kind);
    ModelData.ModelBegin(ModelData.ModelPtr - 1, "k", c.kind);
    const TModel& m = *Models[ModelData.ModelPtr];
    EXPECT_EQ(m.StormDefs != nullptr, c.storm);
    EXPECT_EQ(m.TreeObject != nullptr, c.tree);
    EXPECT_EQ(m.FontDefs, nullptr);
    EXPECT_EQ(m.Axis.x, 0.0f);
    EXPECT_EQ(m.Axis.y, 0.0f);
    EXPECT_EQ(m.Axis.z, 0.0f);
    EXPECT_EQ(m.bend, 1.0f);
    EXPECT_EQ(m.Visible, 0);
    // The animation records must exist from the start, with scale 1 and speed 0.
    for (const auto& ch : m.AnimModel) {
      ASSERT_NE(ch, nullptr);
      EXPECT_EQ(ch->scale, 1.0f);
      EXPECT_EQ(ch->speed, 0);
    }
    ModelData.ModelEnd();
    ModelData.ModelPtr += 1;
  }
}

TEST_F(BuilderTest, RebuildingALowSlotSetsObjectCountFromModelPos) {
  BuildStrip(3);
  BuildStrip(3);  // ModelPos is now 9
  ModelData.ModelBegin(3, "x axis again", 0);
  ModelData.ModelEnd();
  // The count follows ModelPos, not the slot just closed, which would give 4.
  EXPECT_EQ(ObjectCount, 9);
  ResetModelStore();
}

TEST_F(BuilderTest, GetHeightFrom0) {
  EXPECT_EQ(ModelData.GetHeightFrom0(-1), 0.0f);
  EXPECT_EQ(ModelData.GetHeightFrom0(50), 0.0f);  // empty slot
  // The highest point here is -0.5, yet the answer is 0: the height is measured from zero upwards.
  const int32_t below = Build("below", 0, {{0, -1, 0}, {0, -2, 0}, {1, -0.5f, 0}}, {{0, 1, 2, 0}});
  EXPECT_EQ(ModelData.GetHeightFrom0(below), 0.0f);
  const int32_t mixed = Build("mixed", 0, {{0, 0.5f, 0}, {0, 2.25f, 0}, {0, -1, 0}}, {{0, 1, 2, 0}});
  EXPECT_EQ(ModelData.GetHeightFrom0(mixed), 2.25f);
}

TEST_F(BuilderTest, AddColorfTruncatesTheExactProducts) {
  const int32_t viaFloat = ModelData.AddColorf(0.5f, 0.5f, 0.5f, 1.0f);
  // 0.5 * 255 is 127.5, cut to 127, so both calls describe the same colour and the second gets the
  // first one's slot instead of a new one.
  EXPECT_EQ(ModelData.AddColori(127, 127, 127, 255), viaFloat);
  EXPECT_EQ(viaFloat, 9);
  EXPECT_EQ(ColorCount, 10);
}

TEST_F(BuilderTest, BadIndicesAreRefusedWithoutWriting) {
  const int32_t objects = ObjectCount;
  ModelData.ModelBegin(-1, "bad", 0);
  ModelData.AddVertex(-5, 0, 0, 0);
  ModelData.AddFace(-5, 0, 0, 1, 2, 0, 0, 0);
  EXPECT_EQ(ObjectCount, objects);
  // Unchanged capacities show that a negative index does not set off growth either.
  EXPECT_EQ(MAX_VERTEXES, 2000);
  EXPECT_EQ(MAX_FACES, 500);
}

TEST_F(BuilderTest, LargeObjectGrowsEveryFamilyAndKeepsInvariants) {
  const int32_t slot = BuildStrip(2500);
  // 2500 points from 83 end at 2582, so 2000 grows by two steps of 300.
  EXPECT_EQ(MAX_VERTEXES, 2600);
  // A strip of 2500 points has 2498 faces; from 49 they end at 2546, so 500 grows in steps of 100
  // to 2600.
  EXPECT_EQ(MAX_FACES, 2600);
  EXPECT_EQ(Models[slot]->VertexEnd, 83 + 2499);
  EXPECT_EQ(Models[slot]->FaceEnd, 49 + 2497);
}
