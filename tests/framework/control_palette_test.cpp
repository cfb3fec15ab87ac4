/*
 * Checks how one signed style word selects a colour and yields a small style number. SetVuisColor
 * returns the low nine bits, loads the palette entry numbered from bit 11 upwards into the global
 * AppCol, and copies AppCol to the drawing colour if asked to and if the word is above 1024. The
 * tests start AppCol and the drawing colour at different marker values, so a result shows which of
 * the two was changed.
 */
#include "framework/control_palette.h"

#include <gtest/gtest.h>

#include "framework/theme_colors.h"
#include "platform/draw2d.h"
#include "platform/recording_draw2d.h"

namespace {

class ControlPaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetGfx(&gfx_);
    gfx_.SetColor(1, 2, 3);
    AppCol.SetCol(9, 8, 7);
  }
  void TearDown() override {
    // The recorder is a member of the fixture and dies with it, so the global pointer to it has to
    // be dropped first.
    platform::SetGfx(nullptr);
    AppCol.SetCol(0, 0, 0);
  }
  void ExpectDrawColor(int r, int g, int b, const std::string& what) {
    int gr, gg, gb;
    gfx_.GetColor(&gr, &gg, &gb);
    EXPECT_EQ(gr, r) << what;
    EXPECT_EQ(gg, g) << what;
    EXPECT_EQ(gb, b) << what;
  }
  void ExpectAppCol(int r, int g, int b, const std::string& what) {
    EXPECT_EQ(AppCol.r, r) << what;
    EXPECT_EQ(AppCol.g, g) << what;
    EXPECT_EQ(AppCol.b, b) << what;
  }
  platform::RecordingDraw2D gfx_;
};

TEST_F(ControlPaletteTest, StyleWordsDecodeAsDocumented) {
  struct Case {
    int32_t style;
    int apply;
    int result;
    int app[3];   // AppCol afterwards
    int draw[3];  // drawing colour afterwards
  };
  // Worked example: 12288 + 300 is 12588; shifted right by 11 it gives index 6, and its low nine
  // bits give 300. In the last row 1539 has index 0, so AppCol stays, and its low nine bits give
  // 3.
  const Case cases[] = {
      {0, 1, 0, {9, 8, 7}, {1, 2, 3}},                      // no index, not applied
      {1024, 1, 0, {9, 8, 7}, {1, 2, 3}},                   // not above 1024
      {1025, 1, 1, {9, 8, 7}, {9, 8, 7}},                   // re-applies the old AppCol
      {2053, 0, 5, {140, 140, 140}, {1, 2, 3}},             // index 1, apply off
      {12288 + 300, 1, 300, {200, 50, 50}, {200, 50, 50}},  // index 6
      {49 * 2048, 1, 0, {9, 8, 7}, {9, 8, 7}},              // past the palette
      {524288 + 2048 + 7, 1, 7, {140, 140, 140}, {140, 140, 140}},  // high bits ignored
      {12 * 2048, 1, 0, {40, 210, 40}, {40, 210, 40}},      // "lightgreen"
      {13 * 2048, 1, 0, {70, 250, 70}, {70, 250, 70}},
      {17 * 2048, 1, 0, {255, 255, 255}, {255, 255, 255}},
      {32 * 2048 + 1, 1, 1, {200, 200, 200}, {200, 200, 200}},  // status bar, "snowgrey"
      {48 * 2048, 1, 0, {153, 122, 222}, {153, 122, 222}},      // last entry
      {1024 + 512 + 3, 0, 3, {9, 8, 7}, {1, 2, 3}},             // bits 9, 10 dropped
  };
  for (const Case& c : cases) {
    // Puts both marker colours back, because the case before may have changed them.
    SetUp();
    const std::string what = "style " + std::to_string(c.style);
    EXPECT_EQ(SetVuisColor(c.style, c.apply), c.result) << what;
    ExpectAppCol(c.app[0], c.app[1], c.app[2], what);
    ExpectDrawColor(c.draw[0], c.draw[1], c.draw[2], what);
  }
}

TEST_F(ControlPaletteTest, NegativeWordLoadsButNeverApplies) {
  // Bit 31 makes the word negative, so it is not above 1024, while index 6 and the low bits 5
  // still decode.
  const int32_t style = static_cast<int32_t>(0x80000000u | (6 << 11) | 5);
  EXPECT_EQ(SetVuisColor(style, 1), 5);
  ExpectAppCol(200, 50, 50, "loaded");
  ExpectDrawColor(1, 2, 3, "not applied");
}

TEST_F(ControlPaletteTest, EveryEntryLoadsAndNamedOnesFollowTheColourTable) {
  const struct {
    int index;
    const char* name;
  } named[] = {{2, "duskblue"},    {10, "orange"}, {12, "lightgreen"}, {19, "lightviolet"},
               {27, "lemon"},      {32, "snowgrey"}, {40, "darkgreen"}};
  for (const auto& n : named) {
    TMColor want;
    want.SetName(n.name);
    SetVuisColor(n.index * 2048, 0);
    ExpectAppCol(want.r, want.g, want.b, n.name);
  }
  // Each entry gives a colour different from the marker.
  for (int i = 1; i <= kPaletteSize; ++i) {
    // No palette colour has a negative part, so red at 0 or more proves that the entry was loaded.
    // The loop starts at 1 because index 0 loads nothing.
    AppCol.SetCol(-1, -1, -1);
    SetVuisColor(i * 2048, 0);
    EXPECT_GE(AppCol.r, 0) << i;
  }
}

TEST(ThemeColors, StartValues) {
  EXPECT_EQ(AppHL.r, 13);
  EXPECT_EQ(AppHL.g, 121);
  EXPECT_EQ(AppHL.b, 111);
  EXPECT_EQ(AppHL2.g, 171);
  EXPECT_EQ(AppBGCol.r, 70);
  EXPECT_EQ(AppBGCol1.r, 67);
  EXPECT_EQ(AppBGCol2.r, 61);
  EXPECT_EQ(AppBGCol3.r, 51);
  EXPECT_EQ(AppBGCol4.r, 41);
}

}  // namespace
