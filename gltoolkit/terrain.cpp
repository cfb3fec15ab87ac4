/*
 * Sets up the grid and runs the passes that rework the height, colour and layer of the whole live
 * square in place. Apart from Init, the passes do nothing until the cells exist. The darkening
 * passes multiply the colour already there, so SetColor has to run before them, and running one
 * twice darkens twice. Heights are compared with waterHeight to tell sea from land, so the water
 * level should be set before colouring.
 */
#include "gltoolkit/terrain.h"

#include <algorithm>
#include <cmath>

#include "gltoolkit/clock_random.h"

int32_t MAX_MAPWATER = 64;
int32_t terrainMapX = -1;
int32_t terrainMapZ = -1;

// Later calls change nothing, so a MAX_MAPWATER raised by InitWater is not put back to 64.
int InitTerrainUnit() {
  static bool done = false;
  if (done) return 0;
  done = true;
  MAX_MAPWATER = 64;
  terrainMapX = -1;
  terrainMapZ = -1;
  return 0;
}

TTerrain::TTerrain() : land(size_t(kLandSide) * kLandSide) {}

TTerrainItem* TTerrain::Cell(int32_t x, int32_t z) const {
  if (x < 0 || x >= kLandSide || z < 0 || z >= kLandSide) return nullptr;
  // Cells of one x lie together: x = 2, z = 3 is slot 2 * 512 + 3 = 1027.
  return land[size_t(x) * kLandSide + size_t(z)].get();
}

bool TTerrain::Covers(int32_t n) const { return n >= 1 && n <= kLandSide && Cell(n - 1, n - 1) != nullptr; }

bool TTerrain::CanReadOver(const TTerrain* other) const {
  return other && other->Ready() && other->maxTiles >= maxTiles;
}

float TTerrain::Draw() {
  // A double just below 1 rounds up to 1 in single precision.
  const float u = float(gltk::Rnd(0, 1));
  return u < 1.0f ? u : std::nextafter(1.0f, 0.0f);
}

int TTerrain::Init(float strata, int32_t tiles) {
  maxTiles = std::clamp(tiles, 10, kLandSide - 1);
  for (int32_t x = 0; x < maxTiles; ++x) {
    for (int32_t z = 0; z < maxTiles; ++z) {
      std::unique_ptr<TTerrainItem>& slot = land[size_t(x) * kLandSide + size_t(z)];
      if (!slot) slot = std::make_unique<TTerrainItem>();
      TTerrainItem& c = *slot;
      c.height = 0;
      c.strata = strata;
      c.modelEntity = -1;
      c.hasMonk = -1;
      c.hasEnemy = -1;
      c.hasFriend = -1;
      c.infected = 0;
    }
  }
  isWater = 0;
  return 0;
}

int TTerrain::SetUpdateSpeed(float speed) {
  updateSpeed = speed;
  return 0;
}

namespace {

// Merge's rule for one cell: false when this cell keeps everything.
bool MergeCell(TTerrainItem& mine, const TTerrainItem& theirs) {
  const float a = mine.height;
  float b = theirs.height;
  if (a >= b) return false;
  if (b < 0) {
    // The deeper the other cell, the more our own height counts: with a = -4 and b = -2, f is 0.5
    // and the result is -3.
    const float f = -0.25f * b;
    b = (1 - f) * b + f * a;
  }
  mine.height = b;
  mine.red = theirs.red;
  mine.green = theirs.green;
  mine.blue = theirs.blue;
  mine.strata = theirs.strata;
  return true;
}

void ScaleColour(TTerrainItem& c, float k) {
  c.red *= k;
  c.green *= k;
  c.blue *= k;
}

}  // namespace

int TTerrain::Merge(TTerrain* other) {
  if (!Ready() || !CanReadOver(other)) return 0;
  for (int32_t x = 0; x < maxTiles; ++x) {
    for (int32_t z = 0; z < maxTiles; ++z) MergeCell(At(x, z), other->At(x, z));
  }
  return 0;
}

