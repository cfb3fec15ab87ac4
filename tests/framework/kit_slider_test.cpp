// Slider mapping, fixed-point text and the check box.
#include "framework/kit_slider.h"
#include "support/kit_fixture.h"

namespace {

using platform::DrawOp;
using qvtest::KitTest;

// Checks the slider's two mappings, value to pixel and pixel to value, then the number text and
// one check box drawing. The mappings and the text are pure functions run from tables, while the
// check box needs the drawing fixture. Results are cut rather than rounded: value 1 of 0 to 2 on a
// track from 0 to 99 gives 49, not 50.
TEST(KitSlider, PositionTable) {
  struct Row { int x0, x1, min, max, value, want; };
  const Row rows[] = {
      {100, 300, 0, 50, 25, 200}, {100, 300, 0, 50, 60, 300}, {100, 300, 0, 50, -5, 100},
      {0, 99, 0, 2, 1, 49},       {100, 300, 7, 7, 7, 100},  // empty range: the track's start
  };
  for (const Row& r : rows) {
    EXPECT_EQ(GetHFaderPos(r.x0, r.x1, r.min, r.max, r.value), r.want) << r.value;
  }
}

// The offset counts from the track's start, not from the window: 40 of 200 pixels over 0 to 50
// gives 10. Offsets beyond either end give the nearest limit.
TEST(KitSlider, MouseTable) {
  struct Row { int offset, x0, x1; float min, max; int want; };
  const Row rows[] = {
      {40, 100, 300, 0, 50, 10}, {-10, 100, 300, 0, 50, 0}, {250, 100, 300, 0, 50, 50},
      {0, 100, 300, 10, 20, 10}, {30, 100, 100, 3, 9, 3},  // no track: the minimum
      {30, 100, 300, 4, 4, 4},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(GetHFaderFromMouse(r.offset, r.x0, r.x1, r.min, r.max), r.want) << r.offset;
  }
}

// Surplus digits are cut, not rounded. 0.7f is stored slightly below 0.7, hence "0.6". Zero
// decimals still leave the point, and the minus sign survives a whole part of zero.
TEST(KitFixedPoint, Table) {
  struct Row { float value; int decimals; const char* want; };
  const Row rows[] = {
      {12.0f, 1, "12.0"}, {0.5f, 1, "0.5"},     {0.04f, 1, "0.0"},  {1234.56f, 1, "1234.5"},
      {0.7f, 1, "0.6"},   {0.05f, 3, "0.050"},  {3.14159f, 2, "3.14"}, {125.0f, 0, "125."},
      {-0.5f, 1, "-0.5"},
  };
  for (const Row& r : rows) EXPECT_EQ(FloatToFixedPoint(r.value, r.decimals), r.want) << r.value;
}

TEST_F(KitTest, CheckBoxStyleZero) {
  const int slot = MCheckButton(10, 10, 120, 20, 0, 0, 0, 7, 0, "Label", 1, 0, 0, 0);
  EXPECT_EQ(slot, 7);
  const auto lines = Of(DrawOp::DrawLine);
  ASSERT_GE(lines.size(), 4u);
  // The box is a square as wide as the control is high, set against the right edge: 10 + 120 - 20
  // = 110. The fill is inset by 3 on each side, which gives 113 and 20 - 6 = 14.
  EXPECT_EQ(lines[0].ToString(), "DrawLine 110 10 129 10 1");
  const auto rects = Of(DrawOp::DrawRect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].ToString(), "DrawRect 113 13 14 14");
  EXPECT_EQ(Of(DrawOp::DrawText).size(), 1u);
}

}  // namespace
