/*
 * Loads the picture for a preview and keeps it in the app until another name is asked for. Before
 * a new file is decoded, its first bytes are searched for a width and height, and a picture above
 * the pixel limit is never handed to the decoder. A file whose size cannot be told from those
 * bytes goes to the decoder all the same.
 */
#include "framework/browser_preview.h"

#include <algorithm>
#include <vector>

#include "platform/stream.h"

namespace {

constexpr size_t kHeaderBytes = 64 * 1024;  // JPEG size markers come early

uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + size_t(i)];
  return v;
}

int32_t LittleEndian32(const std::vector<uint8_t>& b, size_t at) {
  return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
                 uint32_t(b[at + 3]) << 24);
}

// Width and height from a picture file's header; false when unknown.
bool HeaderSize(const std::vector<uint8_t>& b, int64_t* w, int64_t* h) {
  if (b.size() >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
    *w = BigEndian(b, 16, 4);
    *h = BigEndian(b, 20, 4);
    return true;
  }
  // BMP stores its sizes as signed 32-bit values. A negative height marks rows stored top to
  // bottom, so only the magnitude counts; the 64-bit targets can hold even the negated minimum.
  if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
    *w = LittleEndian32(b, 18);
    *h = LittleEndian32(b, 22);
    if (*w < 0) *w = -*w;
    if (*h < 0) *h = -*h;
    return true;
  }
  if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
    // Walk the marker segments to the first start-of-frame.
    size_t at = 2;
    while (at + 4 <= b.size()) {
      if (b[at] != 0xFF) return false;
      const int marker = b[at + 1];
      if (marker == 0xFF) {
        ++at;
        continue;
      }
      const size_t length = BigEndian(b, at + 2, 2);
      // C4, C8 and CC fall inside the frame range but carry no picture size.
      const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                         marker != 0xCC;
      if (frame) {
        if (at + 9 > b.size()) return false;
        *h = BigEndian(b, at + 5, 2);
        *w = BigEndian(b, at + 7, 2);
        return true;
      }
      if (length < 2) return false;
      // The length counts its own two bytes but not the marker's two: a segment at 2 with length
      // 16 puts the next marker at 20.
      at += 2 + length;
    }
  }
  return false;
}

}  // namespace

bool PreviewTooLarge(const std::string& path) {
  platform::StreamPtr s = platform::ReadStream(path);
  if (!s) return false;
  std::vector<uint8_t> head(static_cast<size_t>(std::min<int64_t>(s->Size(), kHeaderBytes)));
  // Shrinks the buffer to the bytes really read, because HeaderSize relies on b.size() for its
  // bounds checks.
  head.resize(s->Read(head.data(), head.size()));
  platform::CloseStream(s);
  int64_t w = 0, h = 0;
  return HeaderSize(head, &w, &h) && w * h > kMaxPreviewPixels;
}

platform::ImageRef LoadPreview(TVUIDraw2& app, const std::string& name) {
  if (name != app.IconImageFile) {
    app.IconImageFile = name;
    app.IconImage = PreviewTooLarge(name) ? nullptr : platform::LoadImage(name);
  }
  return app.IconImage;
}
