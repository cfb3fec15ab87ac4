// The ridged rulers and the corner of a view frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "editor/views/custom_paint.h"
#include "editor/views/rulers_corner.h"
#include "framework/control_codes.h"
#include "framework/kit_state.h"
#include "view_fixture.h"

namespace {

// Arguments are the thumb, then the first and last pixel of the face. Starts lie 7 apart, and the
// expected first ones fit thumb % 7 - 4: 25 gives 0, 0 gives -4, and -3 gives -7 because the C++
// remainder keeps its sign.
TEST(ViewRuler, RidgesFollowTheThumb) {
  // A vertical ruler at nY 0, 100 high: face from 3 to 96.
  std::vector<int> every7;
  for (int s = 0; s <= 91; s += 7) every7.push_back(s);
  // Thumb 25 starts at 0 and stops at 91, as the next step, 98, is past 96.
  EXPECT_EQ(views::RidgeStarts(25, 3, 96), every7);
  EXPECT_EQ(every7.size(), 14u);
  const auto zero = views::RidgeStarts(0, 3, 96);
  EXPECT_EQ(zero.front(), -4);
  EXPECT_EQ(zero.back(), 94);
  // From -2 in steps of 7 a start lands exactly on 96, and it is kept: the end is inclusive.
  EXPECT_EQ(views::RidgeStarts(2, 3, 96).back(), 96);
  EXPECT_EQ(views::RidgeStarts(-3, 3, 96).front(), -7);
  EXPECT_EQ(views::RidgeStarts(4, 3, 96).front(), 0);
}

TEST_F(ViewTest, RulerDrawsItsRidgesAsStrips) {
  TMControl c = View(101, 0, 0, 12, 100);
  c.nThumbY = 25;
  views::DrawRuler(c, true);
  // A ridge is a shape holding both a dark vertex of alpha 40 and a light one of alpha 70; other
  // shapes lack the pair. Thumb 25 on a height of 100 must give the 14 starts of the test above.
  int ridges = 0;
  for (const auto& s : shapes)
    if (std::any_of(s.vertices.begin(), s.vertices.end(), [](const KitVertex& v) { return v.r == 0 && v.a == 40; }) &&
        std::any_of(s.vertices.begin(), s.vertices.end(), [](const KitVertex& v) { return v.r == 255 && v.a == 70; }))
      ++ridges;
  EXPECT_EQ(ridges, 14);
  c.bOver = 1;
  rec.Clear();
  views::DrawRuler(c, false);
  // The hover outline is drawn last, so the last line is the one to look at.
  EXPECT_FLOAT_EQ(Lines().back().alpha, 0.5f);
  EXPECT_EQ(Rgb(Lines().back()), (std::vector<int>{255, 255, 0}));
}

TEST_F(ViewTest, CornerLabelByViewTool) {
  const struct {
    int selector;
    const char* label;
  } cases[] = {{0, ""}, {1, "+"}, {2, "1:1"}, {3, ""}, {16, ""}, {17, ""}, {18, ""}, {19, ""}};
  // The label is checked twice, as the function returns it and as the corner draws it from
  // CurrentSelector. An empty label must draw no text or an empty one.
  for (const auto& k : cases) {
    EXPECT_EQ(views::CornerLabel(k.selector), k.label) << k.selector;
    rec.Clear();
    core->CurrentSelector = k.selector;
    views::DrawViewCorner(*core, View(101, 0, 0, 20, 20));
    const auto texts = Texts();
    EXPECT_EQ(texts.empty() ? std::string() : texts[0].text, k.label) << k.selector;
  }
}

// A disabled control is painted under the kit alpha 0.3: the ruler's fills
// and gradients come out at 0.3 of their alphas and its bevel at 0.09, while
// the hover outline keeps its own 0.5.
TEST_F(ViewTest, DisabledRulerDrawsAtThreeTenthsOfItsAlphas) {
  // The second row is the first times 0.3, for example 120 to 36 and 220 to 66. The bevel has 0.3
  // of its own, hence 0.3 * 0.3 = 0.09. The sets are compared whole, so an extra alpha fails as
  // well as a missing one.
  const struct {
    float kit;
    std::set<int> gradientAlphas;
    float fills, bevel;
  } cases[] = {
      {1.0f, {0, 10, 20, 30, 40, 50, 60, 70, 120, 180, 220}, 1.0f, 0.3f},
      {0.3f, {0, 3, 6, 9, 12, 15, 18, 21, 36, 54, 66}, 0.3f, 0.09f},
  };
  for (const auto& k : cases) {
    for (int kind : {ControlCodes::ViewRulerLeft, ControlCodes::ViewRulerTop}) {
      SCOPED_TRACE(testing::Message() << "kit alpha " << k.kit << ", kind " << kind);
      TMControl c = View(101, 0, 0, 100, 100);
      c.nDrawType = kind, c.bOver = 1;
      rec.Clear();
      // Shapes are kept apart from rec. Left in place, those of the previous kind would mix their
      // alphas into this set.
      shapes.clear();
      MAlpha(k.kit);  // as the framework does before a painter runs
      views::PaintCustom(*core, c, 0);
      std::set<int> alphas;
      for (const auto& s : shapes)
        for (const auto& v : s.vertices) alphas.insert(v.a);
      EXPECT_EQ(alphas, k.gradientAlphas);
      EXPECT_EQ(Rects().size(), 2u);  // background and face
      for (const auto& r : Rects()) EXPECT_FLOAT_EQ(r.alpha, k.fills);
      int bevel = 0, outline = 0;
      for (const auto& l : Lines()) {
        // Colour alone tells the outline from the bevel, as both are plain lines.
        const bool yellow = Rgb(l) == std::vector<int>{255, 255, 0};
        EXPECT_FLOAT_EQ(l.alpha, yellow ? 0.5f : k.bevel);
        ++(yellow ? outline : bevel);
      }
      EXPECT_EQ(bevel, 4);
      EXPECT_GT(outline, 0);
    }
  }
  // The loop ends at 0.3, so the alpha is put back for whatever draws next.
  MAlpha(1.0f);
}

}  // namespace
