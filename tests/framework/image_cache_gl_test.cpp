// The image cache drawing through OpenGL, with its images loaded before the
// GL context exists (as at start-up).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/image_cache.h"
#include "support/gl_fixture.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/filesys.h"
#include "platform/gl_draw2d.h"
#include "platform/safe_save.h"

namespace {

// A 24-bit BMP strip of four 8x8 frames: red, green, blue, white.
std::vector<uint8_t> FourFrameStrip() {
  const int w = 32, h = 8, row = w * 3;
  std::vector<uint8_t> b(54 + row * h, 0);
  auto put32 = [&b](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, uint32_t(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  b[26] = 1;
  b[28] = 24;
  const uint8_t bgr[4][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) b[54 + y * row + x * 3 + c] = bgr[x / 8][c];
  return b;
}

class ImageCacheGLTest : public qvtest::GLFixture {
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
    GLFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    gfx_ = std::make_unique<platform::GlDraw2D>();
    gfx_->SetTargetSize(kWidth, kHeight);
    platform::SetGfx(gfx_.get());
    Clear(0, 0, 0);
  }
  void TearDown() override {
    platform::SetGfx(nullptr);
    gfx_.reset();
    GLFixture::TearDown();
  }

  std::string dir_;
  TMImages images_;
  int slot_ = -1;
  std::unique_ptr<platform::GlDraw2D> gfx_;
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
