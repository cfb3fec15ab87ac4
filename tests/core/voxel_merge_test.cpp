// Voxel merge and front sheet: the worked scenes of both, the corners they
// shade, which voxels take part, the state they leave, and scenes too large
// for a fixed corner table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/voxel_cells.h"
#include "core/voxel_weld.h"
#include "mesh_fixture.h"
#include "model/palette.h"
#include "model/temp_vertex.h"
#include "model/voxel_cells.h"
#include "object_readback.h"
#include "support/samples.h"

namespace {

// Builds voxels in the model store, merges them and reads the new object back as corners,
// triangles and palette entries to compare with worked numbers. Merge and Front each run one core
// call, capture what it prints and hand both to ExpectMerged, which checks the state left behind
// and returns the new object's slot for the readers. Tests share the global store, and a merge
// hides its source voxels without deleting them. Scenes that run several rounds in one test
// therefore mark earlier voxels deleted before building the next.
class VoxelMergeTest : public MeshTest {
 protected:
  // A voxel built directly (the editor's tools would keep one per cell).
  static int32_t RawVoxel(int x, int y, int z, int32_t colour = 0) {
    const float px = VoxelCellCoord(float(x)), py = VoxelCellCoord(float(y)), pz = VoxelCellCoord(float(z));
    // The voxel is one point stored twice with a single flat triangle 0, 1, 0, which is there to
    // carry the colour. The cube's corners exist only after a merge works them out from the cell.
    const int32_t slot = Build("voxel", ModelType::Voxel, {{px, py, pz}, {px, py, pz}}, {{0, 1, 0, colour}});
    Models[slot]->reflect = 99;
    return slot;
  }
  int32_t Voxel(int x, int y, int z) { return core->CreateNewVoxel(float(x), float(y), float(z), 100, 100, 100, 255); }

