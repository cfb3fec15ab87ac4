// Shapes the kit offers that nothing in the editor draws yet.

#include <algorithm>
#include <vector>

#include "framework/kit_gl.h"
#include "framework/kit_shapes.h"
#include "platform/draw2d.h"

// One strip runs from the centre along the arc and back to the centre, so its first and last
// segments are the two radii. For 0 to 90 the arc points are 1, 6 and so on up to 91, 19 in all.
int MPie(int x, int y, int r, int a1, int a2) {
  if (a1 > a2) std::swap(a1, a2);
  if (a1 < 0) a1 += 360;
  std::vector<KitVertex> v;
  v.push_back(KitLayerVertex(float(x), float(y)));
  for (int a = a1 + 1; a <= a2 + 1; a += 5) {
    v.push_back(KitLayerVertex(float(x + CosDeg(a) * r), float(y + SinDeg(a) * r)));
  }
  v.push_back(KitLayerVertex(float(x), float(y)));
  KitPrimitive(KitPrim::LineStrip, v, true);
  return 0;
}

// Draws a panel with a pointer on its top edge: the tip is at (tipX, y) and the panel body starts
// 15 lower. The top line is broken around tipX to make room for the two slopes. The layer is left
// black at alpha 0.3.
int MRectUp(int x, int y, int w, int h, int tipX) {
  const float fx = float(x), fy = float(y), tx = float(tipX);
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(0.34f);
  platform::DrawLine(fx, fy + 15, tx - 16, fy + 15);
  platform::DrawLine(tx - 16, fy + 15, tx - 1, fy);
  platform::DrawLine(tx, fy, tx + 15, fy + 15);
  platform::DrawLine(tx + 15, fy + 15, fx + float(w), fy + 15);
  platform::SetColor(0, 0, 0);
  platform::SetAlpha(0.3f);
  // The pointer's 15 pixels come out of h, so the body still ends at y + h.
  platform::DrawRect(fx, fy + 15, float(w), float(h - 15));
  auto black = [](float px, float py, int alpha) {
    KitVertex v;
    v.x = px;
    v.y = py;
    v.r = v.g = v.b = 0;
    // Rescales an alpha of 0..127 to a byte: 51 becomes 102 and 30 becomes 60, both rounded down.
    v.a = uint8_t(alpha * 255 / 127);
    return v;
  };
  KitPrimitive(KitPrim::Polygon, {black(tx + 15, fy + 15, 51), black(tx - 15, fy + 15, 51), black(tx, fy, 51),
                                  black(tx + 15, fy + 15, 51)});
  // A shadow under the top edge: alpha falls from 60 at y + 15 to 0 at y + 30.
  KitPrimitive(KitPrim::Polygon, {black(fx, fy + 30, 0), black(fx, fy + 15, 30), black(fx + float(w), fy + 15, 30),
                                  black(fx + float(w), fy + 30, 0)});
  return 0;
}

// The filling carries its own vertex colour, so only the outline changes the layer, which stays
// grey. The outline is drawn second, over the filling, and is there whether filled is set or not.
int MDrawDiamond(int x, int y, int r, int filled) {
  if (filled != 0) {
    auto orange = [](int px, int py) {
      KitVertex v;
      v.x = float(px);
      v.y = float(py);
      v.r = 250, v.g = 140, v.b = 60, v.a = 255;
      return v;
    };
    KitPrimitive(KitPrim::Polygon,
                 {orange(x + 1, y - r + 1), orange(x + r + 1, y + 1), orange(x, y + r), orange(x - r, y + 1)});
  }
  platform::SetColor(170, 170, 170);
  const float fx = float(x), fy = float(y), fr = float(r);
  platform::DrawLine(fx, fy - fr, fx + fr, fy);
  platform::DrawLine(fx + fr, fy, fx, fy + fr);
  platform::DrawLine(fx, fy + fr, fx - fr, fy);
  platform::DrawLine(fx - fr, fy, fx, fy - fr);
  return 0;
}

// A triangle pointing down, with its top side on y. For r 8 the corners are (x - 6, y), (x + 6, y)
// and (x, y + 6).
int MDrawDiamondIn(int x, int y, int r) {
  platform::SetColor(140, 140, 140);
  const float fx = float(x), fy = float(y), s = float(r - 2);
  platform::DrawLine(fx + s, fy, fx, fy + s);
  platform::DrawLine(fx - s, fy, fx + s, fy);
  platform::DrawLine(fx - s, fy, fx, fy + s);
  return 0;
}

// The counterpart pointing up: the apex is at (x, y) and, for r 8, the base lies 6 below it.
int MDrawDiamondOut(int x, int y, int r) {
  platform::SetColor(140, 140, 140);
  const float fx = float(x), fy = float(y), s = float(r - 2);
  platform::DrawLine(fx + s, fy + s, fx, fy);
  platform::DrawLine(fx - s, fy + s, fx + s, fy + s);
  platform::DrawLine(fx - s, fy + s, fx, fy);
  return 0;
}

namespace {

// Corners run clockwise on screen from the left one. FillHex and DrawHex both depend on this
// order. At scale 1 the hexagon is 26 wide and 32 high.
std::vector<KitVertex> Hex(int x, int y, float sx, float sy) {
  const float a = 7 * sx, b = 13 * sx, c = 16 * sy, fx = float(x), fy = float(y);
  return {KitLayerVertex(fx - b, fy), KitLayerVertex(fx - a, fy - c), KitLayerVertex(fx + a, fy - c),
          KitLayerVertex(fx + b, fy), KitLayerVertex(fx + a, fy + c), KitLayerVertex(fx - a, fy + c)};
}

}  // namespace

// The depth z has no meaning on the flat 2D target; the hexagon is drawn flat.
int FillHex(int x, int y, float /*z*/, float sx, float sy) {
  KitPrimitive(KitPrim::TriangleFan, Hex(x, y, sx, sy));
  return 0;
}

// Six sides need seven points in a line strip, so h[1] is both first and last.
int DrawHex(int x, int y, float sx, float sy) {
  std::vector<KitVertex> h = Hex(x, y, sx, sy);
  // Outline order: start at the top-left corner and close there.
  std::vector<KitVertex> v = {h[1], h[2], h[3], h[4], h[5], h[0], h[1]};
  KitPrimitive(KitPrim::LineStrip, v);
  return 0;
}

