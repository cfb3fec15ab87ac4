/*
 * Allocates pixel blocks and translates between six formats. Reading goes through one common form,
 * 0xRRGGBBAA, so a conversion needs one reader and one writer per format instead of a routine for
 * each pair. Rows are packed without padding by CreatePixmap, and the writer in ConvertPixmap
 * relies on the byte counts of BytesPerPixel.
 */
#include "platform/pixmap.h"

namespace platform {

int BytesPerPixel(int format) {
  switch (format) {
    case PF_I8:
    case PF_A8:
      return 1;
    case PF_BGR888:
    case PF_RGB888:
      return 3;
    case PF_BGRA8888:
    case PF_RGBA8888:
      return 4;
    default:
      return 0;
  }
}

// Refuses an unknown format or a bad side by returning an empty pixmap, so callers must check
// Empty() before using Row.
Pixmap CreatePixmap(int width, int height, int format) {
  Pixmap p;
  const int bpp = BytesPerPixel(format);
  if (bpp == 0 || width <= 0 || height <= 0 || width > kMaxPixmapSide || height > kMaxPixmapSide) return p;
  p.width = width;
  p.height = height;
  p.format = format;
  p.pitch = width * bpp;
  // Widened before multiplying, so the product is not computed in int.
  p.pixels.assign(size_t(p.pitch) * size_t(height), 0);
  return p;
}

uint32_t Pixmap::ReadPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return 0;
  const int bpp = BytesPerPixel(format);
  if (bpp == 0) return 0;
  const uint8_t* p = Row(y) + size_t(x) * size_t(bpp);
  // Formats without alpha read as opaque; alpha-only pixels read as white.
  uint8_t r = 0, g = 0, b = 0, a = 255;
  switch (format) {
    case PF_I8: r = g = b = p[0]; break;
    case PF_A8: r = g = b = 255; a = p[0]; break;
    case PF_BGR888: b = p[0]; g = p[1]; r = p[2]; break;
    case PF_RGB888: r = p[0]; g = p[1]; b = p[2]; break;
    case PF_BGRA8888: b = p[0]; g = p[1]; r = p[2]; a = p[3]; break;
    case PF_RGBA8888: r = p[0]; g = p[1]; b = p[2]; a = p[3]; break;
  }
  return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a;
}

Pixmap ConvertPixmap(const Pixmap& source, int format) {
  Pixmap out = CreatePixmap(source.width, source.height, format);
  // A source that has a size but no pixels gives a zero-filled result.
  if (out.Empty() || source.Empty()) return out;
  for (int y = 0; y < out.height; ++y) {
    uint8_t* d = out.Row(y);
    for (int x = 0; x < out.width; ++x) {
      // Goes through Row and so honours the source's pitch, which may differ from the packed one.
      const uint32_t c = source.ReadPixel(x, y);
      const uint8_t r = c >> 24, g = (c >> 16) & 255, b = (c >> 8) & 255, a = c & 255;
      // d moves on by exactly one pixel in each case. Pure red as intensity is (299 * 255 + 500) /
      // 1000 = 76.
      switch (format) {
        // Rounded ITU-R 601 luma, in integers so every platform agrees.
        case PF_I8: *d++ = uint8_t((299 * r + 587 * g + 114 * b + 500) / 1000); break;
        case PF_A8: *d++ = a; break;
        case PF_BGR888: *d++ = b; *d++ = g; *d++ = r; break;
        case PF_RGB888: *d++ = r; *d++ = g; *d++ = b; break;
        case PF_BGRA8888: *d++ = b; *d++ = g; *d++ = r; *d++ = a; break;
        case PF_RGBA8888: *d++ = r; *d++ = g; *d++ = b; *d++ = a; break;
      }
    }
  }
  return out;
}

}  // namespace platform
