// Little-endian numbers read from raw bytes, whatever the host order.
// Internal to the platform layer: streams and the file decoders share it.
#pragma once

#include <cstdint>

namespace platform {

inline uint16_t LoadLE16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t LoadLE32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace platform
