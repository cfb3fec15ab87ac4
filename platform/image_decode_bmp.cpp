// BMP decoding by hand.
//
// Layout (little-endian): a 14-byte file header ("BM", file size, two
// reserved words, offset of the pixel rows), then an info header whose first
// int32 is its own size: 12 (OS/2: int16 width and height, planes, bits) or
// 40 and longer (int32 width, int32 height - negative for top-down rows -,
// planes, bits, compression, image size, two resolutions, colours used,
// colours important; 56 and longer carry the four channel masks inline).
// With 40 bytes and compression 3 the three masks follow the header. A
// palette of 4-byte (3-byte for OS/2) entries follows for 1, 4 and 8 bits.
// Rows are padded to 4 bytes. Supported: 1, 4, 8, 24 and 32 bits
// uncompressed, 16 and 32 bits with channel masks. Run-length compression is
// refused.
#include "platform/image_decode.h"
#include "platform/little_endian.h"

#include <bit>
#include <cstdint>

namespace platform {
namespace {

struct Reader {
  std::span<const uint8_t> b;
  bool Has(size_t off, size_t n) const { return off <= b.size() && n <= b.size() - off; }
  uint32_t U16(size_t off) const { return LoadLE16(b.data() + off); }
  uint32_t U32(size_t off) const { return LoadLE32(b.data() + off); }
};

// Scales a masked channel value to 0..255.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const uint32_t max = mask >> shift;
  const uint32_t v = (pixel & mask) >> shift;
  return uint8_t((v * 255 + max / 2) / max);
}

DecodedPixmap Fail(const char* why) {
  DecodedPixmap r;
  r.error = why;
  return r;
}

}  // namespace

DecodedPixmap DecodeBMP(std::span<const uint8_t> bytes) {
  const Reader in{bytes};
  if (!in.Has(0, 18) || bytes[0] != 'B' || bytes[1] != 'M') return Fail("not a BMP file");
  const uint32_t data_offset = in.U32(10);
  const uint32_t header_size = in.U32(14);
  if (header_size != 12 && header_size < 40) return Fail("unknown BMP header");
  if (!in.Has(14, header_size)) return Fail("file is truncated");

  int64_t width = 0, height = 0;
  uint32_t bits = 0, compression = 0, colours_used = 0;
  size_t palette_entry = 4;
  if (header_size == 12) {
    width = in.U16(18);
    height = in.U16(20);
    bits = in.U16(24);
    palette_entry = 3;
  } else {
    width = int32_t(in.U32(18));
    height = int32_t(in.U32(22));
    bits = in.U16(28);
    compression = in.U32(30);
    colours_used = in.U32(46);
  }
  const bool top_down = height < 0;
  if (top_down) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxPixmapSide || height > kMaxPixmapSide) {
    return Fail("image size out of range");
  }

  uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  bool use_masks = false;
  size_t after_header = 14 + size_t(header_size);
  if (compression == 3 || compression == 6) {
    if (bits != 16 && bits != 32) return Fail("bad BMP channel masks");
    use_masks = true;
    if (header_size >= 52) {
      masks[0] = in.U32(54);
      masks[1] = in.U32(58);
      masks[2] = in.U32(62);
      if (header_size >= 56) masks[3] = in.U32(66);
    } else {
      if (!in.Has(after_header, 12)) return Fail("file is truncated");
      masks[0] = in.U32(after_header);
      masks[1] = in.U32(after_header + 4);
      masks[2] = in.U32(after_header + 8);
      after_header += 12;
    }
  } else if (compression != 0) {
    return Fail("compressed BMP files are not supported");
  } else if (bits == 16) {
    use_masks = true;  // 5-5-5 by default
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return Fail("unsupported BMP bit depth");
  }

  uint8_t palette[256][3] = {};
  uint32_t palette_size = 0;
  if (bits <= 8) {
    palette_size = colours_used ? colours_used : (1u << bits);
    if (palette_size > (1u << bits)) return Fail("bad BMP palette size");
    if (!in.Has(after_header, size_t(palette_size) * palette_entry)) return Fail("file is truncated");
    for (uint32_t i = 0; i < palette_size; ++i) {
      const size_t p = after_header + size_t(i) * palette_entry;
      palette[i][0] = bytes[p + 2];
      palette[i][1] = bytes[p + 1];
      palette[i][2] = bytes[p];
    }
  }

  const size_t stride = ((size_t(width) * bits + 31) / 32) * 4;
  if (!in.Has(data_offset, stride * size_t(height))) return Fail("file is truncated");

  DecodedPixmap result;
  result.pixmap = CreatePixmap(int(width), int(height), PF_RGBA8888);
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t* src = bytes.data() + data_offset + size_t(row) * stride;
    const int64_t y = top_down ? row : height - 1 - row;
    uint8_t* dst = result.pixmap.Row(int(y));
    for (int64_t x = 0; x < width; ++x, dst += 4) {
      uint8_t r = 0, g = 0, b = 0, a = 255;
      if (bits <= 8) {
        const size_t bit = size_t(x) * bits;
        const uint32_t index = (src[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        if (index < palette_size) {  // an index past the palette reads black
          r = palette[index][0];
          g = palette[index][1];
          b = palette[index][2];
        }
      } else if (use_masks) {
        const uint8_t* p = src + size_t(x) * (bits / 8);
        const uint32_t v = bits == 16 ? uint32_t(LoadLE16(p)) : LoadLE32(p);
        r = Channel(v, masks[0]);
        g = Channel(v, masks[1]);
        b = Channel(v, masks[2]);
        if (masks[3]) a = Channel(v, masks[3]);
      } else {
        // 24 and 32 bits are blue, green, red; the fourth byte is unused.
        const uint8_t* p = src + size_t(x) * (bits / 8);
        b = p[0];
        g = p[1];
        r = p[2];
      }
      dst[0] = r;
      dst[1] = g;
      dst[2] = b;
      dst[3] = a;
    }
  }
  result.ok = true;
  return result;
}

}  // namespace platform
