/*
 * Exercises TMImages with a recording draw target in place of a window. Small BMP files are made
 * in a folder for each test, and GetImage turns their names into slots. A slot holds the frame
 * size from which the frame-drawing methods work out their source rectangles, and the recorder
 * keeps the arguments they pass on. The fixture runs Init before any image is loaded.
 */
#include "framework/image_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/filesys.h"
#include "platform/recording_draw2d.h"
#include "platform/safe_save.h"
#include "support/image_fixtures.h"

namespace {

// An uncompressed 24-bit BMP of the given size, enough for the decoder.
std::vector<uint8_t> MakeBmp(int w, int h) { return qvtest::EncodeBmp(qvtest::Gradient(w, h), 24); }

class ImageCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The time and the test's name together keep runs and tests out of each other's folders.
    dir_ = ::testing::TempDir() + "qv_image_cache_" + std::to_string(platform::Millisecs()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(platform::CreateDir(dir_ + "/resources", true));
    ASSERT_TRUE(platform::SaveBytes(dir_ + "/strip.bmp", MakeBmp(320, 32)));
    // This name differs from strip.bmp in case alone, so the file system must keep the two apart.
    // Their sizes, 320 x 32 and 16 x 8, tell which one was loaded.
    ASSERT_TRUE(platform::SaveBytes(dir_ + "/Strip.bmp", MakeBmp(16, 8)));
    ASSERT_TRUE(platform::SaveBytes(dir_ + "/resources/icon.bmp", MakeBmp(24, 12)));
    // The file has the BMP signature but ends after five bytes, so loading fails in decoding and
    // not in finding the file.
    ASSERT_TRUE(platform::SaveBytes(dir_ + "/broken.bmp", {'B', 'M', 1, 2, 3}));
    images_.Init();
    platform::SetGfx(&gfx_);
  }
  void TearDown() override {
    // The recorder is a member of the fixture, so the global pointer to it must be cleared before
    // the fixture is destroyed.
    platform::SetGfx(nullptr);
    platform::DeleteDir(dir_, true);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::vector<float> LastArgs(platform::DrawOp op) const {
    const auto calls = gfx_.Of(op);
    // With no call recorded the result is an empty vector: the comparison then fails cleanly,
    // where back() on an empty list would be undefined.
    return calls.empty() ? std::vector<float>{} : calls.back().args;
  }

  std::string dir_;
  TMImages images_;
  platform::RecordingDraw2D gfx_;
};

TEST_F(ImageCacheTest, InitMarksEverySlotEmpty) {
  EXPECT_EQ(images_.MaxImages, 255);
  // nCount is the index of the last slot taken, not a number of images: -1 when empty, 0 after the
  // first image, 255 when full.
  EXPECT_EQ(images_.nCount, -1);
  for (int i = 0; i < TMImages::kSlots; ++i) {
    EXPECT_EQ(images_.nImageRef[i], -1);
    EXPECT_FALSE(images_.Drawable(i));
  }
}

TEST_F(ImageCacheTest, SameNameSameSlotAndFirstFrameWidthStays) {
  const int slot = images_.GetImage(Path("strip.bmp"), -1);
  ASSERT_EQ(slot, 0);
  EXPECT_EQ(images_.nFWidth[slot], 32);  // square frames from the height
  EXPECT_EQ(images_.nFHeight[slot], 32);
  EXPECT_EQ(images_.GetWidth(slot), 320);
  EXPECT_EQ(images_.GetHeight(slot), 32);
  EXPECT_EQ(images_.strTrueFile[slot], Path("strip.bmp"));

  // A name already loaded returns its slot, and the new width of 64 is ignored.
  EXPECT_EQ(images_.GetImage(Path("strip.bmp"), 64), slot);
  EXPECT_EQ(images_.nFWidth[slot], 32);
  EXPECT_EQ(images_.nCount, 0);

  // Letter case counts: another file, another slot.
  const int other = images_.GetImage(Path("Strip.bmp"), 4);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(images_.nFWidth[other], 4);
  EXPECT_EQ(images_.nFHeight[other], 8);
}

TEST_F(ImageCacheTest, FailedNamesTakeNoSlot) {
  EXPECT_EQ(images_.GetImage(Path("missing.png"), -1), -1);
  EXPECT_EQ(images_.GetImage(Path("broken.bmp"), -1), -1);
  EXPECT_EQ(images_.nCount, -1);
  // The two failures used up nothing, so the first good name still gets slot 0.
  EXPECT_EQ(images_.GetImage(Path("strip.bmp"), -1), 0);
}

TEST_F(ImageCacheTest, ResourceFolderFromTheWorkingFolder) {
  const std::string before = platform::CurrentDir();
  ASSERT_TRUE(platform::ChangeDir(dir_));
  const int slot = images_.GetImage("icon.bmp", -1);
  // The working folder belongs to the whole process, so it is restored before the assertion, which
  // could leave the test early.
  platform::ChangeDir(before);
  ASSERT_EQ(slot, 0);
  EXPECT_EQ(images_.strFile[slot], "icon.bmp");
  EXPECT_EQ(images_.strTrueFile[slot], "resources/icon.bmp");
}

TEST_F(ImageCacheTest, SlotArgumentsOutsideTheCacheAreRefused) {
  ASSERT_EQ(images_.GetImage(Path("strip.bmp"), -1), 0);
  // The values include both neighbours of the valid range 0 to 255, and the int limits, where
  // arithmetic on the slot before the range check could overflow.
  for (int slot : {-2, -1, 256, 1000, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(images_.SetFrameWidth(slot, 5), -1) << slot;
    EXPECT_EQ(images_.SetFrameHeight(slot, 5), -1) << slot;
    EXPECT_EQ(images_.GetWidth(slot), 0) << slot;
    EXPECT_EQ(images_.GetHeight(slot), 0) << slot;
    images_.draw(0, 0, 10, 10, slot);
    images_.drawCenter(0, 0, 10, 10, slot);
    images_.drawFramePart(0, 0, 10, 10, slot, 0, 0, 1);
    images_.drawFrame(0, 0, 10, 10, slot, 0);
    images_.drawFrameLine(0, 0, 10, 10, slot, 0, 0);
    images_.drawFrame2(0, 0, 10, 10, slot, 0, 0);
    images_.drawFrameLinePart(0, 0, 10, 10, slot, 0, 0, 0.1f);
    images_.drawCustomFramePart(0, 0, 10, 10, 0, 0, slot, 0, 0, 1);
    images_.drawCustomFrame(0, 0, 10, 10, 0, 0, slot, 0);
    images_.drawCustom(0, 0, 10, 10, slot);
    images_.drawFrameCenter(0, 0, 10, 10, slot, 0);
  }
  // An empty slot inside the range draws nothing either.
  images_.draw(0, 0, 10, 10, 1);
  images_.drawFrame(0, 0, 10, 10, 7, 0);
  // The recorder has kept every call since SetUp, so this one check covers all the draws above.
  EXPECT_TRUE(gfx_.Calls().empty());
  // Slot 255 is the last valid one and takes a frame width even while empty; 0 reports success.
  EXPECT_EQ(images_.SetFrameWidth(255, 5), 0);
  EXPECT_EQ(images_.nFWidth[255], 5);
}

TEST_F(ImageCacheTest, AFullCacheRefusesTheNextName) {
  // Distinct names for one file: "./" repeated makes each path different.
  std::string prefix = dir_ + "/";
  for (int i = 0; i < TMImages::kSlots; ++i) {
    ASSERT_EQ(images_.GetImage(prefix + "Strip.bmp", -1), i);
    prefix += "./";
  }
  EXPECT_EQ(images_.nCount, 255);
  EXPECT_EQ(images_.GetImage(prefix + "Strip.bmp", -1), -1);
  EXPECT_EQ(images_.SetImage(Path("strip.bmp")), -1);
  EXPECT_EQ(images_.nCount, 255);
  // Names are compared as text and not resolved: this spelling was the second one added, hence
  // slot 1.
  EXPECT_EQ(images_.GetImage(dir_ + "/./Strip.bmp", -1), 1);  // old names still found
}

TEST_F(ImageCacheTest, FramesAndPartsPickTheirSourceRectangles) {
  using platform::DrawOp;
  const int slot = images_.GetImage(Path("strip.bmp"), -1);
  ASSERT_EQ(slot, 0);

  // The first four recorded numbers are the target rectangle and the next four the source. Frame 3
  // starts at 3 * 32 = 96.
  images_.drawFrame(5, 6, 64, 64, slot, 3);
  EXPECT_EQ(LastArgs(DrawOp::DrawSubImageRect),
            (std::vector<float>{5, 6, 64, 64, 96, 0, 32, 32, 0, 0, 0}));

  // The fractions cut target and source alike. From 0.25 to 0.75 of a height of 40 gives y = 100 +
  // 10 and height 20; in the 32-pixel frame it gives y = 8 and height 16.
  images_.drawFramePart(0, 100, 50, 40, slot, 1, 0.25f, 0.75f);
  EXPECT_EQ(LastArgs(DrawOp::DrawSubImageRect),
            (std::vector<float>{0, 110, 50, 20, 32, 8, 32, 16, 0, 0, 0}));

  images_.drawFrameLine(1, 2, 3, 4, slot, 2, 1);
  EXPECT_EQ(LastArgs(DrawOp::DrawSubImageRect),
            (std::vector<float>{1, 2, 3, 4, 64, 32, 32, 32, 0, 0, 0}));

  images_.drawFrameLinePart(0, 0, 40, 40, slot, 0, 0, 0.25f);
  EXPECT_EQ(LastArgs(DrawOp::DrawSubImageRect),
            (std::vector<float>{0, 0, 40, 25, 0, 0, 32, 16, 0, 0, 0}));

  images_.drawCustom(1, 2, 30, 40, slot);
  EXPECT_EQ(LastArgs(DrawOp::DrawSubImageRect),
            (std::vector<float>{1, 2, 30, 40, 0, 0, 320, 32, 0, 0, 0}));

  // The given point is the centre, and odd sizes halve downward: 100 - 15 = 85 and 100 - 10 = 90.
  images_.drawFrameCenter(100, 100, 31, 21, slot, 2);
  EXPECT_EQ(LastArgs(DrawOp::DrawSubImageRect),
            (std::vector<float>{85, 90, 31, 21, 64, 0, 32, 32, 0, 0, 0}));

  images_.draw(7, 8, 9, 10, slot);
  EXPECT_EQ(LastArgs(DrawOp::DrawImageRect), (std::vector<float>{7, 8, 9, 10, 0}));
  images_.drawCenter(100, 100, 31, 21, slot);
  EXPECT_EQ(LastArgs(DrawOp::DrawImageRect), (std::vector<float>{85, 90, 31, 21, 0}));
}

}  // namespace
