/*
 * Pins down the state of the model store right after startup: capacities, counters, six built-in
 * objects and their palette. Later tests check what builds on it, namely where the first user
 * object goes, that repeated initialisation keeps user objects while a reset drops them, and how
 * lookups answer for missing, deleted or geometry-free objects. The expected numbers depend on
 * each other, so a changed built-in object shifts the ranges after it, the counters and the first
 * user slot.
 */
#include <gtest/gtest.h>

#include "model/palette.h"
#include "support/store_fixture.h"

using StartupTest = StoreTest;

// The position counters name the next free entry: the last built-in vertex is 82 and the last face
// 48, giving 83 and 49. ModelPtr is 7 although the next free slot is 6, which is why objects are
// begun at ModelPtr - 1. An undo model of -1 means no snapshot is held.
TEST_F(StartupTest, CapacitiesAndCountersAfterStartup) {
  EXPECT_EQ(MAX_MODELS, 100);
  EXPECT_EQ(MAX_VERTEXES, 2000);
  EXPECT_EQ(MAX_FACES, 500);
  EXPECT_EQ(MAX_COLORS, 100);
  EXPECT_EQ(Models.Length(), 100);
  EXPECT_EQ(Vertexes.Length(), 2000);
  EXPECT_EQ(FaceVerts.Length(), 500);
  EXPECT_EQ(Colors.Length(), 100);
  EXPECT_EQ(ObjectCount, 6);
  EXPECT_EQ(ModelData.ModelPtr, 7);
  EXPECT_EQ(ModelData.ModelPos, 7);
  EXPECT_EQ(ModelData.VertexPos, 83);
  EXPECT_EQ(VertexCount, 83);
  EXPECT_EQ(ModelData.FacePos, 49);
  EXPECT_EQ(FaceCount, 49);
  EXPECT_EQ(ColorCount, 9);
  EXPECT_EQ(CurrentUndoModel, -1);
  EXPECT_EQ(CurrentUndoColModel, -1);
}

TEST_F(StartupTest, BuiltinObjectsHaveTheirNamesAndRanges) {
  struct Row {
    const char* name;
    int32_t v0, v1, f0, f1;
  };
  // Ranges include both ends and follow each other without gaps: "axis" ends at vertex 29 and "z
  // axis" starts at 30.
  const Row rows[] = {{"axis", 0, 29, 0, 11},         {"z axis", 30, 39, 12, 19},
                      {"y axis", 40, 49, 20, 27},     {"x axis", 50, 59, 28, 35},
                      {"center axis", 60, 75, 36, 44}, {"tree", 76, 82, 45, 48}};
  for (int32_t slot = 0; slot < 6; ++slot) {
    SCOPED_TRACE(slot);
    const TModel* m = LiveModel(slot);
    // Stops the test here, since the checks below read through the pointer.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, rows[slot].name);
    EXPECT_EQ(m->VertexStart, rows[slot].v0);
    EXPECT_EQ(m->VertexEnd, rows[slot].v1);
    EXPECT_EQ(m->FaceStart, rows[slot].f0);
    EXPECT_EQ(m->FaceEnd, rows[slot].f1);
    EXPECT_EQ(m->nType, 0);
    // Hidden is not deleted: LiveModel has just returned this object although Visible is 0.
    EXPECT_EQ(m->Visible, 0);
    EXPECT_EQ(m->Deleted, 0);
    EXPECT_EQ(m->Axis.x, 0.0f);
    EXPECT_EQ(m->Axis.y, 0.0f);
    EXPECT_EQ(m->Axis.z, 0.0f);
  }
  EXPECT_EQ(Models[6], nullptr);
}

TEST_F(StartupTest, BuiltinFacesVertexesAndPalette) {
  // First face of "z axis".
  EXPECT_EQ(FaceVerts[12].v1, 30);
  // Face corners are indices into the whole store, not into the object, so the first "z axis" face
  // starts at 30 rather than 0.
  EXPECT_EQ(FaceVerts[12].v2, 31);
  EXPECT_EQ(FaceVerts[12].v3, 32);
  EXPECT_EQ(FaceCols[12].col1, 2);
  EXPECT_EQ(FaceCols[12].col2, 2);
  EXPECT_EQ(FaceCols[12].col3, 2);
  // First face of "center axis" is a line from the origin.
  EXPECT_EQ(FaceVerts[36].v1, 63);
  EXPECT_EQ(FaceVerts[36].v2, 63);
  EXPECT_EQ(FaceVerts[36].v3, 60);
  // Last vertex of "tree".
  EXPECT_EQ(Vertexes[82].x, 0.0f);
  EXPECT_EQ(Vertexes[82].y, 0.501f);
  EXPECT_EQ(Vertexes[82].z, 0.0f);
  // A fin tip and a head corner of the x arrow in "axis" (fin 2, x along y).
  EXPECT_EQ(Vertexes[7].x, 1.0f);
  EXPECT_EQ(Vertexes[8].x, 0.75f);
  EXPECT_EQ(Vertexes[8].y, 0.12f);

  const int32_t bytes[9][4] = {{255, 0, 0, 255},     {0, 255, 0, 255},     {0, 0, 255, 255},
                               {204, 204, 127, 191}, {204, 102, 102, 191}, {102, 204, 102, 191},
                               {102, 102, 204, 191}, {22, 207, 23, 255},   {99, 54, 49, 255}};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ColorByte(Colors[i].r), bytes[i][0]);
    EXPECT_EQ(ColorByte(Colors[i].g), bytes[i][1]);
    EXPECT_EQ(ColorByte(Colors[i].b), bytes[i][2]);
    EXPECT_EQ(ColorByte(Colors[i].a), bytes[i][3]);
    // Exact comparison works because the expected value is the same division: byte 204 is stored
    // as 204 / 255, about 0.8, and ColorByte must turn it back into 204.
    EXPECT_EQ(Colors[i].r, static_cast<float>(bytes[i][0]) / 255.0f);
  }
  // Every corner of every built-in face carries its face's one colour.
  for (int32_t f = 0; f < 49; ++f) {
    EXPECT_EQ(FaceCols[f].col1, FaceCols[f].col2);
    EXPECT_EQ(FaceCols[f].col1, FaceCols[f].col3);
  }
  // Face colours are indices into the palette rows above: row 1 is {0, 255, 0}, row 0 is {255, 0,
  // 0}.
  EXPECT_EQ(FaceCols[0].col1, 1);   // "axis" fin 1 is green
  EXPECT_EQ(FaceCols[28].col1, 0);  // "x axis" is red
  EXPECT_EQ(FaceCols[45].col1, 8);  // tree trunk
  EXPECT_EQ(FaceCols[48].col1, 7);  // tree leaf
}