  // What every merge leaves: the new object current, visible, reflect 99,
  // named "Voxel merge", faces inside it, nothing from 5 up selected.
  int32_t ExpectMerged(int32_t before, const std::string& printed, const std::string& line) {
    EXPECT_EQ(printed, line);
    const int32_t slot = before;
    EXPECT_EQ(ObjectCount, before + 1);
    EXPECT_EQ(core->CurrentModel, slot);
    const TModel& m = *Models[slot];
    EXPECT_EQ(m.name, "Voxel merge");
    EXPECT_EQ(m.nType, 0);
    EXPECT_EQ(m.Visible, 1);
    // This does not come from the source voxels: the scene without any voxel expects 99 too.
    EXPECT_EQ(m.reflect, 99);
    EXPECT_TRUE(FacesStayInside(slot));
    for (int32_t o = 5; o < ObjectCount; ++o) {
      // Objects marked deleted are looked at as well, since their vertices and faces still lie in
      // the store and could keep a selection.
      if (!ModelOwnsGeometry(o, WithDeleted::Yes)) continue;
      const TModel& s = *Models[o];
      for (int32_t v = s.VertexStart; v <= s.VertexEnd; ++v) EXPECT_EQ(Vertexes[v].sel, 0) << "object " << o;
      for (int32_t f = s.FaceStart; f <= s.FaceEnd; ++f)
        EXPECT_EQ(FaceSelect[f].v1 | FaceSelect[f].v2 | FaceSelect[f].v3, 0) << "object " << o;
    }
    EXPECT_EQ(CheckStoreInvariants(), "");
    return slot;
  }
  int32_t Merge(int32_t shade) {
    // Read before the call, because the new object is appended and its slot equals the old count.
    const int32_t before = ObjectCount;
    const std::string printed = Printed([&] { EXPECT_EQ(core->VoxelMergeVisible(shade), 0); });
    return ExpectMerged(before, printed, "voxel collapse\n");
  }
  int32_t Front() {
    const int32_t before = ObjectCount;
    const std::string printed = Printed([&] { EXPECT_EQ(core->VoxelFrontMergeVisible(), 0); });
    return ExpectMerged(before, printed, "voxel front merge\n");
  }
  // Vertices in cell units (rounded back from * 0.1).
  static std::vector<I3> Cells(int32_t slot) {
    std::vector<I3> out;
    for (const P3& p : VerticesOf(slot)) out.push_back({CorrectVoxelPos(p[0]), CorrectVoxelPos(p[1]), CorrectVoxelPos(p[2])});
    return out;
  }
  // Selects something everywhere, so that the merge must clear it.
  static void SelectEverything() {
    for (int32_t o = 5; o < ObjectCount; ++o) VertexSelectOff(o, 1);
  }
};

TEST_F(VoxelMergeTest, OneVoxelGivesACubeUnshadedWhateverTheShade) {
  for (int32_t shade : {0, -25}) {
    SCOPED_TRACE(shade);
    const int32_t colour = AddColor(100, 100, 100, 255);
    const int32_t v = RawVoxel(2, 3, 4, colour);
    SelectEverything();
    const int32_t slot = Merge(shade);
    // Corners 0 to 3 lie on the low x side, and 4 to 7 are the same four moved one cell along x.
    // In the second round the first merged object is still live and must not be taken for a voxel.
    EXPECT_EQ(Cells(slot), (std::vector<I3>{{2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {2, 4, 4},
                                            {3, 3, 4}, {3, 3, 5}, {3, 4, 5}, {3, 4, 4}}));
    // Cells rounds to whole cells and would hide a small offset, so the stored coordinates are
    // compared as well.
    EXPECT_TRUE(AllNear(VerticesOf(slot), {{0.2f, 0.3f, 0.4f}, {0.2f, 0.3f, 0.5f}, {0.2f, 0.4f, 0.5f}, {0.2f, 0.4f, 0.4f},
                                           {0.3f, 0.3f, 0.4f}, {0.3f, 0.3f, 0.5f}, {0.3f, 0.4f, 0.5f}, {0.3f, 0.4f, 0.4f}},
                        1e-6f));
    // Two triangles per side, in the order low x, high x, low z, high z, low y, high y. The corner
    // order matters: by the right-hand rule the first triangle of each pair has its normal
    // pointing into the cube.
    EXPECT_EQ(FacesOf(slot), (std::vector<I3>{{0, 2, 1}, {3, 2, 0}, {4, 5, 6}, {7, 4, 6}, {0, 4, 7}, {3, 0, 7},
                                              {1, 6, 5}, {2, 6, 1}, {0, 1, 5}, {4, 0, 5}, {3, 6, 2}, {7, 6, 3}}));
    EXPECT_EQ(ColoursOf(slot), std::vector<I3>(12, I3{colour, colour, colour}));
    EXPECT_EQ(Models[v]->Visible, 0);
    EXPECT_EQ(Models[v]->Deleted, 0);
    Models[v]->Deleted = 1;  // out of the next round's cell
  }
}

TEST_F(VoxelMergeTest, NeighboursCloseAndShade) {
  // A corner is shaded exactly when it lies on `crowded` and its face is not
  // one of the `unshadedAxis` faces (-1: any face at that point is shaded).
  struct Case {
    const char* what;
    std::vector<I3> cells;
    size_t vertices, triangles;
    std::vector<I3> crowded;
    int unshadedAxis;
  };
  // Two separate cubes have 16 corners and 12 sides. A shared face welds 4 corners and closes 2
  // sides: 12 corners, 10 * 2 = 20 triangles. A shared edge welds 2 corners and a shared point 1,
  // and neither closes a side, so both keep 24 triangles.
  const Case cases[] = {
      {"face neighbours", {{0, 0, 0}, {1, 0, 0}}, 12, 20, {}, -1},
      {"edge neighbours", {{0, 0, 0}, {1, 1, 0}}, 14, 24, {{1, 1, 0}, {1, 1, 1}}, 2},
      {"corner neighbours", {{0, 0, 0}, {1, 1, 1}}, 15, 24, {{1, 1, 1}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t colour = AddColor(100, 100, 100, 255);
    for (const I3& cell : c.cells) RawVoxel(cell[0], cell[1], cell[2], colour);
    const int32_t slot = Merge(-25);
    // A shade of -25 takes twice that off each channel, 100 - 50 = 50, and leaves alpha alone.
    const int32_t dark = AddColor(50, 50, 50, 255);
    const std::vector<I3> cells = Cells(slot);
    EXPECT_EQ(cells.size(), c.vertices);
    const std::vector<I3> faces = FacesOf(slot), cols = ColoursOf(slot);
    ASSERT_EQ(faces.size(), c.triangles);
    int shadedCorners = 0;
    for (size_t f = 0; f < faces.size(); ++f) {
      std::vector<Point> pts;
      for (int32_t k : faces[f]) pts.push_back({float(cells[size_t(k)][0]), float(cells[size_t(k)][1]), float(cells[size_t(k)][2])});
      // Cube sides are square to the axes, so just one normal component is nonzero. The points are
      // whole cell numbers, which keeps the test against zero exact.
      int axis = 0;
      for (int a = 0; a < 3; ++a)
        if (NormalAlong(pts, {0, 1, 2}, a) != 0) axis = a;
      for (size_t k = 0; k < 3; ++k) {
        const I3& at = cells[size_t(faces[f][k])];
        const bool crowded = std::find(c.crowded.begin(), c.crowded.end(), at) != c.crowded.end();
        // A corner darkens when another voxel touches it in the layer its face looks into. For the
        // edge neighbours the z faces look into empty layers, so they stay plain at the very
        // points where the x and y faces darken.
        const bool shaded = crowded && axis != c.unshadedAxis;
        EXPECT_EQ(cols[f][k], shaded ? dark : colour) << "face " << f << " corner " << k;
        shadedCorners += shaded;
      }
    }
    // Makes sure a crowded case really met a shaded corner; a case that expects none passes
    // through the added 1.
    EXPECT_GT(shadedCorners + int(c.crowded.empty()), 0);
    for (int32_t o = 6; o < slot; ++o) Models[o]->Deleted = 1;
    Models[slot]->Deleted = 1;
    Models[slot]->Visible = 0;
  }
}

TEST_F(VoxelMergeTest, TwoVoxelsOnOneCellKeepBothShells) {
  RawVoxel(0, 0, 0, 1);
  RawVoxel(0, 0, 0, 0);
  const int32_t slot = Merge(-25);
  EXPECT_EQ(VertexCountOf(slot), 8);
  const std::vector<I3> faces = FacesOf(slot);
  // Must stop the test on a wrong count, since the comparison below reads 12 faces from each half.
  // Both halves carry the same corner numbers because the twins' corners weld to the same 8.
  ASSERT_EQ(faces.size(), 24u);
  EXPECT_TRUE(std::equal(faces.begin(), faces.begin() + 12, faces.begin() + 12));
  EXPECT_EQ(ColoursOf(slot)[0], (I3{1, 1, 1}));  // no corner shaded by its twin
  EXPECT_EQ(ColoursOf(slot)[12], (I3{0, 0, 0}));
}

TEST_F(VoxelMergeTest, HiddenAndDeletedVoxelsTakeNoPart) {
  // Placed to show up if they counted: the hidden one would close a side of the voxel at 0, 0, 0,
  // and the deleted one would shade its edge.
  const int32_t hidden = Voxel(1, 0, 0), deleted = Voxel(1, 1, 0);
  Models[hidden]->Visible = 0;
  core->RemoveVoxel(1, 1, 0);
  Voxel(0, 0, 0);
  const int32_t colour = AddColor(100, 100, 100, 255);
  const int32_t slot = Merge(-25);
  EXPECT_EQ(VertexCountOf(slot), 8);
  EXPECT_EQ(ColoursOf(slot), std::vector<I3>(12, I3{colour, colour, colour}));
  EXPECT_EQ(Models[hidden]->Deleted, 0);
  EXPECT_EQ(Models[deleted]->Deleted, 1);
}

TEST_F(VoxelMergeTest, ShadeEntersTheDarkColourOnlyWhenAsked) {
  Voxel(0, 0, 0);
  // Counted once the first voxel's grey is in the palette. The second voxel has the same grey, so
  // only a merge can raise the count.
  const int32_t colours = ColorCount;
  Merge(0);
  EXPECT_EQ(ColorCount, colours);
  Voxel(5, 5, 5);
  Merge(-25);
  EXPECT_EQ(ColorCount, colours + 1);  // unused by any corner, entered all the same
}

TEST_F(VoxelMergeTest, NoVisibleVoxelStillBuildsAnEmptyObject) {
  const int32_t a = Merge(0);
  // Ranges include their end, so an empty one ends just before its start and end - start + 1 gives
  // 0.
  EXPECT_EQ(Models[a]->VertexEnd, Models[a]->VertexStart - 1);
  EXPECT_EQ(Models[a]->FaceEnd, Models[a]->FaceStart - 1);
  const int32_t b = Front();
  EXPECT_EQ(VertexCountOf(b), 0);
  EXPECT_EQ(FaceCountOf(b), 0);
}

TEST_F(VoxelMergeTest, SolidBlockNeedsMoreCornersThanTheTableStartsWith) {
  const int n = 19;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      for (int z = 0; z < n; ++z) RawVoxel(x, y, z, 1);
  const int32_t slot = Merge(-25);
  // Only corners on the surface are made: 20 * 20 * 20 grid points less the 18 * 18 * 18 inside,
  // 8000 - 5832 = 2168.
  EXPECT_EQ(VertexCountOf(slot), 2168);
  // Keeps the scene meaningful: should the starting size grow past it, this fails instead of no
  // longer testing growth.
  EXPECT_GT(VertexCountOf(slot), TTempVertex::kStartEntries);
  EXPECT_EQ(FaceCountOf(slot), 6 * n * n * 2);
  for (const I3& c : ColoursOf(slot)) EXPECT_EQ(c, (I3{1, 1, 1}));
}

// The welding gives the numbering of a table searched from its start.
TEST_F(VoxelMergeTest, CornerWeldNumbersAsTheTempVertexTable) {
  CornerWeld weld;
  TTempVertex table;
  // Repeats must get their first number back. -0.0f equals 0 when compared but differs in its
  // bits, so a lookup by bits alone would number it apart.
  const float points[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-1, 2, 3}, {1, 0, 0}, {-0.0f, 0, 0}, {5, 5, 5}};
  for (const auto& p : points) EXPECT_EQ(weld.Add(p[0], p[1], p[2]), table.AddVertex(p[0], p[1], p[2]));
  for (const auto& p : points) EXPECT_EQ(weld.Find(p[0], p[1], p[2]), table.GetVertex(p[0], p[1], p[2]));
  EXPECT_EQ(weld.Find(9, 9, 9), -1);
}

// [SECTION] Front sheet

TEST_F(VoxelMergeTest, FrontSheetOfOneAndOfTwoTouchingVoxels) {
  const int32_t v = RawVoxel(3, 2, 7, 1);
  const int32_t one = Front();
  // The sheet is flat at z 0, whatever the voxel's depth, here cell 7.
  EXPECT_TRUE(AllNear(VerticesOf(one), {{0.3f, 0.2f, 0}, {0.4f, 0.2f, 0}, {0.4f, 0.3f, 0}, {0.3f, 0.3f, 0}}, 1e-6f));
  EXPECT_EQ(FacesOf(one), (std::vector<I3>{{0, 1, 2}, {3, 0, 2}}));
  EXPECT_EQ(ColoursOf(one), (std::vector<I3>{{1, 1, 1}, {1, 1, 1}}));
  EXPECT_EQ(Models[v]->Visible, 0);
  Models[v]->Deleted = 1;

  RawVoxel(0, 0, 0);
  RawVoxel(1, 0, 0);
  SelectEverything();
  const int32_t two = Front();
  EXPECT_TRUE(AllNear(VerticesOf(two), {{0, 0, 0}, {0.1f, 0, 0}, {0.1f, 0.1f, 0}, {0, 0.1f, 0}, {0.2f, 0, 0}, {0.2f, 0.1f, 0}},
                      1e-6f));
  // The second square reuses corners 1 and 2 and adds 4 and 5. Its corners 1, 4, 5, 2 stand where
  // the first has 0, 1, 2, 3, which turns 0, 1, 2 into 1, 4, 5.
  EXPECT_EQ(FacesOf(two), (std::vector<I3>{{0, 1, 2}, {3, 0, 2}, {1, 4, 5}, {2, 1, 5}}));
}

TEST_F(VoxelMergeTest, OnlyTheCellDirectlyInFrontCovers) {
  struct Case {
    const char* what;
    I3 a, b;
    int32_t vertices;
    std::vector<I3> colours;
  };
  // The front is towards lower z. A voxel past a gap is still drawn, on the same 4 welded corners,
  // and so is one sharing the cell. Squares side by side share an edge, giving 6 corners.
  const Case cases[] = {
      {"behind the first", {2, 3, 4}, {2, 3, 5}, 4, {{1, 1, 1}, {1, 1, 1}}},
      {"a gap between", {2, 3, 4}, {2, 3, 6}, 4, {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}}},
      {"diagonally in front", {2, 3, 4}, {3, 3, 3}, 6, {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}}},
      {"the same cell", {2, 3, 4}, {2, 3, 4}, 4, {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The colours tell whose triangles remain: 1 for the first voxel, 0 for the second.
    const int32_t a = RawVoxel(c.a[0], c.a[1], c.a[2], 1), b = RawVoxel(c.b[0], c.b[1], c.b[2], 0);
    const int32_t slot = Front();
    EXPECT_EQ(VertexCountOf(slot), c.vertices);
    EXPECT_EQ(ColoursOf(slot), c.colours);
    // A covered voxel is hidden too, though it gave the sheet no triangles.
    EXPECT_EQ(Models[a]->Visible + Models[b]->Visible, 0);
    Models[a]->Deleted = Models[b]->Deleted = 1;
  }
}

TEST_F(VoxelMergeTest, FrontSheetPastTheTableSize) {
  const int n = 46;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) RawVoxel(x, y, 0);
  const int32_t slot = Front();
  // 47 * 47 = 2209 corners, more than the 2168 that the solid block checks against the table's
  // starting size.
  EXPECT_EQ(VertexCountOf(slot), (n + 1) * (n + 1));
  EXPECT_EQ(FaceCountOf(slot), 2 * n * n);
}

// [SECTION] Sample files

// Every open side of a voxel, found by looking each neighbour up.
size_t OpenSides(const std::vector<I3>& cells) {
  // The set only answers whether a cell is filled. Sides are counted per entry of `cells`, so two
  // voxels on one cell count twice, as the merge keeps both shells.
  std::set<I3> occupied(cells.begin(), cells.end());
  const I3 sides[] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
  size_t open = 0;
  for (const I3& c : cells)
    for (const I3& d : sides) open += !occupied.contains({c[0] + d[0], c[1] + d[1], c[2] + d[2]});
  return open;
}

TEST_F(VoxelMergeTest, SampleFilesMergeToTwoTrianglesPerOpenSide) {
  QV_NEED_SAMPLES("vox");
  for (const char* file : {"chr_knight.vox", "monu0.vox", "T-Rex.vox", "teapot.vox"}) {
    SCOPED_TRACE(file);
    ResetModelStore();
    testing::internal::CaptureStdout();  // the reader's chunk trace
    const int32_t loaded = ModelData.LoadVOXModel(qvtest::SamplePath(std::string("vox/") + file));
    // Ended before the assert, which could otherwise leave the test with the capture still open.
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(loaded, 0);
    // Gathered before the merge, which hides the voxels and would leave the visibility filter
    // below nothing to find.
    std::vector<I3> cells;
    for (int32_t o = 5; o < ObjectCount; ++o) {
      const TModel* m = LiveModel(o);
      if (!m || m->nType != ModelType::Voxel || m->Visible == 0) continue;
      const TVertexSel& v = Vertexes[m->VertexStart];
      cells.push_back({CorrectVoxelPos(v.x), CorrectVoxelPos(v.y), CorrectVoxelPos(v.z)});
    }
    ASSERT_FALSE(cells.empty());
    const int32_t slot = Merge(-25);
    EXPECT_EQ(size_t(FaceCountOf(slot)), 2 * OpenSides(cells)) << cells.size() << " voxels";
  }
}

}  // namespace
