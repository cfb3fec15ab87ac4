// The particle map: 64 white pictures on black, 128 x 128 each, 16 to a row
// in 4 rows (picture n at column n mod 16, row n div 16). The storms tint
// them with their colours, so they carry brightness only.
//
// Row 0: soft dots, rings and glows.  Row 1: stars, flares and sparks.
// Row 2: smoke and cloud puffs.       Row 3: flakes, bubbles, drops, leaves, hearts.
#include "pictures.h"

#include "detmath.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

constexpr int kCell = 128;
double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double Smooth(double e0, double e1, double x) {
  const double t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Brightness of picture n at (x, y) in [-1, 1] from the cell's centre.
double Picture(int n, double x, double y) {
  const double r = std::sqrt(x * x + y * y);
  const uint32_t seed = uint32_t(n) * 7919u + 3u;
  const int row = n / 16, i = n % 16;
  if (row == 0) {
    if (i < 6) {  // soft dots, from a tight glow to a broad haze
      const double s = 0.22 + 0.07 * i;
      return std::exp(-(r * r) / (s * s)) * (1 - Smooth(0.8, 0.98, r));
    }
    if (i < 9) return 1 - Smooth(0.0, 0.04 + (i - 6) * 0.05, std::fabs(r - 0.3 - (i - 6) * 0.15));  // rings
    if (i < 11) return Clamp01(1 - r / 0.9) * (i == 9 ? 1.0 : 0.5) + (1 - Smooth(0.1, 0.16, r)) * 0.8;  // glow with core
    if (i == 11) return 1 - Smooth(0.55, 0.62, std::max(std::fabs(x), std::fabs(y)));  // soft square
    if (i == 12) return 1 - Smooth(0.6, 0.75, r);  // hard disc
    if (i == 13) return (1 - Smooth(0.7, 0.8, r)) * (0.35 + 0.65 * Smooth(0.35, 0.8, r));  // sphere-lit ball
    if (i == 14) {  // hexagonal bokeh
      double h = 0;
      for (int k = 0; k < 3; ++k) {
        const double a = kPi * k / 3;
        h = std::max(h, std::fabs(x * Cos(a) + y * Sin(a)));
      }
      return (1 - Smooth(0.55, 0.6, h)) * 0.8;
    }
    return Clamp01(1 - r) * (0.6 + 0.4 * Hash01(int(x * 40), int(y * 40), seed));  // grainy dot
  }
  if (row == 1) {
    if (i < 6) {  // stars with 4 to 9 points
      const int pts = 4 + i;
      double best = 0;
      for (int k = 0; k < pts; ++k) {
        const double a = kPi * k / pts;
        const double along = std::fabs(x * Cos(a) + y * Sin(a));
        const double across = std::fabs(-x * Sin(a) + y * Cos(a));
        best = std::max(best, Clamp01(1 - across / (0.06 * (1 - along))) * Clamp01(1 - along));
      }
      return Clamp01(best + std::pow(Clamp01(1 - r / 0.35), 2));
    }
    if (i < 9) {  // sparks: streaks of different lengths
      const double len = 0.4 + (i - 6) * 0.25;
      return Clamp01(1 - std::fabs(y) / (0.09 * Clamp01(1 - std::fabs(x) / len) + 1e-6)) +
             std::pow(Clamp01(1 - r / 0.2), 2);
    }
    if (i < 12) {  // lens flares: cross and ring
      const double cross = Clamp01(1 - std::fabs(x * y) * 60) * Clamp01(1 - r);
      return Clamp01(cross + std::pow(Clamp01(1 - r / 0.3), 2) + (i - 9) * 0.3 * (1 - Smooth(0.0, 0.03, std::fabs(r - 0.6))));
    }
    // scattered spark clusters
    Rng rng(seed);
    double v = 0;
    for (int k = 0; k < 6 + (i - 12) * 6; ++k) {
      const double cx = rng.Range(-0.7, 0.7), cy = rng.Range(-0.7, 0.7), s = rng.Range(0.03, 0.09);
      const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
      v = std::max(v, Clamp01(1 - d / s));
    }
    return v;
  }
  if (row == 2) {  // smoke and cloud puffs: noise inside a soft round mask
    const double mask = Clamp01(1 - r / (0.75 + (i % 4) * 0.06));
    const double scale = 2.0 + (i % 5) * 0.8;
    const double n = Fbm(x * scale + 10, y * scale + 10, 5, seed);
    const double contrast = 1.0 + (i / 4) * 0.6;
    return Clamp01((n - 0.5) * contrast + 0.5) * std::pow(mask, 0.8 + (i % 3) * 0.4) * 1.3;
  }
  // row 3
  if (i < 4) {  // snowflakes with six arms
    double v = 0;
    for (int k = 0; k < 6; ++k) {
      const double a = kPi * k / 3;
      const double along = x * Cos(a) + y * Sin(a);
      const double across = std::fabs(-x * Sin(a) + y * Cos(a));
      if (along < 0) continue;
      v = std::max(v, Clamp01(1 - across / 0.035) * (along < 0.8 ? 1 : 0));
      for (double b : {0.35, 0.55}) {  // side branches
        const double bx = along - b, by = across;
        const double dd = std::fabs(by - bx * (0.8 + i * 0.2));
        if (bx > 0 && bx < 0.18 - i * 0.02) v = std::max(v, Clamp01(1 - dd / 0.04));
      }
    }
    return v;
  }
  if (i < 6) return Clamp01((1 - Smooth(0.0, 0.05, std::fabs(r - 0.65))) + 0.15 * (1 - Smooth(0.6, 0.65, r)) +
                            std::pow(Clamp01(1 - std::sqrt((x + 0.3) * (x + 0.3) + (y + 0.3) * (y + 0.3)) / 0.15), 2));  // bubbles
  if (i < 8) {  // rain drops
    const double yy = y + 0.2;
    const double w = yy > 0 ? 0.35 * std::sqrt(Clamp01(1 - yy / 0.6)) : 0.35 * Clamp01(1 + yy / 0.7);
    return (1 - Smooth(w - 0.05, w, std::fabs(x))) * (yy < 0.6 ? 1 : 0) * (i == 6 ? 1.0 : 0.6);
  }
  if (i < 10) {  // leaves
    const double a = i == 8 ? 0.6 : -0.4;
    const double u = x * Cos(a) + y * Sin(a), v = -x * Sin(a) + y * Cos(a);
    const double w = 0.35 * Clamp01(1 - u * u / 0.6);
    return (1 - Smooth(w - 0.04, w, std::fabs(v))) * (0.7 + 0.3 * Clamp01(1 - std::fabs(v) / 0.02));
  }
  if (i < 12) {  // hearts
    const double hx = std::fabs(x) * 1.2, hy = -y * 1.2 + 0.15;
    const double q = hx * hx + (hy - std::sqrt(hx)) * (hy - std::sqrt(hx)) * 1.4;
    return 1 - Smooth(0.45, 0.5 + (i - 10) * 0.1, q);
  }
  if (i < 14) {  // swirls
    double v = 0;
    for (int k = 0; k < 3; ++k) {
      const double sr = 0.2 + k * 0.2;
      v = std::max(v, 1 - Smooth(0.0, 0.05, std::fabs(r - sr - 0.05 * Sin(x * 6 + k))));
    }
    return v * Clamp01(1 - r);
  }
  // dust: many fine specks
  Rng rng(seed);
  double v = 0;
  for (int k = 0; k < 40; ++k) {
    const double cx = rng.Range(-0.8, 0.8), cy = rng.Range(-0.8, 0.8);
    const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    v = std::max(v, Clamp01(1 - d / 0.035) * rng.Range(0.4, 1.0));
  }
  return v;
}

}  // namespace

