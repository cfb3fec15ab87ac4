// The storm editor's three views and the storm previews.
#include <memory>
#include <string>
#include <vector>

#include "core/view_state.h"
#include "framework/control_codes.h"
#include "model/store.h"
#include "paint_fixture.h"
#include "support/image_fixtures.h"

namespace {

using platform::DrawOp;
using Strings = std::vector<std::string>;
namespace K = ControlCodes;

// Paints the storm views with the shared particle map taken away, so each test decides for itself
// whether there is one.
class StormPaintTest : public PaintTest {
 protected:
  // Start-up in an earlier test of the program may have loaded the map.
  void SetUp() override {
    PaintTest::SetUp();
    // Keeps a reference to the map while the global is emptied, so TearDown can hand the same
    // image back to later tests.
    saved_map_ = ParticleMapImage;
    ParticleMapImage.reset();
  }
  void TearDown() override {
    ParticleMapImage = saved_map_;
    PaintTest::TearDown();
  }
  platform::ImageRef saved_map_;
  // Gives the current object a fresh definition and returns a reference that the object owns.
  // CurrentModel must be a valid index, since it is used without a check.
  TStormDefine& GiveStorm() {
    TModel& m = *Models[size_t(app().CurrentModel)];
    m.StormDefs = std::make_shared<TStormDefine>();
    return *m.StormDefs;
  }
  static bool Is(const platform::DrawCall& d, int r, int g, int b) { return d.red == r && d.green == g && d.blue == b; }
  // The curve's segments: lines in either amber.
  std::vector<platform::DrawCall> Curve() const {
    // The bright amber (255, 205, 0) marks the first cycle, the darker one its repeats. The cycle
    // marker's 255, 200, 0 differs only in green and is not collected.
    std::vector<platform::DrawCall> out;
    for (const auto& d : Of(DrawOp::DrawLine))
      if (Is(d, 255, 205, 0) || Is(d, 190, 140, 0)) out.push_back(d);
    return out;
  }
  // Mode 3 is the curve view. time is the length of one cycle as a percentage of the plot: 100
  // fills it once, 50 twice.
  void CurveMode(int kind, float from, float to, float time) {
    app().StormMode = 3;
    app().StormMix = kind;
    app().StormMin = from, app().StormMax = to, app().StormTime = time;
  }
};

TEST_F(StormPaintTest, CurveCyclesAndMarker) {
  TMControl c = Make(K::StormEditor, 0, 0, 440, 126);  // plot x 20..420, level 0 at y 103
  CurveMode(1, 0, 100, 100);
  Paint(c);
  auto curve = Curve();
  ASSERT_EQ(curve.size(), 100u);
  for (const auto& d : curve) EXPECT_TRUE(Is(d, 255, 205, 0));
  // One cycle: the marker on the right axis, the last segment back to birth.
  bool marker = false;
  // At time 100 the cycle ends at 20 + 400 = 420, and the marker line reaches the control's bottom
  // edge at 126.
  for (const auto& d : Of(DrawOp::DrawLine)) marker |= Is(d, 255, 200, 0) && d.args[0] == 420 && d.args[3] == 126;
  EXPECT_TRUE(marker);
  EXPECT_FLOAT_EQ(curve.back().args[3], curve.front().args[1]);

  CurveMode(1, 0, 100, 50);
  Paint(c);
  curve = Curve();
  ASSERT_EQ(curve.size(), 100u);
  // At time 50 the first cycle ends at 20 + 200 = 220. A segment starting exactly there still
  // counts as bright; only those starting beyond it are dark.
  for (const auto& d : curve) EXPECT_EQ(Is(d, 190, 140, 0), d.args[0] > 220.0f) << d.args[0];
  EXPECT_TRUE(Is(curve[60], 190, 140, 0));
}

TEST_F(StormPaintTest, FlatCurvesAndKindsOutsideTheShapes) {
  TMControl c = Make(K::StormEditor, 0, 0, 440, 126);
  // 0 and 24 sit just outside the known kinds 1 to 23, so both edges are covered.
  for (int kind = 0; kind <= 24; ++kind) {
    CurveMode(kind, 40, 40, 100);
    Paint(c);
    // Both ends are 40, so a known kind lies flat at 126 - 40 - 23 = 63. An unknown kind falls to
    // level 0, at 126 - 23 = 103.
    const float expect = kind >= 1 && kind <= 23 ? 126 - 0.4f * 100 - 23 : 126 - 23;
    for (const auto& d : Curve()) {
      ASSERT_NEAR(d.args[1], expect, 0.01) << kind;
      ASSERT_NEAR(d.args[3], expect, 0.01) << kind;
    }
  }
  // A cycle of 0 or less plots everything at phase 0: finite and flat.
  for (float time : {0.0f, -10.0f}) {
    CurveMode(1, 0, 100, time);
    Paint(c);
    const auto curve = Curve();
    ASSERT_EQ(curve.size(), 100u);
    for (const auto& d : curve) EXPECT_FLOAT_EQ(d.args[3], curve.front().args[1]) << time;
  }
}

TEST_F(StormPaintTest, PictureView) {
  // 320 by 80 in cells of 20 makes 16 columns and 4 rows, the same grid as the 2048 by 512 map in
  // cells of 128.
  TMControl c = Make(K::StormEditor, 0, 0, 320, 80);  // cells 20 x 20
  app().StormMode = 0;
  Paint(c);  // no particle map
  ASSERT_EQ(Of(DrawOp::DrawRect).size(), 1u);
  EXPECT_TRUE(Is(Of(DrawOp::DrawRect)[0], 150, 50, 50));
  Strings texts;
  for (const auto& t : Of(DrawOp::DrawText)) texts.push_back(t.text);
  EXPECT_EQ(texts, (Strings{"'particles.jpg' must be in", "resources/textures/"}));

  ParticleMapImage = platform::LoadImage(qvtest::Solid(2048, 512, 10, 20, 30));
  ASSERT_TRUE(ParticleMapImage);
  // Mode 1 frames the picture chosen for B. Number 17 is 16 + 1, so column 1 of row 1, with its
  // corner at (20, 20).
  app().StormParticleB = 17;
  app().StormMode = 1;
  Paint(c);
  EXPECT_EQ(Of(DrawOp::DrawImageRect).size(), 1u);
  const auto lines = Of(DrawOp::DrawLine);
  // Points into lines, so that local copy has to outlive it. The first yellow line found is taken
  // as the frame's start.
  const platform::DrawCall* frame = nullptr;
  for (const auto& d : lines)
    if (!frame && Is(d, 255, 255, 0)) frame = &d;
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->args[0], 20);
  EXPECT_EQ(frame->args[1], 20);
  EXPECT_EQ(Of(DrawOp::DrawRect)[0].alpha, 0.5f);  // not a storm: the map dimmed
}

