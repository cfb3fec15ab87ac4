// The reference figure: a standing person, front view in the left part of the
// picture (0..1035 x 0..1552) and side view to its right (1036..1457). The
// 2D views stretch each part over the figure's planes, feet on the bottom
// edge, and tint it, so it is light line art on transparency.
#include "pictures.h"

#include "detmath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace resgen {

namespace {

constexpr int kWidth = 1457, kHeight = 1552;
constexpr int kFrontWidth = 1035, kSideLeft = 1036, kSideWidth = 421;

// A limb: a capsule whose radius runs from ra at a to rb at b.
struct Limb {
  Vec a, b;
  double ra, rb;
};

double DLimb(double x, double y, const Limb& l) {
  const double px = x - l.a.x, py = y - l.a.y, bx = l.b.x - l.a.x, by = l.b.y - l.a.y;
  const double len2 = bx * bx + by * by;
  const double t = std::clamp((px * bx + py * by) / len2, 0.0, 1.0);
  const double dx = px - bx * t, dy = py - by * t;
  return std::sqrt(dx * dx + dy * dy) - (l.ra + (l.rb - l.ra) * t);
}

// Smooth union, so that limbs flow into the body instead of meeting in creases.
double SMin(double a, double b, double k) {
  const double h = std::clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
  return b + (a - b) * h - k * h * (1 - h);
}

struct Body {
  std::vector<Limb> limbs;
  std::vector<std::pair<Vec, Vec>> ovals;  // centre, radii
  double Distance(double x, double y) const {
    double d = 1e9;
    for (const Limb& l : limbs) d = SMin(d, DLimb(x, y, l), 18);
    for (const auto& o : ovals) d = SMin(d, DEllipse(x, y, o.first, o.second.x, o.second.y), 14);
    return d;
  }
};

// Front view, centred on x = c. Heights in pixels from the top; the figure
// is 7.5 heads tall with its soles on the bottom edge.
Body Front(double c) {
  Body b;
  auto L = [&](double x0, double y0, double x1, double y1, double r0, double r1) {
    b.limbs.push_back({{c + x0, y0}, {c + x1, y1}, r0, r1});
    if (x0 != 0 || x1 != 0) b.limbs.push_back({{c - x0, y0}, {c - x1, y1}, r0, r1});
  };
  b.ovals.push_back({{c, 125}, {78, 100}});  // head
  L(0, 200, 0, 270, 36, 40);                 // neck
  L(-95, 330, 95, 330, 62, 62);              // shoulders
  L(0, 360, 0, 560, 150, 125);               // chest
  L(0, 560, 0, 720, 118, 132);               // waist and belly
  L(-70, 760, 70, 760, 88, 88);              // hips
  L(170, 330, 205, 600, 44, 36);             // upper arms
  L(205, 600, 228, 850, 35, 26);             // forearms
  b.ovals.push_back({{c + 234, 905}, {28, 55}});
  b.ovals.push_back({{c - 234, 905}, {28, 55}});  // hands
  L(82, 790, 92, 1160, 78, 50);              // thighs
  L(92, 1160, 88, 1470, 48, 30);             // shins
  L(90, 1480, 110, 1520, 30, 28);            // feet
  return b;
}

// Side view, facing left, centred on x = c.
Body Side(double c) {
  Body b;
  auto L = [&](double x0, double y0, double x1, double y1, double r0, double r1) {
    b.limbs.push_back({{c + x0, y0}, {c + x1, y1}, r0, r1});
  };
  b.ovals.push_back({{c - 8, 125}, {88, 100}});  // head
  b.ovals.push_back({{c - 82, 140}, {22, 34}});  // nose and face
  L(5, 200, 10, 270, 38, 42);                    // neck
  L(0, 340, -10, 560, 98, 82);                   // chest
  L(-5, 560, 5, 740, 82, 92);                    // belly and hips
  L(10, 330, 15, 600, 40, 34);                   // upper arm
  L(15, 600, 0, 850, 33, 25);                    // forearm
  b.ovals.push_back({{c - 2, 905}, {24, 55}});   // hand
  L(5, 780, 0, 1160, 80, 50);                    // thigh
  L(0, 1160, 15, 1470, 48, 30);                  // shin
  L(15, 1495, -85, 1522, 28, 24);                // foot
  return b;
}

void DrawBody(Canvas& canvas, const Body& body, Box box) {
  // Light outline, a faint body, and a fainter centre line.
  canvas.Shade(box, [&](double x, double y) {
    const double d = body.Distance(x, y);
    const double line = std::clamp(6.0 - std::fabs(d), 0.0, 1.0);
    const double fill = d < 0 ? 0.16 : 0.0;
    const double a = std::max(line * 0.95, fill);
    return Rgba{0.96, 0.96, 0.96, a};
  });
}

}  // namespace

Canvas ReferenceFigure() {
  Canvas c(kWidth, kHeight);
  // The column between the two source rectangles stays empty.
  c.SetClip(0, 0, kFrontWidth, kHeight);
  DrawBody(c, Front(kFrontWidth / 2.0), {0, 0, double(kFrontWidth), double(kHeight)});
  c.SetClip(kSideLeft, 0, kWidth, kHeight);
  DrawBody(c, Side(kSideLeft + kSideWidth / 2.0), {double(kSideLeft), 0, double(kWidth), double(kHeight)});
  c.SetClip(0, 0, kWidth, kHeight);
  // Head-height marks along the sides, for measuring against.
  for (int i = 1; i < 8; ++i) {
    const double y = kHeight - 1552.0 / 7.5 * i;
    if (y < 0) break;
    c.FillRect(0, y - 2, 40, y + 2, Grey(245, 0.6));
    c.FillRect(kFrontWidth - 41, y - 2, kFrontWidth - 1, y + 2, Grey(245, 0.6));
    c.FillRect(kWidth - 40, y - 2, kWidth, y + 2, Grey(245, 0.6));
  }
  return c;
}

}  // namespace resgen
