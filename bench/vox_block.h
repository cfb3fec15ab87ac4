// A .vox file made in memory for the benchmarks: n voxels filling the
// 32 x 32 cells of each layer in turn (x fastest, then y, then the layer z),
// colour indices 1..255 in turn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace bench {

inline std::vector<uint8_t> VoxBlock(int32_t n) {
  std::vector<uint8_t> b;
  b.reserve(40 + 4 * static_cast<size_t>(n > 0 ? n : 0));
  auto text = [&b](const char* t) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(t[k]));
  };
  auto int32 = [&b](int32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
  };
  text("VOX ");
  int32(150);
  text("SIZE");
  int32(12);
  int32(0);
  int32(32);
  int32(32);
  int32(n / 1024 + 1);
  text("XYZI");
  int32(4 + 4 * n);
  int32(0);
  int32(n);
  for (int32_t i = 0; i < n; ++i) {
    b.push_back(static_cast<uint8_t>(i % 32));
    b.push_back(static_cast<uint8_t>(i / 32 % 32));
    b.push_back(static_cast<uint8_t>(i / 1024));
    b.push_back(static_cast<uint8_t>(1 + i % 255));
  }
  return b;
}

constexpr int32_t kMostBlockVoxels = 32 * 32 * 128;

// VoxBlock(n) written to the file at path.
inline void WriteVoxBlock(const std::filesystem::path& path, int32_t n) {
  const std::vector<uint8_t> bytes = VoxBlock(n);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace bench
