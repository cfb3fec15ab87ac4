// Small pictures made in memory for the decoder, drawing and image cache
// tests, and their files: PNG through libpng, JPEG through libjpeg, BMP
// written by hand.
#pragma once

#include "platform/pixmap.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qvtest {

using Bytes = std::vector<uint8_t>;

// RGBA test picture: pixel (x, y) has red 40x, green 30y, blue 200, alpha
// 255 - 10x.
inline platform::Pixmap Gradient(int w, int h) {
  platform::Pixmap p = platform::CreatePixmap(w, h, platform::PF_RGBA8888);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* px = p.Row(y) + x * 4;
      px[0] = uint8_t(40 * x);
      px[1] = uint8_t(30 * y);
      px[2] = 200;
      px[3] = uint8_t(255 - 10 * x);
    }
  }
  return p;
}

// An opaque picture with its top half red and bottom half blue.
inline platform::Pixmap RedOverBlue(int w, int h) {
  platform::Pixmap p = platform::CreatePixmap(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* px = p.Row(y) + x * 4;
      px[0] = y < h / 2 ? 255 : 0;
      px[2] = y < h / 2 ? 0 : 255;
      px[3] = 255;
    }
  }
  return p;
}

// An opaque picture of one colour.
inline platform::Pixmap Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  platform::Pixmap p = platform::CreatePixmap(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* px = p.Row(y) + x * 4;
      px[0] = r;
      px[1] = g;
      px[2] = b;
      px[3] = 255;
    }
  }
  return p;
}

// A strip of opaque side x side frames side by side, frame i in colours[i]
// (0xRRGGBB).
inline platform::Pixmap FrameStrip(int side, const std::vector<uint32_t>& colours) {
  platform::Pixmap p = platform::CreatePixmap(side * int(colours.size()), side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const uint32_t c = colours[size_t(x / side)];
      uint8_t* px = p.Row(y) + x * 4;
      px[0] = uint8_t(c >> 16);
      px[1] = uint8_t(c >> 8);
      px[2] = uint8_t(c);
      px[3] = 255;
    }
  }
  return p;
}

inline Bytes EncodePng(const platform::Pixmap& rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(rgba.width);
  image.height = png_uint_32(rgba.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, rgba.pixels.data(), rgba.pitch, nullptr);
  Bytes out(size);
  png_image_write_to_memory(&image, out.data(), &size, 0, rgba.pixels.data(), rgba.pitch, nullptr);
  out.resize(size);
  return out;
}

// Writes an RGBA picture to a PNG file; false when it could not be written.
inline bool WritePng(const std::string& path, const platform::Pixmap& rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(rgba.width);
  image.height = png_uint_32(rgba.height);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.pixels.data(), rgba.pitch, nullptr) != 0;
}

// Alpha is dropped; quality 100.
inline Bytes EncodeJpeg(const platform::Pixmap& rgba) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = JDIMENSION(rgba.width);
  c.image_height = JDIMENSION(rgba.height);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 100, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> row(size_t(rgba.width) * 3);
  while (c.next_scanline < c.image_height) {
    const uint8_t* src = rgba.Row(int(c.next_scanline));
    for (int x = 0; x < rgba.width; ++x) {
      row[x * 3 + 0] = src[x * 4 + 0];
      row[x * 3 + 1] = src[x * 4 + 1];
      row[x * 3 + 2] = src[x * 4 + 2];
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  Bytes out(mem, mem + size);
  jpeg_destroy_compress(&c);
  std::free(mem);
  return out;
}

inline void Put16(Bytes& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A BMP with a 40-byte info header. bits 24 or 32 (uncompressed, top-down
// when asked) from the picture; bits 8 with the given palette and indexes.
inline Bytes EncodeBmp(const platform::Pixmap& rgba, int bits, bool top_down = false,
                       const std::vector<uint32_t>& palette = {}, const std::vector<uint8_t>& indexes = {}) {
  const int w = rgba.width, h = rgba.height;
  const size_t stride = ((size_t(w) * bits + 31) / 32) * 4;
  const uint32_t palette_bytes = uint32_t(palette.size() * 4);
  const uint32_t offset = 14 + 40 + palette_bytes;
  Bytes b;
  b.push_back('B');
  b.push_back('M');
  Put32(b, uint32_t(offset + stride * h));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, uint32_t(w));
  Put32(b, uint32_t(top_down ? -h : h));
  Put16(b, 1);
  Put16(b, uint32_t(bits));
  Put32(b, 0);
  Put32(b, uint32_t(stride * h));
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, uint32_t(palette.size()));
  Put32(b, 0);
  for (uint32_t c : palette) Put32(b, c);  // 0x00RRGGBB is stored blue, green, red, 0
  for (int row = 0; row < h; ++row) {
    const int y = top_down ? row : h - 1 - row;
    Bytes line(stride, 0);
    for (int x = 0; x < w; ++x) {
      const uint8_t* px = rgba.Row(y) + x * 4;
      if (bits == 8) {
        line[x] = indexes[size_t(y) * w + x];
      } else {
        uint8_t* d = line.data() + size_t(x) * (bits / 8);
        d[0] = px[2];
        d[1] = px[1];
        d[2] = px[0];
        if (bits == 32) d[3] = 0;
      }
    }
    b.insert(b.end(), line.begin(), line.end());
  }
  return b;
}

inline std::string WriteTemp(const std::string& name, const Bytes& bytes) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qv-draw-tests";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / name).string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path;
}

}  // namespace qvtest
