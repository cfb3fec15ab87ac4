// Gradient shapes: polygons and strips with a colour per vertex.
#include <cmath>
#include <numbers>
#include <vector>

#include "framework/kit_gl.h"
#include "framework/kit_shapes.h"

// The angles here are in degrees, while std::sin and std::cos expect radians.
double SinDeg(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }
double CosDeg(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

namespace {

// Four points of a corner arc, 30 degrees apart from `from`.
void Arc(std::vector<KitVertex>& out, double cx, double cy, int r, int from, int colour) {
  // Both ends are included, giving four points. As y grows downwards, rising angles run clockwise
  // on screen: 270 starts at the top and ends at the right. With radius 0 all four points coincide
  // and the corner is square.
  for (int a = from; a <= from + 90; a += 30) {
    out.push_back(KitGradientVertex(float(cx + CosDeg(a) * r), float(cy + SinDeg(a) * r), colour));
  }
}

// Horizontal runs from colour 1 on the left to colour 2 on the right; otherwise from colour 1 at
// the top to colour 2 at the bottom.
void Quad(float x, float y, float w, float h, bool horizontal) {
  const float right = x + w, bottom = y + h;
  std::vector<KitVertex> v;
  if (horizontal) {
    v = {KitGradientVertex(x, bottom, 1), KitGradientVertex(x, y, 1), KitGradientVertex(right, y, 2),
         KitGradientVertex(right, bottom, 2)};
  } else {
    v = {KitGradientVertex(x, y, 1), KitGradientVertex(right, y, 1), KitGradientVertex(right, bottom, 2),
         KitGradientVertex(x, bottom, 2)};
  }
  KitPrimitive(KitPrim::Polygon, v);
}

}  // namespace

// Starts at the centre of the top right arc, then follows the outline clockwise and ends where
// that arc began, 21 vertices in all. Both top corners carry colour 1 and both bottom ones colour
// 2, so the blend lies between the arcs: with height 30 and radii of 8 it spans the middle 14
// pixels.
int MRoundRect(int x, int y, int w, int h, int rTL, int rTR, int rBR, int rBL) {
  const int right = x + w, bottom = y + h;
  std::vector<KitVertex> v;
  v.reserve(21);
  v.push_back(KitGradientVertex(float(right - rTR), float(y + rTR), 1));
  Arc(v, right - rTR, y + rTR, rTR, 270, 1);
  v.push_back(KitGradientVertex(float(right), float(bottom - rBR), 2));
  Arc(v, right - rBR, bottom - rBR, rBR, 0, 2);
  v.push_back(KitGradientVertex(float(x + rBL), float(bottom), 2));
  Arc(v, x + rBL, bottom - rBL, rBL, 90, 2);
  v.push_back(KitGradientVertex(float(x), float(y + rTL), 1));
  Arc(v, x + rTL, y + rTL, rTL, 180, 1);
  v.push_back(KitGradientVertex(float(right - rTR), float(y), 1));
  KitPrimitive(KitPrim::Polygon, v);
  return 0;
}

int MRoundFrame(int x, int y, int w, int h, int rTL, int rTR, int rBR, int rBL) {
  const int right = x + w, bottom = y + h;
  std::vector<KitVertex> v;
  v.reserve(17);
  Arc(v, right - rTR, y + rTR, rTR, 270, 1);
  Arc(v, right - rBR, bottom - rBR, rBR, 0, 2);
  Arc(v, x + rBL, bottom - rBL, rBL, 90, 2);
  Arc(v, x + rTL, y + rTL, rTL, 180, 1);
  // A line strip does not close itself, so the first point of the top right arc is repeated as the
  // 17th vertex.
  v.push_back(KitGradientVertex(float(right - rTR), float(y), 1));
  KitPrimitive(KitPrim::LineStrip, v, true);
  return 0;
}

// Left-to-right gradient like MRectHFade, with the top right corner listed twice; the repeated
// point adds no area.
int MRectH(int x, int y, int w, int h) {
  const float fx = float(x), fy = float(y), right = float(x + w), bottom = float(y + h);
  KitPrimitive(KitPrim::Polygon, {KitGradientVertex(right, bottom, 2), KitGradientVertex(fx, bottom, 1),
                                  KitGradientVertex(fx, fy, 1), KitGradientVertex(right, fy, 2),
                                  KitGradientVertex(right, fy, 2)});
  return 0;
}

int MFadeRect(float x, float y, float w, float h) {
  Quad(x, y, w, h, false);
  return 0;
}

int MFadeHRect(float x, float y, float w, float h) {
  Quad(x, y, w, h, true);
  return 0;
}

// Integer form of MFadeRect; it converts the coordinates and draws the same vertical gradient.
int MRectFade(int x, int y, int w, int h) {
  Quad(float(x), float(y), float(w), float(h), false);
  return 0;
}

int MRectHFade(int x, int y, int w, int h) {
  Quad(float(x), float(y), float(w), float(h), true);
  return 0;
}
