// The weld: corners move to the first later vertex within 0.005 on every
// axis, pair by pair, and only when the object has a selection.
#include <gtest/gtest.h>

#include <cmath>

#include "core/vertex_weld.h"
#include "mesh_fixture.h"

namespace {

using VertexWeldTest = MeshTest;

TEST_F(VertexWeldTest, CornersMoveToTheFirstCloseLaterVertex) {
  struct Case {
    const char* what;
    std::vector<Point> points;
    std::vector<Tri> faces, welded;
  };
  const Case cases[] = {
      {"0.005 apart is not close", {{0, 0, 0}, {0.005f, 0, 0}, {0, 1, 0}}, {{0, 2, 1}}, {{0, 2, 1}}},
      {"0.004 on each axis is close", {{0, 0, 0}, {0.004f, 0.004f, 0.004f}, {0, 1, 0}}, {{0, 2, 1}}, {{1, 2, 1}}},
      {"three coincident",
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
       {{0, 1, 3}, {0, 3, 4}, {1, 0, 4}},
       {{2, 1, 3}, {2, 3, 4}, {2, 1, 4}}},
      {"a chain ends on its last vertex",
       {{0, 0, 0}, {0.004f, 0, 0}, {0.008f, 0, 0}, {0, 1, 0}},
       {{0, 3, 3}, {3, 1, 3}, {3, 3, 2}},
       {{2, 3, 3}, {3, 2, 3}, {3, 3, 2}}},
      {"only the first corner on i moves", {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {{0, 1, 0}}, {{2, 1, 0}}},
      {"only the first close vertex counts",
       {{0, 0, 0}, {0.003f, 0, 0}, {0.001f, 0, 0}, {0, 1, 0}},
       {{0, 3, 3}},
       {{2, 3, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::array<int32_t, 4>> faces;
    for (const Tri& t : c.faces) faces.push_back({t[0], t[1], t[2], 0});
    const int32_t m = Build("weld", 0, c.points, faces);
    Select(m, {0});
    const Source before = Keep(m);
    EXPECT_EQ(core->ObjectMinimize(m), 0);
    EXPECT_EQ(Tris(m), c.welded);
    EXPECT_EQ(Points(m), before.points);
    EXPECT_EQ(Cols(m), before.cols);
    EXPECT_EQ(Vertexes[Models[m]->VertexStart].sel, 1);
  }
}

TEST_F(VertexWeldTest, RunsOnlyWithASelection) {
  const std::vector<Point> points = {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}};
  struct Case {
    const char* what;
    std::function<void(int32_t)> select;
    bool welds;
  };
  const Case cases[] = {
      {"nothing selected", [](int32_t) {}, false},
      {"a selected vertex", [](int32_t m) { Select(m, {2}); }, true},
      {"a face with all three flags", [](int32_t m) { Flag(m, 0, {1, 1, 1}); }, true},
      {"a face with two flags", [](int32_t m) { Flag(m, 0, {1, 1, 0}); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t m = Build("weld", 0, points, {{0, 2, 1, 0}});
    c.select(m);
    core->ObjectMinimize(m);
    EXPECT_EQ(Tris(m), (std::vector<Tri>{{c.welds ? 1 : 0, 2, 1}}));
  }
}

TEST_F(VertexWeldTest, LeavesOtherObjectsAndOddCoordinatesAlone) {
  // The close vertex belongs to another object; NaN and infinity are close to nothing.
  const int32_t other = Build("other", 0, {{0, 0, 0}}, {});
  const float nan = std::nanf(""), inf = INFINITY;
  const int32_t m = Build("odd", 0, {{0, 0, 0}, {nan, 0, 0}, {nan, 0, 0}, {inf, 0, 0}, {inf, 0, 0}, {1e30f, 0, 0}, {1e30f, 0, 0}},
                          {{0, 1, 3, 0}, {5, 2, 4, 0}});
  Select(m, {0});
  core->ObjectMinimize(m);
  // Far out, x - 0.005 rounds back to x, so equal values are not close either.
  EXPECT_EQ(Tris(m), (std::vector<Tri>{{0, 1, 3}, {5, 2, 4}}));
  EXPECT_EQ(Points(other).size(), 1u);
  // No object, a group, a single vertex: nothing happens.
  const int32_t group = Build("group", ModelType::Group, {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}}, {{0, 2, 1, 0}});
  Select(group, {0});
  for (int32_t model : {-1, 5000, group}) EXPECT_EQ(core->ObjectMinimize(model), 0);
  EXPECT_EQ(Tris(group), (std::vector<Tri>{{0, 2, 1}}));
}

TEST_F(VertexWeldTest, LargeObjectWeldsLikeThePairwiseScan) {
  // A grid of points, every other one doubled a hair away: each corner on
  // the first of a pair moves to the second.
  std::vector<Point> points;
  std::vector<std::array<int32_t, 4>> faces;
  constexpr int32_t side = 120;
  for (int32_t r = 0; r < side; ++r) {
    for (int32_t c = 0; c < side; ++c) {
      points.push_back({c * 0.01f, r * 0.01f, 0});
      points.push_back({c * 0.01f + 0.001f, r * 0.01f, 0.002f});
    }
  }
  for (int32_t i = 0; i + 2 < int32_t(points.size()); i += 2) faces.push_back({i, i + 2, i + 1, 0});
  const int32_t m = Build("grid", 0, points, faces);
  Select(m, {0});
  core->ObjectMinimize(m);
  const std::vector<Tri> tris = Tris(m);
  for (size_t k = 0; k < tris.size(); ++k) {
    const int32_t i = int32_t(2 * k);
    ASSERT_EQ(tris[k], (Tri{i + 1, i + 3, i + 1})) << k;
  }
}

}  // namespace