Canvas ParticleMap() {
  Canvas c(16 * kCell, 4 * kCell);
  c.Clear(Grey(0));
  for (int n = 0; n < 64; ++n) {
    const double ox = (n % 16) * kCell, oy = (n / 16) * kCell;
    c.SetClip(int(ox), int(oy), int(ox) + kCell, int(oy) + kCell);
    c.SetView(ox, oy, 1, 1);
    // Noise-made pictures vary in strength: bring each one's peak up to
    // full white so that every picture is as usable as the next.
    double peak = 0;
    for (int sy = 0; sy < 64; ++sy)
      for (int sx = 0; sx < 64; ++sx) peak = std::max(peak, Clamp01(Picture(n, (sx + 0.5) / 32 - 1, (sy + 0.5) / 32 - 1)));
    const double gain = peak > 0.05 && peak < 0.95 ? 1.0 / peak : 1.0;
    c.Shade({0, 0, double(kCell), double(kCell)}, [&](double px, double py) {
      const double x = (px - kCell / 2.0) / (kCell / 2.0), y = (py - kCell / 2.0) / (kCell / 2.0);
      // Keep every picture off its cell's border, so that filtering never
      // bleeds a neighbour in.
      const double fade = Clamp01((1 - std::max(std::fabs(x), std::fabs(y))) * 16);
      const double v = Clamp01(Clamp01(Picture(n, x, y)) * gain) * fade;
      return Rgba{1, 1, 1, v};
    });
  }
  return c;
}

}  // namespace resgen
