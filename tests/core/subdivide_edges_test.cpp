// Edge subdivision and the small vertex helpers it comes with.
#include <gtest/gtest.h>

#include "core/mid_vertex.h"
#include "core/subdivide_edges.h"
#include "mesh_fixture.h"
#include "model/palette.h"

namespace {

using SubdivideEdgesTest = MeshTest;

// The three corners keep indices 0 to 2, and the midpoints follow in the order first-second,
// first-third, second-third edge as 3, 4 and 5. Three of the new faces each hold one old corner,
// and the fourth joins the midpoints.
TEST_F(SubdivideEdgesTest, WhollySelectedTriangleBecomesFour) {
  const int32_t tri = Build("tri", 0, {{0, 0, 0}, {2, 0, 0}, {0, 4, 1}}, {{0, 1, 2}});
  const int32_t c1 = AddColor(10, 0, 0, 255), c2 = AddColor(20, 0, 0, 255), c3 = AddColor(30, 0, 0, 255);
  SetColors(tri, {{c1, c2, c3}});
  // A first u of 0.5 sets the source apart from the 0, 0, 1, 0, 0, 1 expected on every new face,
  // so a UV copied from the source would show. Corner colours, in contrast, are carried to all
  // four faces.
  FaceVerts[Models[tri]->FaceStart].tx1 = 0.5f;
  SelectAll(tri);
  // The snapshot and the object count have to be taken before the call, because ExpectBuilt
  // compares against both.
  const Source source = Keep(tri);
  const int32_t before = ObjectCount;
  EXPECT_EQ(Printed([&] { EXPECT_EQ(core->ObjectSubDivideLine(tri), 0); }), "");
  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_EQ(Models[slot]->name, "tri subln");
  EXPECT_EQ(Points(slot), (std::vector<Point>{{0, 0, 0}, {2, 0, 0}, {0, 4, 1}, {1, 0, 0}, {0, 2, 0.5f}, {1, 2, 0.5f}}));
  EXPECT_EQ(Tris(slot), (std::vector<Tri>{{0, 3, 4}, {3, 1, 5}, {5, 2, 4}, {4, 3, 5}}));
  EXPECT_EQ(Cols(slot), std::vector<Tri>(4, Tri{c1, c2, c3}));
  EXPECT_EQ(UVs(slot), (std::vector<std::array<float, 6>>(4, {0, 0, 1, 0, 0, 1})));
}

// Two triangles have six edge slots but only five distinct edges, so 4 corners + 5 midpoints give
// 9 points; a midpoint made per face would give 10. The second face finds p-r at index 5 and adds
// only p-s (7) and r-s (8).
TEST_F(SubdivideEdgesTest, SharedEdgeGetsOneMidpoint) {
  // p, q, r, s = 0, 1, 2, 3; faces (p, q, r) and (p, r, s).
  const int32_t two = Build("two", 0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
  SelectAll(two);
  const Source source = Keep(two);
  const int32_t before = ObjectCount;
  core->ObjectSubDivideLine(two);
  const int32_t slot = ExpectBuilt(before, source);
  const std::vector<Point> points = Points(slot);
  // Stops the test here on a short list, since indices 5 and 8 are read next.
  ASSERT_EQ(points.size(), 9u);
  EXPECT_EQ(points[5], (Point{0.5f, 0.5f, 0}));  // p-r, made once
  EXPECT_EQ(points[8], (Point{0.5f, 1, 0}));     // r-s
  const std::vector<Tri> tris = Tris(slot);
  ASSERT_EQ(tris.size(), 8u);
  EXPECT_EQ(std::vector<Tri>(tris.begin() + 4, tris.end()),
            (std::vector<Tri>{{0, 5, 7}, {5, 2, 8}, {8, 3, 7}, {7, 5, 8}}));
}

// With two corners selected only the edge between them is split, and its midpoint becomes point 3.
// Both new faces start at the unselected corner: for 0 and 1 selected they are (2, 0, 3) and (2,
// 3, 1), which keep the source winding.
TEST_F(SubdivideEdgesTest, OneSplitEdgeFansFromTheOppositeCorner) {
  struct Case {
    std::vector<int32_t> selected;
    std::vector<Tri> faces;
  };
  const Case cases[] = {
      {{0, 1}, {{2, 0, 3}, {2, 3, 1}}},
      {{0, 2}, {{1, 2, 3}, {1, 3, 0}}},
      {{1, 2}, {{0, 1, 3}, {0, 3, 2}}},
  };
  for (const Case& c : cases) {
    const int32_t tri = Build("tri", 0, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}});
    for (int32_t v : c.selected) Select(tri, {v});
    const Source source = Keep(tri);
    const int32_t before = ObjectCount;
    core->ObjectSubDivideLine(tri);
    const int32_t slot = ExpectBuilt(before, source);
    // The unselected corner is copied as well, because both halves use it: 3 corners + 1 midpoint.
    EXPECT_EQ(Points(slot).size(), 4u);
    EXPECT_EQ(Tris(slot), c.faces) << c.selected[0] << c.selected[1];
  }
}

