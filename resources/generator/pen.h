// The pictogram pen: strokes, fills and marks in one house style, on top of
// the canvas's distance shapes. Every pictogram is drawn in a 32 x 32 design
// square (the view of the canvas maps it onto the frame).
//
//   Line, Stroke (polyline), Ring, Arc     light strokes of width w
//   Fill (polygon), Disc, Oval, Rect       solid or translucent fills
//   Arrow, ArcArrow                        a stroke ending in a filled head
//   Label                                  bitmap-font text centred on a point
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace resgen {

// The house colours: light ink on transparency, a translucent body, and one
// warm accent for "the part this button is about".
inline const Rgba kInk = Grey(242);
inline const Rgba kBody = Grey(242, 0.30);
inline const Rgba kFaint = Grey(242, 0.55);
inline const Rgba kAccent = Rgb(255, 214, 90);
inline const Rgba kAccentBody = Rgb(255, 214, 90, 0.45);
constexpr double kW = 2.4;  // the standard stroke

class Pen {
 public:
  explicit Pen(Canvas& canvas) : c_(canvas) {}
  Canvas& canvas() { return c_; }

  void Line(Vec a, Vec b, double w = kW, Rgba col = kInk);
  void Stroke(const std::vector<Vec>& pts, bool closed, double w = kW, Rgba col = kInk);
  void Ring(Vec centre, double r, double w = kW, Rgba col = kInk);
  void Arc(Vec centre, double r, double a0, double a1, double w = kW, Rgba col = kInk);
  void OvalRing(Vec centre, double rx, double ry, double w = kW, Rgba col = kInk);
  void Fill(const std::vector<Vec>& pts, Rgba col = kInk);
  void Disc(Vec centre, double r, Rgba col = kInk);
  void Oval(Vec centre, double rx, double ry, Rgba col = kInk);
  void Rect(double x0, double y0, double x1, double y1, Rgba col = kInk);
  void RoundRect(double x0, double y0, double x1, double y1, double r, Rgba col = kInk);
  void RoundFrame(double x0, double y0, double x1, double y1, double r, double w = kW,
                  Rgba col = kInk);
  // Closed outline with a translucent body.
  void Shape(const std::vector<Vec>& pts, Rgba body = kBody, double w = kW, Rgba col = kInk);
  void Arrow(Vec from, Vec to, double w = kW, double head = 6.0, Rgba col = kInk);
  void Head(Vec tip, Vec dir, double head = 6.0, Rgba col = kInk);
  // Arc from a0 to a1 (radians, y down) with a head at a1's end, pointing on.
  void ArcArrow(Vec centre, double r, double a0, double a1, double w = kW, double head = 6.0,
                Rgba col = kInk);
  void Label(Vec centre, const std::string& text, double scale = 2.0, Rgba col = kInk);
  // Dashed straight line: dash and gap lengths in design units.
  void Dashed(Vec a, Vec b, double dash, double gap, double w = kW, Rgba col = kInk);
  // Knocks a shape out of what is already drawn: keeps overlapping strokes apart.
  void Cut(const std::vector<Vec>& pts, double grow);
  void CutDisc(Vec centre, double r);

 private:
  Canvas& c_;
};

Box Around(const std::vector<Vec>& pts, double margin);
Vec Lerp(Vec a, Vec b, double t);

}  // namespace resgen
