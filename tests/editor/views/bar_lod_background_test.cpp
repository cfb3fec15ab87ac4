// Colour component bars, level-of-detail buttons and panel backgrounds.
#include <cmath>
#include <string>
#include <vector>

#include "framework/control_codes.h"
#include "framework/kit_state.h"
#include "paint_fixture.h"

namespace {

using platform::DrawOp;
using Strings = std::vector<std::string>;
namespace K = ControlCodes;

// Paints single controls through the paint fixture and compares the recorded drawing with exact
// geometry and colours. Plain rectangles are read back as DrawRect calls, while gradients and
// outlines come from the recorder's shapes, described as text with position and size, two spaces,
// then the start and end colours. The bars take their values from the app's shared colour state,
// so each test sets that before painting; the level-of-detail buttons take theirs from the control
// itself.
class BarPaintTest : public PaintTest {
 protected:
  // The knob's left edge: the white rectangle drawn after the ramp.
  float KnobAt(int kind, int x = 20, int w = 104) {
    TMControl c = Make(kind, x, 40, w, 12);
    Paint(c);
    const auto rects = Of(DrawOp::DrawRect);
    // The knob is the last two rectangles, the white one and then its coloured inside, so the
    // white one is second from the end. With fewer than two the result is -1, which matches no
    // expected position.
    return rects.size() < 2 ? -1 : rects[rects.size() - 2].args[0];
  }
};

TEST_F(BarPaintTest, KnobTravelsFromTheLeftEdgeToFourPixelsShortOfTheRight) {
  struct Case {
    int kind;
    int* value;
    int top;
  };
  T3dCore& a = app();
  // Each case points into the app's colour state, so writing through value moves that bar's knob.
  // Lightness alone runs to 512; the others end at 255.
  const Case bars[] = {{K::RedBar, &a.ColRGB.r, 255},      {K::GreenBar, &a.ColRGB.g, 255},
                       {K::BlueBar, &a.ColRGB.b, 255},     {K::LightnessBar, &a.ColRGB.l, 512},
                       {K::SaturationBar, &a.ColRGB.s, 255}, {K::AlphaBar, &a.ColRGB.a, 255},
                       {K::ModifyLightnessBar, &a.ColModify, 255}, {K::TintAmountBar, &a.ColorTint, 255}};
  for (const Case& b : bars) {
    *b.value = 0;
    EXPECT_EQ(KnobAt(b.kind), 20) << b.kind;
    *b.value = b.top;
    // The left edge stops at 120, leaving a travel of 100 pixels from 20.
    EXPECT_EQ(KnobAt(b.kind), 20 + 104 - 4) << b.kind;
  }
  // Lightness 255 and 256 leave the colour as it is: mid-travel.
  for (int neutral : {255, 256}) {
    // Over a range of 512 and a travel of 100, 256 falls at 50 and 255 at about 49.8, so the half
    // pixel allowed takes both but not a position cut down to 49.
    a.ColRGB.l = neutral;
    EXPECT_NEAR(KnobAt(K::LightnessBar), 20 + 50, 0.5) << neutral;
  }
}

TEST_F(BarPaintTest, RampsAndKnobColours) {
  T3dCore& a = app();
  // The three colours differ so that the expected strings show which one a bar reads: the alpha
  // and tint ramps use ColSRGB[0], their knobs ColLRGB.
  a.ColRGB = {200, 100, 50, 128, 255, 255};
  a.ColLRGB = {100, 50, 0, 0, 0, 0};
  a.ColSRGB[0] = {10, 20, 30, 255, 255, 255};
  struct Case {
    int kind;
    Strings ramps;
    std::string knob;
  };
  // Ramps with a 2-pixel inset turn the 104 by 12 bar at 20,40 into 100 by 8 at 22,42; the alpha
  // and tint ramps are inset by 1. Lightness takes two fills that meet at the plain colour and
  // overlap by one pixel: the first ends at 22 + 50 = 72, the second starts at 71.
  const Case cases[] = {
      {K::RedBar, {"fill 22 42 100 8  0,0,0,255>255,0,0,255"}, "255,0,0"},
      {K::LightnessBar,
       {"fill 22 42 50 8  0,0,0,255>200,100,50,255", "fill 71 42 51 8  200,100,50,255>255,255,255,255"},
       "200,100,50"},
      {K::SaturationBar, {"fill 22 42 100 8  50,50,50,255>100,50,0,255"}, "200,100,50"},
      {K::ModifyLightnessBar, {"fill 22 42 100 8  0,0,0,255>255,255,255,255"}, "0,0,0"},
      {K::AlphaBar, {"fill 21 41 102 10  10,20,30,0>10,20,30,255"}, "100,50,0"},
      {K::TintAmountBar, {"fill 21 41 102 10  10,20,30,0>10,20,30,255"}, "100,50,0"},
  };
  for (const Case& k : cases) {
    TMControl c = Make(k.kind, 20, 40, 104, 12);
    Paint(c);
    // The fade's vertices run left to right: describe them by x instead of y.
    Strings ramps;
    for (const KitShape& s : recorder_.shapes) {
      const KitVertex *l = &s.vertices[0], *r = &s.vertices[0];
      float top = s.vertices[0].y, bottom = top;
      for (const KitVertex& v : s.vertices) {
        // The strict comparisons keep the first vertex found at each edge, and its colour stands
        // for that whole end of the ramp.
        if (v.x < l->x) l = &v;
        if (v.x > r->x) r = &v;
        top = std::min(top, v.y), bottom = std::max(bottom, v.y);
      }
      ramps.push_back("fill " + std::to_string(int(l->x)) + " " + std::to_string(int(top)) + " " +
                      std::to_string(int(r->x - l->x)) + " " + std::to_string(int(bottom - top)) + "  " + Rgba(*l) +
                      ">" + Rgba(*r));
    }
    EXPECT_EQ(ramps, k.ramps) << k.kind;
    const auto rects = Of(DrawOp::DrawRect);
    // The last rectangle is the knob's coloured inside, drawn over the white one.
    const auto& knob = rects.back();
    EXPECT_EQ(std::to_string(knob.red) + "," + std::to_string(knob.green) + "," + std::to_string(knob.blue), k.knob)
        << k.kind;
  }
}

// A step of 0 would never advance a loop over the cells, so coming back from Paint is itself part
// of the check.
TEST_F(BarPaintTest, ABarOnePixelHighStillEnds) {
  TMControl c = Make(K::AlphaBar, 20, 40, 104, 1);
  Paint(c);  // the checker's cell is h div 2 = 0
  EXPECT_FALSE(Of(DrawOp::DrawRect).empty());
}

// [SECTION] Level of detail

using LevelOfDetailTest = PaintTest;

TEST_F(LevelOfDetailTest, SelectedButtonsShowTheirGroupColour) {
  const Strings colours = {"84,44,44,255>164,64,64,255",   "84,64,44,255>124,84,64,255",
                           "64,144,44,255>84,124,64,255",  "44,144,44,255>64,164,64,255",
                           "44,84,64,255>64,124,64,255",   "44,44,84,255>64,84,164,255",
                           "44,44,144,255>64,64,164,255"};
  const std::string grey = "124,124,124,255>104,104,104,255";
  // Paints one group's button under the given mask and returns only the colours of its first
  // shape, the body, by cutting the description after the double space.
  auto body = [&](int mask, int group) {
    TMControl c = Make(K::LevelOfDetailToggle, 30 + 20 * group, 60, 20, 30);
    c.strText = std::to_string(group + 1);
    c.bSelected = mask & (1 << group);  // the pass stores the bit itself
    Paint(c);
    const std::string s = Shapes().at(0);
    return s.substr(s.find("  ") + 2);
  };
  // 127 sets all seven bits and 64 only the last, so the second loop expects grey for groups 0 to
  // 5.
  for (int g = 0; g < 7; ++g) EXPECT_EQ(body(127, g), colours[size_t(g)]) << g;
  for (int g = 0; g < 7; ++g) EXPECT_EQ(body(64, g), g == 6 ? colours[6] : grey) << g;
  for (int g = 0; g < 7; ++g) EXPECT_EQ(body(0, g), grey) << g;
  EXPECT_EQ(Texts().back(), "7@161,68 255,255,255");  // centred in the box 5 pixels right
}

TEST_F(LevelOfDetailTest, TheFrameTurnsYellowUnderThePointer) {
  TMControl c = Make(K::LevelOfDetailToggle, 30, 60, 20, 30);
  c.strText = "3";
  // This is 1 << 2, the bit of the button labelled 3, hence the third group's colours in the body.
  c.bSelected = 4;
  Paint(c);
  // The order matters: the body comes first and the outer frame last, which is how the checks
  // under the pointer find them.
  EXPECT_EQ(Shapes(), (Strings{"fill 31 61 18 28  64,144,44,255>84,124,64,255",
                               "line 31 61 19 29  255,255,255,30>0,0,0,30",
                               "line 30 60 20 30  38,38,38,255>38,38,38,255"}));
  c.bOver = 1;
  Paint(c);
  EXPECT_EQ(Shapes().back(), "line 30 60 20 30  254,254,84,255>254,254,84,255");
  EXPECT_EQ(Shapes().front(), "fill 31 61 18 28  64,144,44,255>84,124,64,255");
}

// [SECTION] Backgrounds

using BackgroundPaintTest = PaintTest;

TEST_F(BackgroundPaintTest, KindsAndTheirShades) {
  TMControl bar = Make(K::ToolbarBackground, 0, 0, 960, 32);
  Paint(bar);
  EXPECT_EQ(Shapes(), (Strings{"fill 0 0 960 32  0,0,0,0>0,0,0,40"}));
  TMControl side = Make(K::SidePanelBackground, 0, 32, 200, 600);
  Paint(side);
  // The side panel is one plain rectangle, not a gradient, so it is looked for among the draw
  // calls and not the shapes.
  const auto rects = Of(DrawOp::DrawRect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].args, (std::vector<float>{0, 32, 200, 600}));
  EXPECT_EQ(rects[0].red, 50);
  TMControl footer = Make(K::FooterBackground, 0, 600, 200, 24);
  Paint(footer);
  // Either recorder may hold the footer's drawing; only that something was drawn is checked.
  EXPECT_FALSE(recorder_.rec.Calls().empty() && recorder_.shapes.empty());
}

TEST_F(BackgroundPaintTest, BrowserShadeCoversSeventyPercentOfTheRows) {
  // The rows are cut down, not rounded: 17 gives 11 from 11.9, and 1 gives 0. Heights that come to
  // no rows still have to record their one shape.
  for (int h : {0, 1, 10, 17, 33, 100, 161, 1000}) {
    TMControl c = Make(K::BrowserDetailsBackground, 200, 400, 300, h);
    Paint(c);
    ASSERT_EQ(recorder_.shapes.size(), 1u);
    EXPECT_EQ(Shapes()[0], "fill 200 400 300 " + std::to_string(int(std::trunc(h * 0.7))) + "  0,0,0,95>0,0,0,0")
        << h;
  }
}

}  // namespace
