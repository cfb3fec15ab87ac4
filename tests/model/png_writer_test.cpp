/*
 * Saves small pixmaps with SavePNG into a memory stream and decodes the bytes with libpng to
 * compare size, colour type and pixels. SavePNG takes its destination from the global gPNGStream,
 * so each call needs that pointer set first and cleared before the stream goes out of scope. The
 * import log is redirected to a string: a good save leaves it empty, while a failed one returns 0
 * and writes a single error line.
 */
#include "model/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <sstream>

#include "model/import_common.h"
#include "platform/memory_stream.h"
#include "platform/pixmap.h"

namespace {

// The defaults describe a failed read, so bytes that are not a PNG give ok = false and colorType
// -1. On success rgba holds four bytes per pixel with no padding between rows.
struct Decoded {
  bool ok = false;
  png_uint_32 width = 0, height = 0;
  int colorType = -1;
  std::vector<uint8_t> rgba;
};

// Reads a PNG back with libpng's own simplified reader.
Decoded Decode(const std::vector<uint8_t>& bytes) {
  Decoded d;
  png_image image{};
  // libpng requires the version to be set and the rest of the struct zeroed before the read
  // begins.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return d;
  d.width = image.width;
  d.height = image.height;
  // Rebuilds the PNG colour type from the file's own format: 0 grey, 2 RGB, 2 + 4 = 6 RGBA. It
  // must come before the next line replaces that format with the one wanted for output.
  d.colorType = (image.format & PNG_FORMAT_FLAG_COLOR ? 2 : 0) | (image.format & PNG_FORMAT_FLAG_ALPHA ? 4 : 0);
  image.format = PNG_FORMAT_RGBA;
  // The size depends on image.format, so it is right only after RGBA has been chosen.
  d.rgba.resize(PNG_IMAGE_SIZE(image));
  d.ok = png_image_finish_read(&image, nullptr, d.rgba.data(), 0, nullptr) != 0;
  return d;
}

class PngWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { SetImportLog(&log); }
  void TearDown() override {
    // The log member dies with the fixture, so the global must stop pointing at it.
    SetImportLog(&std::cout);
    gPNGStream = nullptr;
  }
  std::vector<uint8_t> Encode(const platform::Pixmap* p, int level, int32_t* result) {
    platform::MemoryStream out;
    gPNGStream = &out;
    *result = SavePNG(p, level);
    // The stream is a local, so the global is cleared before it is destroyed; the bytes are
    // returned by value.
    gPNGStream = nullptr;
    return out.Data();
  }
  std::ostringstream log;
};

// A 3 x 2 pixmap whose pixel (x, y) has the channels {x*40+1, y*90+2, 7, 200}
// in the format's own order, with spare bytes at the end of each row.
platform::Pixmap Sample(int format) {
  const int bpp = platform::BytesPerPixel(format);
  platform::Pixmap p;
  p.width = 3;
  p.height = 2;
  p.format = format;
  // For RGBA this gives 3 * 4 + 5 = 17 bytes per row. The 0xEE filler would show up in the picture
  // if a writer stepped by width instead of pitch.
  p.pitch = 3 * bpp + 5;
  p.pixels.assign(static_cast<size_t>(p.pitch) * 2, 0xEE);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      uint8_t* px = p.Row(y) + x * bpp;
      // Red runs 1, 41, 81 across and green 2, 92 down, so swapped channels, rows or columns
      // change the result.
      const uint8_t r = uint8_t(x * 40 + 1), g = uint8_t(y * 90 + 2), b = 7, a = 200;
      switch (format) {
        case platform::PF_I8: px[0] = r; break;
        case platform::PF_A8: px[0] = a; break;
        case platform::PF_BGR888: px[0] = b; px[1] = g; px[2] = r; break;
        case platform::PF_RGB888: px[0] = r; px[1] = g; px[2] = b; break;
        case platform::PF_BGRA8888: px[0] = b; px[1] = g; px[2] = r; px[3] = a; break;
        default: px[0] = r; px[1] = g; px[2] = b; px[3] = a; break;
      }
    }
  }
  return p;
}

