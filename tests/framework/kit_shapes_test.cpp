// Shapes: the gradient shapes' vertices and the layer shapes' lines.
#include <cmath>

#include "framework/kit_shapes.h"
#include "support/kit_fixture.h"

namespace {

using platform::DrawOp;
using qvtest::KitTest;

// Draws kit shapes and compares what comes out. Gradient shapes are captured in shapes_ as
// vertices carrying integer colours, while lines and rectangles are read back through Of() as
// recorded calls on the platform layer. Colours and alpha are set before the shape call, because
// the captured output holds the values in force at that moment. Forget() empties both captures, so
// indexes and counts after it start again from zero. Many vertex counts and positions are pinned
// exactly, so a change in how a shape is split up fails here even if it looks the same.
bool Is(const KitVertex& v, int r, int g, int b, int a) { return v.r == r && v.g == g && v.b == b && v.a == a; }

TEST_F(KitTest, RoundRectWithoutRadiiCoversTheRectangleTopColourOneBottomColourTwo) {
  MSetCols(10, 20, 30, 255, 200, 100, 50, 128);
  MRoundRect(10, 20, 100, 40, 0, 0, 0, 0);
  ASSERT_EQ(shapes_.size(), 1u);
  const KitShape& s = shapes_[0];
  EXPECT_EQ(s.mode, KitPrim::Polygon);
  ASSERT_EQ(s.vertices.size(), 21u);
  // With radii of zero the arc points collapse onto the corners, so all 21 vertices share four
  // positions: x is 10 or 10 + 100, y is 20 or 20 + 40.
  for (const KitVertex& v : s.vertices) {
    EXPECT_TRUE(v.x == 10 || v.x == 110) << v.x;
    EXPECT_TRUE(v.y == 20 || v.y == 60) << v.y;
    // Colour 1 on the top edge, colour 2 on the bottom edge.
    if (v.y == 20) {
      EXPECT_TRUE(Is(v, 10, 20, 30, 255));
    }
    if (v.y == 60) {
      EXPECT_TRUE(Is(v, 200, 100, 50, 128));
    }
  }
}

TEST_F(KitTest, RoundRectRoundsOnlyTheCornersWithRadii) {
  MRoundRect(0, 0, 100, 50, 8, 8, 0, 0);
  int top_left_arc = 0, top_right_arc = 0;
  for (const KitVertex& v : shapes_[0].vertices) {
    // Both top arcs end at y = 8, their radius, so a lower vertex can only lie on a straight side
    // or a square corner.
    if (v.y > 8) {
      EXPECT_TRUE(v.x == 0 || v.x == 100) << v.x << "," << v.y;  // square bottom corners
    }
    // Each comparison adds 0 or 1. The strict limits leave out the arc's two end points, which lie
    // on the straight edges, so only the two points in between are counted.
    top_left_arc += v.x > 0 && v.x < 8 && v.y > 0 && v.y < 8;
    top_right_arc += v.x > 92 && v.x < 100 && v.y > 0 && v.y < 8;
  }
  EXPECT_EQ(top_left_arc, 2);
  EXPECT_EQ(top_right_arc, 2);
}

TEST_F(KitTest, RoundFrameIsOneSmoothStripClosingAtTheTop) {
  MSetCols(1, 1, 1, 255, 2, 2, 2, 255);
  MRoundFrame(0, 0, 50, 20, 6, 6, 6, 6);
  ASSERT_EQ(shapes_.size(), 1u);
  EXPECT_EQ(shapes_[0].mode, KitPrim::LineStrip);
  EXPECT_TRUE(shapes_[0].smooth);
  ASSERT_EQ(shapes_[0].vertices.size(), 17u);
  // The strip ends where the top edge meets the top-right arc, at x = 50 - 6 = 44.
  EXPECT_EQ(shapes_[0].vertices.back().x, 44);
  EXPECT_EQ(shapes_[0].vertices.back().y, 0);
  EXPECT_TRUE(Is(shapes_[0].vertices[4], 2, 2, 2, 255));  // bottom-right arc starts colour 2
}

TEST_F(KitTest, RectangleGradientVertexOrder) {
  MSetCols(1, 1, 1, 11, 2, 2, 2, 22);
  MRectH(0, 0, 10, 5);
  MRectFade(0, 0, 10, 5);
  MRectHFade(0, 0, 10, 5);
  ASSERT_EQ(shapes_.size(), 3u);
  struct V { float x, y; int colour; };
  // Each entry is x, y and which gradient colour the vertex takes. The order matters as much as
  // the positions, and the first shape repeats its corner (10, 0) as a fifth vertex.
  const std::vector<std::vector<V>> want = {
      {{10, 5, 2}, {0, 5, 1}, {0, 0, 1}, {10, 0, 2}, {10, 0, 2}},
      {{0, 0, 1}, {10, 0, 1}, {10, 5, 2}, {0, 5, 2}},
      {{0, 5, 1}, {0, 0, 1}, {10, 0, 2}, {10, 5, 2}},
  };
  for (size_t s = 0; s < want.size(); ++s) {
    ASSERT_EQ(shapes_[s].vertices.size(), want[s].size());
    for (size_t i = 0; i < want[s].size(); ++i) {
      const KitVertex& v = shapes_[s].vertices[i];
      EXPECT_EQ(v.x, want[s][i].x);
      EXPECT_EQ(v.y, want[s][i].y);
      // The two colours were given different alphas, 11 and 22, so the alpha alone tells which
      // colour a vertex received.
      EXPECT_EQ(v.a, want[s][i].colour == 1 ? 11 : 22);
    }
  }
}

TEST_F(KitTest, ChannelsReachGLAsTheirLowByte) {
  MSetCol(300, 0, 0, 255);
  MRectFade(0, 0, 1, 1);
  // 300 does not clamp to 255: its low byte is 300 - 256 = 44.
  EXPECT_EQ(shapes_[0].vertices[0].r, 44);
}

TEST_F(KitTest, FrameOutlineLiesInsideTheRectangle) {
  MFrame(10, 10, 4, 3);
  std::vector<std::string> lines;
  for (const auto& c : Of(DrawOp::DrawLine)) lines.push_back(c.ToString());
  // The far edges are inclusive pixels: right is 10 + 4 - 1 = 13 and bottom is 10 + 3 - 1 = 12.
  EXPECT_EQ(lines, (std::vector<std::string>{"DrawLine 10 10 13 10 1", "DrawLine 13 10 13 12 1",
                                             "DrawLine 13 12 10 12 1", "DrawLine 10 12 10 10 1"}));
}

TEST_F(KitTest, BevelOnDisabledControlDrawsAtReducedAlphaAndRestoresIt) {
  MAlpha(0.3f);
  Forget();
  MFrame3d(0, 0, 10, 10, 0);
  const auto lines = Of(DrawOp::DrawLine);
  ASSERT_EQ(lines.size(), 4u);
  // 0.09 is 0.3 x 0.3: the reduction comes on top of the alpha already set, which is why the old
  // value has to be put back afterwards.
  EXPECT_NEAR(lines[0].alpha, 0.09f, 1e-6);
  EXPECT_EQ(lines[0].red, 255);  // raised: white left and top
  EXPECT_EQ(lines[2].red, 0);    // black right and bottom
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.3f);
}

