// Writing pictures so that the same pixels always give the same bytes.
//
//   EncodePng(w, h, rgba)            RGBA PNG, zlib level 9, no time or text chunks
//   EncodeJpeg(w, h, rgb, quality)   baseline JFIF, integer DCT, fixed tables
//   WriteFile(path, bytes)           false when the file cannot be written
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);
std::vector<uint8_t> EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb, int quality);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace resgen
