#include "gltoolkit/terrain.h"

#include <algorithm>

int TTerrain::InitWater(float level, float wave, int32_t size) {
  if (!Ready()) return 0;
  if (size >= 10) MAX_MAPWATER = size;
  // The square is cut to this terrain's live square here only: the shared
  // size stays as given, so a smaller terrain never shrinks a later one's.
  waterSide = std::clamp(MAX_MAPWATER, 0, maxTiles);
  isWater = 1;
  waterHeight = level;
  min_height = level - wave;
  max_height = level + wave;
  const int32_t side = waterSide;
  for (int32_t x = 0; x < side; ++x) {
    for (int32_t z = 0; z < side; ++z) {
      TTerrainItem& c = At(x, z);
      const float speed = std::max(0.5f * Draw(), 0.1f);
      c.direction = Draw() <= 0.5f ? -speed : speed;
      c.height = level + wave * Draw();
    }
  }
  return 0;
}

int TTerrain::update() {
  if (!Ready()) return 0;
  ForEachCell([](TTerrainItem& c) {
    c.red2 *= 0.3f;
    c.green2 *= 0.3f;
    c.blue2 *= 0.3f;
  });
  if (isWater == 0) return 0;
  // Init may have made the live square smaller since.
  const int32_t side = std::min(waterSide, maxTiles);
  for (int32_t x = 0; x < side; ++x) {
    for (int32_t z = 0; z < side; ++z) {
      TTerrainItem& c = At(x, z);
      c.height += c.direction * updateSpeed;
      if (c.height > max_height) {
        c.height = max_height;
        c.direction = -c.direction;
      } else if (c.height < min_height) {
        c.height = min_height;
        c.direction = -c.direction;
      }
    }
  }
  return 0;
}
