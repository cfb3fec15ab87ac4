// Importers size the store's arrays from the file's counts before building:
// a count that lies (larger, smaller or zero) never cuts a file short nor
// makes the arrays grow past what the file can hold, a bad file leaves the
// scene and the arrays as they were, and a good one leaves the arrays as
// long as building its objects one by one would have.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "import_fixture.h"
#include "model/builder.h"
#include "model/import_obj.h"
#include "model/import_vox.h"

namespace {

Bytes Chunk(const std::string& id, const Bytes& content) {
  Bytes b;
  b.Text(id).Int(static_cast<int32_t>(content.Size())).Int(0).Add(content);
  return b;
}

// An XYZI chunk that says `count` and holds `held` voxels along a row of cells.
Bytes VoxWithCount(int32_t count, int32_t held) {
  Bytes c;
  c.Int(count);
  for (int32_t i = 0; i < held; ++i) c.U8(i % 32).U8(i / 32 % 32).U8(i / 1024).U8(1);
  Bytes children = Chunk("XYZI", c);
  Bytes f;
  f.Text("VOX ").Int(150).Text("MAIN").Int(0).Int(static_cast<int32_t>(children.Size())).Add(children);
  return f;
}

// A .vox of `voxels` voxels on the first `cells` cells of a row, in turn:
// voxel i lands on cell i % cells.
Bytes VoxOnCells(int32_t voxels, int32_t cells) {
  Bytes c;
  c.Int(voxels);
  for (int32_t i = 0; i < voxels; ++i) {
    const int32_t k = i % cells;
    c.U8(k % 32).U8(k / 32 % 32).U8(k / 1024).U8(1 + i % 7);
  }
  return Chunk("XYZI", c);
}

Bytes Vox(const Bytes& chunks) {
  Bytes f;
  f.Text("VOX ").Int(150).Add(chunks);
  return f;
}

using Capacities = std::tuple<int32_t, int32_t, int32_t>;
Capacities Now() { return {MAX_MODELS, MAX_VERTEXES, MAX_FACES}; }

// What building n objects of v vertices and f faces one by one leaves.
Capacities GrownOneByOne(int32_t n, int32_t v, int32_t f) {
  auto grow = [](int32_t capacity, int32_t last, int32_t step) {
    while (last >= capacity) capacity += step;
    return capacity;
  };
  return {grow(MAX_MODELS, ModelData.ModelPtr + n - 1, 100), grow(MAX_VERTEXES, ModelData.VertexPos + v - 1, 300),
          grow(MAX_FACES, ModelData.FacePos + f - 1, 100)};
}

using ImportReserveTest = ImportTest;

TEST_F(ImportReserveTest, VoxCountsThatLie) {
  struct Case {
    const char* what;
    int32_t count, held;
    int32_t built;  // -1: refused
  };
  const Case cases[] = {
      {"exact", 1500, 1500, 1500},
      {"smaller than the voxels held: the count is read", 700, 1500, 700},
      {"larger than the chunk holds", 5000, 1500, -1},
      {"far larger", 0x7fffffff, 3, -1},
      {"zero", 0, 1500, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModelStore(true);
    const SceneSnapshot before = SceneSnapshot::Take();
    const Capacities capacities = Now();
    const Capacities expected = GrownOneByOne(c.built, 2 * c.built, c.built);
    const ImportResult r = ImportVOXData(VoxWithCount(c.count, c.held).d, "lies.vox");
    if (c.built < 0) {
      EXPECT_FALSE(r.Loaded());
      EXPECT_EQ(SceneSnapshot::Take(), before);
      EXPECT_EQ(Now(), capacities);
      continue;
    }
    EXPECT_EQ(r.built, c.built);
    EXPECT_EQ(ObjectCount, before.objects + c.built);
    EXPECT_EQ(Now(), expected);
    EXPECT_EQ(CheckStoreInvariants(), "");
  }
}

// The arrays are sized for the objects built, not for the file's voxels:
// many voxels to a cell (a model halved to fit) or voxels landing on the
// scene's own build fewer objects, and sizing by the voxel count made and
// zeroed room for all of them.
TEST_F(ImportReserveTest, VoxSizesTheArraysForTheObjectsItBuilds) {
  struct Case {
    const char* what;
    Bytes scene;  // imported first, not measured
    Bytes file;
    int32_t built;
  };
  const Case cases[] = {
      {"one voxel to a cell", {}, Vox(VoxOnCells(1500, 1500)), 1500},
      {"three voxels to a cell", {}, Vox(VoxOnCells(1500, 500)), 500},
      {"halved from 64 cells across: eight to a cell",
       {},
       Vox(Chunk("SIZE", Bytes().Int(64).Int(64).Int(4)).Add(VoxOnCells(4096, 4096))),
       512},
      {"every voxel on one the scene has", Vox(VoxOnCells(800, 800)), Vox(VoxOnCells(1600, 800)), 0},
      {"half of them on the scene's", Vox(VoxOnCells(700, 700)), Vox(VoxOnCells(1400, 1400)), 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModelStore(true);
    if (c.scene.Size() > 0) {
      ASSERT_TRUE(ImportVOXData(c.scene.d, "scene.vox").Loaded());
    }
    const Capacities expected = GrownOneByOne(c.built, 2 * c.built, c.built);
    const ImportResult r = ImportVOXData(c.file.d, "cells.vox");
    ASSERT_TRUE(r.Loaded());
    EXPECT_EQ(r.built, c.built);
    EXPECT_EQ(Now(), expected);
    EXPECT_EQ(CheckStoreInvariants(), "");
  }
}

TEST_F(ImportReserveTest, ObjCountsItsLinesAndBuildsEveryFace) {
  // 2,600 vertices and faces of 3 to 6 corners, beyond the start capacities,
  // with lines the count must not be fooled by: "vt", "vn", a face naming a
  // vertex not read yet (skipped), comments.
  std::string text = "# v 1 2 3\nvt 0 0\nvn 0 0 1\nf 1 2 3\n";
  for (int i = 0; i < 2600; ++i) text += "v " + std::to_string(i) + " 0 " + std::to_string(i % 7) + "\n";
  int32_t triangles = 0;
  for (int i = 0; i + 6 <= 2600; i += 3) {
    const int corners = 3 + i % 4;
    text += "f";
    for (int k = 0; k < corners; ++k) text += " " + std::to_string(i + k + 1);
    text += "\n";
    triangles += corners - 2;
  }
  const Capacities expected = GrownOneByOne(1, 2600, triangles);
  const ImportResult r = ImportOBJData({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, "many.obj");
  ASSERT_TRUE(r.Loaded());
  const TModel& m = *Models[r.model];
  EXPECT_EQ(m.VertexEnd - m.VertexStart + 1, 2600);
  EXPECT_EQ(m.FaceEnd - m.FaceStart + 1, triangles);
  EXPECT_EQ(Now(), expected);
}

TEST_F(ImportReserveTest, NegativeOrSmallReservationsChangeNothing) {
  const Capacities before = Now();
  ModelData.Reserve(-5, -1, 0);
  EXPECT_EQ(Now(), before);
  ModelData.Reserve(1, 1, 1);  // room enough already
  EXPECT_EQ(Now(), before);
}

}  // namespace
