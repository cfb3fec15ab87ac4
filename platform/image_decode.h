// Decoding picture files into RGBA pixmaps.
//
//   DecodePNG(bytes)      PNG (libpng)
//   DecodeJPEG(bytes)     JPEG (libjpeg)
//   DecodeBMP(bytes)      BMP: uncompressed 1/4/8/24/32 bits, bottom-up or top-down
//   DecodeImage(bytes)    chooses the decoder by the file's signature
//   LoadPixmap(path)      reads a file and decodes it; error text on failure
//   PrefetchPixmaps(paths)  decodes those files now, in order, on a thread of its own; the next
//                         LoadPixmap of one of them takes that picture (waiting for it
//                         if need be) instead of decoding the file again
//
// A corrupt or truncated file is an error result; no decoder exits the
// process or jumps past our own stack frames.
#pragma once

#include "platform/pixmap.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct DecodedPixmap {
  bool ok = false;
  Pixmap pixmap;       // PF_RGBA8888, rows top first, when ok
  std::string error;   // what went wrong, when not ok
};

DecodedPixmap DecodePNG(std::span<const uint8_t> bytes);
DecodedPixmap DecodeJPEG(std::span<const uint8_t> bytes);
DecodedPixmap DecodeBMP(std::span<const uint8_t> bytes);
DecodedPixmap DecodeImage(std::span<const uint8_t> bytes);

DecodedPixmap LoadPixmap(const std::string& path);
void PrefetchPixmaps(std::vector<std::string> paths);

}  // namespace platform
