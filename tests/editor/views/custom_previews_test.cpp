// The custom primitive and custom grid previews, drawn by the views.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "editor/views/custom_previews.h"
#include "editor/views/draw_view.h"
#include "view_fixture.h"

namespace {

// 360 x 280 at (320, 260): midpoint (500, 400), G 200; bottom ring at y 484.
class PreviewTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // No model is current at first, so a live one found after CreateCustomPrimitive must be the
    // one it made.
    core->CurrentModel = -1;
  }
  void Draw(int id) { DrawView(*core, View(id, 320, 260, 360, 280)); }
  // A whole view is drawn, with other lines around the preview; the preview's own are known by
  // pure cyan at alpha 0.4.
  std::vector<Call> Cyan() const {
    std::vector<Call> out;
    for (const auto& l : Lines())
      if (Rgb(l) == std::vector<int>{0, 255, 255} && l.alpha == 0.4f) out.push_back(l);
    return out;
  }
};

TEST_F(PreviewTest, PrimitiveStartValuesGiveTheFrontLineAndTheTopSquare) {
  core->CustomPrimitive = 1;
  Draw(101);
  // The ring radius is 0.4 G = 80, and four sides put the points on the diagonals: 80 x cos 45 =
  // 56.57. Seen from the front the square flattens to one line from 443.43 to 556.57; from the top
  // its corners lie 56.57 from the midpoint on both axes.
  const float d = 200 * 0.4f * std::cos(float(M_PI) / 4);  // 0.2828 G
  EXPECT_TRUE(HasLine(500 - d, 484, 500 + d, 484, 0.01f));
  EXPECT_EQ(Cyan().size(), 4u);
  rec.Clear();
  Draw(102);
  EXPECT_EQ(Cyan().size(), 4u);
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      bool corner = false;
      // Looks at start points only, which is enough for a closed outline: each corner starts one
      // of the four sides.
      for (const auto& l : Cyan())
        if (std::fabs(l.args[0] - (500 + sx * d)) < 0.01f && std::fabs(l.args[1] - (400 + sy * d)) < 0.01f) corner = true;
      EXPECT_TRUE(corner) << sx << " " << sy;
    }
  rec.Clear();
  Draw(103);
  EXPECT_TRUE(Cyan().empty()) << "no preview in the left view";
  EXPECT_NE(Text("(Custom Primitive Preview)"), nullptr);
}

// The top outline shows the ring where "Create" puts it, as the top view
// shows the built object: a star ring of four sides is not symmetric about x.
TEST_F(PreviewTest, TopOutlineMatchesTheBuiltObjectsTopView) {
  core->CustomSides = 4;
  core->CustomStar = 5;
  core->CustomHeight = 1;
  core->CustomPrimitive = 1;
  Draw(102);
  std::vector<std::array<float, 2>> outline;
  for (const auto& l : Cyan()) {
    outline.push_back({l.args[0], l.args[1]});
    outline.push_back({l.args[2], l.args[3]});
  }
  ASSERT_EQ(core->CreateCustomPrimitive(), 0);
  const TModel* built = LiveModel(core->CurrentModel);
  ASSERT_NE(built, nullptr);
  Models[core->CurrentModel]->Visible = 1;
  // With the preview off, the second drawing shows the built object without it; the outline's end
  // points were kept beforehand.
  core->CustomPrimitive = 0;
  rec.Clear();
  Draw(102);
  auto ends = [](const std::vector<Call>& lines, float x, float y) {
    for (const auto& l : lines)
      for (int e = 0; e < 4; e += 2)
        if (std::fabs(l.args[e] - x) < 0.05f && std::fabs(l.args[e + 1] - y) < 0.05f) return true;
    return false;
  };
  const std::vector<Call> drawn = Lines();
  for (int32_t k = 0; k < 4; ++k) {  // ring 0
    const auto& v = Vertexes[built->VertexStart + k];
    const float x = 500 + 200 * v.x, y = 400 - 200 * v.z;  // the top view draws z upward
    EXPECT_TRUE(ends(drawn, x, y)) << "the view draws vertex " << k << " at " << x << ", " << y;
    bool inOutline = false;
    for (const auto& p : outline) inOutline |= std::fabs(p[0] - x) < 0.05f && std::fabs(p[1] - y) < 0.05f;
    EXPECT_TRUE(inOutline) << "the outline has vertex " << k << " at " << x << ", " << y;
  }
}

