// The selection overlay of the object being edited.
#include <gtest/gtest.h>

#include "draw2d_fixture.h"
#include "editor/views/selection_marks.h"

namespace {

using platform::DrawCall;
using platform::DrawOp;

class SelectionTest : public Draw2DTest {
 protected:
  void TearDown() override {
    CurrentPick = 0;
    Draw2DTest::TearDown();
  }
  // Two triangles sharing the edge 1-2, projected with G and placed in the
  // front view.
  int32_t Quad() {
    const int32_t m = Build("quad", ModelType::Polygon, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                            {{0, 1, 2, 0}, {1, 3, 2, 0}});
    Place(m);
    return m;
  }
  static void Place(int32_t m) {
    TransformModel(m, 0, 0, 0, G, G);
    for (int32_t v = Models[m]->VertexStart; v <= Models[m]->VertexEnd; ++v) {
      AVertexes[v].x = cx + RVertexes[v].x;
      AVertexes[v].y = cy + RVertexes[v].y;
    }
  }
  static TVertexSel& V(int32_t m, int i) { return Vertexes[Models[m]->VertexStart + i]; }
};

TEST_F(SelectionTest, WeightColours) {
  const int32_t m = Quad();
  const struct {
    float w;
    std::vector<int> rgb;
  } cases[] = {{0.25f, {127, 0, 0}}, {0.5f, {255, 0, 0}}, {0.75f, {255, 127, 0}}, {0.9f, {255, 204, 0}},
               {0.91f, {255, 209, 0}}, {0.95f, {255, 229, 0}}, {1.0f, {255, 255, 0}}};
  for (const auto& c : cases) {
    rec.Clear();
    V(m, 1).weight = c.w;
    V(m, 1).sel = 1;
    EXPECT_EQ(SelectVertex(m), 1);
    const auto rects = rec.Of(DrawOp::DrawRect);
    ASSERT_EQ(rects.size(), 1u) << c.w;
    EXPECT_EQ(Rgb(rects[0]), c.rgb) << c.w;
    EXPECT_EQ(rects[0].args, (std::vector<float>{cx + 8.0f, cy - 2.0f, 5, 5}));
    EXPECT_EQ(Lines().size(), 0u) << "a weighted vertex gets no yellow square";
  }
}

// Edge mode draws an edge for two selected corners or two flagged corners,
// never one of each; face mode outlines whole faces.
TEST_F(SelectionTest, EdgeAndFaceOutlines) {
  const int32_t m = Quad();
  const int32_t f0 = Models[m]->FaceStart;
  V(m, 0).sel = 1;
  FaceSelect[f0].v2 = 1;  // corner 1 of face 0 flagged: mixed with vertex 0's sel, no edge
  CurrentPick = 1;
  ShowSelection(m);
  EXPECT_EQ(Lines().size(), 8u);  // the two squares only
  V(m, 1).sel = 1;
  rec.Clear();
  ShowSelection(m);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 12u + 1u);  // three squares, one edge
  EXPECT_EQ(lines[12].args, (std::vector<float>{cx, cy, cx + 10.0f, cy, 1}));
  EXPECT_FLOAT_EQ(lines[12].alpha, 1.0f);
  EXPECT_FLOAT_EQ(lines[0].alpha, 0.5f);

  CurrentPick = 2;
  V(m, 2).sel = 1;
  rec.Clear();
  ShowSelection(m);
  EXPECT_EQ(Lines().size(), 3u);  // face 0: its three corners are selected
  EXPECT_EQ(rec.Count(DrawOp::DrawRect), 0u);
}

// Object mode outlines every face once the object has vertices; other pick
// modes draw nothing.
TEST_F(SelectionTest, ObjectModeAndUnknownModes) {
  const int32_t m = Quad();
  CurrentPick = 3;
  ShowSelection(m);
  EXPECT_EQ(Lines().size(), 6u);
  EXPECT_FLOAT_EQ(Lines()[0].alpha, 1.0f);
  CurrentPick = 7;
  rec.Clear();
  ShowSelection(m);
  EXPECT_EQ(Lines().size(), 0u);
  const int32_t empty = Build("empty", ModelType::Polygon, {}, {});
  EXPECT_EQ(SelectVertex(empty), 0);
}

// A group as read from a file has ranges 0..0, naming the built-in axis: it
// owns no geometry and is never walked. No current object: nothing at all.
TEST_F(SelectionTest, ObjectsWithoutGeometryAreEmpty) {
  const int32_t g = Build("group", ModelType::Group, {}, {});
  Models[g]->VertexStart = Models[g]->VertexEnd = 0;
  Models[g]->FaceStart = Models[g]->FaceEnd = 0;
  Vertexes[0].sel = 1;
  for (int pick : {0, 1, 2, 3, 4}) {
    CurrentPick = pick;
    ShowSelection(g);
  }
  Vertexes[0].sel = 0;
  ShowSelection(-1);
  ShowSelection(12345);
  EXPECT_EQ(rec.Count(DrawOp::DrawLine), 0u);
  EXPECT_EQ(rec.Count(DrawOp::DrawRect), 0u);
}

}  // namespace
