/*
 * Builds B3D files in memory as nested chunks, imports them and checks the objects, vertices,
 * faces and printed lines that result. The helpers work from the inside out, since a chunk's size
 * can be written only once its content is complete. The fixture's store already holds six objects,
 * so the first imported one gets index 6 and ImportResult.model names the last one built. Imported
 * geometry is compared after the importer's changes: x and z negated, a scale of 0.01 and the last
 * two corners of a triangle swapped.
 */
#include <gtest/gtest.h>

#include <array>

#include "import_fixture.h"
#include "model/import_b3d.h"
#include "model/palette.h"

namespace {

// The size counts the content alone, without the eight bytes of tag and size.
Bytes Chunk(const std::string& tag, const Bytes& content) {
  Bytes b;
  b.Text(tag).Int(static_cast<int32_t>(content.Size())).Add(content);
  return b;
}
// The outer chunk starts with the version, which its size includes.
Bytes File(const Bytes& content, int32_t version = 1) {
  return Chunk("BB3D", Bytes().Int(version).Add(content));
}
// The ten floats are position, scale and a rotation quaternion with w first; ones at 3 to 6 make
// the identity transform. Children follow directly, inside the same chunk.
Bytes Node(const std::string& name, const Bytes& children) {
  Bytes c;
  c.CText(name);
  for (int k = 0; k < 10; ++k) c.Float(k == 3 || k == 4 || k == 5 || k == 6 ? 1.0f : 0.0f);
  return Chunk("NODE", c.Add(children));
}
Bytes Mesh(const Bytes& children) { return Chunk("MESH", Bytes().Int(-1).Add(children)); }
// Plain positions; vertex i is (i, 2i, 3i) unless given.
Bytes Vrts(int n, int flags = 0, int sets = 0, int perSet = 0) {
  // Flag 1 adds three floats to each vertex, flag 2 adds four, and the texture sets add sets *
  // perSet. With flags 3 and one set of two, a vertex is 3 + 3 + 4 + 2 = 12 floats. The filler
  // values are unlike the positions, so reading at a wrong offset shows.
  Bytes c;
  c.Int(flags).Int(sets).Int(perSet);
  for (int i = 0; i < n; ++i) {
    c.Float(float(i)).Float(float(2 * i)).Float(float(3 * i));
    if (flags & 1) c.Float(9).Float(9).Float(9);
    if (flags & 2) c.Float(0.5f).Float(0.5f).Float(0.5f).Float(1);
    for (int k = 0; k < sets * perSet; ++k) c.Float(7);
  }
  return Chunk("VRTS", c);
}
Bytes Tris(const std::vector<std::array<int, 3>>& tris) {
  Bytes c;
  c.Int(-1);
  for (const auto& t : tris) c.Int(t[0]).Int(t[1]).Int(t[2]);
  return Chunk("TRIS", c);
}
// A mesh of n vertices and one triangle list over them as a fan.
Bytes FanMesh(int n) {
  // Four vertices give (0,1,2) and (0,2,3); fewer than three give an empty list.
  std::vector<std::array<int, 3>> tris;
  for (int i = 1; i + 1 < n; ++i) tris.push_back({0, i, i + 1});
  return Mesh(Vrts(n).Add(Tris(tris)));
}

class B3dImportTest : public ImportTest {
 protected:
  ImportResult Import(const Bytes& file) { return ImportB3DData(file.d, "models/cart.b3d"); }
  // Corners relative to the object's first vertex, so expected values do not depend on where the
  // object sits in the store.
  static std::vector<int32_t> LocalCorners(int32_t m, int32_t f) {
    std::vector<int32_t> c = Corners(Models[m]->FaceStart + f);
    for (int32_t& v : c) v -= Models[m]->VertexStart;
    return c;
  }
  static int32_t Grey(int32_t level) { return AddColor(level, level, level, 255); }
};

// Both lists share one vertex list of eight. The second uses vertices 4 to 7, which become 0 to 3
// in its own object, so the same corner checks fit both.
TEST_F(B3dImportTest, TwoTriangleListsGiveTwoObjects) {
  const Bytes file = File(Node("root", Mesh(Vrts(8).Add(Tris({{0, 1, 2}, {0, 2, 3}})).Add(
                                                Tris({{4, 5, 6}, {4, 6, 7}})))));
  const ImportResult r = Import(file);
  ASSERT_EQ(r.built, 2);
  EXPECT_EQ(r.model, 7);
  for (int32_t m : {6, 7}) {
    SCOPED_TRACE(m);
    EXPECT_EQ(Models[m]->name, "cart.b3d");
    EXPECT_EQ(Models[m]->nType, 0);
    ASSERT_EQ(VertexCountOf(m), 4);
    ASSERT_EQ(FaceCountOf(m), 2);
    // Corner order reversed: (0, 1, 2) becomes (0, 2, 1).
    EXPECT_EQ(LocalCorners(m, 0), (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(LocalCorners(m, 1), (std::vector<int32_t>{0, 3, 2}));
  }
  EXPECT_EQ(FaceCols[Models[6]->FaceStart].col2, Grey(200));
  EXPECT_EQ(FaceCols[Models[7]->FaceStart + 1].col3, Grey(250));
  // Mesh vertex 5 = (5, 10, 15): x and z negated, scaled by 0.01.
  const TVertexSel& v = Vertexes[Models[7]->VertexStart + 1];
  EXPECT_EQ(v.x, -5 * 0.01f);
  EXPECT_EQ(v.y, 10 * 0.01f);
  EXPECT_EQ(v.z, -15 * 0.01f);
  EXPECT_NE(log.str().find("b3d loader file=models/cart.b3d\n"), std::string::npos);
  EXPECT_NE(log.str().find(" b3d model=7\n"), std::string::npos);
}

TEST_F(B3dImportTest, VersionBelow100IsAccepted) {
  EXPECT_EQ(Import(File(FanMesh(3), 1)).built, 1);
  EXPECT_EQ(Import(File(FanMesh(3), 99)).built, 1);
  // Taken after the two accepted imports, so it shows that the refused version adds nothing to
  // them.
  const SceneSnapshot before = SceneSnapshot::Take();
  const ImportResult r = Import(File(FanMesh(3), 100));
  EXPECT_FALSE(r.Loaded());
  EXPECT_EQ(r.error, "Invalid b3d file version.");
  EXPECT_EQ(SceneSnapshot::Take(), before);
  EXPECT_EQ(Import(Chunk("BB4D", Bytes().Int(1))).error, "Invalid b3d file.");
}

TEST_F(B3dImportTest, VertexRecordsSkipWhatTheFlagsAdd) {
  struct Case {
    int flags, sets, perSet;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 0, 0}, Case{3, 1, 2}, Case{2, 2, 2}}) {
    ResetModelStore();
    SCOPED_TRACE(c.flags * 100 + c.sets * 10 + c.perSet);
    const ImportResult r = Import(File(Mesh(Vrts(3, c.flags, c.sets, c.perSet).Add(Tris({{0, 1, 2}})))));
    ASSERT_EQ(r.built, 1);
    // The last vertex is checked because a wrong record length would still read vertex 0
    // correctly.
    const TVertexSel& v = Vertexes[Models[r.model]->VertexStart + 2];
    EXPECT_EQ(v.x, -2 * 0.01f);
    EXPECT_EQ(v.y, 4 * 0.01f);
    EXPECT_EQ(v.z, -6 * 0.01f);
    EXPECT_EQ(log.str().find("Model vertices colour") != std::string::npos, (c.flags & 2) != 0);
    // Emptied so that a colour line from one case cannot count for the next.
    log.str("");
  }
}

TEST_F(B3dImportTest, EveryMeshOfTheHierarchyIsRead) {
  struct Case {
    const char* what;
    Bytes file;
    int built;
  };
  const Case cases[] = {
      {"two root nodes with a mesh each", File(Node("a", FanMesh(3)).Add(Node("b", FanMesh(4)))), 2},
      {"a root without a mesh, two children with one", File(Node("r", Node("a", FanMesh(3)).Add(Node("b", FanMesh(3))))), 2},
      {"a root with a mesh and two children with one",
       File(Node("r", FanMesh(3).Add(Node("a", FanMesh(3))).Add(Node("b", FanMesh(5))))), 3},
      {"a mesh followed by other chunks", File(Node("r", FanMesh(3).Add(Chunk("ANIM", Bytes().Int(0).Int(1).Float(25))))), 1},
  };
  for (const Case& c : cases) {
    ResetModelStore();
    SCOPED_TRACE(c.what);
    const ImportResult r = Import(c.file);
    EXPECT_EQ(r.built, c.built);
    // Indices 0 to 5 are taken after a reset, so two meshes end at 7 and three at 8.
    EXPECT_EQ(r.model, 5 + c.built);
    // Each mesh starts the colour cycle again.
    for (int32_t m = 6; m <= r.model; ++m) EXPECT_EQ(FaceCols[Models[m]->FaceStart].col1, Grey(200));
  }
}

// Used vertices are renumbered in ascending order: 2, 5, 7, 9 become 0, 1, 2, 3. Triangle (7,2,5)
// is then (2,0,1), and swapping its last two corners gives (2,1,0). The triangles naming 10 and -1
// are dropped whole, so vertices 1 and 3, used only there, are not kept either.
TEST_F(B3dImportTest, ObjectsHoldOnlyTheVerticesTheirTrianglesUse) {
  // Triangles out of order, a gap, a shared vertex and a triangle past the
  // vertex list (skipped).
  const ImportResult r =
      Import(File(Mesh(Vrts(10).Add(Tris({{7, 2, 5}, {2, 9, 7}, {1, 2, 10}, {-1, 2, 3}})))));
  ASSERT_EQ(r.built, 1);
  ASSERT_EQ(VertexCountOf(r.model), 4);  // mesh vertices 2, 5, 7, 9
  EXPECT_EQ(Vertexes[Models[r.model]->VertexStart + 1].y, 10 * 0.01f);
  ASSERT_EQ(FaceCountOf(r.model), 2);
  EXPECT_EQ(LocalCorners(r.model, 0), (std::vector<int32_t>{2, 1, 0}));
  EXPECT_EQ(LocalCorners(r.model, 1), (std::vector<int32_t>{0, 2, 3}));
  EXPECT_NE(log.str().find("skipped 2 triangles"), std::string::npos);
}

TEST_F(B3dImportTest, TexturesAndBrushesArePrintedAtTheirDepth) {
  Bytes texs;
  texs.CText("wood.png").Int(1).Int(2).Float(0).Float(0).Float(1).Float(1).Float(0);
  Bytes brus;
  brus.Int(1).CText("Brush").Float(1).Float(0.5f).Float(0.25f).Float(1).Float(0).Int(1).Int(0).Int(0);
  const ImportResult r = Import(File(Chunk("TEXS", texs).Add(Node("n", Chunk("BRUS", brus).Add(FanMesh(3))))));
  EXPECT_EQ(r.built, 1);
  // The leading line break makes the number of spaces exact. The texture is directly under BB3D
  // and the brush one node deeper, which is why its name is indented further.
  EXPECT_NE(log.str().find("\n  wood.png\n"), std::string::npos);
  EXPECT_NE(log.str().find("\n     Brush\n    1, 0.5, 0.25, 1\n"), std::string::npos);
}

// Covers a file with no chunks, vertices without triangles and triangles without vertices. One
// snapshot serves the three, as none of them may change the scene.
TEST_F(B3dImportTest, FileWithoutTrianglesBuildsNothing) {
  const SceneSnapshot before = SceneSnapshot::Take();
  for (const Bytes& f : {File(Bytes()), File(Node("n", Mesh(Vrts(5)))), File(Mesh(Tris({{0, 1, 2}})))}) {
    EXPECT_FALSE(Import(f).Loaded());
    EXPECT_EQ(SceneSnapshot::Take(), before);
  }
}

TEST_F(B3dImportTest, SamplesImportWithTheirTriangles) {
  QV_NEED_SAMPLES("b3d");
  // Each sample has one mesh with one triangle list using all its vertices.
  struct Case {
    const char* file;
    int32_t vertices, faces;
  };
  for (const Case& c : {Case{"b3d/carts_cart.b3d", 56, 28}, Case{"b3d/character.b3d", 168, 84}}) {
    ResetModelStore();
    SCOPED_TRACE(c.file);
    // Goes through the file loader, which returns the object index instead of an ImportResult.
    const int32_t model = ModelData.LoadB3DModel(SamplePath(c.file));
    ASSERT_EQ(model, 6);
    EXPECT_EQ(ObjectCount, 7);
    EXPECT_EQ(VertexCountOf(model), c.vertices);
    EXPECT_EQ(FaceCountOf(model), c.faces);
  }
  // The cart's first vertex is (-4.999998, -5, 5.000002), its first triangle (2, 1, 0).
  ResetModelStore();
  const int32_t cart = ModelData.LoadB3DModel(SamplePath("b3d/carts_cart.b3d"));
  const TVertexSel& v = Vertexes[Models[cart]->VertexStart];
  // Compared with a tolerance because the file holds -4.999998 and not -5; y is exactly -5 and can
  // be tested for equality.
  EXPECT_NEAR(v.x, 0.05f, 1e-6f);
  EXPECT_EQ(v.y, -5 * 0.01f);
  EXPECT_NEAR(v.z, -0.05f, 1e-6f);
  EXPECT_EQ(LocalCorners(cart, 0), (std::vector<int32_t>{2, 0, 1}));
}

}  // namespace
