/*
 * Turns each mark into a distance function, negative inside the shape, and hands it to the canvas
 * with a box that bounds it: Paint lays colour down and Erase takes it away. Lines, arcs, oval
 * outlines and dashes all end up in Stroke, and arrow heads go through Fill. The pen keeps only a
 * reference to its canvas, so the canvas must outlive it, and the order of calls decides what lies
 * on top.
 */
#include "pen.h"

#include "bitmap_font.h"
#include "detmath.h"

#include <algorithm>
#include <cmath>

namespace resgen {

// The extremes start inverted so that the first point replaces all four; an empty list leaves the
// box inverted.
Box Around(const std::vector<Vec>& pts, double m) {
  Box b{1e9, 1e9, -1e9, -1e9};
  for (const Vec& p : pts) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return {b.x0 - m, b.y0 - m, b.x1 + m, b.y1 + m};
}

// t is not clamped, so values outside 0..1 land beyond a or b.
Vec Lerp(Vec a, Vec b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void Pen::Line(Vec a, Vec b, double w, Rgba col) { Stroke({a, b}, false, w, col); }

void Pen::Stroke(const std::vector<Vec>& pts, bool closed, double w, Rgba col) {
  // Ink reaches w / 2 from the path, so a margin of w leaves half a stroke width spare around it.
  c_.Paint(Around(pts, w), [&](double x, double y) { return DPolyline(x, y, pts, closed) - w * 0.5; },
           col);
}

void Pen::Ring(Vec c, double r, double w, Rgba col) {
  c_.Paint({c.x - r - w, c.y - r - w, c.x + r + w, c.y + r + w},
           [&](double x, double y) { return DRing(x, y, c, r, w); }, col);
}

void Pen::Arc(Vec c, double r, double a0, double a1, double w, Rgba col) {
  // Sampled as a polyline: cheaper than an exact arc distance per pixel and
  // indistinguishable at these sizes.
  std::vector<Vec> pts;
  // Segments are about 1.5 units long: r = 10 over half a turn gives int(20.9) = 20. A falling
  // sweep makes the product negative and gets only 4, so pass a0 < a1.
  const int n = std::max(4, int((a1 - a0) * r / 1.5));
  for (int i = 0; i <= n; ++i) pts.push_back(Polar(c, r, a0 + (a1 - a0) * i / n));
  Stroke(pts, false, w, col);
}

void Pen::OvalRing(Vec c, double rx, double ry, double w, Rgba col) {
  std::vector<Vec> pts;
  const int n = 48;
  // Stops before the full turn, since the closed stroke joins the last point to the first.
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n;
    pts.push_back({c.x + rx * Cos(a), c.y + ry * Sin(a)});
  }
  Stroke(pts, true, w, col);
}

void Pen::Fill(const std::vector<Vec>& pts, Rgba col) {
  c_.Paint(Around(pts, 1), [&](double x, double y) { return DPolygon(x, y, pts); }, col);
}

void Pen::Disc(Vec c, double r, Rgba col) {
  c_.Paint({c.x - r - 1, c.y - r - 1, c.x + r + 1, c.y + r + 1},
           [&](double x, double y) { return DCircle(x, y, c, r); }, col);
}

void Pen::Oval(Vec c, double rx, double ry, Rgba col) {
  c_.Paint({c.x - rx - 1, c.y - ry - 1, c.x + rx + 1, c.y + ry + 1},
           [&](double x, double y) { return DEllipse(x, y, c, rx, ry); }, col);
}

void Pen::Rect(double x0, double y0, double x1, double y1, Rgba col) {
  c_.Paint({x0 - 1, y0 - 1, x1 + 1, y1 + 1}, [&](double x, double y) { return DBox(x, y, x0, y0, x1, y1); },
           col);
}

void Pen::RoundRect(double x0, double y0, double x1, double y1, double r, Rgba col) {
  c_.Paint({x0 - 1, y0 - 1, x1 + 1, y1 + 1},
           [&](double x, double y) { return DRoundBox(x, y, x0, y0, x1, y1, r); }, col);
}

void Pen::RoundFrame(double x0, double y0, double x1, double y1, double r, double w, Rgba col) {
  c_.Paint({x0 - w, y0 - w, x1 + w, y1 + w},
           [&](double x, double y) { return std::fabs(DRoundBox(x, y, x0, y0, x1, y1, r)) - w * 0.5; },
           col);
}

void Pen::Shape(const std::vector<Vec>& pts, Rgba body, double w, Rgba col) {
  // The body goes first so that the outline covers its edge.
  Fill(pts, body);
  Stroke(pts, true, w, col);
}

void Pen::Head(Vec tip, Vec dir, double head, Rgba col) {
  const double len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  // A zero direction has no heading and would divide by zero below.
  if (len <= 0) return;
  const Vec u{dir.x / len, dir.y / len}, n{-u.y, u.x};
  const Vec back{tip.x - u.x * head, tip.y - u.y * head};
  Fill({tip, {back.x + n.x * head * 0.6, back.y + n.y * head * 0.6},
        {back.x - n.x * head * 0.6, back.y - n.y * head * 0.6}},
       col);
}

void Pen::Arrow(Vec from, Vec to, double w, double head, Rgba col) {
  const Vec d{to.x - from.x, to.y - from.y};
  const double len = std::sqrt(d.x * d.x + d.y * d.y);
  // The line stops 0.8 of a head short, hiding its end under the head: with length 20 and head 6
  // it ends at 15.2, past the head's base at 14. An arrow shorter than that clamps to its start.
  const Vec stop = Lerp(from, to, std::max(0.0, (len - head * 0.8) / len));
  Line(from, stop, w, col);
  Head(to, d, head, col);
}

void Pen::ArcArrow(Vec c, double r, double a0, double a1, double w, double head, Rgba col) {
  // Leave room for the head: shorten the arc by most of the head's length.
  const double cut = head * 0.8 / r;
  const double sign = a1 > a0 ? 1.0 : -1.0;
  const double end = a1 - sign * cut;
  // Arc needs rising angles for its segment count, so a backward sweep is drawn with its ends
  // swapped.
  if (sign > 0)
    Arc(c, r, a0, end, w, col);
  else
    Arc(c, r, end, a0, w, col);
  const Vec tip = Polar(c, r, a1);
  // Tangent direction at a1, in the direction of travel.
  const Vec tangent{-Sin(a1) * sign, Cos(a1) * sign};
  Head(tip, tangent, head, col);
}

void Pen::Label(Vec centre, const std::string& text, double scale, Rgba col) {
  DrawTextCentred(c_, centre.x, centre.y, scale, text, col);
}

void Pen::Dashed(Vec a, Vec b, double dash, double gap, double w, Rgba col) {
  const double len = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
  // The last dash is trimmed at b: length 12 with dash 3 and gap 2 gives 0-3, 5-8 and 10-12. dash
  // + gap must be positive or the loop never ends.
  for (double t = 0; t < len; t += dash + gap)
    Line(Lerp(a, b, t / len), Lerp(a, b, std::min(len, t + dash) / len), w, col);
}

void Pen::Cut(const std::vector<Vec>& pts, double grow) {
  // Subtracting grow pushes the erased edge outward by that much, so the box widens with it.
  c_.Erase(Around(pts, grow + 1), [&](double x, double y) { return DPolygon(x, y, pts) - grow; });
}

void Pen::CutDisc(Vec c, double r) {
  c_.Erase({c.x - r - 1, c.y - r - 1, c.x + r + 1, c.y + r + 1},
           [&](double x, double y) { return DCircle(x, y, c, r); });
}

}  // namespace resgen
