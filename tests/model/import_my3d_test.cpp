/*
 * Builds My3D files in memory, imports them and checks the objects, vertices, faces and colours
 * that land in the shared model store. Surface writes one block of vertices and triangles, File
 * puts the surface count before the blocks, and Import hands the bytes to the importer under a
 * fixed path. The tests expect the first imported object at index 6, so they depend on starting
 * with six objects in the store. One test goes through real files and the load command to see
 * which object becomes current.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "import_fixture.h"
#include "model/import_my3d.h"
#include "model/load_save_commands.h"
#include "model/palette.h"
#include "platform/safe_save.h"
#include "support/temp_dir.h"

namespace {

struct V {
  float x, y, z, r, g, b;
};

// A vertex takes twelve floats and a triangle three ints, so kRgb with one triangle is 1 + 3 * 12
// + 1 + 3 = 41 values. Indices are written unchecked, which lets the refusal cases put -1 or 3
// into a three-vertex surface.
Bytes Surface(const std::vector<V>& vertices, const std::vector<std::array<int, 3>>& tris) {
  Bytes s;
  s.Int(static_cast<int32_t>(vertices.size()));
  for (const V& v : vertices) {
    s.Float(v.x).Float(v.y).Float(v.z).Float(0).Float(0).Float(1);
    s.Float(v.r).Float(v.g).Float(v.b).Float(0).Float(0).Float(0);
  }
  s.Int(static_cast<int32_t>(tris.size()));
  for (const auto& t : tris) s.Int(t[0]).Int(t[1]).Int(t[2]);
  return s;
}
Bytes File(const std::vector<Bytes>& surfaces) {
  Bytes f;
  f.Int(static_cast<int32_t>(surfaces.size()));
  for (const Bytes& s : surfaces) f.Add(s);
  return f;
}
// Each corner has its own colour, so a swap of corners shows in the face colours as well as in the
// indices.
const std::vector<V> kRgb = {{0, 0, 0, 255, 0, 0}, {10, 0, 0, 0, 255, 0}, {0, 10, 0, 0, 0, 254.9f}};

class My3dImportTest : public ImportTest {
 protected:
  ImportResult Import(const Bytes& file) { return ImportMy3dData(file.d, "/m/shape.my3d"); }
};

TEST_F(My3dImportTest, SingleSurface) {
  const ImportResult r = Import(File({Surface(kRgb, {{0, 1, 2}})}));
  ASSERT_TRUE(r.Loaded());
  ASSERT_EQ(r.model, 6);
  const TModel& m = *Models[6];
  EXPECT_EQ(m.name, "shape.my3d");
  EXPECT_EQ(m.nType, 0);
  ASSERT_EQ(VertexCountOf(6), 3);
  // Positions are scaled by 0.1f. The expected value is written as the same float product because
  // EXPECT_EQ compares exactly.
  EXPECT_EQ(Vertexes[m.VertexStart + 1].x, 10 * 0.1f);
  EXPECT_EQ(Vertexes[m.VertexStart + 2].y, 10 * 0.1f);
  EXPECT_EQ(Vertexes[m.VertexStart].z, 0.0f);
  ASSERT_EQ(FaceCountOf(6), 1);
  // The last two corners are swapped on import: 0, 1, 2 is stored as start, start + 2, start + 1.
  // Colours follow their corners, so col2 holds the blue of file vertex 2.
  EXPECT_EQ(Corners(m.FaceStart), (std::vector<int32_t>{m.VertexStart, m.VertexStart + 2, m.VertexStart + 1}));
  const TFaceColor& c = FaceCols[m.FaceStart];
  EXPECT_EQ(c.col1, AddColor(255, 0, 0, 255));
  EXPECT_EQ(c.col2, AddColor(0, 0, 254, 255));  // 254.9 truncates
  EXPECT_EQ(c.col3, AddColor(0, 255, 0, 255));
  EXPECT_EQ(log.str(), "surfaces=1\n vertexes=3\ntriangles=1\n");
}

TEST_F(My3dImportTest, SurfacesBecomeConsecutiveObjects) {
  const ImportResult r = Import(File({Surface(kRgb, {{0, 1, 2}}), Surface(kRgb, {{2, 1, 0}, {0, 1, 2}})}));
  EXPECT_EQ(r.built, 2);
  EXPECT_EQ(r.model, 7);
  EXPECT_EQ(Corners(Models[7]->FaceStart)[0], Models[7]->VertexStart + 2);  // counts from its own first vertex
  EXPECT_EQ(FaceCountOf(7), 2);
}

// A last surface without triangles still builds its object (one without
// vertices builds nothing), but the import names no object then, so the
// load command keeps its current object.
TEST_F(My3dImportTest, LastSurfaceWithoutTrianglesNamesNoObject) {
  // Three surfaces give objects 6 and 7 only. Loaded() being true with model 0 is how the import
  // says that it built objects but names none.
  const Bytes file = File({Surface(kRgb, {{0, 1, 2}}), Surface({}, {}), Surface(kRgb, {})});
  const ImportResult last = Import(file);
  EXPECT_TRUE(last.Loaded());
  EXPECT_EQ(last.built, 2);
  EXPECT_EQ(last.model, 0);
  EXPECT_EQ(ObjectCount, 8);
  EXPECT_EQ(FaceCountOf(7), 0);
  EXPECT_EQ(VertexCountOf(7), 3);

  qvtest::TempDir dir;
  ASSERT_TRUE(platform::SaveBytes(dir / "open.my3d", file.d));
  ModelFileCommands files;
  files.LoadDir = dir.path() + "/";
  // Object 6 is made current first, so that an untouched CurrentModel can be told from one the
  // load has set. The first load adds objects 8 and 9, the second 10 and 11.
  files.CurrentModel = 6;
  Models[6]->Visible = 1;
  files.ObjectMy3dLoad("open.my3d");
  EXPECT_EQ(ObjectCount, 10);
  EXPECT_EQ(files.CurrentModel, 6);
  // With triangles in the last surface, its object becomes current.
  ASSERT_TRUE(platform::SaveBytes(dir / "closed.my3d", File({Surface(kRgb, {}), Surface(kRgb, {{0, 1, 2}})}).d));
  files.ObjectMy3dLoad("closed.my3d");
  EXPECT_EQ(files.CurrentModel, 11);
}

TEST_F(My3dImportTest, ForeignAndDamagedFilesAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Both files start as a valid one-triangle file and differ from it by one byte, so only the
  // length can be the reason for refusal.
  Bytes trailing = File({Surface(kRgb, {{0, 1, 2}})});
  trailing.U8(0);
  Bytes truncated = File({Surface(kRgb, {{0, 1, 2}})});
  truncated.d.pop_back();
  struct Case {
    const char* what;
    Bytes file;
  };
  const Case cases[] = {
      {"empty", Bytes()},
      {"no surface", File({})},
      {"only an empty surface", File({Surface({}, {})})},
      {"trailing byte", trailing},
      {"truncated", truncated},
      {"triangle past its surface", File({Surface(kRgb, {{0, 1, 3}})})},
      {"negative vertex number", File({Surface(kRgb, {{0, -1, 2}})})},
      {"colour above 255", File({Surface({{0, 0, 0, 256, 0, 0}}, {})})},
      {"negative colour", File({Surface({{0, 0, 0, -1, 0, 0}}, {})})},
      {"NaN position", File({Surface({{nan, 0, 0, 1, 1, 1}}, {})})},
      {"huge surface count", Bytes().Int(0x7fffffff).Int(0).Int(0)},
      {"text file", Bytes().Text("v 1 2 3\nf 1 2 3\n")},
      {"vox file", Bytes().Text("VOX ").Int(150).Text("MAIN").Int(0).Int(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The store is not reset in this loop, so each case is compared with the state just before it.
    const SceneSnapshot before = SceneSnapshot::Take();
    const ImportResult r = Import(c.file);
    EXPECT_FALSE(r.Loaded());
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(SceneSnapshot::Take(), before);
  }
}

TEST_F(My3dImportTest, OtherFormatsSamplesAreRefused) {
  for (const char* folder : {"vox", "obj", "b3d"}) QV_NEED_SAMPLES(folder);
  for (const char* sample : {"vox/chr_knight.vox", "obj/chest_open.obj", "b3d/carts_cart.b3d"}) {
    SCOPED_TRACE(sample);
    EXPECT_EQ(ModelData.LoadMy3dModel(SamplePath(sample)), -1);
    EXPECT_EQ(ObjectCount, 6);
  }
}

}  // namespace
