#include "platform/image_decode.h"

#include <fstream>
#include <vector>

namespace platform {

DecodedPixmap DecodeImage(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') {
    return DecodePNG(bytes);
  }
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return DecodeJPEG(bytes);
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBMP(bytes);
  DecodedPixmap r;
  r.error = "unknown picture format";
  return r;
}

DecodedPixmap LoadPixmap(const std::string& path) {
  // Files larger than this are not pictures we would ever draw.
  constexpr std::streamoff kMaxFileSize = std::streamoff(1) << 30;
  DecodedPixmap r;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) {
    r.error = "cannot open " + path;
    return r;
  }
  const std::streamoff size = file.tellg();
  if (size < 0 || size > kMaxFileSize) {
    r.error = "cannot read " + path;
    return r;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  file.seekg(0);
  if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), size)) {
    r.error = "cannot read " + path;
    return r;
  }
  r = DecodeImage(bytes);
  if (!r.ok) r.error = path + ": " + r.error;
  return r;
}

}  // namespace platform
