/*
 * Feeds OBJ text to the importer and checks the one object it builds: scaled vertices, polygons
 * split into triangle fans, grey shades on the faces, and which lines are skipped. Import wraps a
 * string as bytes, and FileCorners turns stored corners back into the file's own numbers, so that
 * expectations can be read against the text. Stored indices count across the whole store, so the
 * checks start from an object's VertexStart or FaceStart. The last tests load sample files by
 * path.
 */
#include <gtest/gtest.h>

#include "import_fixture.h"
#include "model/import_obj.h"
#include "model/palette.h"

namespace {

class ObjImportTest : public ImportTest {
 protected:
  ImportResult Import(const std::string& text) {
    // The span only points into text, which must live until the import returns. The size goes with
    // it, so zero bytes inside the text reach the importer too.
    return ImportOBJData(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), "dir/box.obj");
  }
  // Face f's corners as vertex numbers of object m, from 1 like the file.
  static std::vector<int32_t> FileCorners(int32_t m, int32_t f) {
    std::vector<int32_t> c = Corners(Models[m]->FaceStart + f);
    // With VertexStart 100, stored corner 102 becomes 102 - 100 + 1 = 3, the third v line.
    for (int32_t& v : c) v = v - Models[m]->VertexStart + 1;
    return c;
  }
  static int32_t Grey(int32_t level) { return AddColor(level, level, level, 255); }
  static int32_t FaceColour(int32_t m, int32_t f) { return FaceCols[Models[m]->FaceStart + f].col1; }
};

// Holds no face, so it builds nothing by itself. Tests append the face lines they need and refer
// to its vertices as 1 to 4.
const char* kSquare = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";

TEST_F(ObjImportTest, VerticesAreScaledAndFacesFanned) {
  const ImportResult r = Import("V 1 2 3\nv 4 5 6\nv 7 8 9\nv 1 1 1\nf 1/1/1 2/2/2 3/3/3 4/4/4\n");
  ASSERT_TRUE(r.Loaded());
  const TModel& m = *Models[r.model];
  EXPECT_EQ(r.model, 6);
  EXPECT_EQ(m.name, "box.obj");
  EXPECT_EQ(m.nType, 0);
  EXPECT_EQ(m.Visible, 0);
  ASSERT_EQ(VertexCountOf(r.model), 4);
  const TVertexSel& v = Vertexes[m.VertexStart];
  EXPECT_EQ(v.x, 1 * 0.05f);
  EXPECT_EQ(v.y, 2 * 0.05f);
  EXPECT_EQ(v.z, 3 * 0.05f);
  ASSERT_EQ(FaceCountOf(r.model), 2);
  // A face of n corners becomes n - 2 triangles around its first corner, each stored with its last
  // two corners swapped: 1 2 3 4 gives 1 2 3 and 1 3 4, kept as 1 3 2 and 1 4 3.
  EXPECT_EQ(FileCorners(r.model, 0), (std::vector<int32_t>{1, 3, 2}));
  EXPECT_EQ(FileCorners(r.model, 1), (std::vector<int32_t>{1, 4, 3}));
  for (int32_t f : {0, 1}) {
    const TFaceColor& c = FaceCols[m.FaceStart + f];
    EXPECT_EQ(c.col1, Grey(f == 0 ? 200 : 180));
    EXPECT_EQ(c.col2, c.col1);
    EXPECT_EQ(c.col3, c.col1);
  }
}

TEST_F(ObjImportTest, EveryCornerOfALargeFaceIsFanned) {
  std::string text;
  for (int i = 0; i < 8; ++i) text += "v " + std::to_string(i) + " 0 0\n";
  text += "f 1 2 3 4 5 6 7 8\nf 1 2 3\n";
  const ImportResult r = Import(text);
  ASSERT_EQ(FaceCountOf(r.model), 7);
  // Eight corners give 8 - 2 = 6 triangles; the last, k = 5, is stored as 1 8 7. The shade
  // alternates along the fan, 200 for even k and 180 for odd.
  for (int32_t k = 0; k < 6; ++k) {
    EXPECT_EQ(FileCorners(r.model, k), (std::vector<int32_t>{1, k + 3, k + 2}));
    EXPECT_EQ(FaceColour(r.model, k), Grey(k % 2 ? 180 : 200));
  }
  EXPECT_EQ(FaceColour(r.model, 6), Grey(200));  // each face starts at grey 200
}

