/*
 * Checks the shared colour palette and the edits that recolour object corners through it. AddColor
 * turns four channel values into an index into Colors, and a face holds one such index per corner,
 * so the checks follow an index from a face back to channel bytes. Palette, face tables, selection
 * flags and CurrentPick are shared globals, which is why the fixtures prepare the store before
 * each test. RemoveUnusedColors frees entries that no face or undo snapshot refers to, while the
 * corner edits pick their targets by CurrentPick and by selected vertices.
 */
#include <gtest/gtest.h>

#include <array>

#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/undo.h"
#include "platform/random.h"
#include "support/store_fixture.h"

namespace {

using Bytes = std::array<int32_t, 4>;

// Copies the channels out as integers, so a result can be kept and compared after later AddColor
// calls have grown or refilled Colors.
Bytes BytesOf(int32_t index) {
  const TRGBAColor& c = Colors[index];
  return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

// Corner 0 reads col1, corner 1 reads col2, and every other value falls through to col3.
Bytes CornerBytes(int32_t face, int corner) {
  const TFaceColor& fc = FaceCols[face];
  return BytesOf(corner == 0 ? fc.col1 : corner == 1 ? fc.col2 : fc.col3);
}

}  // namespace

// Starts from an empty palette and an empty scene.
class EmptyPaletteTest : public StoreTest {
 protected:
  // Does not call StoreTest::SetUp, so the first colour a test adds gets index 0.
  void SetUp() override { ResetModelStore(false); }
};

TEST_F(EmptyPaletteTest, FirstColourAndGrowthPastCapacity) {
  EXPECT_EQ(AddColor(10, 20, 30, 255), 0);
  EXPECT_EQ(ColorCount, 1);
  EXPECT_EQ(AddColor(10, 20, 30, 255), 0);  // equal colours share one index
  // These 99 reds differ from each other and from entry 0, so each is appended; with entry 0 they
  // fill the first 100 places exactly, and the next new colour forces the growth to 200.
  for (int32_t i = 1; i < 100; ++i) ASSERT_EQ(AddColor(i, 0, 0, 255), i);
  EXPECT_EQ(MAX_COLORS, 100);
  EXPECT_EQ(AddColor(1, 2, 3, 4), 100);
  EXPECT_EQ(MAX_COLORS, 200);
  EXPECT_EQ(Colors.Length(), 200);
  EXPECT_EQ(ColorCount, 101);
  EXPECT_EQ(BytesOf(0), (Bytes{10, 20, 30, 255}));
}

TEST_F(EmptyPaletteTest, EveryByteReadsBackExactly) {
  for (int32_t v = 0; v <= 255; ++v) {
    // The triple differs for each v, so 256 entries are made and the readback also holds while the
    // palette grows. For v = 255 the entry is 255, 0, 127, 255, as v / 2 drops the half.
    const int32_t i = AddColor(v, 255 - v, v / 2, 255);
    ASSERT_EQ(BytesOf(i), (Bytes{v, 255 - v, v / 2, 255})) << v;
  }
}

TEST_F(EmptyPaletteTest, ComponentsAreClamped) {
  // 300 and 1000 come down to 255 and -5 comes up to 0. The in-range colour added next finds the
  // same index, so the lookup works on clamped values and no duplicate entry appears.
  const int32_t i = AddColor(300, -5, 128, 1000);
  EXPECT_EQ(BytesOf(i), (Bytes{255, 0, 128, 255}));
  EXPECT_EQ(AddColor(255, 0, 128, 255), i);
  EXPECT_EQ(CheckStoreInvariants(), "");
}

// All four channels at zero must not mark an entry as free, or the next new colour would overwrite
// it.
TEST_F(EmptyPaletteTest, TransparentBlackIsAnOrdinaryColour) {
  const int32_t black = AddColor(0, 0, 0, 0);
  EXPECT_EQ(black, 0);
  EXPECT_EQ(AddColor(0, 0, 0, 0), black);   // found again, not re-added
  EXPECT_EQ(AddColor(1, 1, 1, 0), 1);       // a different colour, a new entry
  EXPECT_EQ(AddColor(50, 60, 70, 255), 2);  // the black entry is not handed out again
  EXPECT_EQ(ColorCount, 3);
}

TEST_F(StoreTest, TransparentBlackOnAFaceIsNotRecolouredByANewColour) {
  const int32_t black = AddColor(0, 0, 0, 0);
  // Each face given to Build lists three positions in the object's own vertex list, then the
  // palette index for its corners.
  const int32_t slot = Build("tri", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, black}});
  const int32_t face = Models[slot]->FaceStart;
  const int32_t fresh = AddColor(12, 34, 56, 255);
  EXPECT_NE(fresh, black);
  EXPECT_EQ(FaceCols[face].col1, black);
  EXPECT_EQ(BytesOf(black), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(BytesOf(fresh), (Bytes{12, 34, 56, 255}));
}

