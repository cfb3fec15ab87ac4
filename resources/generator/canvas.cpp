/*
 * Paints shapes in design units onto a float RGBA pixel buffer and converts the result to 8-bit.
 * SetView maps design units to pixels and SetClip bounds the painting; both apply to later calls
 * until changed. Paint and Erase turn a signed distance, negative inside the shape, into
 * soft-edged coverage, and the distance functions at the end supply such values. Pixels hold
 * colour already multiplied by alpha, while the colours passed in and the bytes ToRGBA8 returns
 * are not multiplied.
 */
#include "canvas.h"

#include "detmath.h"

#include <algorithm>
#include <cmath>

namespace resgen {

Rgba Grey(int v, double alpha) { return {v / 255.0, v / 255.0, v / 255.0, alpha}; }
Rgba Rgb(int r, int g, int b, double alpha) { return {r / 255.0, g / 255.0, b / 255.0, alpha}; }

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), cx1_(width), cy1_(height),
      px_(size_t(width) * size_t(height) * 4, 0.0f) {}

// The clip is half-open and kept within the canvas, which the unchecked pixel writes rely on. The
// far ends are clamped against the near ones, so a reversed range is empty: on a width of 100, x
// from 80 to 20 becomes 80 to 80.
void Canvas::SetClip(int x0, int y0, int x1, int y1) {
  cx0_ = std::clamp(x0, 0, width_);
  cy0_ = std::clamp(y0, 0, height_);
  cx1_ = std::clamp(x1, cx0_, width_);
  cy1_ = std::clamp(y1, cy0_, height_);
}

// A design point lands at pixel o + p * s. Scales must be above 0: ForEachPixel divides by them
// and expects the box's ends to stay in order.
void Canvas::SetView(double ox, double oy, double sx, double sy) {
  ox_ = ox;
  oy_ = oy;
  sx_ = sx;
  sy_ = sy;
}

// Calls f with each clipped pixel and the design position of its centre. With ox 0 and sx 2, a box
// from 1.25 to 3 covers pixels 1 to 6, and pixel 1 is sampled at 0.75.
template <class F>
void Canvas::ForEachPixel(const Box& box, F&& f) {
  // One pixel of margin for the soft edge.
  int x0 = int(std::floor(ox_ + box.x0 * sx_)) - 1;
  int x1 = int(std::ceil(ox_ + box.x1 * sx_)) + 1;
  int y0 = int(std::floor(oy_ + box.y0 * sy_)) - 1;
  int y1 = int(std::ceil(oy_ + box.y1 * sy_)) + 1;
  x0 = std::max(x0, cx0_);
  y0 = std::max(y0, cy0_);
  x1 = std::min(x1, cx1_);
  y1 = std::min(y1, cy1_);
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const double x = (px + 0.5 - ox_) / sx_;
      const double y = (py + 0.5 - oy_) / sy_;
      f(px, py, x, y);
    }
  }
}

// Source-over blending: r, g and b must already be multiplied by a. There is no bounds check, so
// callers pass clipped pixels.
void Canvas::BlendPixel(int x, int y, double r, double g, double b, double a) {
  float* p = &px_[(size_t(y) * width_ + x) * 4];
  const double k = 1.0 - a;
  p[0] = float(r + p[0] * k);
  p[1] = float(g + p[1] * k);
  p[2] = float(b + p[2] * k);
  p[3] = float(a + p[3] * k);
}

void Canvas::Paint(const Box& box, const Sdf& sdf, Rgba c) {
  const double ppu = PixelsPerUnit();
  ForEachPixel(box, [&](int px, int py, double x, double y) {
    // Coverage falls from 1 to 0 across one pixel centred on the outline, where it is 0.5. At 4
    // pixels per unit, a distance of -0.05 gives 0.5 + 0.2 = 0.7.
    const double cover = std::clamp(0.5 - sdf(x, y) * ppu, 0.0, 1.0);
    if (cover <= 0.0) return;
    const double a = c.a * cover;
    BlendPixel(px, py, c.r * a, c.g * a, c.b * a, a);
  });
}