int TTerrain::SwapMerge(TTerrain* other) {
  if (!Ready() || !CanReadOver(other)) return 0;
  for (int32_t x = 0; x < maxTiles; ++x) {
    for (int32_t z = 0; z < maxTiles; ++z) {
      TTerrainItem& mine = At(x, z);
      // MergeCell overwrites our cell, so the old values are copied first; the other cell is
      // written last because MergeCell still reads it. Where ours was higher, both end up with our
      // surface. Direction, models and the has... marks are not exchanged.
      const TTerrainItem before = mine;
      TTerrainItem& theirs = other->At(x, z);
      MergeCell(mine, theirs);
      theirs.height = before.height;
      theirs.red = before.red;
      theirs.green = before.green;
      theirs.blue = before.blue;
      theirs.strata = before.strata;
    }
  }
  return 0;
}

int TTerrain::CreateStrataBelow(float level, int32_t strata) {
  if (!Ready()) return 0;
  ForEachCell([&](TTerrainItem& c) {
    if (c.height <= level) c.strata = float(strata);
  });
  return 0;
}

int TTerrain::SetColor(float r, float g, float b) {
  if (!Ready()) return 0;
  terrainMapX = maxTiles - 1;
  terrainMapZ = maxTiles - 1;
  ForEachCell([&](TTerrainItem& c) {
    float k = 1;
    // The factor falls with depth: height -5 gives 0.5, and from -8 down it stays at 0.2.
    if (c.height <= -1) k = std::max(1 + 0.1f * c.height, 0.2f);
    c.red = r * k;
    c.green = g * k;
    c.blue = b * k;
  });
  return 0;
}

int TTerrain::DarkenOceans() {
  if (!Ready()) return 0;
  ForEachCell([&](TTerrainItem& c) {
    if (c.height < waterHeight) ScaleColour(c, std::max(1 + 0.04f * c.height, 0.2f));
  });
  return 0;
}

int TTerrain::DarkenHeights() {
  if (!Ready()) return 0;
  ForEachCell([&](TTerrainItem& c) {
    if (c.height > waterHeight) ScaleColour(c, 1 - 0.05f * (c.height - waterHeight));
  });
  return 0;
}

int TTerrain::AddFlats(float r, float g, float b, float threshold) {
  if (!Ready()) return 0;
  // At does no bounds check and the loop reads the +1 neighbours, so it stops one short of the
  // edge. Heights 3, 3 and 6 have mean 4, which differs from the cell by 1 and counts as flat only
  // for a threshold above 1.
  for (int32_t x = 0; x < maxTiles - 1; ++x) {
    for (int32_t z = 0; z < maxTiles - 1; ++z) {
      TTerrainItem& c = At(x, z);
      const float h = c.height;
      if (h <= waterHeight) continue;
      const float mean = (h + At(x + 1, z).height + At(x, z + 1).height) / 3;
      if (std::fabs(mean - h) < threshold) {
        c.red = r;
        c.green = g;
        c.blue = b;
      }
    }
  }
  return 0;
}

int TTerrain::Chop(float level) {
  if (!Ready()) return 0;
  ForEachCell([&](TTerrainItem& c) {
    // A peak is folded to just under the level: level 10, height 20 and a draw of 0.5 give 8.5.
    // Only cells above the level take a draw, so the heights decide how far the generator
    // advances.
    if (c.height > level) c.height = level - 0.3f * (c.height - level) * Draw();
  });
  return 0;
}

int TTerrain::ChopBase(float level) {
  if (!Ready()) return 0;
  ForEachCell([&](TTerrainItem& c) {
    if (c.height < level) c.height = level + 0.3f * (level - c.height) * Draw();
  });
  return 0;
}

int TTerrain::DirectionToHeight() {
  if (!Ready()) return 0;
  ForEachCell([](TTerrainItem& c) { c.height = c.direction; });
  return 0;
}

// With DirectionToHeight this saves and restores a height field. InitWater writes direction in its
// water square, so a copy saved before it is lost there.
int TTerrain::HeightToDirection() {
  if (!Ready()) return 0;
  ForEachCell([](TTerrainItem& c) { c.direction = c.height; });
  return 0;
}
