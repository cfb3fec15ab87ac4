// The face-edge subdivision: marks by pick mode, the face split, the traces.
#include <gtest/gtest.h>

#include "core/subdivide_face_split.h"
#include "mesh_fixture.h"
#include "model/editor_modes.h"

namespace {

using SubdivideFaceSplitTest = MeshTest;

// Besides the faces, this pins the trace: one "addv" line naming the corner pair of the split
// edge, then one line for the edge table entry. No "v4=" line appears, as that belongs to faces
// split in four.
TEST_F(SubdivideFaceSplitTest, TwoSelectedCornersSplitTheFaceKeepingItsWinding) {
  struct Case {
    std::vector<int32_t> selected;
    std::vector<Tri> faces;
    const char* addv;
  };
  // The halves for corners 0 and 2 come in the opposite order to the edge tool's, which lists (1,
  // 2, 3) first. The triangles themselves are the same.
  const Case cases[] = {
      {{0, 1}, {{2, 0, 3}, {2, 3, 1}}, "addv 12\n"},
      {{0, 2}, {{1, 3, 0}, {1, 2, 3}}, "addv 13\n"},
      {{1, 2}, {{0, 1, 3}, {0, 3, 2}}, "addv 23\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.addv);
    const int32_t tri = Build("tri", 0, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2, 0}});
    for (int32_t v : c.selected) Select(tri, {v});
    const Source source = Keep(tri);
    const int32_t before = ObjectCount;
    const std::string out = Printed([&] { EXPECT_EQ(core->ObjectSubDivideLineFace(tri), 0); });
    // The trace prints edge ends as indices into the shared vertex array, so the object's start is
    // added to the corner number. The midpoint is printed as its index in the new object, here 3.
    const int32_t s = Models[tri]->VertexStart;
    char line[80];
    // The # flag keeps trailing zeros, so nine significant digits turn 3 into 3.00000000. The
    // casts to double are needed because %g reads a double.
    std::snprintf(line, sizeof line, "0 s=%#.9g e=%#.9g m=3.00000000\n", double(s + c.selected[0]),
                  double(s + c.selected[1]));
    EXPECT_EQ(out, std::string(c.addv) + line);
    const int32_t slot = ExpectBuilt(before, source);
    EXPECT_EQ(Tris(slot), c.faces);
    const std::vector<Point> p = Points(slot);
    // The source runs counter-clockwise seen from +z, so a flipped half would give a negative z.
    // For (1, 3, 0) with 3 at (0, 1), the edges (-2, 1) and (-2, 0) have a cross product with z =
    // 2.
    for (const Tri& t : Tris(slot)) EXPECT_GT(NormalAlong(p, t, 2), 0.0f);  // like the source face, +z
  }
}

// Each face prints three "addv" lines, six in all, yet the table ends with five entries, since the
// second face's first edge finds entry 1 again. That entry's midpoint, 5, shows up as v5 of the
// first face and v4 of the second.
TEST_F(SubdivideFaceSplitTest, WhollySelectedFacesBecomeFourAndShareTheirMidpoint) {
  // p, q, r, s; faces (p, q, r) and (p, r, s) run along p-r in opposite directions.
  const int32_t two = Build("two", 0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 0}, {0, 2, 3, 0}});
  SelectAll(two);
  const Source source = Keep(two);
  const int32_t before = ObjectCount;
  const std::string out = Printed([&] { core->ObjectSubDivideLineFace(two); });
  const int32_t s = Models[two]->VertexStart;
  // Builds one expected table line: entry number k, source corners a and b counted from the
  // object's start, and midpoint m numbered within the new object.
  auto entry = [&](int k, int a, int b, int m) {
    char line[96];
    std::snprintf(line, sizeof line, "%d s=%#.9g e=%#.9g m=%#.9g\n", k, double(s + a), double(s + b), double(m));
    return std::string(line);
  };
  // The order shows separate passes: the edges of both faces are collected first, then the whole
  // table is printed, and only then are the faces split, each with its v4, v5 and v6.
  EXPECT_EQ(out, "addv 12\naddv 13\naddv 23\naddv 12\naddv 13\naddv 23\n" + entry(0, 0, 1, 4) + entry(1, 0, 2, 5) +
                     entry(2, 1, 2, 6) + entry(3, 0, 3, 7) + entry(4, 2, 3, 8) + "v4=4 v5=5 v6=6\nv4=5 v5=7 v6=8\n");
  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_EQ(Models[slot]->name, "two subln");
  ASSERT_EQ(Points(slot).size(), 9u);
  EXPECT_EQ(Tris(slot), (std::vector<Tri>{{0, 4, 5}, {4, 1, 6}, {6, 2, 5}, {5, 4, 6},
                                          {0, 5, 7}, {5, 2, 8}, {8, 3, 7}, {7, 5, 8}}));
}

// In this mode the corner flags of a face decide, not the vertex selection. Two flags are enough
// to copy all three corners and split the flagged edge; three flags split every edge.
TEST_F(SubdivideFaceSplitTest, FacePickModeCopiesCornersAndMidpointsButNoFace) {
  CurrentPick = 2;
  // Face 0 flagged on v1 and v2, face 1 on all three, face 2 on one corner only.
  const int32_t m = Build("m", 0, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {5, 5, 5}},
                          {{0, 1, 2, 0}, {1, 3, 2, 0}, {4, 0, 1, 0}});
  SelectAll(m);  // vertex selection does not count in face pick mode
  Flag(m, 0, {1, 1, 0});
  Flag(m, 1, {1, 1, 1});
  Flag(m, 2, {1, 0, 0});
  const Source source = Keep(m);
  const int32_t before = ObjectCount;
  const std::string out = Printed([&] { core->ObjectSubDivideLineFace(m); });
  EXPECT_EQ(out.find("addv"), std::string::npos);
  EXPECT_EQ(out.find("v4="), std::string::npos);
  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_TRUE(Tris(slot).empty());
  // Corners 0, 1, 2, 3; midpoints 0-1, then 1-3, 1-2, 3-2.
  EXPECT_EQ(Points(slot), (std::vector<Point>{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0},
                                              {1, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}}));
  std::vector<int32_t> marks;
  for (int32_t v = 0; v < 5; ++v) marks.push_back(Vertexes[Models[m]->VertexStart + v].sel2);
  // Vertex 4 is selected as a vertex, but its only face has a single flag, so it is not copied and
  // keeps -1.
  EXPECT_EQ(marks, (std::vector<int32_t>{0, 1, 2, 3, -1}));
}

TEST_F(SubdivideFaceSplitTest, NothingMarkedStillBuildsAnEmptyObject) {
  const std::pair<const char*, const char*> names[] = {{"box", "box subln"}, {"boxsubln", "boxsubln"}, {"", " subln"}};
  for (const auto& [name, expected] : names) {
    const int32_t cube = Cube(name);
    const Source source = Keep(cube);
    const int32_t before = ObjectCount;
    EXPECT_EQ(Printed([&] { core->ObjectSubDivideLineFace(cube); }), "");
    const int32_t slot = ExpectBuilt(before, source);
    EXPECT_EQ(Models[slot]->name, expected);
    EXPECT_TRUE(Points(slot).empty());
  }
  // The loop has added objects and changed the current one, so both values are read afresh before
  // the refused call.
  const int32_t before = ObjectCount, current = core->CurrentModel;
  core->ObjectSubDivideLineFace(-1);
  ExpectNothingBuilt(before, current, SelectionOfAll());
}

}  // namespace
