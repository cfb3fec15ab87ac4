// A float RGBA canvas and anti-aliased vector shapes drawn by signed distance.
//
//   Canvas(w, h)                 transparent black, premultiplied float pixels
//   SetView(ox, oy, sx, sy)      design units -> pixels: px = ox + x*sx, py = oy + y*sy
//   Paint(box, sdf, colour)      fills where sdf(x, y) < 0 (design units), 1-px soft edge
//   Erase(box, sdf)              cuts the same shape out (destination-out)
//   Shade(box, fn)               per-pixel colour fn(x, y) composited over (design units)
//   ToRGBA8()                    straight-alpha 8-bit pixels, rows top first
//
// Distance helpers (design units; negative inside):
//   DCircle, DRing, DSegment, DPolyline, DPolygon, DBox, DRoundBox, DEllipse, DArc
//
// Every shape is a distance function, so unions are min(), cut-outs max(a, -b),
// strokes |d| - w/2, and a whole pictogram scales to any frame size.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace resgen {

struct Vec {
  double x = 0, y = 0;
};

struct Rgba {
  double r = 1, g = 1, b = 1, a = 1;  // straight alpha, 0..1
};

Rgba Grey(int v, double alpha = 1.0);
Rgba Rgb(int r, int g, int b, double alpha = 1.0);

struct Box {
  double x0, y0, x1, y1;  // design units
};

using Sdf = std::function<double(double, double)>;

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void SetView(double ox, double oy, double sx, double sy);
  // Limits all drawing to the pixel rectangle [x0, x1) x [y0, y1): a frame of
  // a strip never spills into its neighbours.
  void SetClip(int x0, int y0, int x1, int y1);
  void ClearClip() { SetClip(0, 0, width_, height_); }
  // Pixels per design unit, averaged over both axes: the width of the soft edge.
  double PixelsPerUnit() const { return (sx_ + sy_) * 0.5; }

  void Paint(const Box& box, const Sdf& sdf, Rgba colour);
  void Erase(const Box& box, const Sdf& sdf);
  void Shade(const Box& box, const std::function<Rgba(double, double)>& fn);
  // Fills pixel cells exactly by area: used by the bitmap font.
  void FillRect(double x0, double y0, double x1, double y1, Rgba colour);
  void Clear(Rgba colour);

  std::vector<uint8_t> ToRGBA8() const;
  // Premultiplied pixel access, for compositing one canvas into another.
  const float* PixelAt(int x, int y) const { return &px_[(size_t(y) * width_ + x) * 4]; }
  void BlendPixel(int x, int y, double r, double g, double b, double a);

 private:
  template <class F>
  void ForEachPixel(const Box& box, F&& f);

  int width_, height_;
  double ox_ = 0, oy_ = 0, sx_ = 1, sy_ = 1;
  int cx0_ = 0, cy0_ = 0, cx1_, cy1_;
  std::vector<float> px_;  // premultiplied RGBA
};

double DCircle(double x, double y, Vec c, double r);
double DRing(double x, double y, Vec c, double r, double w);
double DSegment(double x, double y, Vec a, Vec b);
double DPolyline(double x, double y, const std::vector<Vec>& pts, bool closed);
double DPolygon(double x, double y, const std::vector<Vec>& pts);
double DBox(double x, double y, double x0, double y0, double x1, double y1);
double DRoundBox(double x, double y, double x0, double y0, double x1, double y1, double r);
double DEllipse(double x, double y, Vec c, double rx, double ry);
// Distance to the arc of radius r around c from angle a0 to a1 (radians,
// y down, a1 > a0).
double DArc(double x, double y, Vec c, double r, double a0, double a1);

Vec Polar(Vec c, double r, double angle);

}  // namespace resgen