TEST_F(PngWriterTest, EveryFormatRoundTrips) {
  struct Case { int format; int colorType; bool grey, alpha, alphaOnly; };
  // Alpha-only input is expected as type 6, white with the alpha kept, while I8 stays a true grey
  // file.
  const Case cases[] = {
      {platform::PF_I8, 0, true, false, false},      {platform::PF_BGR888, 2, false, false, false},
      {platform::PF_RGB888, 2, false, false, false}, {platform::PF_BGRA8888, 6, false, true, false},
      {platform::PF_RGBA8888, 6, false, true, false}, {platform::PF_A8, 6, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const platform::Pixmap p = Sample(c.format);
    int32_t result = 0;
    const Decoded d = Decode(Encode(&p, 5, &result));
    EXPECT_EQ(result, 1);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(std::tuple(d.width, d.height, d.colorType), std::tuple(3u, 2u, c.colorType));
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        // Decoded rows are packed: pixel (2, 1) starts at (1 * 3 + 2) * 4 = 20.
        const uint8_t* px = &d.rgba[static_cast<size_t>((y * 3 + x) * 4)];
        const uint8_t r = uint8_t(x * 40 + 1), g = uint8_t(y * 90 + 2);
        if (c.alphaOnly) {
          EXPECT_EQ(std::vector<uint8_t>(px, px + 4), std::vector<uint8_t>({255, 255, 255, 200}));
        } else if (c.grey) {
          EXPECT_EQ(std::vector<uint8_t>(px, px + 4), std::vector<uint8_t>({r, r, r, 255}));
        } else {
          EXPECT_EQ(std::vector<uint8_t>(px, px + 4), std::vector<uint8_t>({r, g, 7, uint8_t(c.alpha ? 200 : 255)}));
        }
      }
    }
  }
  EXPECT_EQ(log.str(), "");
}

TEST_F(PngWriterTest, LevelsOutsideTheRangeStillWrite) {
  const platform::Pixmap p = Sample(platform::PF_RGBA8888);
  // 0 and 9 are the ends of zlib's range; -3 and 12 lie beyond it and must still give a readable
  // file.
  for (int level : {-3, 0, 9, 12}) {
    int32_t result = 0;
    EXPECT_TRUE(Decode(Encode(&p, level, &result)).ok) << level;
    EXPECT_EQ(result, 1);
  }
}

// A stream that refuses every write after the first n bytes.
class FullStream final : public platform::Stream {
 public:
  explicit FullStream(size_t room) : room_(room) {}
  size_t Read(void*, size_t) override { return 0; }
  // Takes what still fits and reports the short count, then 0 once the room is used up.
  size_t Write(const void*, size_t n) override {
    const size_t k = std::min(n, room_);
    room_ -= k;
    size_ += static_cast<int64_t>(k);
    return k;
  }
  int64_t Pos() const override { return size_; }
  int64_t Size() const override { return size_; }
  bool Seek(int64_t) override { return false; }
  bool Close() override { return true; }

 private:
  size_t room_;
  int64_t size_ = 0;
};

TEST_F(PngWriterTest, FailuresAreReportedNotFatal) {
  const platform::Pixmap good = Sample(platform::PF_RGB888);
  struct Case { const char* what; std::function<int32_t()> run; const char* line; };
  platform::Pixmap empty, lying = Sample(platform::PF_RGBA8888);
  // The pixels hold 2 rows of 17 bytes, so the size must be checked against the memory before any
  // row is read.
  lying.height = 50;  // rows beyond its memory
  // A room of 40 bytes takes the 8-byte PNG signature and the 25-byte header chunk, then runs out
  // within the next chunk.
  const Case cases[] = {
      {"no pixmap", [] { platform::MemoryStream s; gPNGStream = &s; return SavePNG(nullptr, 5); }, "ERROR: pixmap no valid\n"},
      {"empty pixmap", [&] { platform::MemoryStream s; gPNGStream = &s; return SavePNG(&empty, 5); }, "ERROR: pixmap no valid\n"},
      {"rows outside the pixels", [&] { platform::MemoryStream s; gPNGStream = &s; return SavePNG(&lying, 5); }, "ERROR: pixmap no valid\n"},
      {"no stream", [&] { gPNGStream = nullptr; return SavePNG(&good, 5); }, "ERROR: stream not created\n"},
      {"stream full at once", [&] { FullStream s(0); gPNGStream = &s; return SavePNG(&good, 5); }, "ERROR: writing PNG\n"},
      {"stream full mid-image", [&] { FullStream s(40); gPNGStream = &s; return SavePNG(&good, 5); }, "ERROR: writing PNG\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.str("");
    EXPECT_EQ(c.run(), 0);
    // Each run leaves the global pointing at a stream that ended with the lambda, so it is cleared
    // at once.
    gPNGStream = nullptr;
    EXPECT_EQ(log.str(), c.line);
  }
}

}  // namespace
