#include "platform/image_decode.h"

#include "platform/filesys.h"

#include <optional>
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
  constexpr int64_t kMaxFileSize = int64_t(1) << 30;
  DecodedPixmap r;
  if (FileSize(path) > kMaxFileSize) {
    r.error = "cannot read " + path;
    return r;
  }
  const std::optional<std::vector<uint8_t>> bytes = LoadBytes(path);
  if (!bytes) {
    r.error = "cannot open " + path;
    return r;
  }
  r = DecodeImage(*bytes);
  if (!r.ok) r.error = path + ": " + r.error;
  return r;
}

}  // namespace platform
