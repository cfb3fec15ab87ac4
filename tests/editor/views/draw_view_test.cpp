// One 2D view drawn into a recording backend: the header, the objects, the
// rubber band and the frame, and the font guides.
#include <gtest/gtest.h>

#include <memory>

#include "editor/views/draw_view.h"
#include "editor/views/font_guides.h"
#include "model/kind_records.h"
#include "model/palette.h"
#include "model/store.h"
#include "view_fixture.h"

namespace {

// 360 x 280 at (320, 260): midpoint (500, 400), G 200 at scale 1.
constexpr int kX = 320, kY = 260, kW = 360, kH = 280;

// Each test sets fields of core, stored objects or gSnapOn, draws one view and searches the
// recorded calls. Drawing does not clear the recording, so a test that draws more than once calls
// rec.Clear() between frames; otherwise its counts and searches would take in the earlier frame
// too.
class DrawViewTest : public ViewTest {
 protected:
  // arrayPos matters only to the rubber band test, which matches it against SelectStart.col; the
  // other tests leave it at 0.
  void Draw(int id, int arrayPos = 0) { DrawView(*core, View(id, kX, kY, kW, kH, arrayPos)); }
  // A triangle (0,0,0) (0.5,0,0) (0,0.5,0.5) in one palette colour; its edges
  // are drawn at 225 / 255 of it (channels of 0 and 255 only, so exactly 0 or 225).
  int32_t Triangle(int r, int g, int b) {
    // A face holds a palette index and not a colour, so the colour is added first. The left view
    // drops x, which folds this triangle into a single line; the front and top views keep its
    // area.
    const int32_t col = AddColor(r, g, b, 255);
    return Build("tri", 0, {{0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0.5f}}, {{0, 1, 2, col}});
  }
  // Alphas of the lines drawn in that colour.
  std::vector<float> AlphasOf(int r, int g, int b) const {
    // One entry for each line, in drawing order, so the length of the result tells how many edges
    // were drawn as well as how strongly.
    std::vector<float> a;
    for (const auto& l : Lines())
      if (l.red == r && l.green == g && l.blue == b) a.push_back(l.alpha);
    return a;
  }
};

// The axes cross at the view's midpoint, y 400, in the top view, but 130 pixels lower in the front
// and left views, which is 0.65 units at G 200. Exactly one row may have the axis colour, so a
// grid line drawn in it would fail the test too.
TEST_F(DrawViewTest, NewTransformsPutTheOriginWhereTheAxesCross) {
  const struct {
    int id;
    float y;
  } cases[] = {{101, 530}, {103, 530}, {102, 400}};
  for (const auto& k : cases) {
    rec.Clear();
    Draw(k.id);
    const auto ys = RowsIn(50, 50, 50);
    ASSERT_EQ(ys.size(), 1u) << k.id;
    EXPECT_EQ(ys[0], k.y) << k.id;
  }
}

// The view's label is drawn with whatever alpha is left by what came before it: 0.75 after the
// font guides, 0.6 after the primitive preview notice, otherwise 1. The preview row has the font
// grid on as well, yet shows none of its texts.
TEST_F(DrawViewTest, HeaderTextsAndTheAlphaTheLabelTakes) {
  const struct {
    int id;
    int back, bottom, fontGrid, primitive, snap;
    std::vector<std::string> texts;
    float labelAlpha;
  } cases[] = {
      {101, 0, 0, 0, 0, 0, {"Front", "y", "x"}, 1},
      {103, 0, 0, 0, 0, 3, {"Left", "snap 3 <CTRL+S>", "y", "z"}, 1},
      {102, 0, 0, 0, 0, 0, {"Top", "z", "x"}, 1},
      {101, 0, 0, 1, 0, 0, {" Font Grid", "Baseline", "x-height", "ascender", "descender", "capsline", "crossline 1",
                            "crossline 2", "Front", "y", "x"}, 0.75f},
      {101, 0, 0, 1, 1, 0, {"(Custom Primitive Preview)", "Front", "y", "x"}, 0.6f},
      {101, 1, 0, 0, 0, 0, {"Back"}, 1},
      {102, 0, 1, 1, 0, 0, {}, 1},
      {102, 0, 0, 1, 0, 0, {"Top", "z", "x"}, 1},
  };
  for (const auto& k : cases) {
    rec.Clear();
    // All five settings are written on every pass because core and gSnapOn carry over from one row
    // to the next.
    core->ShowBack = k.back, core->ShowBottom = k.bottom, core->ShowFontGrid = k.fontGrid;
    core->CustomPrimitive = k.primitive, gSnapOn = k.snap;
    Draw(k.id);
    std::vector<std::string> texts;
    for (const auto& t : Texts()) texts.push_back(t.text);
    // The whole list is compared, so a missing, extra or reordered text fails, not just a wrong
    // one.
    EXPECT_EQ(texts, k.texts) << k.id;
    // The Back row and the row without texts have no label whose alpha could be checked.
    if (!k.texts.empty() && k.texts[0] != "Back") {
      const auto* label = Text(k.id == 101 ? "Front" : k.id == 103 ? "Left" : "Top");
      ASSERT_NE(label, nullptr);
      EXPECT_FLOAT_EQ(label->alpha, k.labelAlpha) << k.id;
      EXPECT_EQ(Rgb(*label), (std::vector<int>{200, 200, 200}));
    }
  }
  // The last row had snap 0 and its frame is still recorded, so this checks that the snap text
  // goes away with the setting.
  EXPECT_EQ(Text("snap 3 <CTRL+S>"), nullptr);
}

TEST_F(DrawViewTest, SnapTextStandsUnderTheLabel) {
  gSnapOn = 3;
  Draw(101);
  const auto* snap = Text("snap 3 <CTRL+S>");
  ASSERT_NE(snap, nullptr);
  // 5 pixels in from the view's left edge and 15 down from its top, that is (325, 275).
  EXPECT_EQ(snap->args, (std::vector<float>{kX + 5, kY + 15}));
}

TEST_F(DrawViewTest, RubberBandOnlyInTheControlWhereTheDragBegan) {
  // SelectStart.col holds the array position of the control where the drag began, and a nonzero
  // SelectEnd.col keeps the band showing. CurrentView names neither of the views drawn below, so
  // the band cannot depend on it.
  core->SelectStart.x = 400, core->SelectStart.y = 300, core->SelectStart.col = 7;
  core->SelectEnd.x = 450, core->SelectEnd.y = 350, core->SelectEnd.col = 1;
  core->CurrentView = 104;
  Draw(103, 7);
  EXPECT_TRUE(HasLine(400, 300, 450, 300, 0));
  EXPECT_TRUE(HasLine(450, 300, 450, 350, 0));
  EXPECT_TRUE(HasLine(450, 350, 400, 350, 0));
  EXPECT_TRUE(HasLine(400, 350, 400, 300, 0));
  rec.Clear();
  Draw(101, 6);
  EXPECT_FALSE(HasLine(400, 300, 450, 300, 0));
  rec.Clear();
  // With SelectEnd.col at 0 the band is gone even in control 7, where it was drawn a moment ago.
  core->SelectEnd.col = 0;
  Draw(103, 7);
  EXPECT_FALSE(HasLine(400, 300, 450, 300, 0));
}

TEST_F(DrawViewTest, ActiveFrameIsTwoPixelsWideAndHoveredFrameFaint) {
  core->CurrentView = 101;
  Draw(101);
  auto frame = Lines();
  ASSERT_GE(frame.size(), 4u);
  // The frame is drawn last, over everything else, so the final four lines are its edges.
  frame.erase(frame.begin(), frame.end() - 4);
  for (const auto& l : frame) {
    EXPECT_EQ(Rgb(l), (std::vector<int>{255, 255, 0}));
    EXPECT_FLOAT_EQ(l.line_width, 2);
  }
  // The right end is kX + kW - 1 = 679, the last pixel column inside the view.
  EXPECT_TRUE(HasLine(kX, kY, kX + kW - 1, kY, 0));
  // The width goes back to 1 after the frame, or whatever is drawn next would come out two pixels
  // wide.
  EXPECT_FLOAT_EQ(rec.State().line_width, 1);

  rec.Clear();
  // CurrentView is still 101, so the frame of view 103 comes from bOver alone.
  TMControl hovered = View(103, kX, kY, kW, kH);
  hovered.bOver = 1;
  DrawView(*core, hovered);
  const auto last = Lines().back();
  EXPECT_EQ(Rgb(last), (std::vector<int>{255, 255, 0}));
  EXPECT_FLOAT_EQ(last.alpha, 0.5f);
  EXPECT_FLOAT_EQ(last.line_width, 1);
}

TEST_F(DrawViewTest, HiddenCurrentObjectIsDrawnAndHiddenOthersAreNot) {
  // Each object has its own colour, so its edges can be told apart in one recording. The yellow
  // one is drawn at 225, which keeps it distinct from the frame's 255 yellow.
  const int32_t current = Triangle(255, 0, 255);
  const int32_t other = Triangle(0, 255, 255);
  const int32_t hidden = Triangle(255, 255, 0);
  Models[current]->Visible = 0;
  Models[hidden]->Visible = 0;
  core->CurrentModel = current;
  Draw(101);
  // Three entries are the three edges: full alpha for the current object although its Visible is
  // 0, half alpha for the visible object that is not current.
  EXPECT_EQ(AlphasOf(225, 0, 225), (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(AlphasOf(0, 225, 225), (std::vector<float>{0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(AlphasOf(225, 225, 0).empty());
  // The triangle's edge (0,0)-(0.5,0) at G 200 from the origin (500, 530).
  EXPECT_TRUE(HasLine(500, 530, 600, 530) || HasLine(600, 530, 500, 530));
  (void)other;
}

TEST_F(DrawViewTest, NoCurrentObjectStillDrawsTheRest) {
  const int32_t other = Triangle(0, 255, 255);
  // -1 means no current object, and 999 is an index for which no object was built. Both must leave
  // the other objects and the header texts in place.
  for (int current : {-1, 999}) {
    rec.Clear();
    core->CurrentModel = current;
    Draw(101);
    EXPECT_EQ(AlphasOf(0, 225, 225).size(), 3u);
    EXPECT_NE(Text("y"), nullptr);
  }
  (void)other;
}

TEST_F(DrawViewTest, FontGuidesAtBaseStepTwenty) {
  const TMControl c = View(101, kX, kY, kW, kH);
  // Called directly with zero offsets and scale 1, so the baseline falls on the midpoint's y, 400.
  // The other guides are multiples of the 20 pixel step: 80 is 4 steps, 120 is 6, 30 below is 1.5,
  // and the side guides stand 2 steps from x 500.
  DrawFontGrid(*core, c, 0, 0, 1);
  EXPECT_EQ(RowsIn(230, 0, 0), (std::vector<float>{400 - 80, 400}));
  EXPECT_EQ(RowsIn(0, 210, 0), (std::vector<float>{400 - 120, 400 + 30}));
  EXPECT_EQ(RowsIn(0, 0, 210), (std::vector<float>{400 - 110, 400 - 60, 400 - 50}));
  std::vector<float> xs;
  for (const auto& l : Lines())
    if (Vertical(l) && l.red == 180) xs.push_back(l.args[0]);
  // Compared in drawing order, so the right guide has to come before the left one.
  EXPECT_EQ(xs, (std::vector<float>{500 + 40, 500 - 40}));
  for (const auto& l : Lines()) EXPECT_FLOAT_EQ(l.alpha, 0.75f);
  const auto* label = Text("ascender");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->args, (std::vector<float>{kX + 30, 400 - 120}));
}

TEST_F(DrawViewTest, NoFontGuidesInTheTopViewOrUnderThePrimitivePreview) {
  core->ShowFontGrid = 1;
  Draw(102);
  EXPECT_TRUE(RowsIn(230, 0, 0).empty());
  // ShowFontGrid stays on here, so it is the preview that suppresses the guides in the front and
  // left views.
  core->CustomPrimitive = 1;
  for (int id : {101, 103}) {
    rec.Clear();
    Draw(id);
    EXPECT_TRUE(RowsIn(230, 0, 0).empty()) << id;
  }
}

// A pose has no vertices of its own: it is drawn from its rig's root points,
// which must be placed for the view being drawn, not left from the last view
// that placed them. The rig itself is hidden, so only the pose places it.
TEST_F(DrawViewTest, NonCurrentPoseIsDrawnAtThisViewsScale) {
  const int32_t rig = Build("rig", ModelType::Rig, {{0, 0, 0}, {0, 0.5f, 0}}, {{0, 1, 0, 0}});
  Models[rig]->Visible = 0;
  const int32_t pose = Build("pose", ModelType::Pose, {}, {});
  Models[pose]->Pose = std::make_shared<TPose>();
  Models[pose]->Pose->rig = rig;
  const int32_t other = Triangle(0, 255, 255);
  // The rig's second root point, 0.5 up from the origin (500, 530): the tip of
  // the orange spindle from the root.
  auto tipDrawnAt = [&](float y) {
    // Only the start point of a line is compared, so this finds a spindle line that begins at the
    // tip, straight above the origin at x 500.
    for (const auto& l : Lines())
      if (l.red == 255 && l.green == 150 && l.blue == 0 && l.args[0] == 500 && l.args[1] == y) return true;
    return false;
  };

  core->CurrentModel = pose;  // the front view at scale 1 (G 200) places the rig first
  Draw(101);
  ASSERT_TRUE(tipDrawnAt(530 - 100));

  // From here the pose is no longer current. Each case expects another height than the one before
  // it (430, then 330, 480 and 430), so points left over from the previous view would fail every
  // time. At scale 2, for example, 0.5 units are 0.5 * 400 = 200 pixels.
  core->CurrentModel = other;
  const struct {
    int id;
    float scale, tipY;
  } cases[] = {{101, 2, 530 - 200}, {103, 0.5f, 530 - 50}, {101, 1, 530 - 100}};
  for (const auto& k : cases) {
    (k.id == 101 ? core->nFront : core->nLeft).scale = k.scale;
    rec.Clear();
    Draw(k.id);
    EXPECT_TRUE(tipDrawnAt(k.tipY)) << k.id << " at scale " << k.scale;
  }
}

}  // namespace