TEST_F(StormPaintTest, ColourViewAndApplyColourOutline) {
  TMControl c = Make(K::StormEditor, 0, 0, 400, 120);
  // The colour view needs a storm definition: until GiveStorm() is called, neither shapes nor
  // rectangles appear.
  app().StormMode = 2;
  Paint(c);
  EXPECT_TRUE(recorder_.shapes.empty());
  EXPECT_TRUE(Of(DrawOp::DrawRect).empty());
  GiveStorm();
  // Red and green of the last line strip painted, which is where the outline is looked for; an
  // empty string means there was none.
  auto outline = [&] {
    std::string last;
    for (const KitShape& s : recorder_.shapes)
      if (s.mode == KitPrim::LineStrip && !s.vertices.empty())
        last = std::to_string(s.vertices[0].r) + "," + std::to_string(s.vertices[0].g);
    return last;
  };
  // All four combinations: the outline lights up only when StormColPrevY is set and the mouse is
  // over the control. Either one alone leaves it dark.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const auto& [prev, over] : cases) {
    app().StormColPrevY = prev;
    c.bOver = over;
    Paint(c);
    EXPECT_EQ(outline(), prev && over ? "254,254" : "38,38") << prev << over;
  }
}

TEST_F(StormPaintTest, PreviewBodies) {
  TMControl a = Make(K::StormParticleAPreview, 0, 0, 60, 60);
  Paint(a);
  EXPECT_TRUE(Of(DrawOp::DrawSubImageRect).empty());
  ParticleMapImage = platform::LoadImage(qvtest::Solid(2048, 512, 10, 20, 30));
  // Source rectangles in the map, 128 to a cell and 16 to a row: 17 is column 1 of row 1, and 15
  // is the last column of row 0, at 15 * 128 = 1920.
  const std::pair<int, std::vector<float>> pictures[] = {{17, {128, 128, 128, 128}}, {15, {1920, 0, 128, 128}}};
  for (const auto& [n, source] : pictures) {
    app().StormParticleA = n;
    Paint(a);
    const auto subs = Of(DrawOp::DrawSubImageRect);
    ASSERT_EQ(subs.size(), 1u);
    // The first four arguments are where the picture goes, the next four which part of the map it
    // comes from.
    EXPECT_EQ(std::vector<float>(subs[0].args.begin() + 4, subs[0].args.begin() + 8), source) << n;
    EXPECT_EQ(std::vector<float>(subs[0].args.begin(), subs[0].args.begin() + 4), (std::vector<float>{6, 6, 48, 48}));
  }

  // Curves, 100 wide and 46 high: level 0 at y 43, level 1 at y 3.
  TStormDefine& st = GiveStorm();
  TMControl curve = Make(K::StormCurveStrip, 0, 0, 100, 46);
  curve.nID = 843;
  struct Shape {
    int kind;
    float first, last;
  };
  // Kind, then the y of the curve's first and last point. Kind 1 falls from level 1 to 0, kind 2
  // rises, and kind 5 begins and ends at one half (23). Kinds 0 and 24 are outside the shapes and
  // lie at level 0.
  const Shape shapes[] = {{1, 3, 43}, {2, 43, 3}, {3, 43, 43}, {4, 3, 3}, {5, 23, 23}, {0, 43, 43}, {24, 43, 43}};
  for (const Shape& s : shapes) {
    st.ABMix = s.kind;
    Paint(curve);
    const auto lines = Curve();
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_NEAR(lines.front().args[1], s.first, 0.5) << s.kind;
    EXPECT_NEAR(lines.back().args[3], s.last, 0.5) << s.kind;
  }

  TMControl band = Make(K::StormColorStrip, 0, 0, 200, 30);
  st.colMiddle = 0.5f;
  Paint(band);
  std::vector<float> lefts;
  // Keeps opaque, non-black shapes of four vertices that are not line strips, which leaves out
  // outlines and see-through or black fills.
  for (const KitShape& s : recorder_.shapes)
    if (s.mode != KitPrim::LineStrip && !s.vertices.empty() && s.vertices[0].r + s.vertices[0].g + s.vertices[0].b > 0 &&
        s.vertices[0].a == 255 && s.vertices.size() == 4) {
      float left = s.vertices[0].x;
      // The smallest x is taken, so the order of a shape's vertices does not matter.
      for (const auto& v : s.vertices) left = std::min(left, v.x);
      lefts.push_back(left);
    }
  ASSERT_GE(lefts.size(), 2u);
  // colMiddle of 0.5 puts colour B halfway along the 200 pixels. It is the last shape that passes
  // the filter.
  EXPECT_FLOAT_EQ(lefts[lefts.size() - 1], 4 + 100);  // colour B at x + 4 + w / 2
}

}  // namespace