TEST_F(StoreTest, RemoveUnusedColorsFreesEntriesForReuseInOrder) {
  // Entries 9..11 used by one object, 12 by nobody; built-ins use 0..8.
  const int32_t a = AddColor(1, 1, 1, 255), b = AddColor(2, 2, 2, 255), c = AddColor(3, 3, 3, 255);
  // Gets index 12 and is never put on a face, so it is one of the entries to be freed.
  const int32_t unused = AddColor(4, 4, 4, 255);
  const int32_t slot = Build("tri", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, a}});
  // The object now holds a on two corners and c on one, which leaves b with no user.
  FaceCols[Models[slot]->FaceStart].col2 = c;
  // Free entries 3 and b by taking every face off them.
  for (int32_t f = 0; f < FaceCount; ++f) {
    // Looping over pointers changes the stored corner indices in place, for the built-in faces
    // too. Entry 4 is already in use, so moving corners there frees 3 without leaving an index to
    // nothing.
    for (int32_t* col : {&FaceCols[f].col1, &FaceCols[f].col2, &FaceCols[f].col3}) {
      if (*col == 3) *col = 4;
    }
  }
  RemoveUnusedColors();
  // Read after the clean-up, because freeing does not renumber entries: 3, 10 and 12 become holes
  // that are refilled lowest first, and the count moves only when a colour has to be appended.
  const int32_t count = ColorCount;
  EXPECT_EQ(AddColor(90, 90, 90, 255), 3);
  EXPECT_EQ(AddColor(91, 91, 91, 255), b);
  EXPECT_EQ(AddColor(92, 92, 92, 255), unused);
  EXPECT_EQ(ColorCount, count);
  EXPECT_EQ(AddColor(93, 93, 93, 255), count);  // no free entry left: appended
  EXPECT_EQ(ColorCount, count + 1);
  EXPECT_EQ(BytesOf(a), (Bytes{1, 1, 1, 255}));
  EXPECT_EQ(BytesOf(c), (Bytes{3, 3, 3, 255}));
}

TEST_F(StoreTest, RemoveUnusedColorsKeepsDeletedObjectsAndTheUndoSnapshot) {
  const int32_t kept = AddColor(7, 7, 7, 255);
  const int32_t held = AddColor(8, 8, 8, 255);
  const int32_t gone = Build("deleted", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, kept}});
  // A deleted object keeps its faces and their colour indices, so its colours still count as used.
  Models[gone]->Deleted = 1;
  Models[gone]->Visible = 0;
  const int32_t live = Build("live", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, held}});
  // The snapshot has to be taken before the face changes; afterwards it is the only thing that
  // still refers to "held".
  UndoColStore(live);
  FaceCols[Models[live]->FaceStart] = {0, 0, 0};  // a colour edit moved the face off "held"
  RemoveUnusedColors();
  const int32_t count = ColorCount;
  EXPECT_EQ(AddColor(200, 1, 1, 255), count);  // nothing was freed, so appended
  // Undo puts back the old index, not the old channels. Had "held" been freed, the colour added
  // above could have taken its place and the face would come back as 200, 1, 1.
  UndoCol(live);
  EXPECT_EQ(CornerBytes(Models[live]->FaceStart, 0), (Bytes{8, 8, 8, 255}));
  EXPECT_EQ(BytesOf(kept), (Bytes{7, 7, 7, 255}));
}

