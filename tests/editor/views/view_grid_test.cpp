// The view grid: the base step the views and the input share, the drawn
// spacing, the voxel snap box, and what happens when the step is unusable.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editor/views/draw_view.h"
#include "editor/views/view_grid.h"
#include "view_fixture.h"

namespace {

using platform::DrawOp;

// The expected values fit the smaller side less 80, divided by 10 and multiplied by the scale: 280
// gives 20, or 40 at scale 2, and 200 gives 12.
TEST_F(ViewTest, GridBaseStepFollowsTheSmallerSideAndTheScale) {
  EXPECT_FLOAT_EQ(core->GetGrid(View(101, 0, 0, 360, 280), 1), 20);
  EXPECT_FLOAT_EQ(core->GetGrid(View(101, 0, 0, 360, 280), 2), 40);
  EXPECT_FLOAT_EQ(core->GetGrid(View(101, 0, 0, 200, 400), 1), 12);
}

// A step from 5 to 150 is kept. 1600 is divided by ten once and stays at 160 although that is
// still above 150. Small steps are multiplied by ten at most three times, so 0.04 reaches 40 but
// 0.004 stops at 4.
TEST(ViewGridStep, DrawnStepIsRescaledByPowersOfTen) {
  const struct {
    float base, drawn;
  } cases[] = {{150, 150}, {150.5f, 15.05f}, {1600, 160}, {5, 5}, {4, 40}, {0.04f, 40}, {0.004f, 4}};
  for (const auto& c : cases) EXPECT_NEAR(DrawnStep(c.base), c.drawn, c.drawn * 1e-5f) << c.base;
}

// Control 360 x 280 at (320, 260): midpoint (500, 400), base step 20 at scale 1.
TEST_F(ViewTest, GridReturnsTenBaseStepsWhateverItDraws) {
  const TMControl c = View(101, 320, 260, 360, 280);
  // The return value is ten times the base step of 160, not of the rescaled 16 that spaces the
  // lines.
  EXPECT_FLOAT_EQ(DrawGrid(*core, c, 0, 0, 8), 1600);  // base step 160, lines 16 apart
  std::vector<float> xs;
  for (const auto& l : Lines())
    if (Vertical(l) && l.alpha == 1 && l.args[0] > 500) xs.push_back(l.args[0]);
  ASSERT_GE(xs.size(), 2u);
  EXPECT_FLOAT_EQ(xs[0], 516);
  EXPECT_FLOAT_EQ(xs[1], 532);
}

TEST_F(ViewTest, GridLinesAreColouredByTheirPlaceInEachTen) {
  const TMControl c = View(101, 0, 0, 1000, 1000);  // base step 92: lines 92 apart
  DrawGrid(*core, c, -400, 0, 1);                    // origin at x 100
  // An exact match on x works because these positions are whole numbers; an empty result means
  // that no full-alpha vertical line stands there.
  auto colourAt = [&](float x) -> std::vector<int> {
    for (const auto& l : Lines())
      if (Vertical(l) && l.args[0] == x && l.alpha == 1) return {l.red, l.green, l.blue};
    return {};
  };
  EXPECT_EQ(colourAt(100 + 92), (std::vector<int>{90, 90, 90}));
  EXPECT_EQ(colourAt(100 + 5 * 92), (std::vector<int>{130, 130, 110}));
  EXPECT_EQ(colourAt(100 + 2 * 92), (std::vector<int>{90, 90, 90}));
  bool half = false;  // the half line beyond the second line, at alpha 0.5
  for (const auto& l : Lines())
    if (Vertical(l) && l.args[0] == 100 + 2.5f * 92 && l.alpha == 0.5f && l.red == 140 && l.green == 120) half = true;
  EXPECT_TRUE(half);
  EXPECT_EQ(colourAt(100), std::vector<int>{}) << "no grid line through the origin";
}

// With cells of 20 pixels around (500, 400), x from 2 to 5 starts at 540 and is 3 cells wide,
// while z from 1 to 4 counts both ends and is 4 cells wide. Equal corners still give one cell. In
// the first three rows, -1 fills the axis that the view does not show.
TEST_F(ViewTest, SnapBoxStandsOnTheCornersCellsInEachView) {
  core->ColSRGB[1].r = 10, core->ColSRGB[1].g = 20, core->ColSRGB[1].b = 30;
  core->ColorSelector = 1;
  gVoxelOn = 1;
  const struct {
    int id;
    int x, x1, y, y1, z, z1;
    float rect[4];
    float lineX, lineY;
  } cases[] = {
      {101, 2, 5, 3, 0, -1, -1, {540, 320, 60, 60}, 540, 340},
      {103, -1, -1, 3, 0, 1, 4, {520, 320, 80, 60}, 520, 340},
      {102, 2, 5, -1, -1, -2, 1, {540, 360, 60, 80}, 540, 440},
      {101, -1, -1, -1, -1, -1, -1, {480, 400, 20, 20}, 480, 420},
      {103, -1, -1, -1, -1, -1, -1, {480, 400, 20, 20}, 480, 420},
      {102, -1, -1, -1, -1, -1, -1, {480, 400, 20, 20}, 480, 420},
  };
  for (const auto& k : cases) {
    rec.Clear();
    gSnapX = k.x, gSnapX1 = k.x1, gSnapY = k.y, gSnapY1 = k.y1, gSnapZ = k.z, gSnapZ1 = k.z1;
    const TMControl c = View(k.id, 320, 260, 360, 280);
    DrawGrid(*core, c, 0, 0, 1);
    const auto rects = Rects();
    // DrawGrid paints no background itself, so the snap box must be the sole rectangle.
    ASSERT_EQ(rects.size(), 1u) << k.id;
    EXPECT_EQ(rects[0].args, (std::vector<float>{k.rect[0], k.rect[1], k.rect[2], k.rect[3]})) << k.id;
    EXPECT_EQ(Rgb(rects[0]), (std::vector<int>{10, 20, 30}));
    EXPECT_FLOAT_EQ(rects[0].alpha, 0.5f);
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    // The two guides cross the whole control through the first corner: x 2 gives 500 + 40 = 540, y
    // 3 gives 400 - 60 = 340.
    EXPECT_TRUE(HasLine(k.lineX, 260, k.lineX, 540, 0)) << k.id;
    EXPECT_TRUE(HasLine(320, k.lineY, 680, k.lineY, 0)) << k.id;
    EXPECT_FLOAT_EQ(lines.back().alpha, 0.5f);
  }
}

// A width of 80 makes the base step zero; the scales make it zero, negative or not a number. Voxel
// mode and the font grid are switched on so that their absence from the drawing proves they were
// skipped.
TEST_F(ViewTest, UnusableBaseStepDrawsBackgroundAndBorderOnly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    int w;
    float scale;
  } cases[] = {{80, 1}, {360, 0}, {360, -1}, {360, nan}};
  gVoxelOn = 1;
  core->ShowFontGrid = 1;
  for (const auto& k : cases) {
    rec.Clear();
    core->nFront.scale = k.scale;
    DrawView(*core, View(101, 0, 0, k.w, 280));
    EXPECT_EQ(Rects().size(), 1u) << k.w << " " << k.scale;   // the background
    EXPECT_EQ(Lines().size(), 4u) << k.w << " " << k.scale;   // the border
    EXPECT_TRUE(Texts().empty());
  }
}

// Near 1e12 neighbouring floats lie 65536 apart, so adding a step of 20 changes nothing and a loop
// that waits for the coordinate to advance would never end.
TEST_F(ViewTest, GridPannedBeyondFloatPrecisionStillEnds) {
  const TMControl c = View(101, 0, 0, 360, 280);
  DrawGrid(*core, c, 1e12f, -1e12f, 1);
  EXPECT_LT(Lines().size(), 200u);
  rec.Clear();
  // The base step is 2e-8, and even a thousand times that would need millions of lines to cross
  // 360 pixels, so the count has to be bounded.
  DrawGrid(*core, c, 0, 0, 1e-9f);  // a step far below a pixel
  EXPECT_LT(Lines().size(), 2000u);
}

}  // namespace