TEST_F(KitTest, AlphaGridColumnsAndParity) {
  MAlphaGrid(0, 0, 10, 4, 4);
  const auto rects = Of(DrawOp::DrawRect);
  ASSERT_EQ(rects.size(), 3u);
  // Columns start one pixel in and step by the cell size: 1, 5, 9. The third would reach 13 but is
  // cut at the right edge, 10, which leaves a width of 1.
  EXPECT_EQ(rects[0].args[0], 1);
  EXPECT_EQ(rects[1].args[0], 5);
  EXPECT_EQ(rects[2].args[0], 9);
  EXPECT_EQ(rects[2].args[2], 1);  // last column 1 pixel wide
  EXPECT_EQ(rects[0].red, 128);
  EXPECT_EQ(rects[1].red, 200);
}

TEST_F(KitTest, AlphaGridCellsBelowOnePixelStillEnd) {
  // A zero, negative or NaN step would never carry a loop to the far edge. NaN also makes every
  // ordered comparison false, so a plain "cell < 1" test does not catch it.
  for (float cell : {0.0f, 0.4f, -3.0f, std::nanf("")}) {
    Forget();
    MAlphaGrid(0, 0, 3, 2, cell);
    EXPECT_EQ(Of(DrawOp::DrawRect).size(), 4u) << cell;  // 1-pixel cells from x + 1: two columns, two rows
  }
}

