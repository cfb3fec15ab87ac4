#include "gltoolkit/terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gltoolkit/clock_random.h"
#include "platform/random.h"
#include "platform/trunc_int.h"

// Perlin draws, in this order: per key row, per key point the 1-to-100 draw,
// the height and the gap; then the row advance; then, filling between key
// rows, one noise draw per written cell (by row segment, then z, then x).
// One seed therefore always gives one field.
int TTerrain::Perlin(float amplitude, int32_t keyCount, int32_t belowPercent, int32_t seed, int32_t rowNoise) {
  if (!Ready()) return 0;
  platform::SeedRnd(seed == -1 ? int32_t(gltk::Millisecs()) : seed);
  const int32_t n = maxTiles;
  const int32_t top = platform::TruncInt(amplitude);
  const int32_t half = platform::TruncInt(float(rowNoise) * 0.5f);

  // Key points of one row. Every key point from the first one past the row's
  // end sits on z = n - 1 with the row's first height, so only the points up
  // to that one are kept; the later ones are still drawn, and the last thing
  // they do is set z = n - 1 to the first height once more.
  struct KeyPoint {
    int32_t height, z;
  };
  std::vector<KeyPoint> points;
  std::vector<int32_t> rows{0};  // key rows, grown as the field needs
  int32_t x = 0;
  do {
    points.clear();
    bool later_past_end = false;
    int32_t z = 0;
    for (int64_t k = 0; k <= keyCount; ++k) {
      const int32_t sign = gltk::Rand(1, 100) > belowPercent ? 1 : -1;
      const int32_t height = sign * gltk::Rand(1, top);
      if (points.empty() || points.back().z < n) {
        points.push_back({height, z});
      } else {
        later_past_end = true;
      }
      z = std::min(z + 12 + gltk::Rand(1, 20), n);  // past the end every point is alike
    }
    for (size_t k = 0; k < points.size(); ++k) {
      KeyPoint& p = points[k];
      if (p.z < n) {
        At(x, p.z).height = float(p.height);
      } else {
        p.z = n - 1;
        At(x, p.z).height = float(points[0].height);
      }
      if (k == 0) continue;
      const int32_t from = points[k - 1].z;
      const int32_t gap = p.z - from;
      if (gap <= 1) continue;
      float v = At(x, from).height;
      const float step = (At(x, p.z).height - v) / float(gap);
      for (int32_t s = 1; s <= gap; ++s) {
        v += step;
        At(x, from + s).height = v;
      }
    }
    if (later_past_end) At(x, n - 1).height = float(points[0].height);
    x += 12 + gltk::Rand(1, 20);
    rows.push_back(x);
  } while (x < n);

  for (size_t r = 1; r < rows.size(); ++r) {
    if (rows[r] >= n) rows[r] = 0;  // the last segment runs on to x = n - 1, toward row 0
    const int32_t from = rows[r - 1];
    int32_t span = rows[r] - from;
    if (span < 0) span = n + span - 1;
    if (span <= 1) continue;
    for (int32_t z = 0; z < n; ++z) {
      float v = At(from, z).height;
      const float step = (At(rows[r], z).height - v) / float(span);
      for (int32_t s = 1; s <= span; ++s) {
        v += step;
        At(from + s, z).height = v + float(gltk::Rand(1, rowNoise) - half);
      }
    }
  }
  return 0;
}

int TTerrain::NoiseAdd(float amount) {
  if (!Ready()) return 0;
  terrainMapX = maxTiles - 1;
  terrainMapZ = maxTiles - 1;
  ForEachCell([&](TTerrainItem& c) { c.height += amount * Draw(); });
  return 0;
}

float TTerrain::GetMod(float value, float modulus) const {
  if (value >= 0) return std::fmod(value, modulus);
  return (modulus - 1) - std::fmod(-value, modulus);
}

int TTerrain::smooth(float amount) {
  if (!Ready()) return 0;
  const int32_t n = maxTiles;
  const auto h = [&](int32_t x, int32_t z) { return At((x + n) % n, (z + n) % n).height; };
  for (int32_t z = 0; z < n; ++z) {
    for (int32_t x = 0; x < n; ++x) {
      // Both diagonal neighbours lie on the +x side.
      const float mean =
          (h(x, z) + h(x - 1, z) + h(x + 1, z) + h(x, z - 1) + h(x, z + 1) + h(x + 1, z - 1) + h(x + 1, z + 1)) / 7;
      TTerrainItem& c = At(x, z);
      c.height = mean * amount + (1 - amount) * c.height;
    }
  }
  return 0;
}

int TTerrain::Sculpt(int32_t x, int32_t y, int32_t z, int32_t radius, float strength, const TTerrain* floor) {
  if (!Ready() || x < 0 || x >= maxTiles || z < 0 || z >= maxTiles || !CanReadOver(floor)) return 0;
  const float centreStrata = At(x, z).strata;
  if (centreStrata > 2) return 0;
  // The brush wraps with period n - 1, so x and z = n - 1 are never brushed.
  const float m = float(maxTiles - 1);
  const float k1 = 1 - strength;
  float k2 = 0.5f + 0.5f * strength;
  if (centreStrata == 2) k2 *= 0.5f;
  if (k2 > 1) k2 = 1;
  const auto wrap = [&](int64_t v) { return int32_t(GetMod(float(v), m)); };
  for (int64_t zz = int64_t(z) - radius; zz <= int64_t(z) + radius; ++zz) {
    for (int64_t xx = int64_t(x) - radius; xx <= int64_t(x) + radius; ++xx) {
      const int32_t Z = wrap(zz), Zm = wrap(Z - 1), Zp = wrap(Z + 1);
      const int32_t X = wrap(xx), Xm = wrap(X - 1), Xp = wrap(X + 1);
      TTerrainItem& c = At(X, Z);
      const float H = c.height;
      const float pulled = H * k1 + float(y) * strength;
      const float V = std::max(pulled, floor->At(X, Z).height);
      const float mean = (V + At(Xm, Z).height + At(Xp, Z).height + At(X, Zm).height + At(X, Zp).height +
                          At(Xp, Zm).height + At(Xp, Zp).height) /
                         7;
      c.height = std::clamp(mean * strength + H * k1, H - 2, H + 2);
      // A one-cell brush shades its cell as a centre: no distance to scale.
      const float distance = float(std::abs(xx - x) + std::abs(zz - z));
      const float e = radius == 0 ? 0.01f : 0.02f * k2 * (distance * 0.5f / float(radius)) + 0.01f;
      c.red2 -= e;
      c.green2 -= e;
      c.blue2 -= e;
    }
  }
  return 0;
}
