// The image cache drawing through OpenGL, with its images loaded before the
// GL context exists (as at start-up).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/image_cache.h"
#include "platform/clock.h"
#include "platform/filesys.h"
#include "platform/safe_save.h"
#include "support/gl_draw_fixture.h"
#include "support/image_fixtures.h"

namespace {

// A 24-bit BMP strip of four 8x8 frames: red, green, blue, white.
std::vector<uint8_t> FourFrameStrip() {
  return qvtest::EncodeBmp(qvtest::FrameStrip(8, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}), 24);
}

class ImageCacheGLTest : public qvtest::GLDrawFixture {
 protected:
  ImageCacheGLTest() {
    dir_ = ::testing::TempDir() + "qv_image_cache_gl_" + std::to_string(platform::Millisecs());
    platform::CreateDir(dir_, true);
    platform::SaveBytes(dir_ + "/strip.bmp", FourFrameStrip());
    images_.Init();
    slot_ = images_.GetImage(dir_ + "/strip.bmp", -1);  // no GL context yet
  }
  ~ImageCacheGLTest() override { platform::DeleteDir(dir_, true); }

  void SetUp() override {
    GLDrawFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Clear(0, 0, 0);
  }

  std::string dir_;
  TMImages images_;
  int slot_ = -1;
};

TEST_F(ImageCacheGLTest, FramesLoadedBeforeTheContextDrawStretched) {
  ASSERT_EQ(slot_, 0);
  ASSERT_EQ(images_.nFWidth[slot_], 8);
  images_.drawFrame(100, 100, 40, 40, slot_, 2);  // blue
  images_.drawFrame(200, 100, 40, 40, slot_, 1);  // green
  images_.draw(300, 100, 80, 20, slot_);          // the whole strip
  gfx_->Flip(0);

  const qvtest::Rgba blue = Pixel(120, 120);
  EXPECT_GT(blue.b, 200);
  EXPECT_LT(blue.r, 50);
  EXPECT_LT(blue.g, 50);
  const qvtest::Rgba green = Pixel(220, 120);
  EXPECT_GT(green.g, 200);
  EXPECT_LT(green.r, 50);
  // The stretched strip: red at its left quarter, white at its right quarter.
  EXPECT_GT(Pixel(305, 110).r, 200);
  EXPECT_LT(Pixel(305, 110).g, 50);
  const qvtest::Rgba white = Pixel(375, 110);
  EXPECT_GT(white.r, 200);
  EXPECT_GT(white.g, 200);
  EXPECT_GT(white.b, 200);
  // Nothing outside the rectangles.
  EXPECT_LT(Pixel(150, 150).b, 30);
  EXPECT_LT(Pixel(99, 120).b, 30);
}

}  // namespace
