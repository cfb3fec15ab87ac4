// The button painter's looks and the keyboard-focus highlight.
#include "framework/kit_button.h"
#include "framework/theme_colors.h"
#include "support/kit_fixture.h"

namespace {

using platform::DrawOp;
using qvtest::KitTest;

TEST_F(KitTest, PlainBevelRaisedAndSunken) {
  MButton(10, 20, 80, 24, 0, 0, 0, -1, 0, "OK", 0, 0, 0, 0);
  auto rects = Of(DrawOp::DrawRect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].red, 148);
  EXPECT_EQ(Of(DrawOp::DrawLine)[0].red, 255);  // raised: white first
  EXPECT_EQ(Of(DrawOp::DrawText)[0].args[1], 20);
  Forget();
  MButton(10, 20, 80, 24, 0, 0, 0, -1, 0, "OK", 1, 0, 0, 0);
  rects = Of(DrawOp::DrawRect);
  EXPECT_EQ(rects[0].red, 118);
  EXPECT_EQ(Of(DrawOp::DrawLine)[0].red, 0);  // sunken: black first
  EXPECT_EQ(Of(DrawOp::DrawText)[0].args[1], 21);
}

// The face gradient of an image segment: the third rounded box drawn.
TEST_F(KitTest, SegmentFaceColoursFromThePalette) {
  struct Row { int selected; int r, g, b, a; };
  for (const Row& row : {Row{0, 73, 73, 73, 220}, Row{1, 180, 90, 0, 220}}) {
    shapes_.clear();
    MButton(0, 0, 60, 30, 4, 0x5487, 0x12, -1, 0, "play", row.selected, 0, 0, 0);
    std::vector<KitShape> boxes;
    for (const KitShape& s : shapes_)
      if (s.mode == KitPrim::Polygon) boxes.push_back(s);
    ASSERT_GE(boxes.size(), 3u);
    const KitVertex& v = boxes[0].vertices[0];
    EXPECT_EQ(int(v.r), row.r) << row.selected;
    EXPECT_EQ(int(v.g), row.g);
    EXPECT_EQ(int(v.b), row.b);
    EXPECT_EQ(int(v.a), row.a);
    if (row.selected) {  // the AppHL veil at 90 over the face
      EXPECT_EQ(int(boxes[2].vertices[0].g), 121);
      EXPECT_EQ(int(boxes[2].vertices[0].a), 90);
    }
  }
}

TEST_F(KitTest, StyleBitsThatLeaveAPlainBevel) {
  for (int selected : {0, 1}) {
    Forget();
    MButton(0, 0, 40, 20, 0, 0x600, 0, -1, 0, "x", selected, 0, 0, 0);
    ASSERT_EQ(Of(DrawOp::DrawRect).size(), 1u) << selected;
    EXPECT_TRUE(shapes_.empty());
  }
  // Bits 8 and 6 with look 1: a flat bevel at half the kit alpha, which stays.
  Forget();
  MButton(0, 0, 40, 20, 0, 0x141, 0, -1, 0, "x", 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(g_fAlpha, 0.5f);
  ASSERT_EQ(shapes_.size(), 1u);  // the fade of the flat bevel
  EXPECT_EQ(int(shapes_[0].vertices[3].a), 15);  // 30 at half alpha
}

TEST_F(KitTest, TabIsLitWhenFocusedAndDrawsNoFocusFrames) {
  MButton(0, 0, 80, 24, 0, 0x10, 0, -1, 0, "Tab", 0, 0, 1, 0);
  EXPECT_EQ(shapes_.size(), 4u);                 // three boxes and the inner outline
  EXPECT_TRUE(Of(DrawOp::DrawLine).empty());     // no focus frames
  EXPECT_FLOAT_EQ(g_fAlpha, 1.0f);
}

TEST_F(KitTest, RoutingNumberOutsideRangeShowsFrameZero) {
  // No picture is loaded, so only the lit box shows; the number is parsed either way.
  MButton(0, 0, 200, 200, 0, 0x1B, 0, -1, 0, "12", 1, 0, 0, 0);
  EXPECT_EQ(shapes_.size(), 1u);
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 1.0f);
}

TEST_F(KitTest, PedalCodesOutsideTheTablesDrawSafely) {
  for (const char* code : {"", "9", "0", "199999", "x"}) {
    MButton(0, 0, 100, 100, 0, 0x1A, 0, -1, 0, code, 1, 1, 0, 0);
  }
  SUCCEED();
}

TEST_F(KitTest, FocusFramesAtFallingAlpha) {
  MAlpha(0.3f);
  Forget();
  MCheckOver(100, 50, 10, 10, 1);
  const auto lines = Of(DrawOp::DrawLine);
  ASSERT_EQ(lines.size(), 12u);
  const float alphas[3] = {0.15f, 0.135f, 0.09f};
  const float corners[3] = {100, 101, 102};
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(lines[size_t(f * 4)].args[0], corners[f]);
    EXPECT_NEAR(lines[size_t(f * 4)].alpha, alphas[f], 1e-6);
    EXPECT_EQ(lines[size_t(f * 4)].red, 13);
    EXPECT_EQ(lines[size_t(f * 4)].green, 121);
    EXPECT_EQ(lines[size_t(f * 4)].viewport, (platform::ViewportRect{100, 50, 10, 10}));
  }
  EXPECT_EQ(lines[2].args[0], 109);  // frame (100, 50, 10, 10) ends at 109
  // Ends as the last frame left it, not at g_fAlpha.
  EXPECT_NEAR(platform::GetAlpha(), 0.09f, 1e-6);
}

TEST_F(KitTest, UnfocusedCheckOverOnlyResetsAlpha) {
  MAlpha(0.3f);
  platform::SetViewport(1, 2, 3, 4);
  platform::SetColor(9, 9, 9);
  platform::SetAlpha(0.8f);
  Forget();
  MCheckOver(100, 50, 10, 10, 0);
  ASSERT_EQ(rec_.Calls().size(), 1u);
  EXPECT_EQ(rec_.Calls()[0].op, DrawOp::SetAlpha);
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.3f);
  EXPECT_EQ(platform::Gfx().GetViewport(), (platform::ViewportRect{1, 2, 3, 4}));
}

TEST_F(KitTest, FlashLookAndHitSquare) {
  AppControlFlash = 3;
  MCheckOver(10, 20, 30, 40, 1);
  EXPECT_EQ(AppFlashX, 25);
  EXPECT_EQ(AppFlashY, 40);
  EXPECT_EQ(Of(DrawOp::DrawRect).size(), 1u);
  EXPECT_EQ(MCheckCircHit(10, 10, 5, 15, 10), 0);
  EXPECT_EQ(MCheckCircHit(10, 10, 5, 14, 14), 1);
}

}  // namespace