// Swapping the second and third corner turns (a, b, c) into (a, c, b), the same triangle facing
// the other way, so one of each pair faces the viewer from either side.
TEST_F(StartupTest, ArrowsHaveBothWindings) {
  // "y axis": faces 20..27, the last four reversing the first four.
  for (int k = 0; k < 4; ++k) {
    const TFaceVertex& f = FaceVerts[20 + k];
    const TFaceVertex& r = FaceVerts[24 + k];
    EXPECT_EQ(r.v1, f.v1);
    EXPECT_EQ(r.v2, f.v3);
    EXPECT_EQ(r.v3, f.v2);
  }
}

TEST_F(StartupTest, FirstUserObjectLandsInSlotSix) {
  const int32_t slot = BuildStrip(4);
  EXPECT_EQ(slot, 6);
  EXPECT_EQ(Models[6]->VertexStart, 83);
  EXPECT_EQ(Models[6]->FaceStart, 49);
  EXPECT_EQ(ObjectCount, 7);
  // The new object must follow "tree" in slot 5, not overwrite it.
  ASSERT_NE(LiveModel(5), nullptr);
  EXPECT_EQ(LiveModel(5)->name, "tree");
}

TEST_F(StartupTest, InitIsOnceAndResetRestoresStartup) {
  BuildStrip(5);
  // The strip has to survive this: rebuilding the built-in objects here would bring the count back
  // to 6.
  InitModels();
  InitModelData();
  EXPECT_EQ(ObjectCount, 7);  // a second initialisation changes nothing
  ResetModelStore();
  EXPECT_EQ(ObjectCount, 6);
  EXPECT_EQ(ModelData.VertexPos, 83);
  EXPECT_EQ(Models[6], nullptr);
}

TEST_F(StartupTest, LiveModelAnswersNoneForMissingObjects) {
  EXPECT_EQ(LiveModel(-1), nullptr);
  EXPECT_EQ(LiveModel(6), nullptr);       // empty slot
  EXPECT_EQ(LiveModel(100000), nullptr);  // outside Models
  const int32_t slot = BuildStrip(3);
  EXPECT_NE(LiveModel(slot), nullptr);
  // Deleting only sets flags; the record stays in its slot, which is why it can still be found
  // when deleted objects are accepted.
  Models[slot]->Deleted = 1;
  Models[slot]->Visible = 0;
  EXPECT_EQ(LiveModel(slot), nullptr);
  EXPECT_FALSE(ValidModel(slot));
  EXPECT_FALSE(ModelOwnsGeometry(slot));
  // Asked with deleted objects accepted, the record and its ranges still
  // answer; missing objects stay missing.
  EXPECT_EQ(LiveModel(slot, WithDeleted::Yes), Models[slot].get());
  EXPECT_EQ(GeometryModel(slot, WithDeleted::Yes), Models[slot].get());
  EXPECT_EQ(LiveModel(-1, WithDeleted::Yes), nullptr);
  EXPECT_EQ(LiveModel(slot + 1, WithDeleted::Yes), nullptr);
  EXPECT_FALSE(ModelOwnsGeometry(100000, WithDeleted::Yes));
}

// Being valid and owning geometry are separate questions: these kinds are live objects, but their
// ranges must not be used.
TEST_F(StartupTest, GroupsPlantsAndTextOwnNoGeometry) {
  for (int32_t kind : {1, 8, 11}) {
    ModelData.ModelBegin(ModelData.ModelPtr - 1, "container", kind);
    // Read while the object is open, before the increment below moves ModelPtr on.
    const int32_t slot = ModelData.ModelPtr;
    ModelData.ModelEnd();
    ModelData.ModelPtr += 1;
    EXPECT_TRUE(ValidModel(slot));
    EXPECT_FALSE(ModelOwnsGeometry(slot)) << kind;
  }
  EXPECT_TRUE(ModelOwnsGeometry(BuildStrip(3)));
}
