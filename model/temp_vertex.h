// TTempVertex: a table of distinct positions used to weld equal corners when
// voxels are merged into one mesh.
//
//   count             index of the last entry in use, -1 when empty
//   x, y, z           the stored positions, entry i is (x[i], y[i], z[i])
//   GetVertex(x,y,z)  lowest index whose position is exactly equal, else -1
//   AddVertex(x,y,z)  the index of the equal entry, or appends the position
//
// Starts with room for 2124 entries and grows when a merge needs more, so
// entries stay numbered in order of first appearance however many there are.
#pragma once

#include <cstdint>
#include <vector>

class TTempVertex {
 public:
  static constexpr int32_t kStartEntries = 2124;

  int32_t count = -1;
  std::vector<float> x = std::vector<float>(kStartEntries, 0.0f);
  std::vector<float> y = std::vector<float>(kStartEntries, 0.0f);
  std::vector<float> z = std::vector<float>(kStartEntries, 0.0f);

  int32_t GetVertex(float px, float py, float pz) const;
  int32_t AddVertex(float px, float py, float pz);
};