// A face needs at least two selected corners to be carried. The second face has only vertex 3, so
// neither it nor its remaining corners reach the new object.
TEST_F(SubdivideEdgesTest, FacesWithOneSelectedCornerStayBehind) {
  // Faces (0, 1, 2) and (2, 3, 4); 0, 1 and 3 selected: only the first is carried.
  const int32_t strip =
      Build("strip", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}}, {{0, 1, 2}, {2, 3, 4}});
  Select(strip, {0, 1, 3});
  const Source source = Keep(strip);
  const int32_t before = ObjectCount;
  core->ObjectSubDivideLine(strip);
  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_EQ(Points(slot).size(), 4u);
  EXPECT_EQ(Tris(slot), (std::vector<Tri>{{2, 0, 3}, {2, 3, 1}}));
  std::vector<int32_t> marks;
  for (int32_t v = 0; v < 5; ++v) marks.push_back(Vertexes[Models[strip]->VertexStart + v].sel2);
  // After the call sel2 on a source vertex holds its index in the new object, or -1 if it was not
  // copied. Vertex 2 is unselected but carried with its face, while vertex 3 is selected and still
  // gets -1.
  EXPECT_EQ(marks, (std::vector<int32_t>{0, 1, 2, -1, -1}));
}

TEST_F(SubdivideEdgesTest, NothingSelectedStillBuildsAnEmptyObject) {
  const int32_t cube = Cube();
  const Source source = Keep(cube);
  const int32_t before = ObjectCount;
  core->ObjectSubDivideLine(cube);
  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_EQ(Models[slot]->name, "cube subln");
  EXPECT_TRUE(Points(slot).empty());
  EXPECT_TRUE(Tris(slot).empty());
}

// The check looks at the last five letters only and is case-sensitive: "boxsubln" counts as
// suffixed without a space, "Box SUBLN" does not. "ab" and the empty name are shorter than the
// suffix and simply get it appended.
TEST_F(SubdivideEdgesTest, NameTakesTheSuffixOnce) {
  const std::pair<const char*, const char*> names[] = {
      {"box", "box subln"}, {"box subln", "box subln"}, {"boxsubln", "boxsubln"}, {"subln", "subln"},
      {"ab", "ab subln"},   {"Box SUBLN", "Box SUBLN subln"}, {"", " subln"},
  };
  for (const auto& [name, expected] : names) {
    core->ObjectSubDivideLine(Cube(name));
    EXPECT_EQ(Models[core->CurrentModel]->name, expected) << '"' << name << '"';
  }
}

TEST_F(SubdivideEdgesTest, SourcesWithoutGeometryOfTheirOwnAreRefused) {
  const int32_t group = Cube("group");
  Models[group]->nType = ModelType::Group;
  const int32_t deleted = Cube("deleted");
  Models[deleted]->Deleted = 1;
  Models[deleted]->Visible = 0;
  // ObjectCount is read once, when the list is made, and stays one past the last slot because no
  // refused call adds an object.
  for (int32_t model : {group, deleted, -1, ObjectCount}) {
    const int32_t before = ObjectCount, current = core->CurrentModel;
    core->ObjectSubDivideLine(model);
    ExpectNothingBuilt(before, current, SelectionOfAll());
  }
}

TEST(MidVertex, MidpointsCentroidsAndMinima) {
  const TVertex mid = GetMidVertex2(0, 0, 0, 1, 2, 3);
  EXPECT_EQ(std::tuple(mid.x, mid.y, mid.z), std::tuple(0.5f, 1.0f, 1.5f));
  const TVertex centre = GetMidVertex3(0, 0, 0, 3, 0, 0, 0, 3, 0);
  EXPECT_EQ(std::tuple(centre.x, centre.y, centre.z), std::tuple(1.0f, 1.0f, 0.0f));
  // The sum is taken in single precision before the division.
  const TVertex big = GetMidVertex3(1e8f, 0, 0, 1, 0, 0, -1e8f, 0, 0);
  // Floats near 1e8 are 8 apart, so 1e8 + 1 rounds back to 1e8 and adding -1e8 leaves 0. A sum in
  // double would give about 0.333.
  EXPECT_EQ(big.x, 0.0f);
  struct Case {
    float a, b, c, min2, min3;
  };
  const Case cases[] = {{2, 5, 9, 2, 2}, {5, 2, 9, 2, 2}, {4, 3, 1, 3, 1}, {-1, -1, -1, -1, -1}, {0, -0.5f, 3, -0.5f, -0.5f}};
  T3dCore core;
  for (const Case& c : cases) {
    EXPECT_EQ(core.GetMinVertex2(c.a, c.b), c.min2);
    EXPECT_EQ(core.GetMinVertex3(c.a, c.b, c.c), c.min3);
  }
  const TVertex viaCore = core.GetMidVertex2(0, 0, 0, 1, 2, 3);
  EXPECT_EQ(viaCore.z, 1.5f);
}

}  // namespace