void Canvas::Erase(const Box& box, const Sdf& sdf) {
  const double ppu = PixelsPerUnit();
  ForEachPixel(box, [&](int px, int py, double x, double y) {
    const double cover = std::clamp(0.5 - sdf(x, y) * ppu, 0.0, 1.0);
    if (cover <= 0.0) return;
    float* p = &px_[(size_t(py) * width_ + px) * 4];
    // Colour and alpha shrink by the same factor, so the remaining colour keeps its hue when alpha
    // is divided out.
    for (int i = 0; i < 4; ++i) p[i] = float(p[i] * (1.0 - cover));
  });
}

// No coverage is computed here: fn's alpha alone shapes the edge. The margin means fn is also
// asked about points slightly outside the box.
void Canvas::Shade(const Box& box, const std::function<Rgba(double, double)>& fn) {
  ForEachPixel(box, [&](int px, int py, double x, double y) {
    const Rgba c = fn(x, y);
    if (c.a <= 0.0) return;
    BlendPixel(px, py, c.r * c.a, c.g * c.a, c.b * c.a, c.a);
  });
}

// A pixel's share is its overlap in x times its overlap in y. Edges at 1.25 and 3.5 give pixels 1,
// 2 and 3 horizontal shares of 0.75, 1 and 0.5.
void Canvas::FillRect(double x0, double y0, double x1, double y1, Rgba c) {
  // Exact area coverage in pixel space.
  const double X0 = ox_ + x0 * sx_, X1 = ox_ + x1 * sx_;
  const double Y0 = oy_ + y0 * sy_, Y1 = oy_ + y1 * sy_;
  const int ix0 = std::max(cx0_, int(std::floor(X0))), ix1 = std::min(cx1_, int(std::ceil(X1)));
  const int iy0 = std::max(cy0_, int(std::floor(Y0))), iy1 = std::min(cy1_, int(std::ceil(Y1)));
  for (int py = iy0; py < iy1; ++py) {
    const double cy = std::min(Y1, py + 1.0) - std::max(Y0, double(py));
    for (int px = ix0; px < ix1; ++px) {
      const double cx = std::min(X1, px + 1.0) - std::max(X0, double(px));
      const double a = c.a * std::clamp(cx * cy, 0.0, 1.0);
      if (a > 0) BlendPixel(px, py, c.r * a, c.g * a, c.b * a, a);
    }
  }
}

// Overwrites the whole buffer without blending, regardless of the clip.
void Canvas::Clear(Rgba c) {
  for (size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = float(c.r * c.a);
    px_[i + 1] = float(c.g * c.a);
    px_[i + 2] = float(c.b * c.a);
    px_[i + 3] = float(c.a);
  }
}

std::vector<uint8_t> Canvas::ToRGBA8() const {
  std::vector<uint8_t> out(px_.size());
  auto q = [](double v) { return uint8_t(std::clamp(int(std::floor(v * 255.0 + 0.5)), 0, 255)); };
  for (size_t i = 0; i < px_.size(); i += 4) {
    const double a = px_[i + 3];
    // Such an alpha would round to byte 0 anyway; leaving early also avoids dividing by zero.
    if (a <= 1.0 / 512.0) {
      out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;
      continue;
    }
    // Dividing by alpha restores the plain colour: a stored 0.25 at alpha 0.5 becomes 0.5, written
    // as 128.
    out[i] = q(px_[i] / a);
    out[i + 1] = q(px_[i + 1] / a);
    out[i + 2] = q(px_[i + 2] / a);
    out[i + 3] = q(a);
  }
  return out;
}

double DCircle(double x, double y, Vec c, double r) {
  const double dx = x - c.x, dy = y - c.y;
  return std::sqrt(dx * dx + dy * dy) - r;
}

// w is the full stroke width: r 10 and w 2 is negative between radii 9 and 11.
double DRing(double x, double y, Vec c, double r, double w) {
  return std::fabs(DCircle(x, y, c, r)) - w * 0.5;
}