// The front profile's rings over height, taper, bulge, star and both caps:
// per ring the span its horizontal lines cover (the reference x included),
// one side edge where taper or bulge move it, and the cap fans.
TEST_F(PreviewTest, FrontProfileRingsAndCaps) {
  struct Ring {
    float y, left, right;
  };
  // For four sides a half width is the radius x 0.7071. Taper 60 widens the radius from 80 to 100
  // and 120, giving 56.57, 70.71 and 84.85; bulge 50 doubles the middle ring only, 160 x 0.7071 =
  // 113.14. On the five-sided star the point at 144 degrees keeps radius 80 and lies at 435.28,
  // while the one at 360 is drawn in to 40 and lies at 540.
  const struct {
    const char* what;
    int sides, height, taper, bulge, star, top, bottom;
    std::vector<Ring> rings;
    std::array<float, 4> edge;  // one side edge (x, y, x', y'); x 0: none checked
  } cases[] = {
      {"start values", 4, 0, 0, 0, 10, 0, 0, {{484, 443.431f, 556.569f}}, {}},
      {"three rings", 4, 2, 0, 0, 10, 0, 0, {{484, 443.431f, 556.569f}, {430, 443.431f, 556.569f}, {376, 443.431f, 556.569f}},
       {556.569f, 484, 556.569f, 430}},
      {"taper 60", 4, 2, 60, 0, 10, 0, 0, {{484, 443.431f, 556.569f}, {430, 429.289f, 570.711f}, {376, 415.147f, 584.853f}},
       {556.569f, 484, 570.711f, 430}},
      {"bulge 50", 4, 2, 0, 50, 10, 0, 0, {{484, 443.431f, 556.569f}, {430, 386.863f, 613.137f}, {376, 443.431f, 556.569f}},
       {556.569f, 484, 613.137f, 430}},
      {"star 5 on five sides", 5, 1, 0, 0, 5, 0, 0, {{484, 435.279f, 580}, {402, 435.279f, 540}}, {540, 484, 540, 402}},
      {"both caps pointed", 4, 1, 0, 0, 10, 2, 2, {{484, 443.431f, 556.569f}, {402, 443.431f, 556.569f}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    core->CustomPrimitive = 1;
    core->CustomSides = c.sides, core->CustomHeight = c.height, core->CustomTaper = c.taper;
    core->CustomBulge = c.bulge, core->CustomStar = c.star, core->CustomTop = c.top, core->CustomBottom = c.bottom;
    rec.Clear();
    Draw(101);
    const std::vector<Call> cyan = Cyan();
    for (const Ring& r : c.rings) {
      // Start values beyond any screen: a ring with no horizontal line keeps them and fails the
      // comparison. Fan lines are slanted, so they don't widen a ring.
      float left = 1e9f, right = -1e9f;
      for (const auto& l : cyan) {
        if (!Horizontal(l) || std::fabs(l.args[1] - r.y) > 0.01f) continue;
        left = std::min({left, l.args[0], l.args[2]});
        right = std::max({right, l.args[0], l.args[2]});
      }
      EXPECT_NEAR(left, r.left, 0.01f) << "ring at " << r.y;
      EXPECT_NEAR(right, r.right, 0.01f) << "ring at " << r.y;
    }
    if (c.edge[0] != 0) {
      EXPECT_TRUE(HasLine(c.edge[0], c.edge[1], c.edge[2], c.edge[3], 0.01f));
    }
    // The fans: one line per ring point from a tip a tenth of the view's
    // height (28) below the bottom ring and above the top one.
    size_t bottomFan = 0, topFan = 0;
    for (const auto& l : cyan) {
      // In the case with both caps the tips are at y 484 + 28 = 512 and 402 - 28 = 374. A fan line
      // starts at its tip, and four sides give four lines to a fan.
      bottomFan += l.args[0] == 500 && l.args[1] == 484 + 28;
      topFan += l.args[0] == 500 && l.args[1] == c.rings.back().y - 28;
    }
    EXPECT_EQ(bottomFan, c.bottom == 2 ? size_t(c.sides) : 0u);
    EXPECT_EQ(topFan, c.top == 2 ? size_t(c.sides) : 0u);
  }
}

TEST_F(PreviewTest, PrimitiveRingPointsBySides) {
  core->CustomPrimitive = 1;
  core->CustomSides = 2;
  Draw(101);
  auto cyan = Cyan();
  ASSERT_EQ(cyan.size(), 3u);
  // Two sides still give three points, 120.2 degrees apart, so the last one passes the full circle
  // a little. The first lies at x 500 + 80 x cos 120.2 = 459.76.
  const double angles[] = {120.2, 240.4, 360.6};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(cyan[k].args[0], 500 + 200 * 0.4 * std::cos(angles[k] * M_PI / 180), 0.01) << k;

  core->CustomSides = 7;
  for (int id : {101, 102}) {
    rec.Clear();
    Draw(id);
    EXPECT_EQ(Cyan().size(), 7u) << id;
  }
}

TEST_F(PreviewTest, GridPresetDrawsTheHexagonsLineSet) {
  core->CustomGrid = 1;
  core->CurrentView = 101;
  // The height of 1 and one point each at top and bottom add up to 3 rows, so a cell is 280 / 1.7
  // / 3 = 54.9 pixels.
  core->CustomGridWidth = 2, core->CustomGridHeight = 1, core->CustomGridTop = 1, core->CustomGridBottom = 1;
  Draw(101);
  // 2 columns, 3 rows: cell 280 / 1.7 / 3, centred on (500, 400).
  const float cell = 280 / 1.7f / 3, ox = 500 - cell, oy = 400 - 1.5f * cell;
  auto X = [&](int i) { return ox + i * cell; };
  auto Y = [&](int j) { return oy + j * cell; };
  // Some entries join a point to itself; they count too, as the number of cyan lines has to be
  // exactly 13.
  const std::vector<std::array<float, 4>> expected = {
      {X(0), Y(1), X(1), Y(0)}, {X(2), Y(1), X(1), Y(0)}, {X(1), Y(0), X(1), Y(0)}, {X(1), Y(1), X(1), Y(0)},
      {X(0), Y(1), X(2), Y(1)}, {X(0), Y(2), X(2), Y(2)},
      {X(1), Y(3), X(0), Y(2)}, {X(1), Y(3), X(2), Y(2)}, {X(1), Y(3), X(1), Y(3)}, {X(1), Y(3), X(1), Y(2)},
      {X(0), Y(1), X(0), Y(2)}, {X(1), Y(1), X(1), Y(2)}, {X(2), Y(1), X(2), Y(2)},
  };
  const auto cyan = Cyan();
  ASSERT_EQ(cyan.size(), expected.size());
  for (const auto& e : expected) EXPECT_TRUE(HasLine(e[0], e[1], e[2], e[3], 0.01f)) << e[0] << "," << e[1];
  EXPECT_NE(Text("(Custom Grid Preview)"), nullptr);

  rec.Clear();
  Draw(103);
  EXPECT_TRUE(Cyan().empty()) << "only the current view shows it";
}

TEST_F(PreviewTest, GridPointsAreClampedByTheOtherSide) {
  core->CustomGridWidth = 3, core->CustomGridTop = 5;
  core->CustomGridHeight = 3, core->CustomGridLeft = 2;
  // Asks for 5 top points on a width of 3 and 2 left points on a height of 3. The draw stores 1
  // for each in GridTop and GridLeft, apart from the Custom fields that hold the request.
  views::DrawCustomGrid(*core, View(101, 320, 260, 360, 280));
  EXPECT_EQ(core->GridTop, 1);
  EXPECT_EQ(core->GridLeft, 1);
}

}  // namespace
