// The run-time pictures: every file the editor loads by name is in place
// after the build, decodes, and has the size and frame layout its users
// expect; a fresh run of the generator gives the committed bytes.
#include "platform/image_decode.h"
#include "pointer_images.h"
#include "resource_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Built(const std::string& file) { return std::string(QV_RESOURCES_DIR) + "/" + file; }
std::string Committed(const std::string& file) { return std::string(QV_SOURCE_DIR) + "/resources/" + file; }

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// What the editor needs of each file, in its own terms (not read back from
// the generator's list): minimum size, frame side (0: not a strip) and how
// many frames it indexes.
struct Need {
  const char* file;
  int width, height;  // exact, or 0 for "at least" checks below
  int min_width, min_height;
  int frame_side;  // square frames of this side, cut from the left
  int min_frames, max_frames;
};

const Need kNeeds[] = {
    // file list: frame = file-type code 0..60, squares cut at 28 (or at the height)
    {"file.png", 0, 28, 0, 0, 28, 61, 1000},
    {"monofile.png", 0, 19, 0, 0, 19, 61, 1000},
    // preview: 128-pixel frames, code - 1 up to 59
    {"filebig.png", 0, 128, 0, 0, 128, 60, 1000},
    {"info-mini.png", 0, 0, 8, 8, 0, 1, 1},
    // icon numbers 0..76 exactly; icons2 up to frame 107 (pose objects)
    {"icons.png", 0, 0, 0, 0, -1, 77, 77},
    {"icons2.png", 0, 0, 0, 0, -1, 108, 1000},
    {"eye.png", 0, 0, 0, 0, -1, 1, 1000},
    {"materials.png", 0, 0, 0, 0, -1, 34, 1000},
    {"hue.png", 768, 0, 0, 0, 0, 1, 1},
    {"ergo.png", 0, 0, 1457, 1552, 0, 1, 1},
    {"particles.jpg", 2048, 512, 0, 0, 128, 64, 64},
};

platform::DecodedPixmap Load(const std::string& path) { return platform::LoadPixmap(path); }

uint8_t Alpha(const platform::Pixmap& p, int x, int y) { return uint8_t(p.ReadPixel(x, y) & 0xff); }

TEST(ResourceFiles, EveryLoadedFileIsPlacedDecodesAndHasItsLayout) {
  for (const Need& n : kNeeds) {
    SCOPED_TRACE(n.file);
    const auto d = Load(Built(n.file));
    ASSERT_TRUE(d.ok) << d.error;
    const int w = d.pixmap.width, h = d.pixmap.height;
    if (n.width) {
      EXPECT_EQ(w, n.width);
    }
    if (n.height) {
      EXPECT_EQ(h, n.height);
    }
    EXPECT_GE(w, n.min_width);
    EXPECT_GE(h, n.min_height);
    // -1: square frames whose side is the picture's height (the image
    // cache's default); otherwise the side the program cuts with.
    const int side = n.frame_side == -1 ? h : n.frame_side;
    if (side > 0) {
      EXPECT_EQ(w % side, 0) << "width is not a whole number of frames";
      // Strips are one row of frames; the particle map is rows of them.
      EXPECT_EQ(h % side, 0) << "height is not a whole number of frames";
      const int frames = (w / side) * (h / side);
      EXPECT_GE(frames, n.min_frames);
      EXPECT_LE(frames, n.max_frames);
    }
  }
}

TEST(ResourceFiles, PointerImagesArePlacedWithTheirHotSpotsOnTheShape) {
  for (const resgen::PointerSpec& p : resgen::kPointerImages) {
    SCOPED_TRACE(p.file);
    const auto d = Load(Built(p.file + std::string("resources/").size()));
    ASSERT_TRUE(d.ok) << d.error;
    ASSERT_EQ(d.pixmap.width, resgen::kPointerSize);
    ASSERT_EQ(d.pixmap.height, resgen::kPointerSize);
    // The hot spot is where the pointer acts: something must be drawn on it
    // or right next to it, or the user clicks beside what they see.
    int near = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) near = std::max<int>(near, Alpha(d.pixmap, p.hot_x + dx, p.hot_y + dy));
    EXPECT_GT(near, 128);
  }
}

// The generator must reproduce the committed files exactly: otherwise an
// edit to it was not followed by a regeneration, or it is not deterministic.
class Reproduced : public testing::TestWithParam<size_t> {};

TEST_P(Reproduced, AFreshRunGivesTheCommittedBytes) {
  const resgen::ResourceSpec& spec = resgen::AllResources()[GetParam()];
  const std::vector<uint8_t> fresh = resgen::EncodeResource(spec, spec.make());
  const std::vector<uint8_t> committed = ReadAll(Committed(spec.file));
  ASSERT_FALSE(committed.empty()) << spec.file << " is not committed";
  EXPECT_TRUE(fresh == committed) << spec.file
                                  << " differs: run `cmake --build <build> --target regenerate_resources`";
  // The list the generator writes agrees with what it draws.
  const auto d = platform::DecodeImage(fresh);
  ASSERT_TRUE(d.ok) << d.error;
  EXPECT_EQ(d.pixmap.width, spec.width);
  EXPECT_EQ(d.pixmap.height, spec.height);
}

INSTANTIATE_TEST_SUITE_P(AllFiles, Reproduced, testing::Range<size_t>(0, resgen::AllResources().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                           std::string name = resgen::AllResources()[info.param].file;
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
