/*
 * Checks that PNG, JPEG and BMP data decode to the pixels they were made from, and that bad data
 * is refused with a message. Most tests encode a small known pixmap in memory with the qvtest
 * helpers, decode it, and compare packed pixels. Failure is read from the result itself: ok is
 * false and error holds text. The last test covers conversion between pixel formats and the size
 * limits of a new pixmap.
 */
#include "platform/image_decode.h"

#include "support/image_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::DecodedPixmap;
using qvtest::Bytes;

// Pixels come packed with red in the top byte and alpha in the lowest, so an opaque 0x102030 reads
// as 0x102030FF. The masks and shifts below rely on that order.
uint32_t Rgba(const platform::Pixmap& p, int x, int y) { return p.ReadPixel(x, y); }

TEST(ImageDecode, PngDecodesToKnownPixelsWithAlpha) {
  const platform::Pixmap source = qvtest::Gradient(5, 3);
  const DecodedPixmap d = platform::DecodePNG(qvtest::EncodePng(source));
  ASSERT_TRUE(d.ok) << d.error;
  // The size checks are ASSERTs so that a wrong size ends the test before the loops read pixels
  // outside the result.
  ASSERT_EQ(d.pixmap.width, 5);
  ASSERT_EQ(d.pixmap.height, 3);
  EXPECT_EQ(d.pixmap.format, platform::PF_RGBA8888);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(Rgba(d.pixmap, x, y), Rgba(source, x, y)) << x << "," << y;
  }
}

TEST(ImageDecode, JpegDecodesToKnownColoursWithinCompressionNoise) {
  // Flat 8x8 blocks survive JPEG almost exactly.
  platform::Pixmap source = platform::CreatePixmap(16, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      uint8_t* p = source.Row(y) + x * 4;
      p[0] = x < 8 ? 220 : 20;
      p[1] = x < 8 ? 30 : 200;
      p[2] = 40;
      p[3] = 255;
    }
  }
  const DecodedPixmap d = platform::DecodeJPEG(qvtest::EncodeJpeg(source));
  ASSERT_TRUE(d.ok) << d.error;
  ASSERT_EQ(d.pixmap.width, 16);
  ASSERT_EQ(d.pixmap.height, 8);
  // One point inside each flat block, away from the colour edge at x = 8: (2,2) expects about
  // 220,30,40 and (13,5) about 20,200,40.
  for (const auto& [x, y] : {std::pair{2, 2}, std::pair{13, 5}}) {
    const uint32_t got = Rgba(d.pixmap, x, y), want = Rgba(source, x, y);
    // Starts at 8 to leave alpha out: shifts 8, 16 and 24 pick blue, green and red. Alpha must
    // match exactly and is checked on its own.
    for (int shift = 8; shift < 32; shift += 8) {
      EXPECT_NEAR(int((got >> shift) & 255), int((want >> shift) & 255), 6) << x << "," << y;
    }
    EXPECT_EQ(got & 255, 255u);
  }
}

TEST(ImageDecode, BmpBottomUpTopDownAndPaletteDecodeToKnownPixels) {
  const platform::Pixmap source = qvtest::Gradient(3, 2);  // odd width: rows are padded
  // At 24 bits a row of 3 pixels takes 9 bytes and is padded to 12; at 32 bits it is 12 already.
  // Both row orders must give the same upright picture.
  for (const auto& [bits, top_down] : {std::pair{24, false}, std::pair{32, false}, std::pair{24, true}}) {
    const DecodedPixmap d = platform::DecodeBMP(qvtest::EncodeBmp(source, bits, top_down));
    ASSERT_TRUE(d.ok) << d.error;
    ASSERT_EQ(d.pixmap.width, 3);
    ASSERT_EQ(d.pixmap.height, 2);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        // BMP keeps no alpha here: every pixel is opaque.
        EXPECT_EQ(Rgba(d.pixmap, x, y), (Rgba(source, x, y) | 255u)) << bits << " " << x << "," << y;
      }
    }
  }
  const std::vector<uint32_t> palette = {0x102030, 0xFF0000, 0x00FF00};
  // Row 0 is 0, 1, 2 and row 1 is 2, 1, 7. The index past the palette does not fail the decode:
  // pixel (2,1) comes out opaque black.
  const std::vector<uint8_t> indexes = {0, 1, 2, 2, 1, 7};  // 7 lies past the palette
  const DecodedPixmap d = platform::DecodeBMP(qvtest::EncodeBmp(source, 8, false, palette, indexes));
  ASSERT_TRUE(d.ok) << d.error;
  EXPECT_EQ(Rgba(d.pixmap, 0, 0), 0x102030FFu);
  EXPECT_EQ(Rgba(d.pixmap, 1, 0), 0xFF0000FFu);
  EXPECT_EQ(Rgba(d.pixmap, 2, 0), 0x00FF00FFu);
  EXPECT_EQ(Rgba(d.pixmap, 2, 1), 0x000000FFu);
}

TEST(ImageDecode, DecodeImageChoosesByContentAndLoadPixmapReadsFiles) {
  const platform::Pixmap source = qvtest::Gradient(4, 4);
  for (const auto& [name, bytes] : {std::pair{"a.png", qvtest::EncodePng(source)},
                                    std::pair{"a.jpg", qvtest::EncodeJpeg(source)},
                                    std::pair{"a.bmp", qvtest::EncodeBmp(source, 24)}}) {
    const DecodedPixmap d = platform::LoadPixmap(qvtest::WriteTemp(std::string("named-") + name, bytes));
    ASSERT_TRUE(d.ok) << name << ": " << d.error;
    EXPECT_EQ(d.pixmap.width, 4);
  }
  // A file that can't be opened is reported like a bad one, and the message must name the file.
  const DecodedPixmap missing = platform::LoadPixmap("/nonexistent/folder/picture.png");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("picture.png"), std::string::npos);
}