TEST_F(EmptyPaletteTest, ColorModifyAndDesaturate) {
  const int32_t base = AddColor(200, 10, 0, 128);
  struct Row {
    int32_t amount;
    Bytes result;
  };
  // The amount counts twice on each colour channel and alpha stays as it was: with 100, 10 becomes
  // 10 + 2 * 100 = 210 and 200 stops at 255; with -3, 10 becomes 4 and 0 stays at 0.
  for (const Row& r : {Row{100, {255, 210, 200, 128}}, Row{-128, {0, 0, 0, 128}},
                       Row{1, {202, 12, 2, 128}}, Row{-3, {194, 4, 0, 128}}}) {
    SCOPED_TRACE(r.amount);
    EXPECT_EQ(BytesOf(ColorModify(base, r.amount)), r.result);
  }
  const int32_t count = ColorCount;
  // An amount of 0 returns the index it was given and adds no entry.
  EXPECT_EQ(ColorModify(base, 0), base);
  EXPECT_EQ(ColorCount, count);

  const int32_t red = AddColor(255, 0, 0, 255);
  // Grey is the mean of the three channels: 255 / 3 = 85, and for base (200 + 10 + 0) / 3 = 70
  // with its alpha of 128 kept. A colour that is already grey gives its own index.
  EXPECT_EQ(BytesOf(ColorDesaturate(red)), (Bytes{85, 85, 85, 255}));
  const int32_t grey = AddColor(173, 173, 173, 255);
  EXPECT_EQ(ColorDesaturate(grey), grey);
  EXPECT_EQ(BytesOf(ColorDesaturate(base)), (Bytes{70, 70, 70, 128}));
}

// One quad of two faces: corners 0-1-2 and 2-1-3, all red at first.
class CornerColourTest : public StoreTest {
 protected:
  void SetUp() override {
    // The base set-up must run first, because the colours and the quad are added to the store it
    // prepares; the colours come next because Build needs the index of red.
    StoreTest::SetUp();
    red = AddColor(255, 0, 0, 255);
    blue = AddColor(0, 0, 255, 255);
    quad = Build("quad", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{0, 1, 2, red}, {2, 1, 3, red}});
    f0 = Models[quad]->FaceStart;
    v0 = Models[quad]->VertexStart;
  }
  // red and blue are palette indices, quad is a slot in Models, and f0 and v0 are the quad's first
  // places in the global face and vertex tables.
  int32_t red = 0, blue = 0, quad = 0, f0 = 0, v0 = 0;
};

TEST_F(CornerColourTest, GetVertexColorsAveragesFromTheFirstCorner) {
  FaceCols[f0 + 1].col2 = blue;
  FaceSelect[f0 + 1].v2 = 1;  // picks that one blue corner
  // The result starts from the quad's first corner, red, and the picked blue corner is blended in
  // by halves: (255 + 0) / 2 = 127.5. With nothing picked, that first corner is the whole answer.
  TRGBAColor c = GetVertexColors(quad);
  EXPECT_EQ(c.r, 127.5f);
  EXPECT_EQ(c.g, 0.0f);
  EXPECT_EQ(c.b, 127.5f);
  EXPECT_EQ(c.a, 255.0f);
  FaceSelect[f0 + 1].v2 = 0;
  c = GetVertexColors(quad);
  EXPECT_EQ(c.r, 255.0f);
  EXPECT_EQ(c.b, 0.0f);
}

TEST_F(CornerColourTest, FacePickNeedsAWholeFaceButTintDoesNot) {
  CurrentPick = 2;
  Vertexes[v0].sel = 1;  // two selected vertices: corners of face 0 only, no whole face
  Vertexes[v0 + 1].sel = 1;
  // Face 0 has two of its three vertices selected and face 1 only one, so in this mode these four
  // edits find no face to work on.
  VertexColorAssign(quad, 0, 255, 0, 255);
  VertexColorModify(quad, 50);
  VertexColorRandom(quad, 20);
  VertexColorDesaturate(quad);
  for (int corner = 0; corner < 3; ++corner) EXPECT_EQ(CornerBytes(f0, corner), (Bytes{255, 0, 0, 255}));
  // Tint goes by single vertices in this mode as well. An amount of 255 replaces the old colour
  // fully, so each corner it reached turns pure blue.
  VertexColorTint(quad, 0, 0, 255, 255);
  EXPECT_EQ(CornerBytes(f0, 0), (Bytes{0, 0, 255, 255}));
  EXPECT_EQ(CornerBytes(f0, 1), (Bytes{0, 0, 255, 255}));
  EXPECT_EQ(CornerBytes(f0, 2), (Bytes{255, 0, 0, 255}));
  EXPECT_EQ(CornerBytes(f0 + 1, 1), (Bytes{0, 0, 255, 255}));  // vertex v0+1 is corner 2 of face 1
}

