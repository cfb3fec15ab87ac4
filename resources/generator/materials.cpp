// The material pictures: 32 lit balls, one per material kind, then the shine
// overlay (32) and the folder (33). Kinds the browser tints with the
// material's colour are drawn light grey; the animated ones it shows as they
// are (4, 5, 6, 17, 19, 21, 24, 25, 28, 31) carry their own colours.
#include "pictures.h"

#include "detmath.h"
#include "pen.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

constexpr int kSide = 64;  // the browser cell is a quarter of the panel width
constexpr int kFrames = 34;

struct Col {
  double r, g, b;
};

Col Mix(Col a, Col b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Col Grey3(double v) { return {v, v, v}; }
// floor makes this hold for negative input too: -0.25 gives 0.75, so patterns run on across zero
// without a mirror seam.
double Frac(double v) { return v - std::floor(v); }
double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Walks the hue circle once per unit of t, in six linear pieces: t = 0 is red, and t = 0.5 becomes
// 3 with f = 0, which gives cyan {0, 1, 1}.
Col Rainbow(double t) {
  t = Frac(t) * 6;
  const int i = int(t);
  const double f = t - i;
  switch (i) {
    case 0: return {1, f, 0};
    case 1: return {1 - f, 1, 0};
    case 2: return {0, 1, f};
    case 3: return {0, 1 - f, 1};
    case 4: return {f, 0, 1};
    default: return {1, 0, 1 - f};
  }
}

// Surface colour of kind k at texture position (u, v) in [-1, 1], before light.
Col Surface(int k, double u, double v, double nz) {
  const uint32_t seed = uint32_t(k) * 31u + 5u;
  switch (k) {
    case 0: return Grey3(0.85);
    case 1: return Grey3(0.65 + 0.3 * Sin(u * 9 + Sin(v * 7) * 1.5));
    // floor, not a plain cast: the cast rounds towards zero and would merge the cells on both
    // sides of it into one of double width.
    case 2: return Grey3(((int(std::floor(u * 4)) + int(std::floor(v * 4))) & 1) ? 0.95 : 0.45);
    case 3: return Grey3(0.45 + 0.5 * (1 - nz) * (1 - nz));
    case 4: return Mix({0.05, 0.05, 0.08}, Rainbow(Fbm(u * 2 + 3, v * 2, 3, seed) * 2), 0.55);
    case 5: {
      // Folding the noise about 0.5 makes thin bright veins where it crosses that value. The mix
      // reaches plain blue at n = 0.25, which is noise 0.375 or 0.625.
      const double n = std::fabs(Fbm(u * 3, v * 3, 3, seed) - 0.5) * 2;
      return Mix({0.05, 0.25, 0.55}, {0.75, 0.95, 1.0}, Clamp01(1 - n * 4));
    }
    case 6: {
      const double n = std::fabs(Fbm(u * 3, v * 3, 4, seed) - 0.5) * 2;
      return Mix({0.15, 0.02, 0.0}, {1.0, 0.55, 0.05}, Clamp01(1 - n * 3.5));
    }
    case 7: return Grey3(0.55 + 0.4 * Fbm(u * 6, v * 2, 4, seed));
    case 8: return Grey3(0.35 + 0.6 * Clamp01(0.5 + 0.5 * Sin(v * 5 + u)));
    case 9: return Grey3((int(std::floor(u * 10)) + int(std::floor(v * 10))) & 1 ? 0.9 : 0.6);
    case 10: return Grey3(0.95 - 0.5 * Clamp01(1 - std::fabs(Sin(u * 4 + Fbm(u * 2, v * 2, 4, seed) * 6)) * 5));
    case 11: return Grey3(Frac((u + v) * 3) < 0.5 ? 0.95 : 0.5);
    case 12: return Fbm(u * 4, v * 4, 3, seed) > 0.62 ? Grey3(0.15) : Grey3(0.85);
    case 13: return Grey3(0.5 + 0.5 * nz * nz * nz);
    case 14: return Grey3(0.7 + 0.2 * Sin(u * 40) * Sin(v * 40));
    case 15: return Grey3(0.6 + 0.35 * Sin(std::sqrt(u * u + v * v) * 18));
    case 16: {
      // Starts above any distance that can occur. The loop then finds the nearest of 14 hashed
      // points, the same ones for each pixel because the seed depends on k alone; brightness rises
      // from 0.4 at a point to 0.95 a third of a unit away.
      double best = 9;
      for (int i = 0; i < 14; ++i) {
        const double cx = Hash01(i, 1, seed) * 2 - 1, cy = Hash01(i, 2, seed) * 2 - 1;
        best = std::min(best, std::sqrt((u - cx) * (u - cx) + (v - cy) * (v - cy)));
      }
      return Grey3(0.4 + 0.55 * Clamp01(best * 3));
    }
    case 17: return Mix({0.35, 0.65, 0.9}, {0.9, 0.97, 1.0}, Clamp01(0.5 + 0.5 * Sin(u * 7 + Sin(v * 5) * 2)));
    case 18: return Grey3(0.55 + 0.45 * Fbm(u * 2.5, v * 2.5, 5, seed));
    case 19: return Mix({0.1, 0.0, 0.3}, {0.3, 0.9, 1.0}, Frac(v * 4) < 0.35 ? 1.0 : 0.1);
    case 20: {
      const double a = (u != 0 || v != 0) ? (v >= 0 ? 1 : -1) * (1 - u / (std::fabs(u) + std::fabs(v))) : 0;
      return Grey3(0.55 + 0.4 * (Frac(a * 4) < 0.5 ? 1 : 0));
    }
    case 21: return Mix(Rainbow(u * 0.6 + v * 0.4 + nz * 0.5), {1, 1, 1}, 0.35);
    case 22: return Grey3(0.3 + 0.65 * nz);
    case 23: return Grey3(0.5 + 0.45 * Hash01(int(std::floor(u * 4 + 8)), int(std::floor(v * 3 + 8)), seed));
    case 24: {
      const double n = Fbm(u * 2.5, v * 2.5, 3, seed);
      return n > 0.55 ? Col{0.95, 0.35, 0.55} : n > 0.45 ? Col{0.95, 0.8, 0.3} : Col{0.25, 0.45, 0.9};
    }
    case 25: {
      const double t = Clamp01((1 - (v + 1) * 0.5) * 0.6 + Fbm(u * 3, v * 4, 4, seed) * 0.8 - 0.2);
      return Mix({0.6, 0.05, 0.0}, {1.0, 0.95, 0.4}, t);
    }
    case 26: return Grey3(0.6 + 0.35 * Sin(u * 8 + v * 3));
    case 27: return Grey3(0.55 + 0.4 * Frac(u * 3 + Fbm(0, v * 8, 2, seed)));
    case 28: {
      const double r = std::sqrt(u * u + v * v);
      return Mix({0.1, 0.1, 0.3}, Rainbow(r * 1.5 + u * v * 3), 0.8);
    }
    case 29: return Grey3(Frac(v * 3.5) < 0.5 ? 0.9 : 0.55);
    case 30: return Grey3(0.3 + 0.65 * (1 - (v + 1) * 0.5));
    case 31: {
      const double n = Fbm(u * 3, v * 3, 4, seed);
      return Mix({0.55, 0.8, 0.95}, {0.97, 0.99, 1.0}, Clamp01(n * 1.6 - 0.3 + (v < -0.4 ? 0.5 : 0)));
    }
    default: return Grey3(0.8);
  }
}

void Ball(Canvas& c, int k) {
  // Design square 32: ball of radius 13 centred at (16, 16), light from the
  // upper left.
  const Vec m{16, 16};
  const double r = 13;
  const double ppu = c.PixelsPerUnit();
  c.Shade({2, 2, 30, 30}, [&](double x, double y) {
    const double dx = (x - m.x) / r, dy = (y - m.y) / r;
    const double d2 = dx * dx + dy * dy;
    // Coverage for a smooth rim: 0.5 on the circle, reaching 1 half a pixel inside and 0 half a
    // pixel outside.
    const double edge = Clamp01((1 - std::sqrt(d2)) * r * ppu + 0.5);
    if (edge <= 0) return Rgba{0, 0, 0, 0};
    // Rim pixels just outside the circle have d2 above 1; without the max the root would be NaN.
    const double nz = std::sqrt(std::max(0.0, 1 - d2));
    // Stretches the pattern towards the rim to look round: the factor is 1.2 in the middle and 2
    // at the edge.
    const Col s = Surface(k, dx * 1.2 / (0.6 + nz * 0.4), dy * 1.2 / (0.6 + nz * 0.4), nz);
    // Facing the viewer gives 0.35 + 0.75 * 0.7 = 0.875; the side turned to the light would pass
    // 1, the far side drop below 0, hence the clamp.
    const double light = Clamp01(0.35 + 0.75 * (-0.45 * dx - 0.55 * dy + 0.70 * nz));
    return Rgba{s.r * light, s.g * light, s.b * light, edge};
  });
}

// Uses the ball's centre and radius, so the overlay fits exactly. Shape lives in alpha alone: a
// spot up and left of the middle plus a rim that is 0.35 at the edge but under 0.01 halfway in.
// Colour stays white even where transparent.
void Shine(Canvas& c) {
  // White highlight and rim, drawn in the material's second colour.
  const Vec m{16, 16};
  c.Shade({2, 2, 30, 30}, [&](double x, double y) {
    const double dx = (x - m.x) / 13, dy = (y - m.y) / 13;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d >= 1) return Rgba{1, 1, 1, 0};
    const double hx = dx + 0.38, hy = dy + 0.42;
    const double spot = std::exp(-(hx * hx + hy * hy) * 18);
    const double rim = std::pow(d, 6) * 0.35;
    return Rgba{1, 1, 1, Clamp01(spot + rim)};
  });
}

void FolderIcon(Canvas& c) {
  Pen p(c);
  p.Fill({{4, 8}, {13, 8}, {15, 10.5}, {28, 10.5}, {28, 26}, {4, 26}}, Rgb(225, 170, 60));
  p.Fill({{4, 13}, {28, 13}, {28, 26}, {4, 26}}, Rgb(250, 205, 95));
  p.Stroke({{4, 8}, {13, 8}, {15, 10.5}, {28, 10.5}, {28, 26}, {4, 26}}, true, 1.0, Grey(90));
}

}  // namespace

// Frames lie side by side, 64 pixels each. For each one the clip keeps strokes out of its
// neighbours and the view maps the 32-unit design square to its pixels, two per unit; both must be
// set before drawing. Frame 33 starts at x = 2112.
Canvas MaterialStrip() {
  Canvas c(kSide * kFrames, kSide);
  for (int f = 0; f < kFrames; ++f) {
    c.SetClip(f * kSide, 0, (f + 1) * kSide, kSide);
    c.SetView(double(f * kSide), 0, kSide / 32.0, kSide / 32.0);
    if (f < 32) Ball(c, f);
    if (f == 32) Shine(c);
    if (f == 33) FolderIcon(c);
  }
  return c;
}

}  // namespace resgen
