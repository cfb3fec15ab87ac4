// Helpers of the terrain tests: a snapshot of everything a terrain holds,
// fixed random draws, and hand-set height fields.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "gltoolkit/clock_random.h"
#include "gltoolkit/terrain.h"

namespace terrain_test {

// Every made cell with its place, and the terrain's own fields.
struct Snapshot {
  std::vector<std::tuple<int, int, TTerrainItem>> cells;
  std::tuple<float, float, int32_t, int32_t, float, float, float> fields;
  std::tuple<int32_t, int32_t, int32_t> globals;
  bool operator==(const Snapshot&) const = default;
};

inline Snapshot Snap(const TTerrain& t) {
  Snapshot s;
  for (int x = 0; x < TTerrain::kLandSide; ++x) {
    for (int z = 0; z < TTerrain::kLandSide; ++z) {
      if (const TTerrainItem* c = t.Cell(x, z)) s.cells.emplace_back(x, z, *c);
    }
  }
  s.fields = {t.max_height, t.min_height, t.maxTiles, t.isWater, t.waterHeight, t.waterMovement, t.updateSpeed};
  s.globals = {MAX_MAPWATER, terrainMapX, terrainMapZ};
  return s;
}

// Draws that are always the middle of the float range and the low end of the
// whole-number range, for the duration of a scope.
class FixedDraws {
 public:
  FixedDraws() { gltk::SetRandomSource(Half, Low); }
  ~FixedDraws() { gltk::SetRandomSource(nullptr, nullptr); }
  FixedDraws(const FixedDraws&) = delete;
  FixedDraws& operator=(const FixedDraws&) = delete;

 private:
  static double Half(double lo, double hi) { return lo + (hi - lo) * 0.5; }
  static int32_t Low(int32_t lo, int32_t hi) { return std::min(lo, hi); }
};

// A terrain of side n with every height set by fn(x, z).
template <typename Fn>
void Fill(TTerrain& t, int n, Fn fn) {
  t.Init(0, n);
  for (int x = 0; x < t.maxTiles; ++x) {
    for (int z = 0; z < t.maxTiles; ++z) t.Cell(x, z)->height = float(fn(x, z));
  }
}

}  // namespace terrain_test
