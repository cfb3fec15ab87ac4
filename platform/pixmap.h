// Pixmaps: a block of pixels in memory, rows top first.
//
//   PixelFormat           the class library's format numbers (1 intensity .. 6 RGBA)
//   BytesPerPixel(fmt)    bytes of one pixel of a format, 0 for an unknown one
//   CreatePixmap(w,h,f)   a zero-filled pixmap (empty when the size is not sane)
//   ConvertPixmap(p,f)    a copy in another format (alpha-only becomes white)
//   Pixmap::Row(y)        pointer to the first pixel of row y
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

enum PixelFormat : int {
  PF_I8 = 1,        // intensity
  PF_A8 = 2,        // alpha only
  PF_BGR888 = 3,
  PF_RGB888 = 4,
  PF_BGRA8888 = 5,
  PF_RGBA8888 = 6,
};

int BytesPerPixel(int format);

// Largest side we accept from a file or a caller; keeps width * height * 4
// far from overflowing and refuses absurd headers before allocating.
constexpr int kMaxPixmapSide = 16384;

struct Pixmap {
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes from one row to the next
  int format = PF_RGBA8888;
  std::vector<uint8_t> pixels;

  bool Empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
  uint8_t* Row(int y) { return pixels.data() + size_t(y) * size_t(pitch); }
  const uint8_t* Row(int y) const { return pixels.data() + size_t(y) * size_t(pitch); }
  // RGBA of pixel (x, y) as 0xRRGGBBAA, whatever the format; 0 outside.
  uint32_t ReadPixel(int x, int y) const;
};

Pixmap CreatePixmap(int width, int height, int format = PF_RGBA8888);
Pixmap ConvertPixmap(const Pixmap& source, int format);

}  // namespace platform
