// The slider: track, fill, value box, gloss, outline, marker, value and hover frame.
#include <string>
#include <vector>

#include "framework/control_codes.h"
#include "framework/kit_state.h"
#include "paint_fixture.h"

namespace {

using platform::DrawOp;
using Strings = std::vector<std::string>;

class SliderPaintTest : public PaintTest {
 protected:
  // At x 100 and 150 wide, the marker's left edge runs from 151 to 244. Being 5 wide, it ends at
  // 249, where the bed (101 + 148) ends.
  TMControl Slider(int min, int max, int pos) {
    TMControl c = Make(ControlCodes::HorizontalFader, 100, 200, 150, 21);
    c.nMin = min, c.nMax = max, c.nPos = pos;
    return c;
  }
  // The marker is the last rectangle painted. Without any, -1 is returned, which no expected
  // position equals.
  float MarkerX() {
    const auto rects = Of(DrawOp::DrawRect);
    return rects.empty() ? -1 : rects.back().args[0];
  }
};

// Position 0 is halfway through -360..360, so the marker stands halfway from 151 to 244: 151 +
// 46.5 = 197.5, cut to 197.
TEST_F(SliderPaintTest, WorkedExample) {
  TMControl c = Slider(-360, 360, 0);
  c.bOver = 1;
  Paint(c);
  // Compared in paint order: bed, fill, value box, gloss, outline, hover frame. Later shapes cover
  // earlier ones, so the order counts as much as the numbers.
  EXPECT_EQ(Shapes(), (Strings{
                          "fill 101 203 148 15  54,54,54,255>84,84,84,255",
                          "fill 101 203 97 15  154,154,50,70>144,144,50,70",
                          "fill 101 203 50 15  114,114,114,255>104,104,104,255",
                          "fill 101 203 97 7  255,255,255,40>124,124,50,0",
                          "line 100 202 150 17  90,90,90,255>30,30,30,255",
                          "line 151 203 98 15  254,254,84,255>254,254,84,255",
                      }));
  const auto marker = Of(DrawOp::DrawRect);
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_EQ(marker[0].args, (std::vector<float>{197, 203, 5, 15}));
  EXPECT_EQ(marker[0].red, 0);
  const auto texts = Of(DrawOp::DrawText);  // shadow, then the value
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "0");
  EXPECT_EQ(texts[1].args[0], 110);
  EXPECT_EQ(texts[1].red, 255);
  c.bOver = 0;
  Paint(c);
  EXPECT_EQ(Shapes().size(), 5u);  // no hover frame
}

TEST_F(SliderPaintTest, MarkerStopsAtTheTrackEndsAndTheValueIsShownAsStored) {
  struct Case {
    int min, max, pos;
    float marker;
    const char* text;
  };
  // Only the marker is held to the track; the text keeps the number as stored. With min equal to
  // max there is no range to divide by, and the marker stays at the start.
  const Case cases[] = {
      {5, 5, 5, 151, "5"},        // empty range: the track start
      {0, 100, 250, 244, "250"},  // past the end: x2, the stored number
      {-100, 100, -300, 151, "-300"},
      {-100, 100, -100, 151, "-100"},
      {0, 100, 100, 244, "100"},
  };
  for (const Case& k : cases) {
    TMControl c = Slider(k.min, k.max, k.pos);
    Paint(c);
    EXPECT_EQ(MarkerX(), k.marker) << k.text;
    EXPECT_EQ(Of(DrawOp::DrawText).back().text, k.text);
  }
}

TEST_F(SliderPaintTest, ADisabledSliderIsDrawnWholeButFaint) {
  TMControl c = Slider(0, 10, 5);
  recorder_.Forget();
  MAlpha(0.3f);
  EXPECT_EQ(app().MCustomDraw(&c, 0), 0);
  const auto& s = recorder_.shapes;
  ASSERT_EQ(s.size(), 5u);
  // The vertex alphas are scaled by 0.3 and cut to whole numbers: 255 gives 76, the fill's 70
  // gives 21 and the gloss's 40 gives 12.
  EXPECT_EQ(s[0].vertices[0].a, 76);  // bed
  EXPECT_EQ(s[1].vertices[0].a, 21);  // fill
  // Describe puts two spaces between the geometry and the colours, so cutting there compares the
  // colours alone.
  EXPECT_EQ(Describe(s[3]).substr(Describe(s[3]).find("  ")), "  255,255,255,12>124,124,50,0");  // gloss
  EXPECT_FLOAT_EQ(Of(DrawOp::DrawRect).back().alpha, 0.3f);
  EXPECT_FLOAT_EQ(Of(DrawOp::DrawText).back().alpha, 0.3f);
}

}  // namespace
