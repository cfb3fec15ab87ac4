// Pointer images, 32 x 32: white shapes with a dark rim so that they read on
// light and dark views alike. Hot spots are in pointer_images.h.
#include "pictures.h"

#include "detmath.h"
#include "pen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace resgen {

namespace {

const Rgba kRim = Grey(20);
const Rgba kWhite = Grey(255);

// A shape given as a distance function, drawn with a dark rim of `rim` units.
void Outlined(Canvas& c, const Box& b, const Sdf& d, double rim = 1.3) {
  c.Paint({b.x0 - rim, b.y0 - rim, b.x1 + rim, b.y1 + rim}, [&](double x, double y) { return d(x, y) - rim; },
          kRim);
  c.Paint(b, d, kWhite);
}

double StrokeD(const std::vector<Vec>& pts, double w, double x, double y) {
  return DPolyline(x, y, pts, false) - w * 0.5;
}

void Badge(Canvas& c, int sign) {
  // A round badge at the lower right with + or -.
  const Vec m{24, 24};
  Outlined(c, {17, 17, 31, 31}, [&](double x, double y) { return DCircle(x, y, m, 6.2); });
  Pen p(c);
  p.Line({20.5, 24}, {27.5, 24}, 2.2, kRim);
  if (sign > 0) p.Line({24, 20.5}, {24, 27.5}, 2.2, kRim);
}

void SmallArrow(Canvas& c) {
  // A small arrow with its tip on the hot spot (2, 2).
  const std::vector<Vec> arrow{{2, 2}, {2, 14}, {5, 11}, {7.5, 16}, {9.5, 15}, {7, 10}, {11, 10}};
  Outlined(c, {1, 1, 12, 17}, [&](double x, double y) { return DPolygon(x, y, arrow); }, 1.0);
}

void Magnifier(Canvas& c, int sign) {
  SmallArrow(c);
  const Vec m{19, 17};
  Outlined(c, {10, 8, 31, 31}, [&](double x, double y) {
    const double ring = std::fabs(DCircle(x, y, m, 6.5)) - 1.4;
    const double handle = DSegment(x, y, {24, 22}, {29, 27}) - 2.0;
    return std::min(ring, handle);
  });
  Pen p(c);
  if (sign != 0) p.Line({16, 17}, {22, 17}, 1.8, kRim);
  if (sign > 0) p.Line({19, 14}, {19, 20}, 1.8, kRim);
}

void Cross(Canvas& c, int sign) {
  // Thin cross centred on the hot spot (8, 8) with a gap in the middle.
  Outlined(c, {0, 0, 17, 17}, [](double x, double y) {
    const double h = std::min(DBox(x, y, 0.5, 7.4, 5.5, 8.6), DBox(x, y, 10.5, 7.4, 15.5, 8.6));
    const double v = std::min(DBox(x, y, 7.4, 0.5, 8.6, 5.5), DBox(x, y, 7.4, 10.5, 8.6, 15.5));
    return std::min(h, v);
  }, 1.0);
  Pen(c).Disc({8, 8}, 0.9, kWhite);
  if (sign != 0) Badge(c, sign);
}

// Rotation pointers around the hot spot (15, 15): kind 0 free rotation, 1
// about the vertical axis (flat ellipse), 2 about the horizontal axis.
void Rotate(Canvas& c, int kind) {
  const Vec m{15, 15};
  const double rx = kind == 2 ? 5.5 : 11.0, ry = kind == 1 ? 5.5 : 11.0;
  auto On = [&](double a) { return Vec{m.x + rx * Cos(a), m.y + ry * Sin(a)}; };
  std::vector<Vec> arc1, arc2;
  for (int i = 0; i <= 20; ++i) {
    arc1.push_back(On(kPi * (0.15 + 0.6 * i / 20)));
    arc2.push_back(On(kPi * (1.15 + 0.6 * i / 20)));
  }
  auto head = [&](const std::vector<Vec>& arc) {
    const Vec tip = arc.back(), prev = arc[arc.size() - 3];
    const double dx = tip.x - prev.x, dy = tip.y - prev.y, l = std::sqrt(dx * dx + dy * dy);
    const Vec u{dx / l, dy / l}, n{-u.y, u.x};
    const Vec t2{tip.x + u.x * 4, tip.y + u.y * 4};
    return std::vector<Vec>{t2, {tip.x + n.x * 4, tip.y + n.y * 4}, {tip.x - n.x * 4, tip.y - n.y * 4}};
  };
  const auto h1 = head(arc1), h2 = head(arc2);
  Outlined(c, {0, 0, 31, 31}, [&](double x, double y) {
    double d = std::min(StrokeD(arc1, 2.2, x, y), StrokeD(arc2, 2.2, x, y));
    d = std::min(d, std::min(DPolygon(x, y, h1), DPolygon(x, y, h2)));
    return std::min(d, DCircle(x, y, m, 1.6));
  });
}

// Hands with the palm centred on the hot spot (15, 15).
void Hand(Canvas& c, bool closed) {
  Outlined(c, {2, 1, 30, 30}, [&](double x, double y) {
    double d = DRoundBox(x, y, 8, 13, 23, 27, 4);
    const double tips[4] = {closed ? 10.5 : 4.5, closed ? 9.5 : 2.5, closed ? 9.5 : 3.0,
                            closed ? 10.5 : 5.5};
    for (int i = 0; i < 4; ++i) {
      const double fx = 9.8 + i * 3.8;
      d = std::min(d, DSegment(x, y, {fx, 15}, {fx, tips[i]}) - 1.75);
    }
    const Vec thumbTip = closed ? Vec{20, 15} : Vec{28, 12};
    d = std::min(d, DSegment(x, y, {21, 22}, thumbTip) - 1.9);
    return d;
  }, 1.2);
  Pen p(c);
  for (int i = 1; i < 4; ++i) {  // the gaps between the fingers
    const double gx = 9.8 + i * 3.8 - 1.9;
    p.Line({gx, closed ? 11.5 : 6.0}, {gx, 14.5}, 0.7, Grey(60));
  }
}

}  // namespace

Canvas PointerImage(const std::string& name) {
  Canvas c(32, 32);
  if (name == "zoom.png") Magnifier(c, 0);
  if (name == "add.png") Magnifier(c, 1);
  if (name == "minus.png") Magnifier(c, -1);
  if (name == "cross.png") Cross(c, 0);
  if (name == "crossadd.png") Cross(c, 1);
  if (name == "crossminus.png") Cross(c, -1);
  if (name == "rotate.png") Rotate(c, 0);
  if (name == "rotate2.png") Rotate(c, 1);
  if (name == "rotate3.png") Rotate(c, 2);
  if (name == "hand.png") Hand(c, false);
  if (name == "handclosed.png") Hand(c, true);
  return c;
}

}  // namespace resgen