// Every proper prefix of a valid file must fail cleanly: this is what a
// truncated download or an interrupted copy looks like.
TEST(ImageDecode, EveryTruncationOfEachFormatIsAnErrorNotACrash) {
  const platform::Pixmap source = qvtest::Gradient(9, 7);
  for (const auto& [kind, bytes] : {std::pair{"png", qvtest::EncodePng(source)},
                                    std::pair{"jpeg", qvtest::EncodeJpeg(source)},
                                    std::pair{"bmp", qvtest::EncodeBmp(source, 24)}}) {
    // The whole file has to decode first, or the failures of its prefixes would prove nothing.
    ASSERT_TRUE(platform::DecodeImage(bytes).ok) << kind;
    // Starts at 0, so empty input is covered, and stops one byte short of the full file.
    for (size_t n = 0; n < bytes.size(); ++n) {
      const DecodedPixmap d = platform::DecodeImage(std::span(bytes.data(), n));
      EXPECT_FALSE(d.ok) << kind << " cut at " << n;
      // One accepted prefix is enough to fail; stopping here avoids a report for each longer one.
      if (d.ok) break;
      EXPECT_FALSE(d.error.empty()) << kind << " cut at " << n;
    }
  }
}

TEST(ImageDecode, CorruptFilesAreErrors) {
  const platform::Pixmap source = qvtest::Gradient(9, 7);
  Bytes png = qvtest::EncodePng(source);
  png[png.size() / 2] ^= 0x5A;  // breaks a chunk's CRC
  Bytes jpeg = qvtest::EncodeJpeg(source);
  // The last two bytes, where a JPEG has its end marker, are kept, so the data is damaged rather
  // than cut short.
  for (size_t i = jpeg.size() / 2; i < jpeg.size() - 2; ++i) jpeg[i] = 0xFF;  // damaged scan data
  Bytes bmp_huge = qvtest::EncodeBmp(source, 24);
  // BMP fields are little-endian: bytes 18 to 21 now read 0x7FFFFFFF, the largest signed 32-bit
  // width.
  bmp_huge[18] = 0xFF;  // width 0x7FFFFF09: refused before any allocation
  bmp_huge[19] = 0xFF;
  bmp_huge[20] = 0xFF;
  bmp_huge[21] = 0x7F;
  Bytes bmp_offset = qvtest::EncodeBmp(source, 24);
  // Byte 13 is the top byte of the offset stored at 10 to 13, so the offset becomes at least
  // 0x70000000.
  bmp_offset[13] = 0x70;  // pixel data offset far past the end
  Bytes bmp_rle = qvtest::EncodeBmp(source, 24);
  bmp_rle[30] = 1;
  Bytes bmp_bits = qvtest::EncodeBmp(source, 24);
  bmp_bits[28] = 7;
  // 63 indexes, one for each pixel of the 9x7 picture.
  Bytes bmp_palette = qvtest::EncodeBmp(source, 8, false, {0, 0}, std::vector<uint8_t>(63, 0));
  bmp_palette[46] = 0;  // claims 65536 palette entries
  // Third byte of the little-endian count, so 1 here stands for 65536, while an 8-bit index
  // reaches only 256 entries.
  bmp_palette[48] = 1;
  Bytes png_huge = qvtest::EncodePng(source);
  // PNG numbers are big-endian, so the first width byte is the highest: 9 becomes 0x7F000009.
  png_huge[16] = 0x7F;  // IHDR width
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"png with a bad CRC", png},       {"jpeg with damaged data", jpeg},    {"bmp too wide", bmp_huge},
      {"bmp data offset past end", bmp_offset}, {"bmp compressed", bmp_rle}, {"bmp bit depth 7", bmp_bits},
      {"bmp palette too large", bmp_palette}, {"png too wide", png_huge},   {"empty", Bytes{}},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
  };
  for (const auto& [name, bytes] : cases) {
    const DecodedPixmap d = platform::DecodeImage(bytes);
    EXPECT_FALSE(d.ok) << name;
    EXPECT_FALSE(d.error.empty()) << name;
  }
}

TEST(Pixmap, ConvertKeepsChannelsInEveryFormat) {
  const platform::Pixmap source = qvtest::Gradient(3, 2);
  for (int format : {platform::PF_BGR888, platform::PF_RGB888, platform::PF_BGRA8888}) {
    const platform::Pixmap p = platform::ConvertPixmap(source, format);
    // Three-byte formats have no room for alpha, so the low byte is left out of their comparison.
    const uint32_t mask = platform::BytesPerPixel(format) == 4 ? 0xFFFFFFFFu : 0xFFFFFF00u;
    EXPECT_EQ(p.ReadPixel(2, 1) & mask, source.ReadPixel(2, 1) & mask) << format;
  }
  const platform::Pixmap alpha = platform::ConvertPixmap(source, platform::PF_A8);
  // PF_A8 keeps alpha alone; converting back gives white with the source's alpha, here 0xF5.
  EXPECT_EQ(platform::ConvertPixmap(alpha, platform::PF_RGBA8888).ReadPixel(1, 0), 0xFFFFFFF5u);
  // A side that is negative or one past the limit gives an empty pixmap.
  EXPECT_TRUE(platform::CreatePixmap(-1, 5).Empty());
  EXPECT_TRUE(platform::CreatePixmap(platform::kMaxPixmapSide + 1, 1).Empty());
}

}  // namespace
