// TTerrain: a square height field for landscapes, pure data (it draws
// nothing and makes no GL call). Nothing in the editor makes one yet.
//
// The grid `land` holds 512 x 512 cell slots, addressed land[x, z] (Cell(x, z));
// Init makes the cells of the live square, x and z from 0 to maxTiles - 1, and
// every operation walks that square unless it says otherwise. Cells once made
// stay, with their values, for the life of the terrain.
//
// Every operation returns 0 (GetMod returns its value). An operation called
// before Init, a Merge or SwapMerge whose other terrain has a smaller live
// square (or none), a Sculpt whose centre lies outside the live square or
// whose floor terrain does not cover it: each does nothing at all.
//
// Set-up and colour (terrain.cpp)
//   Init(strata, tiles)       maxTiles := tiles within 10..511; makes missing cells; resets height 0,
//                             strata, modelEntity/hasMonk/hasEnemy/hasFriend -1, infected 0 (direction,
//                             model3d and the colours stay); isWater := 0
//   Merge(other)              where the other is higher: its height (blended toward ours when
//                             negative: f = -0.25 * b, b := (1 - f) * b + f * a), colour and strata
//   SwapMerge(other)          Merge, and the other gets our previous height, colour and strata
//   CreateStrataBelow(l, s)   strata := s where height <= l
//   SetColor(r, g, b)         colour := (r, g, b) * k, k = 1 + 0.1 h below -1 (at least 0.2)
//   DarkenOceans()            below sea level: colour *= 1 + 0.04 h (at least 0.2)
//   DarkenHeights()           above sea level: colour *= 1 - 0.05 (h - waterHeight), unbounded
//   AddFlats(r, g, b, t)      above sea level, x and z < n - 1: colour := (r, g, b) where the mean with
//                             the +x and +z neighbours is within t of the height
//   Chop(l), ChopBase(l)      heights above (below) l folded to l -+ 0.3 * distance * a draw
//   DirectionToHeight(), HeightToDirection()   copy one field into the other
// Generation and brush (terrain_generation.cpp)
//   Perlin(amplitude, keyCount, belowPercent, seed, rowNoise)   reseeds the program's generator
//                             (seed -1: from the clock) and rebuilds every height from random key
//                             points, interpolated along key rows, then between rows with noise
//   NoiseAdd(amount)          height += amount * a draw in [0, 1)
//   GetMod(value, modulus)    value wrapped into 0..modulus (-1 gives modulus - 2)
//   smooth(amount)            one in-place pass toward the seven-cell mean, wrapping with period n
//   Sculpt(x, y, z, radius, strength, floor)   square brush pulling heights toward y above the
//                             floor, at most 2 per visit, wrapping with period n - 1; shades cells
// Water (terrain_water.cpp)
//   InitWater(level, wave, size)   MAX_MAPWATER := size when 10 or more; this terrain's
//                             waterSide := MAX_MAPWATER, at most maxTiles (the shared size is
//                             not cut); water cells get a random speed and a height in
//                             level..level + wave
//   SetUpdateSpeed(speed)     updateSpeed := speed
//   update()                  shade *= 0.3 everywhere; water cells step by direction * updateSpeed
//                             and bounce between min_height and max_height
//
// Draws come from the program's one generator through gltoolkit/clock_random.h.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

extern int32_t MAX_MAPWATER;  // side of the water square; 64 at start
extern int32_t terrainMapX;   // last grid index on x, recorded by SetColor and NoiseAdd; -1 at start
extern int32_t terrainMapZ;   // the same on z

// Gives the unit's process-wide values their start values, once.
int InitTerrainUnit();

struct TTerrainItem {
  float height = 0;     // in the terrain's own units
  float direction = 0;  // signed speed of a water cell; also a spare copy of the height
  float strata = 0;     // layer number, a whole number; the brush works on 2 or less
  int32_t modelEntity = 0;
  int32_t model3d = 0;
  int32_t hasMonk = -1;
  int32_t hasEnemy = -1;
  int32_t hasFriend = -1;
  int32_t infected = 0;
  float red = 0, green = 0, blue = 0;     // base colour
  float red2 = 0, green2 = 0, blue2 = 0;  // shade: the brush lowers it, update fades it

  bool operator==(const TTerrainItem&) const = default;
};

class TTerrain {
 public:
  static constexpr int32_t kLandSide = 512;

  std::vector<std::unique_ptr<TTerrainItem>> land;  // kLandSide * kLandSide slots, x major; empty until Init
  float max_height = 0.5f;    // top of the water surface
  float min_height = -0.5f;   // bottom of the water surface
  int32_t maxTiles = 10;      // side of the live square
  int32_t isWater = 0;        // 1 while the water square is animated
  int32_t waterSide = 0;      // side of this terrain's water square, set by InitWater
  float waterHeight = 0;      // sea level of the colour rules
  float waterMovement = 0.1f; // kept with the water settings; nothing reads it
  float updateSpeed = 0.02f;  // factor on direction per update

  TTerrain();

  // The cell at land[x, z]; null outside the grid or where none was made.
  TTerrainItem* Cell(int32_t x, int32_t z) const;

  int Init(float strata, int32_t tiles);
  int InitWater(float level, float wave, int32_t size);
  int SetUpdateSpeed(float speed);
  int Merge(TTerrain* other);
  int SwapMerge(TTerrain* other);
  int CreateStrataBelow(float level, int32_t strata);
  int SetColor(float r, float g, float b);
  int DarkenOceans();
  int DarkenHeights();
  int AddFlats(float r, float g, float b, float threshold);
  int Chop(float level);
  int ChopBase(float level);
  int Perlin(float amplitude, int32_t keyCount, int32_t belowPercent, int32_t seed, int32_t rowNoise);
  int NoiseAdd(float amount);
  float GetMod(float value, float modulus) const;
  int Sculpt(int32_t x, int32_t y, int32_t z, int32_t radius, float strength, const TTerrain* floor);
  int smooth(float amount);
  int DirectionToHeight();
  int HeightToDirection();
  int update();

 private:
  // Whether cells exist over a live square of side n: Init makes whole
  // squares from the corner, so the far corner answers for all of them.
  bool Covers(int32_t n) const;
  bool Ready() const { return Covers(maxTiles); }
  // Whether this terrain may read the other's cells over its own live square.
  bool CanReadOver(const TTerrain* other) const;
  // Calls fn(cell) for every cell of the live square.
  template <typename Fn>
  void ForEachCell(Fn fn);
  TTerrainItem& At(int32_t x, int32_t z) const { return *land[size_t(x) * kLandSide + size_t(z)]; }
  // A draw in [0, 1), in single precision.
  static float Draw();
};

template <typename Fn>
void TTerrain::ForEachCell(Fn fn) {
  for (int32_t x = 0; x < maxTiles; ++x) {
    for (int32_t z = 0; z < maxTiles; ++z) fn(At(x, z));
  }
}