// Unsigned distance, so a stroke needs half its width subtracted. Clamping t makes the ends round,
// and a segment of zero length acts as a point.
double DSegment(double x, double y, Vec a, Vec b) {
  const double px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
  const double len2 = bx * bx + by * by;
  double t = len2 > 0 ? (px * bx + py * by) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = px - bx * t, dy = py - by * t;
  return std::sqrt(dx * dx + dy * dy);
}

// Fewer than two points leave the distance at 1e9, far from everything. Closing needs three
// points, since with two it would repeat the same segment.
double DPolyline(double x, double y, const std::vector<Vec>& pts, bool closed) {
  double d = 1e9;
  const size_t n = pts.size();
  for (size_t i = 0; i + 1 < n; ++i) d = std::min(d, DSegment(x, y, pts[i], pts[i + 1]));
  if (closed && n > 2) d = std::min(d, DSegment(x, y, pts[n - 1], pts[0]));
  return d;
}

double DPolygon(double x, double y, const std::vector<Vec>& pts) {
  const double d = DPolyline(x, y, pts, true);
  // Even-odd crossing test for the sign.
  bool inside = false;
  const size_t n = pts.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec a = pts[i], b = pts[j];
    // The y test counts a vertex shared by two edges once and skips horizontal edges, which keeps
    // the division away from zero.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? -d : d;
}

double DBox(double x, double y, double x0, double y0, double x1, double y1) {
  const double cx = (x0 + x1) * 0.5, cy = (y0 + y1) * 0.5;
  const double hx = (x1 - x0) * 0.5, hy = (y1 - y0) * 0.5;
  const double qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  // Outside, this is the distance to the nearest edge or corner; inside, minus the distance to the
  // nearest side. For a box 10 by 4 at the origin, (13, 8) gives 5 and (5, 1) gives -1.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0);
}

// Shrinks the box by r and then grows the outline by r, which rounds the corners. r should not
// exceed half the shorter side.
double DRoundBox(double x, double y, double x0, double y0, double x1, double y1, double r) {
  return DBox(x, y, x0 + r, y0 + r, x1 - r, y1 - r) - r;
}

double DEllipse(double x, double y, Vec c, double rx, double ry) {
  // Scaled-circle approximation: exact on the axes, close enough for edges.
  const double nx = (x - c.x) / rx, ny = (y - c.y) / ry;
  // k is 1 exactly on the outline and 0 at the centre, so the sign is right everywhere; radii 10
  // and 5 give -5 at the centre. Neither radius may be 0.
  const double k = std::sqrt(nx * nx + ny * ny);
  return (k - 1.0) * std::min(rx, ry);
}

// Unsigned distance to the curve, or to the nearer end when the point lies outside the sector. The
// span may be at most a full turn, as beyond that the cosine test narrows the sector again. At the
// centre the result is r.
double DArc(double x, double y, Vec c, double r, double a0, double a1) {
  const double dx = x - c.x, dy = y - c.y;
  const double len = std::sqrt(dx * dx + dy * dy);
  // Angle of the point, measured without libm: compare against the ends.
  const Vec p0 = Polar(c, r, a0), p1 = Polar(c, r, a1);
  const double mid = (a0 + a1) * 0.5;
  const Vec m = Polar({0, 0}, 1.0, mid);
  const double half = (a1 - a0) * 0.5;
  // The point lies in the arc's sector when its direction is within `half`
  // of the middle direction: cos(angle) >= cos(half).
  const double cosang = len > 0 ? (dx * m.x + dy * m.y) / len : 1.0;
  if (cosang >= Cos(half)) return std::fabs(len - r);
  const double d0 = std::sqrt((x - p0.x) * (x - p0.x) + (y - p0.y) * (y - p0.y));
  const double d1 = std::sqrt((x - p1.x) * (x - p1.x) + (y - p1.y) * (y - p1.y));
  return std::min(d0, d1);
}

Vec Polar(Vec c, double r, double angle) { return {c.x + r * Cos(angle), c.y + r * Sin(angle)}; }

}  // namespace resgen
