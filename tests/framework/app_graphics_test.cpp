// Window size classes, font levels and the graphics reset without a window.
#include <gtest/gtest.h>

#include <string>

#include "framework/app_graphics.h"
#include "framework/kit_state.h"
#include "framework/ostrel2.h"

namespace {

// Several rows lie one pixel apart to pin the limits. At width 1151, height 839 gives level 1 and
// 840 gives level 2; at height 959, width 1251 gives 2 and 1252 gives 3. Levels 4 and 5 need width
// and height together: 1600x1000 stays at 3 while 1501x1001 reaches 4, and 1700x1200 stays at 4
// while 1701x1001 reaches 5.
TEST(SizeClass, TableOfWindowSizes) {
  struct Row {
    int w, h, level, status;
  } rows[] = {
      {960, 640, 1, 18},   {1701, 1001, 5, 24}, {1700, 1200, 4, 20}, {1600, 1000, 3, 18},
      {1151, 839, 1, 18},  {1151, 840, 2, 18},  {1300, 700, 3, 18},  {1251, 959, 2, 18},
      {1252, 959, 3, 18},  {1501, 1001, 4, 20}, {1500, 1001, 3, 18}, {1152, 800, 2, 18},
  };
  for (const Row& r : rows) {
    const TSizeClass c = SizeClassFor(r.w, r.h);
    EXPECT_EQ(c.level, r.level) << r.w << "x" << r.h;
    EXPECT_EQ(c.statusHeight, r.status) << r.w << "x" << r.h;
  }
}

TEST(SizeClass, FontPixelSizes) {
  // Levels outside 1 to 5 fall back to 13 pixels, the size of level 3.
  const int sizes[][2] = {{1, 10}, {2, 11}, {3, 13}, {4, 14}, {5, 15}, {0, 13}, {9, 13}, {-1, 13}};
  for (const auto& s : sizes) EXPECT_EQ(FontPixelSize(s[0]), s[1]) << "level " << s[0];
}

// A bare application object with a size set by hand (no window).
class ResetGraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fonts and AppFontSize are globals that outlive app_, so they are cleared before and
    // after each test; a font left loaded would change what the next reset does.
    ImageFont.reset();
    ImageFont2.reset();
    AppFontSize = 0;
    app_.AppMinWidth = 960;
    app_.AppMinHeight = 640;
  }
  void TearDown() override {
    ImageFont.reset();
    ImageFont2.reset();
    AppFontSize = 0;
  }
  // Sets the size by hand, as a window would, and returns what ResetGraphics printed.
  std::string Reset(int w, int h) {
    app_.AppWidth = w;
    app_.AppHeight = h;
    testing::internal::CaptureStdout();
    app_.ResetGraphics();
    return testing::internal::GetCapturedStdout();
  }
  TOstrel2 app_;
};

TEST_F(ResetGraphicsTest, MinimumWindowGetsLevelOneAndTheSizeLine) {
  // Starting at level 3 makes the reset reload: the fonts must go from 13 and 26 pixels to 10 and
  // 20, the second being twice the first.
  app_.FontInit(3);
  ASSERT_TRUE(ImageFont) << "no interface font could be loaded";
  ASSERT_EQ(ImageFont->Size(), 13);
  ASSERT_EQ(ImageFont2->Size(), 26);
  const std::string out = Reset(800, 500);  // raised to the minimum
  EXPECT_EQ(app_.AppWidth, 960);
  EXPECT_EQ(app_.AppHeight, 640);
  EXPECT_EQ(AppFontSize, 1);
  EXPECT_EQ(ImageFont->Size(), 10);
  EXPECT_EQ(ImageFont2->Size(), 20);
  EXPECT_EQ(app_.AppStatusHeight, 18);
  // The control area is what the status bar leaves: 640 - 18 = 622.
  EXPECT_EQ(app_.AppGraphicHeight, 622);
  EXPECT_NE(out.find("ResetGraphics\n"), std::string::npos);
  EXPECT_NE(out.find("ImageFont loaded\n"), std::string::npos);
  EXPECT_NE(out.find("new height=640 622   18\n"), std::string::npos) << out;
}

TEST_F(ResetGraphicsTest, LargeWindowGetsLevelFiveAndTallerStatusBar) {
  app_.FontInit(3);
  ASSERT_TRUE(ImageFont);
  Reset(1701, 1001);
  EXPECT_EQ(AppFontSize, 5);
  EXPECT_EQ(ImageFont->Size(), 15);
  EXPECT_EQ(app_.AppStatusHeight, 24);
  EXPECT_EQ(app_.AppGraphicHeight, 1001 - 24);
}

TEST_F(ResetGraphicsTest, WithoutFontTheLevelStaysAndStatusIs18) {
  // FontInit was not called, so there is no font to replace. The level stays 0 and the bar takes
  // 18, although this size would otherwise give level 5 and 24.
  const std::string out = Reset(1701, 1001);
  EXPECT_EQ(AppFontSize, 0);
  EXPECT_EQ(app_.AppStatusHeight, 18);
  EXPECT_EQ(out.find("ImageFont loaded"), std::string::npos);
}

TEST_F(ResetGraphicsTest, HiddenStatusBarKeepsLevelAndHeightZero) {
  app_.FontInit(3);
  app_.SetShowStatus(0);
  // With the bar hidden, the size class is not applied: the font level stays at 3 and the control
  // area gets the full 1001 rows.
  Reset(1701, 1001);
  EXPECT_EQ(AppFontSize, 3);
  EXPECT_EQ(app_.AppStatusHeight, 0);
  EXPECT_EQ(app_.AppGraphicHeight, 1001);
}

TEST_F(ResetGraphicsTest, FontLevelDecidesReloading) {
  testing::internal::CaptureStdout();
  app_.FontInit(9);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "Font Init=9\n");
  ASSERT_TRUE(ImageFont);
  EXPECT_EQ(ImageFont->Size(), 13);
  EXPECT_EQ(ImageFont2->Size(), 26);
  // The level is stored as asked, not as the fallback it was drawn from. That is why FontInit(3)
  // below counts as a change although both levels mean 13 pixels.
  EXPECT_EQ(AppFontSize, 9);
  const platform::ImageFont* before = ImageFont.get();
  app_.FontInit(3);  // same pixel size, other level: loaded again
  EXPECT_NE(ImageFont.get(), before);
  const platform::ImageFont* again = ImageFont.get();
  app_.FontInit(3);  // same level: kept
  EXPECT_EQ(ImageFont.get(), again);
}

TEST_F(ResetGraphicsTest, GridStepsFollowTheSize) {
  app_.FontInit(3);
  app_.SetGrid(56, 40);
  Reset(1200, 900);
  ASSERT_EQ(app_.AppStatusHeight, 18);
  EXPECT_FLOAT_EQ(app_.GridXStep, 1200.0f / 56.0f);
  // Rows share the height without the status bar: 900 - 18 = 882, so a step is 882 / 40 = 22.05.
  EXPECT_FLOAT_EQ(app_.GridYStep, 882.0f / 40.0f);
}

}  // namespace
