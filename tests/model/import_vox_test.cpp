/*
 * Puts .vox files together chunk by chunk, imports them and checks the voxel objects that appear
 * in the shared model store. Small helpers write the size, voxel and palette chunks, and VoxFile
 * wraps them in a MAIN chunk. Each occupied cell becomes one object of nType 12, coloured from the
 * file's palette or the default one. An import also hides or reuses voxels already in the scene,
 * so some tests import twice on purpose, while those that loop over independent files reset the
 * store first.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <tuple>

#include "import_fixture.h"
#include "model/import_vox.h"
#include "model/palette.h"
#include "model/voxel_cells.h"

namespace {

using Voxel = std::array<int, 4>;  // x, y, z, colour index

// A chunk is its id, the content size in bytes, the size of its children and then the content. The
// child size is 0 here because only MAIN has children, and VoxFile writes that header itself.
Bytes Chunk(const std::string& id, const Bytes& content) {
  Bytes b;
  b.Text(id).Int(static_cast<int32_t>(content.Size())).Int(0).Add(content);
  return b;
}
Bytes SizeChunk(int x, int y, int z) { return Chunk("SIZE", Bytes().Int(x).Int(y).Int(z)); }
// The count comes from the vector and so matches the data. Each voxel takes four bytes, so a
// coordinate or colour index has to fit in 0 to 255.
Bytes XyziChunk(const std::vector<Voxel>& voxels) {
  Bytes c;
  c.Int(static_cast<int32_t>(voxels.size()));
  for (const Voxel& v : voxels) c.U8(v[0]).U8(v[1]).U8(v[2]).U8(v[3]);
  return Chunk("XYZI", c);
}
// Entry k holds (k, 255 - k, k / 2).
Bytes RgbaChunk() {
  Bytes c;
  // Every entry gets a different colour, so a palette lookup that is off by one shows up in the
  // result.
  for (int k = 0; k < 256; ++k) c.U8(k).U8(255 - k).U8(k / 2).U8(255);
  return Chunk("RGBA", c);
}
Bytes VoxFile(const std::vector<Bytes>& chunks) {
  Bytes children;
  for (const Bytes& c : chunks) children.Add(c);
  Bytes f;
  // MAIN has no content of its own: its size is 0, and the total length of the chunks goes in as
  // its child size.
  f.Text("VOX ").Int(150).Text("MAIN").Int(0).Int(static_cast<int32_t>(children.Size())).Add(children);
  return f;
}

class VoxImportTest : public ImportTest {
 protected:
  ImportResult Import(const Bytes& file) { return ImportVOXData(file.d, "test.vox"); }

  // Shown voxel objects by cell.
  static std::vector<int32_t> ShownVoxels() {
    std::vector<int32_t> out;
    // Imported objects start at index 6. Slots may be null, so the pointer is tested before the
    // fields, and the indices come out in ascending order.
    for (int32_t i = 6; i < ObjectCount; ++i)
      if (Models[i] && Models[i]->nType == 12 && Models[i]->Visible && !Models[i]->Deleted) out.push_back(i);
    return out;
  }
  static std::array<float, 3> Position(int32_t model) {
    // The first vertex is enough, since both vertices of a voxel object share one position.
    const TVertexSel& v = Vertexes[Models[model]->VertexStart];
    return {v.x, v.y, v.z};
  }
  static int32_t Colour(int32_t model) { return FaceCols[Models[model]->FaceStart].col1; }
};

TEST_F(VoxImportTest, VoxelObjectHasTheVoxelShape) {
  const ImportResult r = Import(VoxFile({SizeChunk(8, 8, 8), XyziChunk({{3, 7, 5, 2}})}));
  ASSERT_TRUE(r.Loaded());
  ASSERT_EQ(r.built, 1);
  const TModel& m = *Models[r.model];
  EXPECT_EQ(r.model, 6);
  EXPECT_EQ(m.name, "voxel");
  EXPECT_EQ(m.nType, 12);
  EXPECT_EQ(m.reflect, 99);
  EXPECT_EQ(m.Visible, 1);
  // File (3, 7, 5): z is up, so the scene position is (0.3, 0.5, 0.7).
  ASSERT_EQ(VertexCountOf(r.model), 2);
  for (int32_t v : {m.VertexStart, m.VertexStart + 1}) {
    EXPECT_EQ(Vertexes[v].x, 3 * 0.1f);
    EXPECT_EQ(Vertexes[v].y, 5 * 0.1f);
    EXPECT_EQ(Vertexes[v].z, 7 * 0.1f);
  }
  ASSERT_EQ(FaceCountOf(r.model), 1);
  // The face is degenerate: it runs over two equal vertices and returns to the first. Its col1
  // carries the voxel's colour, while col2 and col3 hold 1 and 0 and no corner colours.
  EXPECT_EQ(Corners(m.FaceStart), (std::vector<int32_t>{m.VertexStart, m.VertexStart + 1, m.VertexStart}));
  // The file has no RGBA chunk, so colour index 2 is looked up in the default palette.
  EXPECT_EQ(FaceCols[m.FaceStart].col1, AddColor(248, 248, 192, 255));
  EXPECT_EQ(FaceCols[m.FaceStart].col2, 1);
  EXPECT_EQ(FaceCols[m.FaceStart].col3, 0);
  EXPECT_NE(log.str().find("loading VOX\nChunk=MAIN 0 "), std::string::npos);
  // One voxel makes 4 bytes of count and 4 of data, the 8 in the log line.
  EXPECT_NE(log.str().find("Chunk=XYZI 8 0"), std::string::npos);
}

TEST_F(VoxImportTest, LargeModelsAreHalvedAndCellsMerge) {
  // 40 x 40 x 40 halves: (39, 39, 39) stands at (1.9, 1.9, 1.9), and all
  // eight file cells 38..39 land on that one cell; the last colour stays.
  std::vector<Voxel> voxels;
  // Colours run from 1 to 8 in the order the voxels are pushed, so (39, 39, 39) comes last with
  // index 8, and that is the colour the merged cell must show.
  int colour = 1;
  for (int x : {38, 39})
    for (int y : {38, 39})
      for (int z : {38, 39}) voxels.push_back({x, y, z, colour++});
  const ImportResult r = Import(VoxFile({SizeChunk(40, 40, 40), XyziChunk(voxels)}));
  ASSERT_EQ(r.built, 1);
  EXPECT_EQ(ShownVoxels().size(), 1u);
  const auto p = Position(r.model);
  EXPECT_FLOAT_EQ(p[0], 1.9f);
  EXPECT_FLOAT_EQ(p[1], 1.9f);
  EXPECT_FLOAT_EQ(p[2], 1.9f);
  // Converts the position back to its cell number, 39 / 2 = 19 in whole numbers.
  EXPECT_EQ(CorrectVoxelPos(p[0]), 19);
  const VoxColor last = VoxDefaultColor(8);
  EXPECT_EQ(Colour(r.model), AddColor(last.r, last.g, last.b, 255));
}

TEST_F(VoxImportTest, VoxelsOutsideTheSpaceAreDropped) {
  struct Case {
    std::array<int, 3> size;
    std::vector<Voxel> voxels;
    int kept;
  };
  // The limits apply after halving: file x 63 becomes 31, the last cell inside, while 64 becomes
  // 32 and is dropped. In the first case the voxels at z 127 and z 0 are the two kept.
  const Case cases[] = {
      // 32 is not above 32: no halving, z of 128 and more dropped.
      {{32, 32, 200}, {{1, 1, 127, 1}, {1, 1, 128, 1}, {2, 2, 199, 1}, {31, 31, 0, 1}}, 2},
      // x above 32 halves: file x 64 and more ends at 32 and more.
      {{100, 20, 10}, {{63, 0, 0, 1}, {64, 2, 0, 1}, {99, 4, 0, 1}}, 1},
      // z alone never halves.
      {{10, 10, 200}, {{0, 0, 127, 1}, {0, 0, 128, 1}}, 1},
  };
  for (const Case& c : cases) {
    ResetModelStore();
    SCOPED_TRACE(c.size[0]);
    const ImportResult r = Import(VoxFile({SizeChunk(c.size[0], c.size[1], c.size[2]), XyziChunk(c.voxels)}));
    EXPECT_EQ(r.built, c.kept);
    EXPECT_EQ(static_cast<int>(ShownVoxels().size()), c.kept);
  }
}

TEST_F(VoxImportTest, DefaultPaletteCheckpoints) {
  struct Case {
    int index, r, g, b;
  };
  // The rows test places where the palette changes course: 216 is a pure red right after the dark
  // blue of 215, 226 a pure green, 236 a pure blue and 255 a dark grey.
  for (const Case& c : {Case{1, 248, 248, 248}, Case{2, 248, 248, 192}, Case{7, 248, 192, 248},
                        Case{215, 0, 0, 48}, Case{216, 224, 0, 0}, Case{226, 0, 224, 0},
                        Case{236, 0, 0, 224}, Case{255, 16, 16, 16},
                        Case{0, 248, 248, 248}}) {  // index 0 takes entry 0
    SCOPED_TRACE(c.index);
    const VoxColor d = VoxDefaultColor(c.index);
    EXPECT_EQ(std::tie(d.r, d.g, d.b), std::tie(c.r, c.g, c.b));
  }
  // Through an import: alpha is always 255.
  const ImportResult r = Import(VoxFile({XyziChunk({{0, 0, 0, 216}, {1, 0, 0, 0}})}));
  ASSERT_EQ(r.built, 2);
  // A face colour is an index into Colors, so the channels are read from that entry and brought
  // back to 0 to 255 with ColorByte.
  const TRGBAColor& red = Colors[Colour(6)];
  EXPECT_EQ(ColorByte(red.r), 224);
  EXPECT_EQ(ColorByte(red.g), 0);
  EXPECT_EQ(ColorByte(red.a), 255);
  EXPECT_EQ(Colour(7), AddColor(248, 248, 248, 255));
}

TEST_F(VoxImportTest, FilePaletteEntryIsIndexMinusOne) {
  // The palette chunk stands after the voxels and must still colour them, so colours cannot be
  // settled while the XYZI chunk is being read. Index 5 takes entry 4, which is (4, 255 - 4, 4 /
  // 2) = (4, 251, 2).
  const ImportResult r =
      Import(VoxFile({XyziChunk({{0, 0, 0, 5}, {1, 0, 0, 0}, {2, 0, 0, 255}}), RgbaChunk()}));
  ASSERT_EQ(r.built, 3);
  EXPECT_EQ(Colour(6), AddColor(4, 251, 2, 255));    // entry 4
  EXPECT_EQ(Colour(7), AddColor(0, 255, 0, 255));    // index 0: entry 0
  EXPECT_EQ(Colour(8), AddColor(254, 1, 127, 255));  // entry 254
}

TEST_F(VoxImportTest, OnlyTheLastModelIsImportedAndHalvingCarriesOver) {
  // The first SIZE is 40 across and turns halving on, and the later 8 x 8 x 8 does not turn it
  // off. The two voxels of the first XYZI chunk build nothing, hence one object.
  const ImportResult r = Import(VoxFile({SizeChunk(40, 8, 8), XyziChunk({{0, 0, 0, 1}, {1, 1, 1, 1}}),
                                         SizeChunk(8, 8, 8), XyziChunk({{9, 9, 9, 1}})}));
  ASSERT_EQ(r.built, 1);
  EXPECT_EQ(CorrectVoxelPos(Position(r.model)[0]), 4);  // 9 halved
}

TEST_F(VoxImportTest, OldVoxelsAreHiddenOrReusedOnTheirCells) {
  // The voxels become objects 6, 7 and 8 in file order. The lines below leave 6 hidden, 7 shown
  // and 8 deleted, so the second import meets old voxels in three different states.
  ASSERT_EQ(Import(VoxFile({XyziChunk({{3, 7, 5, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}})})).built, 3);
  Models[6]->Visible = 0;  // hidden by the user
  Models[8]->Deleted = 1;  // deleted by the user
  Models[8]->Visible = 0;
  const std::string guid6 = Models[6]->GUID;
  const SceneSnapshot before = SceneSnapshot::Take();

  // This file covers the cells of objects 6 and 8, leaves out that of 7 and adds a new one.
  const ImportResult r = Import(VoxFile({XyziChunk({{3, 7, 5, 216}, {1, 1, 1, 216}, {4, 4, 4, 216}})}));
  EXPECT_EQ(r.built, 1);    // only (4, 4, 4) is new
  EXPECT_EQ(r.changed, 2);  // (3, 7, 5) and (1, 1, 1) were there
  EXPECT_EQ(ObjectCount, before.objects + 1);
  const int32_t red = AddColor(224, 0, 0, 255);
  for (int32_t i : {6, 8}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Models[i]->Visible, 1);
    // Clearing Deleted matters as much as setting Visible: with either one left as it was, object
    // 8 would be missing from ShownVoxels.
    EXPECT_EQ(Models[i]->Deleted, 0);
    EXPECT_EQ(Colour(i), red);
  }
  // A reused object keeps its index but gets a new GUID, so a GUID noted before the import no
  // longer matches it.
  EXPECT_NE(Models[6]->GUID, guid6);
  EXPECT_EQ(Models[7]->Visible, 0);  // (0, 0, 0) was shown and is not in the file
  EXPECT_EQ(ShownVoxels(), (std::vector<int32_t>{6, 8, 9}));
}

TEST_F(VoxImportTest, FileWithoutUsableVoxelsChangesNothing) {
  // A shown voxel is put in place first, because a refused import must not hide it: old voxels may
  // be hidden only once the file has given a usable one. The second file's voxel at x = 40 is out
  // of range, and no SIZE chunk is there to halve it.
  ASSERT_EQ(Import(VoxFile({XyziChunk({{0, 0, 0, 1}})})).built, 1);
  const SceneSnapshot before = SceneSnapshot::Take();
  for (const Bytes& f : {VoxFile({SizeChunk(8, 8, 8)}), VoxFile({XyziChunk({{40, 0, 0, 1}})})}) {
    const ImportResult r = Import(f);
    EXPECT_FALSE(r.Loaded());
    EXPECT_EQ(SceneSnapshot::Take(), before);
  }
  EXPECT_NE(log.str().find("Error loading test.vox"), std::string::npos);
}

TEST_F(VoxImportTest, SamplesImportWithHandCountedVoxels) {
  QV_NEED_SAMPLES("vox");
  // Counted from the files' chunks: the last XYZI model, halved where a SIZE
  // exceeds 32 across, inside 32 x 32 x 128, one object per distinct cell.
  struct Case {
    const char* file;
    int32_t voxels;
  };
  for (const Case& c : {Case{"vox/chr_knight.vox", 398}, Case{"vox/T-Rex.vox", 1284},
                        Case{"vox/monu0.vox", 733}, Case{"vox/teapot.vox", 2860}}) {
    ResetModelStore();
    SCOPED_TRACE(c.file);
    const ImportResult r = ImportVOX(SamplePath(c.file));
    EXPECT_TRUE(r.Loaded());
    EXPECT_EQ(r.built, c.voxels);
    EXPECT_EQ(static_cast<int32_t>(ShownVoxels().size()), c.voxels);
    EXPECT_EQ(CheckStoreInvariants(), "");
    // Importing again reuses every cell.
    const ImportResult again = ImportVOX(SamplePath(c.file));
    EXPECT_EQ(again.built, 0);
    EXPECT_EQ(again.changed, c.voxels);
  }
}

TEST_F(VoxImportTest, KnightSampleValues) {
  QV_NEED_SAMPLES("vox");
  // The knight's first voxel is (0, 10, 10) in colour 247, its last (17, 11, 5)
  // in colour 18; its RGBA chunk holds (220, 220, 220) and (252, 152, 0) there.
  ASSERT_EQ(ModelData.LoadVOXModel(SamplePath("vox/chr_knight.vox")), 0);
  const int32_t first = 6, last = ObjectCount - 1;
  EXPECT_EQ(Position(first), (std::array<float, 3>{0.0f, 10 * 0.1f, 10 * 0.1f}));
  EXPECT_EQ(Colour(first), AddColor(220, 220, 220, 255));
  // File (17, 11, 5) lands at (1.7, 0.5, 1.1), with y and z exchanged. The first voxel has equal y
  // and z, so only this one shows the exchange.
  EXPECT_EQ(Position(last), (std::array<float, 3>{17 * 0.1f, 5 * 0.1f, 11 * 0.1f}));
  EXPECT_EQ(Colour(last), AddColor(252, 152, 0, 255));
}

}  // namespace