TEST_F(CornerColourTest, ObjectPickNeedsOneSelectedVertex) {
  CurrentPick = 3;
  VertexColorModify(quad, -50);
  EXPECT_EQ(CornerBytes(f0 + 1, 2), (Bytes{255, 0, 0, 255}));
  // This vertex belongs to face 1 only, yet it lets the edit reach all six corners: 255 - 2 * 50 =
  // 155.
  Vertexes[v0 + 3].sel = 1;
  VertexColorModify(quad, -50);
  for (int32_t f : {f0, f0 + 1})
    for (int corner = 0; corner < 3; ++corner) EXPECT_EQ(CornerBytes(f, corner), (Bytes{155, 0, 0, 255}));
  VertexColorTint(quad, 0, 0, 0, 255);  // tint: only corners at the selected vertex
  EXPECT_EQ(CornerBytes(f0 + 1, 2), (Bytes{0, 0, 0, 255}));
  EXPECT_EQ(CornerBytes(f0 + 1, 0), (Bytes{155, 0, 0, 255}));
}

TEST_F(CornerColourTest, TintArithmetic) {
  struct Row {
    int32_t old;
    float tint;
    int32_t amount;
    int32_t result;
  };
  // amount 3: (1 - t) and tint * t are held as floats, so 15 toward 185 gives 16, not 17.
  for (const Row& r : {Row{15, 185, 3, 16}, Row{255, 0, 128, 127}, Row{40, 200.7f, 255, 200},
                       Row{40, 200, 0, 40}}) {
    SCOPED_TRACE(r.amount);
    const int32_t start = AddColor(r.old, r.old, r.old, 77);
    FaceCols[f0] = {start, start, start};
    Vertexes[v0].sel = 1;
    VertexColorTint(quad, r.tint, r.tint, r.tint, r.amount);
    EXPECT_EQ(CornerBytes(f0, 0), (Bytes{r.result, r.result, r.result, 77}));
    EXPECT_EQ(FaceCols[f0].col2, start);  // corner at an unselected vertex
  }
}

TEST_F(CornerColourTest, RandomDrawsPerCornerAndOnlyBrightens) {
  CurrentPick = 0;
  const int32_t dark = AddColor(100, 100, 100, 255);
  FaceCols[f0] = {dark, dark, dark};
  Vertexes[v0].sel = 1;
  platform::SeedRnd(1234);
  VertexColorRandom(quad, 0);
  EXPECT_EQ(platform::RndSeed(), 1234);  // range 0 draws nothing
  EXPECT_EQ(FaceCols[f0].col1, dark);

  // The sign of the range is dropped. A step of 1 to 5, counted twice as in ColorModify, lifts 100
  // to between 102 and 110.
  VertexColorRandom(quad, -5);
  const Bytes withNegative = CornerBytes(f0, 0);
  EXPECT_GE(withNegative[0], 102);
  EXPECT_LE(withNegative[0], 110);
  EXPECT_EQ(FaceCols[f0].col2, dark);
  const int32_t afterFirst = platform::RndSeed();

  // Both the colours and the seed go back to their start, so the two runs can differ only by the
  // sign of the range.
  FaceCols[f0] = {dark, dark, dark};
  platform::SeedRnd(1234);
  VertexColorRandom(quad, 5);
  EXPECT_EQ(CornerBytes(f0, 0), withNegative);
  EXPECT_EQ(platform::RndSeed(), afterFirst);  // six draws either way: one per corner
}

TEST_F(CornerColourTest, AssignOnAVoxelIgnoresSelection) {
  ModelData.ModelBegin(ModelData.ModelPtr - 1, "voxel", 12);
  ModelData.VertexBegin();
  for (int i = 0; i < 2; ++i) {
    ModelData.AddVertex(ModelData.VertexPos, 0.1f, 0.2f, 0.3f);
    ModelData.IncVertex();
  }
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  ModelData.AddFace(ModelData.FacePos, ModelData.VertexPtr, 0, 1, 0, red, 1, 0);
  ModelData.IncFace();
  ModelData.FaceEnd();
  // Read before ModelPtr is stepped on below, so it names the object just built.
  const int32_t voxel = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  // No vertex was selected, yet the voxel's face takes the new colour.
  VertexColorAssign(voxel, 10, 20, 30, 255);
  EXPECT_EQ(CornerBytes(Models[voxel]->FaceStart, 0), (Bytes{10, 20, 30, 255}));
}

TEST_F(CornerColourTest, AssignBaseColorTakesEveryCorner) {
  // Needs no selection either, and sets alpha to 255 although only three channels are passed.
  AssignBaseColor(quad, 1, 2, 3);
  for (int32_t f : {f0, f0 + 1})
    for (int corner = 0; corner < 3; ++corner) EXPECT_EQ(CornerBytes(f, corner), (Bytes{1, 2, 3, 255}));
  EXPECT_EQ(GetLength(3, 4, 12), 13.0f);
}