TEST_F(ObjImportTest, FieldsSplitOnAnyWhitespace) {
  using namespace std::string_literals;
  // All of these spell the same triangle. The s suffix keeps the embedded zero bytes; a plain
  // literal turned into a std::string would stop at the first one.
  const std::vector<std::string> texts = {
      "v 1 2 3\nv 0 0 0\nv 0 1 0\nf 1 2 3\n",
      "v\t1\t2\t3\nv 0 0 0\nv 0 1 0\nf\t1 2\t3\n",
      "  v 1 2 3\n\tv 0 0 0\nv 0 1 0\n f 1 2 3\n",
      "v 1  2   3\nv 0 0 0\nv 0 1 0\nf  1  2  3 \n",
      "v 1 2 3\r\nv 0 0 0\r\nv 0 1 0\r\nf 1 2 3\r\n",
      "v +1 2.0e0 3 extra\nv 0 0 0\nv 0 1 0\nf 1 2 3\n",
      "v 1 2 3\0v 0 0 0\0v 0 1 0\0F 1 2 3"s,  // zero bytes end lines too
      "v\v1\f2 3\nv 0 0 0\n\nv 0 1 0\n\0\0f 1 2 3\n"s,
  };
  for (const std::string& text : texts) {
    ResetModelStore();
    SCOPED_TRACE(text);
    const ImportResult r = Import(text);
    ASSERT_TRUE(r.Loaded());
    ASSERT_EQ(VertexCountOf(r.model), 3);
    ASSERT_EQ(FaceCountOf(r.model), 1);
    EXPECT_EQ(FileCorners(r.model, 0), (std::vector<int32_t>{1, 3, 2}));
    const TVertexSel& v = Vertexes[Models[r.model]->VertexStart];
    EXPECT_EQ(v.x, 0.05f);
    EXPECT_EQ(v.y, 2 * 0.05f);
    EXPECT_EQ(v.z, 3 * 0.05f);
  }
}

TEST_F(ObjImportTest, MalformedNumbersReadAsZero) {
  // In the first line the bad x reads as 0, 2 still goes to y, and the missing z is 0. The second
  // line must be kept despite its values, or the face would name a vertex that does not exist.
  const ImportResult r = Import("v x 2\nv nan inf 1e99\nv 0 1 0\nf 1 2 3\n");
  const int32_t s = Models[r.model]->VertexStart;
  for (int32_t i : {s, s + 1}) {
    EXPECT_EQ(Vertexes[i].x, 0.0f);
    EXPECT_EQ(Vertexes[i].z, 0.0f);
  }
  EXPECT_EQ(Vertexes[s].y, 2 * 0.05f);
}

TEST_F(ObjImportTest, RelativeIndicesCountBackFromTheLatestVertex) {
  // Negative numbers count back from the vertices read so far, so they must be resolved when the
  // face line is read. With four vertices -4 is vertex 1; after the fifth, -5 -4 -2 means 1 2 4,
  // stored as 1 4 2.
  const ImportResult r = Import(std::string(kSquare) + "f -4 -3 -2 -1\nv 5 5 5\nf -5 -4 -2\n");
  ASSERT_EQ(FaceCountOf(r.model), 3);
  EXPECT_EQ(FileCorners(r.model, 0), (std::vector<int32_t>{1, 3, 2}));
  EXPECT_EQ(FileCorners(r.model, 1), (std::vector<int32_t>{1, 4, 3}));
  EXPECT_EQ(FileCorners(r.model, 2), (std::vector<int32_t>{1, 4, 2}));
}

