/*
 * Turns a centre or end points plus a few sizes into line art in design units, with y growing
 * downwards. Each function works out its corner or curve points first, then hands them to the Pen,
 * fills before outlines, because later strokes must stay visible over the grey faces. Nothing is
 * kept between calls except what the pen has drawn, so the order of calls decides only what
 * overlaps what.
 */
#include "solids.h"

#include "detmath.h"

#include <cmath>

namespace resgen {

void Cuboid(Pen& pen, Vec c, double w, double h, double d, Rgba ink) {
  // Cabinet-style projection: depth goes up and to the right at half length.
  const double dx = d * 0.55, dy = -d * 0.45;
  // Centres the whole drawing, depth included, rather than the front face. A cube of edge 10 at
  // (16, 16) has dx 5.5 and dy -4.5, so this corner is (8.25, 23.25) and the far top-right one
  // (23.75, 8.75), whose midpoint is the centre again.
  const Vec a{c.x - (w + dx) * 0.5, c.y + (h - dy) * 0.5};  // front bottom-left
  const Vec fb{a.x + w, a.y}, ft{a.x + w, a.y - h}, fl{a.x, a.y - h};
  const Vec bt{ft.x + dx, ft.y + dy}, bl{fl.x + dx, fl.y + dy}, br{fb.x + dx, fb.y + dy};
  pen.Fill({a, fb, ft, fl}, Grey(242, 0.42));
  pen.Fill({fl, ft, bt, bl}, Grey(242, 0.75));
  pen.Fill({fb, br, bt, ft}, Grey(242, 0.20));
  // The silhouette passes through six corners; the three inner edges meeting at ft follow
  // separately and thinner. The hidden eighth corner is never computed.
  pen.Stroke({a, fb, br, bt, bl, fl}, true, kW, ink);
  pen.Stroke({fl, ft, fb}, false, kW * 0.8, ink);
  pen.Line(ft, bt, kW * 0.8, ink);
}

void Cube(Pen& pen, Vec c, double s, Rgba ink) { Cuboid(pen, c, s, s, s, ink); }

void WireCube(Pen& pen, Vec c, double s, double persp) {
  const double h = s * 0.5;
  const double off = s * 0.32;
  // A persp of 0 keeps both faces equal and 1 would shrink the back to a point; with s 20 and
  // persp 0.2 the half sides are 10 and 8.
  const double k = 1.0 - persp;  // back face scale
  const Vec f0{c.x - h - off * 0.3, c.y - h + off * 0.3}, f1{c.x + h - off * 0.3, c.y - h + off * 0.3};
  const Vec f2{c.x + h - off * 0.3, c.y + h + off * 0.3}, f3{c.x - h - off * 0.3, c.y + h + off * 0.3};
  const Vec bc{c.x + off * 0.7, c.y - off * 0.7};
  const Vec b0{bc.x - h * k, bc.y - h * k}, b1{bc.x + h * k, bc.y - h * k};
  const Vec b2{bc.x + h * k, bc.y + h * k}, b3{bc.x - h * k, bc.y + h * k};
  pen.Fill({f0, f1, f2, f3}, Grey(242, 0.22));
  // Back face and hidden edge f3-b3 are faint, and the front outline comes last so that it crosses
  // over them.
  pen.Stroke({b0, b1, b2, b3}, true, kW * 0.7, kFaint);
  pen.Line(f0, b0, kW * 0.8);
  pen.Line(f1, b1, kW * 0.8);
  pen.Line(f2, b2, kW * 0.8);
  pen.Line(f3, b3, kW * 0.8, kFaint);
  pen.Stroke({f0, f1, f2, f3}, true);
}

void Cylinder(Pen& pen, Vec c, double rx, double h, bool caps, double bulge) {
  const double ry = rx * 0.38;
  const double top = c.y - h * 0.5, bottom = c.y + h * 0.5;
  // One closed outline, walked down the right, along the front rim, up the left and over the back
  // rim. Reversing one part would make the polygon cross itself.
  std::vector<Vec> body;
  const int n = 16;
  for (int i = 0; i <= n; ++i) {  // right side, top to bottom
    const double t = double(i) / n;
    // This parabola is 0 at both ends and 1 halfway, so the sides still meet the rims and the
    // widest radius is rx + bulge.
    const double b = bulge * 4.0 * t * (1 - t);
    body.push_back({c.x + rx + b, top + h * t});
  }
  for (int i = 0; i <= n; ++i) {  // front of the bottom rim
    const double a = kPi * i / n;
    body.push_back({c.x + rx * Cos(a), bottom + ry * Sin(a)});
  }
  for (int i = n; i >= 0; --i) {
    const double t = double(i) / n;
    const double b = bulge * 4.0 * t * (1 - t);
    body.push_back({c.x - rx - b, top + h * t});
  }
  for (int i = 0; i <= n; ++i) {  // back of the top rim
    const double a = kPi + kPi * i / n;
    body.push_back({c.x + rx * Cos(a), top + ry * Sin(a)});
  }
  pen.Fill(body, Grey(242, 0.30));
  if (caps) pen.Oval({c.x, top}, rx, ry, Grey(242, 0.55));
  pen.Stroke(body, true);
  pen.OvalRing({c.x, top}, rx, ry, kW * 0.85);
  // Without caps the bottom rim shows through, as in an open tube.
  if (!caps) pen.OvalRing({c.x, bottom}, rx, ry, kW * 0.6, kFaint);
}

void Sphere(Pen& pen, Vec c, double r) {
  pen.Disc(c, r, Grey(242, 0.28));
  pen.Disc({c.x - r * 0.35, c.y - r * 0.35}, r * 0.35, Grey(255, 0.35));
  pen.OvalRing(c, r, r * 0.35, kW * 0.6, kFaint);
  pen.OvalRing(c, r * 0.38, r, kW * 0.6, kFaint);
  pen.Ring(c, r);
}

void Pyramid(Pen& pen, Vec c, double s, bool wire) {
  const double h = s * 0.5;
  const Vec apex{c.x, c.y - h};
  const Vec l{c.x - h, c.y + h * 0.55}, f{c.x - h * 0.2, c.y + h}, r{c.x + h, c.y + h * 0.55};
  // The far base corner is used only by the wire form; the solid form hides it behind its two
  // front faces.
  const Vec b{c.x + h * 0.2, c.y + h * 0.25};
  if (!wire) {
    pen.Fill({apex, l, f}, Grey(242, 0.55));
    pen.Fill({apex, f, r}, Grey(242, 0.25));
  } else {
    pen.Stroke({l, b, r}, false, kW * 0.7, kFaint);
    pen.Line(apex, b, kW * 0.7, kFaint);
  }
  pen.Stroke({apex, l, f, r}, true);
  pen.Line(apex, f, kW * 0.8);
}

// The ends are not interchangeable: the ring and the wide part sit near a, the point at b. They
// must differ, since the direction is divided by their distance.
void BoneShape(Pen& pen, Vec a, Vec b, double w, Rgba ink) {
  const Vec d{b.x - a.x, b.y - a.y};
  const double len = std::sqrt(d.x * d.x + d.y * d.y);
  const Vec u{d.x / len, d.y / len}, n{-u.y, u.x};
  const double ra = w * 0.42;
  const Vec m{a.x + u.x * len * 0.22, a.y + u.y * len * 0.22};
  // For a (0, 0), b (20, 0) and w 5, the diamond starts at x 2.1 on the ring, is widest at 4.4
  // with 2.75 to each side, and ends at 18.5, just short of the dot.
  const std::vector<Vec> body{{a.x + u.x * ra, a.y + u.y * ra},
                              {m.x + n.x * w * 0.55, m.y + n.y * w * 0.55},
                              {b.x - u.x * 1.5, b.y - u.y * 1.5},
                              {m.x - n.x * w * 0.55, m.y - n.y * w * 0.55}};
  pen.Shape(body, Grey(242, 0.35), kW * 0.9, ink);
  pen.Ring(a, ra, kW * 0.9, ink);
  pen.Disc(b, 1.8, ink);
}

void StickFigure(Pen& pen, Vec c, double s, int pose) {
  // s is the figure's height; c its centre.
  const double k = s / 28.0;
  auto P = [&](double x, double y) { return Vec{c.x + x * k, c.y + y * k}; };
  // Small figures keep at least 0.8 of the normal line width; at s 14, k is only 0.5.
  const double w = kW * std::max(0.8, k);
  pen.Disc(P(0, -11), 3.2 * k);
  const Vec neck = P(0, -7), hip = P(0, 3);
  pen.Line(neck, hip, w);
  if (pose == 1) {
    pen.Stroke({P(-8, -13), P(-5, -7), neck}, false, w);
    pen.Stroke({neck, P(6, -2), P(9, 3)}, false, w);
    pen.Stroke({P(-6, 14), P(-3, 8), hip, P(5, 8), P(8, 13)}, false, w);
  } else {
    pen.Stroke({P(-7, 2), P(-5, -5), neck, P(5, -5), P(7, 2)}, false, w);
    pen.Stroke({P(-4, 14), P(-3, 8), hip, P(3, 8), P(4, 14)}, false, w);
  }
  if (pose == 2) {
    // These repeat the elbows and knees of the standing pose above, so both must change together.
    for (Vec j : {neck, hip, P(-5, -5), P(5, -5), P(-3, 8), P(3, 8)}) pen.Disc(j, 2.0 * k, kAccent);
  }
}

void Bulb(Pen& pen, Vec c, double s) {
  const double k = s / 24.0;
  auto P = [&](double x, double y) { return Vec{c.x + x * k, c.y + y * k}; };
  pen.Disc(P(0, -3), 8 * k, Grey(242, 0.30));
  // The arc covers about 259 degrees, leaving the bottom open for the neck.
  pen.Arc(P(0, -3), 8 * k, kPi * 0.78, kPi * 2.22, kW);
  pen.Stroke({P(-5, 3), P(-4, 7), P(4, 7), P(5, 3)}, false, kW);
  pen.Line(P(-4, 9.5), P(4, 9.5), kW);
  pen.Line(P(-2.5, 12), P(2.5, 12), kW);
  pen.Stroke({P(-2, 3), P(-2, -2), P(0, -4), P(2, -2), P(2, 3)}, false, kW * 0.6, kAccent);
}

void Leaf(Pen& pen, Vec base, double len, double angle, Rgba body) {
  const Vec tip = Polar(base, len, angle);
  const Vec mid = Polar(base, len * 0.5, angle);
  // These are control points, not points on the outline: the curve reaches only half as far out. A
  // leaf of length 10 has them 2.8 from the axis but is 1.4 wide on each side.
  const Vec side1 = Polar(mid, len * 0.28, angle + kPi / 2), side2 = Polar(mid, len * 0.28, angle - kPi / 2);
  std::vector<Vec> pts;
  for (int i = 0; i <= 8; ++i) {  // quadratic curves through the sides
    const double t = i / 8.0;
    const Vec p = Lerp(Lerp(base, side1, t), Lerp(side1, tip, t), t);
    pts.push_back(p);
  }
  // Runs from tip to base so that the two sides form one loop.
  for (int i = 8; i >= 0; --i) {
    const double t = i / 8.0;
    pts.push_back(Lerp(Lerp(base, side2, t), Lerp(side2, tip, t), t));
  }
  pen.Shape(pts, body, kW * 0.8);
  pen.Line(base, Lerp(base, tip, 0.8), kW * 0.5);
}

void Star(Pen& pen, Vec c, double r0, double r1, int points, bool filled) {
  std::vector<Vec> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at the top and alternates r0 and r1; five points give ten corners 36 degrees apart.
    const double a = -kPi / 2 + kPi * i / points;
    pts.push_back(Polar(c, (i % 2) ? r1 : r0, a));
  }
  if (filled)
    pen.Shape(pts);
  else
    pen.Stroke(pts, true);
}

void Gear(Pen& pen, Vec c, double r, int teeth) {
  std::vector<Vec> pts;
  const double step = 2 * kPi / teeth;
  for (int i = 0; i < teeth; ++i) {
    const double a = step * i;
    // Each tooth takes 0.60 of a step at its root and 0.36 at its top. With 8 teeth that is 27 and
    // 16.2 degrees, leaving 18 degrees between roots.
    pts.push_back(Polar(c, r * 0.78, a - step * 0.30));
    pts.push_back(Polar(c, r, a - step * 0.18));
    pts.push_back(Polar(c, r, a + step * 0.18));
    pts.push_back(Polar(c, r * 0.78, a + step * 0.30));
  }
  pen.Shape(pts);
  pen.Ring(c, r * 0.32, kW * 0.9);
}

}  // namespace resgen