TEST_F(KitTest, CircleSegmentsAndSwappedAngles) {
  MCircle(0, 0, 10, 0, 360);
  EXPECT_EQ(Of(DrawOp::DrawLine).size(), 73u);
  Forget();
  MCircle(0, 0, 10, 90, 0);
  const auto a = rec_.Lines();
  Forget();
  MCircle(0, 0, 10, 0, 90);
  // The whole recording is compared, so swapped angles must give the same segments in the same
  // order.
  EXPECT_EQ(rec_.Lines(), a);
}

TEST_F(KitTest, PieWithWrappedStartDrawsOnlyTheCentre) {
  MPie(5, 5, 10, -30, 30);
  ASSERT_EQ(shapes_.size(), 1u);
  EXPECT_EQ(shapes_[0].vertices.size(), 2u);
}

TEST_F(KitTest, FilledCircleUsesLayerColourAndAlpha) {
  platform::SetColor(10, 20, 30);
  platform::SetAlpha(0.5f);
  MFilledCircle(0, 0, 5);
  ASSERT_EQ(shapes_[0].vertices.size(), 75u);
  // The colour comes from the platform layer, not from the MSetCols gradient. Alpha 0.5 x 255 =
  // 127.5 is cut to 127.
  EXPECT_TRUE(Is(shapes_[0].vertices[0], 10, 20, 30, 127));
}

TEST_F(KitTest, ColorBoxWithZeroAlphaShowsGridAndFrame) {
  MColorBox(0, 0, 20, 20, 5, 255, 0, 0, 0);
  const auto rects = Of(DrawOp::DrawRect);
  EXPECT_EQ(rects.back().alpha, 0.0f);  // the swatch itself is invisible
  EXPECT_EQ(Of(DrawOp::DrawLine).size(), 4u);
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 1.0f);
}

TEST_F(KitTest, OfferedShapesKeepTheirGeometry) {
  // Bubble: the pointer polygon at alpha 51/127, the shadow from 0 to 30/127.
  MRectUp(10, 20, 100, 50, 60);
  ASSERT_EQ(shapes_.size(), 2u);
  // An alpha of 51 out of 127 is about 102 out of 255; in the same way the shadow's 30 becomes 60.
  EXPECT_TRUE(Is(shapes_[0].vertices[2], 0, 0, 0, 102));
  EXPECT_EQ(shapes_[0].vertices[2].x, 60);
  EXPECT_EQ(shapes_[0].vertices[2].y, 20);
  EXPECT_EQ(shapes_[1].vertices[0].a, 0);
  EXPECT_EQ(shapes_[1].vertices[1].a, 60);
  // The body starts 15 pixels below the given top and is 15 shorter (50 - 15 = 35), leaving room
  // for the pointer, whose tip is at (60, 20).
  EXPECT_EQ(Of(DrawOp::DrawRect)[0].ToString(), "DrawRect 10 35 100 35");
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.3f);

  // Filled diamond: an orange polygon one pixel off the grey outline.
  Forget();
  MDrawDiamond(50, 50, 10, 1);
  ASSERT_EQ(shapes_.size(), 1u);
  EXPECT_TRUE(Is(shapes_[0].vertices[0], 250, 140, 60, 255));
  // The outline's top is at 50 - 10 = 40, so the filled polygon starts one pixel lower.
  EXPECT_EQ(shapes_[0].vertices[0].y, 41);
  const auto outline = Of(DrawOp::DrawLine);
  ASSERT_EQ(outline.size(), 4u);
  EXPECT_EQ(outline[0].red, 170);
  EXPECT_EQ(outline[3].args[3], 40);  // back to the top

  // Hexagon outline: seven points, closed at the top-left corner.
  Forget();
  DrawHex(100, 100, 1, 1);
  ASSERT_EQ(shapes_.size(), 1u);
  const auto& hex = shapes_[0].vertices;
  ASSERT_EQ(hex.size(), 7u);
  EXPECT_EQ(hex[0].x, 93);
  EXPECT_EQ(hex[0].y, 84);
  EXPECT_EQ(hex[2].x, 113);
  EXPECT_EQ(hex[6].x, hex[0].x);
  EXPECT_EQ(hex[6].y, hex[0].y);
}

}  // namespace
