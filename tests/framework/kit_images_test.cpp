// Image lookup and frame drawing of the kit, on the recording layer.
#include <string>
#include <vector>

#include "framework/kit_background.h"
#include "framework/kit_images.h"
#include "support/kit_fixture.h"
#include "platform/clock.h"
#include "platform/filesys.h"
#include "platform/safe_save.h"
#include "support/image_fixtures.h"

namespace {

using platform::DrawOp;

// A 24-bit BMP of w x h grey pixels.
std::vector<uint8_t> Bmp(int w, int h) { return qvtest::EncodeBmp(qvtest::Solid(w, h, 128, 128, 128), 24); }

class KitImagesTest : public qvtest::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    dir_ = ::testing::TempDir() + "qv_kit_images_" + std::to_string(platform::Millisecs());
    platform::CreateDir(dir_, true);
    platform::SaveBytes(dir_ + "/strip.bmp", Bmp(88, 22));
    platform::SaveBytes(dir_ + "/icon.png.bmp", Bmp(8, 8));
  }
  void TearDown() override {
    platform::DeleteDir(dir_, true);
    KitTest::TearDown();
  }
  std::string dir_;
};

TEST_F(KitImagesTest, FrameTwoOfAStripTakesItsSourceColumns) {
  const int slot = MGetImage(dir_ + "/strip.bmp", -1);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(MGetImage(dir_ + "/strip.bmp", 40), slot);  // found again, frame width kept
  MDrawImageNumFrame(5, 6, 50, 60, slot, 2);
  const auto subs = Of(DrawOp::DrawSubImageRect);
  ASSERT_EQ(subs.size(), 1u);
  // x, y, w, h, then the source rectangle 44, 0, 22, 22.
  EXPECT_EQ(subs[0].ToString(), "DrawSubImageRect 5 6 50 60 44 0 22 22 0 0 0");
}

TEST_F(KitImagesTest, FrameWidthSetterSticksAndIgnoresSlotsOutsideTheCache) {
  const int slot = MGetImage(dir_ + "/strip.bmp", -1);
  MDrawImageFrameWidth(0, 0, 10, 10, dir_ + "/strip.bmp", 1, 28);
  EXPECT_EQ(Images->nFWidth[slot], 28);
  MSetFrameWidth(300, 5);  // outside the cache: refused, nothing written
  MSetFrameWidth(-1, 5);
  MDrawImageFrameXCYC(0, 0, 10, 10, dir_ + "/strip.bmp", 0, 0, 0, 2);  // no columns: nothing
  EXPECT_EQ(rec_.Count(DrawOp::DrawSubImageRect), 1u);
}

TEST_F(KitImagesTest, ControlSlotRules) {
  // No slot and no name: nothing looked up.
  EXPECT_EQ(MImage(0, 0, 10, 10, -1, ""), -1);
  EXPECT_EQ(MImage(0, 0, 10, 10, -2, ""), -2);
  // A name that cannot be loaded is remembered as -2 and not searched again.
  const int count = Images ? Images->nCount : -1;
  EXPECT_EQ(MImage(0, 0, 10, 10, -1, dir_ + "/missing"), -2);
  EXPECT_EQ(MImage(0, 0, 10, 10, -2, dir_ + "/missing"), -2);
  EXPECT_EQ(Images->nCount, count);
  // name + ".png" is looked up; the found slot is returned and drawn.
  platform::SaveBytes(dir_ + "/pic.png", Bmp(8, 8));
  const int slot = MImage(0, 0, 10, 10, -1, dir_ + "/pic");
  ASSERT_GE(slot, 0);
  EXPECT_EQ(MImage(1, 2, 3, 4, slot, "ignored"), slot);
  EXPECT_EQ(rec_.Count(DrawOp::DrawSubImageRect), 2u);
}

TEST_F(KitImagesTest, IconWithShadowPlacement) {
  platform::SaveBytes(dir_ + "/ic.png", Bmp(8, 8));
  const int slot = MGetImage(dir_ + "/ic.png", -1);
  Forget();
  MDrawImageControl(100, 200, 60, 50, slot, "", 1, 0);
  MDrawImageControl(100, 200, 60, 50, slot, "", 1, 1);
  MDrawImageControl(100, 200, 60, 18, slot, "", 1, 0);  // too low for an icon: nothing
  const auto draws = Of(DrawOp::DrawImageRect);
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].ToString(), "DrawImageRect 120 205 32 32 0");
  EXPECT_EQ(draws[0].red, 0);
  EXPECT_EQ(draws[1].ToString(), "DrawImageRect 120 203 32 32 0");
  EXPECT_EQ(draws[1].red, 255);
  EXPECT_EQ(draws[2].args[0], 114);
}

TEST_F(KitImagesTest, TiledBackgroundWithMissingPictureDrawsNothing) {
  for (int kind : {11, 14, 15, 16, 17, 4, 12}) {
    Forget();
    MBackground(0, 0, 100, 100, 100, 100, kind, 0, 0, dir_ + "/missing");
    EXPECT_EQ(rec_.Count(DrawOp::DrawImageRect) + rec_.Count(DrawOp::DrawSubImageRect), 0u) << kind;
    EXPECT_TRUE(shapes_.empty()) << kind;
  }
  Forget();
  platform::SaveBytes(dir_ + "/tile.png", Bmp(30, 40));
  MBackground(0, 0, 100, 100, 100, 100, 11, 0, 0, dir_ + "/tile");
  EXPECT_EQ(rec_.Count(DrawOp::DrawImageRect), 4u * 3u);  // 4 columns, 3 rows, overhanging
}

TEST_F(KitImagesTest, ToolbarBlocks) {
  MBackground(0, 0, 1120, 60, 1120, 60, 3, 0, 0, "");
  const auto lines = Of(DrawOp::DrawLine);
  std::vector<float> xs;
  for (const auto& l : lines)
    if (l.args[0] == l.args[2] && l.args[1] == 0 && l.args[3] == 58) xs.push_back(l.args[0]);
  // The frame's own right edge, then the three dividers.
  EXPECT_EQ(xs, (std::vector<float>{1119, 300, 820, 900}));
}

}  // namespace
