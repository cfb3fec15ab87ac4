// Shapes drawn through the drawing layer in its current colour and alpha.
#include <utility>
#include <vector>

#include "framework/kit_gl.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "platform/draw2d.h"

using platform::DrawLine;

// The far edges are x + w - 1 and y + h - 1, so the outline stays inside the box: x 10 and w 5
// give columns 10 to 14.
int MFrame(float x, float y, float w, float h) {
  const float right = x + w - 1, bottom = y + h - 1;
  DrawLine(x, y, right, y);
  DrawLine(right, y, right, bottom);
  DrawLine(right, bottom, x, bottom);
  DrawLine(x, bottom, x, y);
  return 0;
}

// The left and top lines take one extreme and the right and bottom lines its opposite. With sunken
// 0 that is white then black, and any other value swaps them. The layer's alpha goes back to
// g_fAlpha, but its colour stays at the second shade.
int MFrame3d(int x, int y, int w, int h, int sunken) {
  const float fx = float(x), fy = float(y), right = float(x + w - 1), bottom = float(y + h - 1);
  const int first = sunken == 0 ? 255 : 0;
  platform::SetAlpha(0.3f * g_fAlpha);
  platform::SetColor(first, first, first);
  DrawLine(fx, bottom, fx, fy);
  DrawLine(fx, fy, right, fy);
  platform::SetColor(255 - first, 255 - first, 255 - first);
  DrawLine(right, fy, right, bottom);
  DrawLine(right, bottom, fx, bottom);
  platform::SetAlpha(g_fAlpha);
  return 0;
}

// The alphas here are absolute, not scaled by g_fAlpha, and the layer is left at alpha 1 and
// colour 10, 10, 10.
int MNullBox(float x, float y, float w, float h) {
  platform::SetAlpha(0.1f);
  platform::SetColor(1, 1, 1);
  platform::DrawRect(x + 1, y + 1, w - 2, h - 2);
  platform::SetAlpha(1.0f);
  platform::SetColor(10, 10, 10);
  MFrame(x, y, w, h);
  DrawLine(x, y, x + w, y + h);
  DrawLine(x, y + h, x + w, y);
  return 0;
}

// The checkerboard is drawn at the layer's alpha on entry, before the swatch alpha is set, so a
// low a lets the grid show through. The frame comes last to cover the uneven edge cells. Alpha 1
// and the frame's dark colour remain set on return.
int MColorBox(float x, float y, float w, float h, float cell, int r, int g, int b, int a) {
  MAlphaGrid(x, y + 1, w, h - 1, cell);
  platform::SetAlpha(float(a) / 255.0f);
  platform::SetColor(r, g, b);
  platform::DrawRect(x + 1, y + 1, w - 2, h - 2);
  platform::SetAlpha(1.0f);
  platform::SetColor(10, 10, 10);
  MFrame(x, y, w, h);
  return 0;
}

// Cells start at x + 1 and are cut at the right and bottom edges. With x 0, w 10 and cell 4 they
// start at 1, 5 and 9, the last one pixel wide.
int MAlphaGrid(float x, float y, float w, float h, float cell) {
  // Cells step by whole pixels: one below a pixel (a bar 1 pixel high asks
  // for cell 0) would never advance.
  if (!(cell >= 1)) cell = 1;
  const float right = x + w, bottom = y + h;
  int row = 0;
  float top = float(static_cast<int>(y));
  // At least one cell of one row is drawn, whatever the size.
  do {
    const float ch = top + cell > bottom ? bottom - top : cell;
    // Starting from the row number makes neighbouring rows begin with opposite greys.
    int parity = row;
    float left = float(static_cast<int>(x + 1));
    do {
      const int grey = (parity & 1) ? 200 : 128;
      platform::SetColor(grey, grey, grey);
      const float cw = left + cell > right ? right - left : cell;
      platform::DrawRect(left, top, cw, ch);
      ++parity;
      left = float(static_cast<int>(left + cell));
    } while (left < right);
    ++row;
    top = float(static_cast<int>(top + cell));
  } while (top < bottom);
  return 0;
}

// Angles may come in either order. The first chord covers one degree and the others five: 0 to 90
// joins 0, 1, 6 and so on up to 91.
int MCircle(int x, int y, int r, int a1, int a2) {
  if (a1 > a2) std::swap(a1, a2);
  float px = float(x + CosDeg(a1) * r), py = float(y + SinDeg(a1) * r);
  for (int a = a1 + 1; a <= a2 + 1; a += 5) {
    const float nx = float(x + CosDeg(a) * r), ny = float(y + SinDeg(a) * r);
    DrawLine(px, py, nx, ny);
    px = nx;
    py = ny;
  }
  return 0;
}

// The rim has 73 points, from 1 to 361 degrees, where the last repeats the first to close it. With
// the centre at both ends that makes the 75 reserved.
int MFilledCircle(int x, int y, int r) {
  std::vector<KitVertex> v;
  v.reserve(75);
  v.push_back(KitLayerVertex(float(x), float(y)));
  for (int a = 1; a <= 361; a += 5) {
    v.push_back(KitLayerVertex(float(x + CosDeg(a) * r), float(y + SinDeg(a) * r)));
  }
  v.push_back(KitLayerVertex(float(x), float(y)));
  KitPrimitive(KitPrim::Polygon, v);
  return 0;
}

int MAngleLine(int x, int y, int length, int angle) {
  DrawLine(float(x), float(y), float(x + CosDeg(angle) * length), float(y + SinDeg(angle) * length));
  return 0;
}

// Up is negative y: the tip lies 30 above the origin and the label is placed 20 above the tip.
int MUpArrow(int x, int y, const std::string& text) {
  const float fx = float(x), fy = float(y);
  DrawLine(fx, fy, fx, fy - 30);
  DrawLine(fx, fy - 30, fx - 3, fy - 25);
  DrawLine(fx, fy - 30, fx + 3, fy - 25);
  platform::DrawText(text, fx - 2, fy - 50);
  return 0;
}

int MRightArrow(int x, int y, const std::string& text) {
  const float fx = float(x), fy = float(y);
  DrawLine(fx, fy, fx + 30, fy);
  DrawLine(fx + 30, fy, fx + 25, fy - 3);
  DrawLine(fx + 30, fy, fx + 25, fy + 3);
  platform::DrawText(text, fx + 25, fy - 18);
  return 0;
}