TEST_F(ObjImportTest, FacesNamingNoVertexAreSkipped) {
  // One bad corner drops the whole face, even the last bad one, whose first four corners are fine.
  // Zero, a number past the vertices read, counting back too far, letters and fewer than three
  // corners all count as bad.
  const ImportResult r = Import(std::string(kSquare) +
                                "f 0 1 2\nf 1 2 5\nf -5 1 2\nf 1 2\nf a b c\nf 1 2 3 4 9\nf 2 3 4\n");
  ASSERT_TRUE(r.Loaded());
  ASSERT_EQ(FaceCountOf(r.model), 1);
  EXPECT_EQ(FileCorners(r.model, 0), (std::vector<int32_t>{2, 4, 3}));
  EXPECT_NE(log.str().find("skipped 6 faces"), std::string::npos);
}

TEST_F(ObjImportTest, ObjectEndsAtTheLastFacesVertices) {
  // The object keeps the vertices read up to its last face line, used or not: four stay although
  // the face names three, and the two later ones are dropped.
  const ImportResult r = Import(std::string(kSquare) + "f 1 2 3\nv 9 9 9\nv 8 8 8\n");
  EXPECT_EQ(VertexCountOf(r.model), 4);
  EXPECT_EQ(ModelData.VertexPos, Models[r.model]->VertexEnd + 1);  // nothing left outside
}

TEST_F(ObjImportTest, FileWithoutFacesBuildsNothing) {
  const SceneSnapshot before = SceneSnapshot::Take();
  // The third text does have a face line, but its 2 is past the single vertex read, so no triangle
  // is left to build.
  for (const char* text : {"", kSquare, "v 0 0 0\nf 1 1 2\n# f 1 2 3\n"}) {
    SCOPED_TRACE(text);
    const ImportResult r = Import(text);
    EXPECT_FALSE(r.Loaded());
    EXPECT_EQ(r.model, -1);
    EXPECT_EQ(SceneSnapshot::Take(), before);
  }
  // The next object takes the slot the import would have used.
  EXPECT_EQ(Import(std::string(kSquare) + "f 1 2 3\n").model, 6);
}

TEST_F(ObjImportTest, SamplesImportWithTheirFanCounts) {
  QV_NEED_SAMPLES("obj");
  // Counted from the files: chest_open 12 quads; cow 5804 triangles;
  // suzanne 32 triangles and 468 quads.
  struct Case {
    const char* file;
    // The faces are fan triangles: suzanne gives 32 + 2 * 468 = 968.
    int32_t vertices, faces;
  };
  for (const Case& c : {Case{"obj/chest_open.obj", 14, 24}, Case{"obj/cow.obj", 2903, 5804},
                        Case{"obj/suzanne.obj", 507, 968}}) {
    // Without the reset the second sample would land after the first and miss the expected index
    // 6.
    ResetModelStore();
    SCOPED_TRACE(c.file);
    const int32_t model = ModelData.LoadOBJModel(SamplePath(c.file));
    ASSERT_EQ(model, 6);
    EXPECT_EQ(VertexCountOf(model), c.vertices);
    EXPECT_EQ(FaceCountOf(model), c.faces);
    EXPECT_EQ(Models[model]->name, std::string(c.file).substr(4));
  }
  // chest_open's first face "f 6/1/1 5/2/1 2/3/1 1/4/1"; vertex 6 is (0.5, 0.408471, 0.720970).
  const int32_t chest = ModelData.LoadOBJModel(SamplePath("obj/chest_open.obj"));
  // Corners 6 5 2 1 fan into 6 5 2 and 6 2 1, stored as 6 2 5 and 6 1 2. Only the number before
  // the first slash picks the vertex.
  EXPECT_EQ(FileCorners(chest, 0), (std::vector<int32_t>{6, 2, 5}));
  EXPECT_EQ(FileCorners(chest, 1), (std::vector<int32_t>{6, 1, 2}));
  const TVertexSel& v6 = Vertexes[Models[chest]->VertexStart + 5];
  EXPECT_EQ(v6.x, 0.5f * 0.05f);
  EXPECT_EQ(v6.z, 0.720970f * 0.05f);
}

TEST_F(ObjImportTest, MissingFileIsNothingLoaded) {
  EXPECT_EQ(ModelData.LoadOBJModel(SamplePath("obj/none.obj")), -1);
  EXPECT_NE(log.str().find("Error loading "), std::string::npos);
}

}  // namespace
