// The grid primitive: grid points in each view's plane, border rows, the
// clamping of the borders, and the 3D view.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "object_readback.h"

namespace {

class GridTest : public CoreTest {
 protected:
  // Sets the view, size and all four borders on each call, so no value from an earlier grid
  // carries over. The returned slot is the new grid only if one was built; calls with a refused
  // size should look at ObjectCount instead.
  int32_t Create(int view, int w, int h, int top = 0, int bottom = 0, int left = 0, int right = 0) {
    core->CurrentView = view;
    core->CustomGridWidth = w;
    core->CustomGridHeight = h;
    core->CustomGridTop = top;
    core->CustomGridBottom = bottom;
    core->CustomGridLeft = left;
    core->CustomGridRight = right;
    TMControl pressed;
    EXPECT_EQ(core->CreateGridPrimitive(pressed), 0);
    return core->CurrentModel;
  }
};

// Vertices run along each row from the top left, five to a row, so the point below vertex i is i +
// 5. The first cell has corners 0, 1, 5, 6 and gives (1, 0, 5) and (6, 1, 5); the last has 18, 19,
// 23, 24 and ends with (24, 19, 23). Sixteen cells make 32 faces.
TEST_F(GridTest, FourByFourFrontView) {
  const int32_t sel = Build("sel", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
  Vertexes[Models[sel]->VertexStart].sel = 1;
  core->CurrentModel = sel;
  const int32_t slot = Create(101, 4, 4);
  EXPECT_EQ(slot, sel + 1);
  EXPECT_EQ(std::tuple(Models[slot]->name, Models[slot]->nType), std::tuple(std::string("Grid"), 0));
  std::vector<P3> want;
  for (int r = 0; r <= 4; ++r) {
    for (int c = 0; c <= 4; ++c) want.push_back({-0.5f + 0.25f * float(c), 0.5f - 0.25f * float(r), 0});
  }
  EXPECT_TRUE(AllNear(VerticesOf(slot), want, 1e-6f));
  const std::vector<I3> faces = FacesOf(slot);
  ASSERT_EQ(faces.size(), 32u);
  EXPECT_EQ(faces[0], (I3{1, 0, 5}));
  EXPECT_EQ(faces[1], (I3{6, 1, 5}));
  EXPECT_EQ(faces[31], (I3{24, 19, 23}));
  for (const I3& c : ColoursOf(slot)) EXPECT_EQ(c, (I3{0, 1, 2}));
  EXPECT_EQ(Vertexes[Models[sel]->VertexStart].sel, 1);  // the old current keeps its selection
}

TEST_F(GridTest, PlacementByViewAndBorders) {
  const float third = 1.0f / 3;
  struct Case {
    const char* what;
    int view, w, h, top, bottom, left, right;
    int vertices;
    std::vector<std::pair<int, P3>> at;  // vertex index and position
  };
  // The step is 1 divided by the larger of width plus side borders and height plus top and bottom
  // borders. In the front view the grid starts half of each total left of and above the origin.
  // For 2 by 1 with one border above and below, the totals are 2 and 3, so the step is 1/3 and
  // vertex 0 lies at (-1/3, 0.5). The border points come after the six grid points, one step above
  // and below, at y 2.5/3 and -0.5/3.
  const Case cases[] = {
      {"top view", 102, 4, 4, 0, 0, 0, 0, 25, {{0, {-0.5f, 0, 0.5f}}, {5, {-0.5f, 0, 0.25f}}, {24, {0.5f, 0, -0.5f}}}},
      {"bottom view as the top", 106, 4, 4, 0, 0, 0, 0, 25, {{24, {0.5f, 0, -0.5f}}}},
      {"left view: columns down y, rows along z", 103, 4, 4, 0, 0, 0, 0, 25,
       {{0, {0, 0.5f, -0.5f}}, {1, {0, 0.25f, -0.5f}}, {5, {0, 0.5f, -0.25f}}}},
      {"right view as the left", 107, 4, 4, 0, 0, 0, 0, 25, {{1, {0, 0.25f, -0.5f}}}},
      {"back view as the front", 105, 4, 4, 0, 0, 0, 0, 25, {{6, {-0.25f, 0.25f, 0}}}},
      {"4 by 2, front: centred", 101, 4, 2, 0, 0, 0, 0, 15, {{0, {-0.5f, 0.25f, 0}}, {14, {0.5f, -0.25f, 0}}}},
      {"4 by 2, left: not centred", 103, 4, 2, 0, 0, 0, 0, 15, {{4, {0, -0.75f, -0.5f}}, {14, {0, -0.75f, 0}}}},
      {"borders above and below", 101, 2, 1, 1, 1, 0, 0, 8,
       {{0, {-third, 0.5f, 0}}, {1, {0, 0.5f, 0}}, {2, {third, 0.5f, 0}}, {3, {-third, 0.5f / 3, 0}},
        {4, {0, 0.5f / 3, 0}}, {5, {third, 0.5f / 3, 0}}, {6, {0, 2.5f / 3, 0}}, {7, {0, -0.5f / 3, 0}}}},
      {"borders in the top view: only the extent", 102, 2, 1, 1, 1, 0, 0, 6, {{5, {third, 0, 0.5f / 3}}}},
      {"borders in the left view: only the extent", 103, 2, 1, 1, 1, 0, 0, 6, {{1, {0, 0.5f - third, -third}}}},
      {"top border clamped to half the width", 101, 3, 1, 5, 0, 0, 0, 10, {{8, {-0.5f / 3, 2 * third, 0}}, {9, {0.5f / 3, 2 * third, 0}}}},
      {"width 1 clamps top and bottom to 0", 101, 1, 2, 4, 4, 0, 0, 6, {{0, {-0.25f, 0.5f, 0}}}},
      {"height 1 clamps left and right to 0", 101, 2, 1, 0, 0, 3, 3, 6, {{0, {-0.5f, 0.25f, 0}}}},
      {"left and right move the grid", 101, 4, 4, 0, 0, 2, 2, 25, {{0, {-0.5f, 0.25f, 0}}, {24, {0, -0.25f, 0}}}},
      {"the 3D view builds the front-view grid", 104, 2, 1, 1, 1, 0, 0, 8, {{6, {0, 2.5f / 3, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t slot = Create(c.view, c.w, c.h, c.top, c.bottom, c.left, c.right);
    EXPECT_EQ(VertexCountOf(slot), c.vertices);
    // Two faces per cell whatever the borders are: borders can add points and change the step, but
    // never faces.
    EXPECT_EQ(FaceCountOf(slot), 2 * c.w * c.h);
    EXPECT_TRUE(FacesStayInside(slot));
    const std::vector<P3> v = VerticesOf(slot);
    for (const auto& [i, p] : c.at) {
      // The check has to stop the test before the index is used, as reading past the end of v
      // would be undefined.
      ASSERT_LT(size_t(i), v.size());
      EXPECT_TRUE(Near(v[size_t(i)], p, 1e-6f)) << "vertex " << i;
    }
  }
}

// The faces use only vertices 0 to 5. Border points 6 and 7 are added after the grid points, so
// they do not shift the indices the faces are worked out from.
TEST_F(GridTest, BorderPointsBelongToNoFace) {
  const int32_t slot = Create(101, 2, 1, 1, 1);
  EXPECT_EQ(FacesOf(slot), (std::vector<I3>{{1, 0, 3}, {4, 1, 3}, {2, 1, 4}, {5, 2, 4}}));
  // The 3D view gives the same object as the front view.
  const int32_t again = Create(104, 2, 1, 1, 1);
  EXPECT_EQ(VerticesOf(again), VerticesOf(slot));
  EXPECT_EQ(FacesOf(again), FacesOf(slot));
}

// 128 cells a side need 129 points a side: 129 * 129 = 16641 vertices and 2 * 128 * 128 = 32768
// faces.
TEST_F(GridTest, TheLargestGridAndInputsThePageNeverGives) {
  const int32_t slot = Create(101, 128, 128);
  EXPECT_EQ(std::tuple(VertexCountOf(slot), FaceCountOf(slot)), std::tuple(16641, 32768));
  // A width of 0 or a negative height builds no object, yet the call still returns 0, as Create
  // checks. The return value therefore does not tell whether a grid was made.
  const int32_t objects = ObjectCount;
  Create(101, 0, 4);
  Create(101, 4, -1);
  EXPECT_EQ(ObjectCount, objects);
  const int32_t negative = Create(101, 2, 2, -3, -3, -3, -3);  // borders below 0 count as 0
  EXPECT_TRUE(Near(VerticesOf(negative)[0], {-0.5f, 0.5f, 0}));
}

}  // namespace
