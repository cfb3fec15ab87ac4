// The button painter's looks and the keyboard-focus highlight.
#include "framework/kit_button.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "framework/theme_colors.h"
#include "platform/safe_save.h"
#include "support/image_fixtures.h"
#include "support/kit_fixture.h"
#include "support/temp_dir.h"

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

// The pedal look with a "pedal.png" strip of 180-pixel frames in the working
// folder and every pedal table entry filled, so that a read of an entry that
// a code does not name shows in the frames, colours or label drawn.
class PedalTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    platform::SaveBytes(dir_ / "pedal.png", qvtest::EncodeBmp(qvtest::Solid(16 * 180, 2, 90, 90, 90), 24));
    saved_cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    FXColor.fill(2);       // palette colour 3 (133, 102, 222)
    FXDecalColor.fill(4);  // palette colour 5 (230, 10, 0)
    FXDecal.fill(3);       // decal frame 9
    FXBase.fill(15);       // base frame 1, cover frame 9
    FXName.fill("fx");
  }
  void TearDown() override {
    FXColor.fill(0);
    FXDecalColor.fill(0);
    FXDecal.fill(0);
    FXBase.fill(0);
    FXName.fill("");
    std::filesystem::current_path(saved_cwd_);
    KitTest::TearDown();
  }
  qvtest::TempDir dir_;
  std::filesystem::path saved_cwd_;
};

TEST_F(PedalTest, CodesOutsideTheTablesReadEmptyEntries) {
  struct Row {
    const char* code;
    std::vector<std::pair<int, int>> frames;  // frame number, red of the colour it is drawn in
    int colour;                               // red of the pedal colour set before the frames
    const char* label;
  };
  // Effect numbers 0 and 9 (and a code that is no digit) name no entry: the
  // table form with empty entries, base frame 0 and cover frame 2 in
  // palette colour 1, decal frame 9 from entry 0, no label. A long code
  // whose fifth digit names no colour entry takes palette colour 1 as well.
  const Row rows[] = {
      {"", {{0, 140}, {9, 140}, {2, 255}}, 140, ""},
      {"x", {{0, 140}, {9, 140}, {2, 255}}, 140, ""},
      {"0", {{0, 140}, {9, 140}, {2, 255}}, 140, ""},
      {"9", {{0, 140}, {9, 140}, {2, 255}}, 140, ""},
      {"3", {{1, 133}, {9, 230}, {9, 255}}, 133, "fx"},  // inside the tables: entry 2 throughout
      {"199999", {{14, 255}}, 140, "9"},
  };
  for (const Row& r : rows) {
    Forget();
    MButton(0, 0, 100, 100, 0, 0x1A, 0, -1, 0, r.code, 0, 0, 0, 0);
    std::vector<std::pair<int, int>> frames;
    for (const platform::DrawCall& c : Of(DrawOp::DrawSubImageRect)) frames.push_back({int(c.args[4]) / 180, c.red});
    EXPECT_EQ(frames, r.frames) << r.code;
    const auto colours = Of(DrawOp::SetColor);
    auto grey = std::find_if(colours.begin(), colours.end(), [](const platform::DrawCall& c) { return c.red == 200; });
    ASSERT_TRUE(grey != colours.end() && grey + 1 != colours.end()) << r.code;
    EXPECT_EQ((grey + 1)->red, r.colour) << r.code;
    const auto texts = Of(DrawOp::DrawText);
    EXPECT_EQ(texts.size(), *r.label ? 2u : 0u) << r.code;
    for (const platform::DrawCall& t : texts) EXPECT_EQ(t.text, r.label) << r.code;
  }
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
