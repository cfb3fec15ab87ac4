// Selections far beyond the fixed tables the operations once had: the ring
// and the edge table grow, and everything built stays consistent.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "mesh_fixture.h"

namespace {

using MeshLargeTest = MeshTest;

TEST_F(MeshLargeTest, FiveHundredSelectedVerticesExtrudeAndClose) {
  constexpr int32_t n = 500;
  std::vector<Point> circle;
  for (int32_t i = 0; i < n; ++i) {
    const double a = 2 * 3.14159265358979 * i / n;
    circle.push_back({float(std::cos(a)), 0.3f, float(std::sin(a))});
  }
  struct Case {
    const char* what;
    std::function<void(int32_t)> run;
    size_t points, faces;
  };
  // Extruding by 5 adds five rings of 500 points to the first, 3000 in all, and each of the five
  // bands closes round with 500 quads of two triangles, 5000 faces. A fan over 500 points needs
  // 498 triangles and no new point; closing to a centre adds one point and one triangle per side.
  const Case cases[] = {
      {"extrude", [&](int32_t m) { core->ObjectVertexExtrude(m, 5); }, n + 5 * n, 2 * 5 * n},
      {"fan close", [&](int32_t m) { core->ObjectVertexClose(m); }, n, n - 2},
      {"centre close", [&](int32_t m) { core->ObjectVertexClose2(m); }, n + 1, n},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, because the operation before it cleared the selection and left its
    // own object current.
    const int32_t src = Build("circle", 0, circle, {});
    SelectAll(src);
    const Source source = Keep(src);
    const int32_t before = ObjectCount;
    Printed([&] { c.run(src); });
    const int32_t slot = ExpectBuilt(before, source);
    EXPECT_EQ(Points(slot).size(), c.points);
    EXPECT_EQ(Tris(slot).size(), c.faces);
  }
}

TEST_F(MeshLargeTest, MoreThanAThousandSplitEdgesSubdivide) {
  // A 40 x 40 grid of triangles, all selected: 4641 distinct edges.
  constexpr int32_t side = 40;
  std::vector<Point> points;
  std::vector<std::array<int32_t, 4>> faces;  // corners and colour 0
  for (int32_t r = 0; r < side; ++r)
    for (int32_t c = 0; c < side; ++c) points.push_back({float(c), float(r), 0});
  for (int32_t r = 0; r + 1 < side; ++r) {
    for (int32_t c = 0; c + 1 < side; ++c) {
      // The lower left corner of a grid cell. Both triangles share the diagonal from v to v + side
      // + 1, which makes 39 * 39 diagonals beside 2 * 40 * 39 straight edges: 1521 + 3120 = 4641.
      const int32_t v = r * side + c;
      faces.push_back({v, v + 1, v + side + 1, 0});
      faces.push_back({v, v + side + 1, v + side, 0});
    }
  }
  std::set<std::pair<int32_t, int32_t>> edges;
  for (const auto& t : faces) {
    // Putting the smaller index first makes an edge shared by two triangles one entry, whichever
    // way each of them runs along it.
    for (auto [a, b] : {std::pair(t[0], t[1]), std::pair(t[0], t[2]), std::pair(t[1], t[2])})
      edges.insert(std::minmax(a, b));
  }
  ASSERT_GT(edges.size(), 1000u);
  for (int faceSplit = 0; faceSplit < 2; ++faceSplit) {
    SCOPED_TRACE(faceSplit ? "face-edge subdivision" : "edge subdivision");
    const int32_t grid = Build("grid", 0, points, faces);
    SelectAll(grid);
    const Source source = Keep(grid);
    const int32_t before = ObjectCount;
    Printed([&] { faceSplit ? core->ObjectSubDivideLineFace(grid) : core->ObjectSubDivideLine(grid); });
    const int32_t slot = ExpectBuilt(before, source);
    // One new vertex per distinct edge, not per triangle side: 1600 + 4641 = 6241 points. Each of
    // the 3042 triangles becomes four, 12168 in all, in both kinds of subdivision.
    EXPECT_EQ(Points(slot).size(), points.size() + edges.size());
    EXPECT_EQ(Tris(slot).size(), 4 * faces.size());
  }
}

}  // namespace
