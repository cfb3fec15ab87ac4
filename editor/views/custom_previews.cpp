/*
 * Draws two see-through line previews: a many-sided solid, as ring lines from the front or one
 * outline from above, and a flat grid with tapering gables on its four sides. Both take their
 * shape from the Custom settings in the core and their place from the control. The two views of
 * the solid share one rule for ring angles. The grid stores its clamped gable sizes in the core
 * before it draws from them.
 */
#include "editor/views/custom_previews.h"

#include <algorithm>
#include <cmath>

#include "core/core3d.h"
#include "editor/views/view_plane.h"
#include "framework/control.h"
#include "framework/kit_shapes.h"
#include "platform/draw2d.h"

namespace views {

namespace {

struct Ring {
  int points;
  double a0, step;
};

// Multiples of four start at 45 degrees, so that 4 sides give corners at 45, 135, 225 and 315 and
// the square lies flat. Below three sides the caller picks the number of points: 2 sides step by
// 360.6 / 3 = 120.2 degrees.
Ring RingOf(int sides, int pointsBelowThree) {
  Ring r;
  r.a0 = sides % 4 == 0 ? 45.0 : 0.0;
  r.step = sides < 3 ? 360.6 / double(sides + 1) : 360.0 / double(sides);
  r.points = sides < 3 ? pointsBelowThree : sides;
  return r;
}

void FrontProfile(T3dCore& core, const TMControl& c, float G) {
  const Ring ring = RingOf(core.CustomSides, core.CustomSides + 1);
  const int rings = core.CustomHeight;
  const float dr = float(core.CustomTaper) / float((rings + 1) * 200);
  // Truncated to whole pixels: nHeight 400 with CustomHeight 3 gives 400 / 1.7 / 4 = 58.8, so 58.
  const int h = int(std::trunc(float(c.nHeight) / 1.7f / float(rings + 1)));
  const int y0 = c.nY1 - c.nHeight / 5, cap = c.nHeight / 10;
  const float half = float(rings / 2), mid = float(c.nXMid);
  float ref = mid + G * 0.4f * float(CosDeg(ring.a0));
  for (int i = 0; i <= rings; ++i) {
    const float y = float(y0 - i * h), yNext = y - float(h);
    const float r = 0.4f + float(i) * dr, star = r * float(core.CustomStar) / 10.0f;
    const float b = core.GetBulge(i, half, r);
    const float bNext = i < rings ? core.GetBulge(i + 1, half, r + dr) : 0.0f;
    float xLast = ref;
    for (int k = 0; k < ring.points; ++k) {
      const float cosT = float(CosDeg(ring.a0 + double(k + 1) * ring.step));
      const float rho = k % 2 == 0 ? star : r;
      const float x = mid + G * (rho + b) * cosT, xNext = mid + G * (rho + dr + bNext) * cosT;
      // The ring's lines lie on one y and start from the same ref, so together they cover its full
      // width.
      platform::DrawLine(x, y, ref, y);
      if (i < rings) platform::DrawLine(x, y, xNext, yNext);
      if (i == 0 && core.CustomBottom == 2) platform::DrawLine(mid, y + float(cap), x, y);
      if (i == rings && core.CustomTop == 2) platform::DrawLine(mid, y - float(cap), x, y);
      xLast = xNext;
    }
    ref = xLast;
  }
}

// The top view draws the model's z upward, and "Create" puts ring vertices
// at z = rho sin t: so the outline's y is the midpoint minus that, or it
// would show rings that are not symmetric about x mirrored.
void TopOutline(T3dCore& core, const TMControl& c, float G) {
  const Ring ring = RingOf(core.CustomSides, 2);
  const float mx = float(c.nXMid), my = float(c.nYMid);
  // CustomStar 10 gives 0.4, the plain radius; smaller positive values pull every other point
  // inward.
  const float star = 4.0f * float(core.CustomStar) / 100.0f;
  float px = mx + G * 0.4f * float(CosDeg(ring.a0)), py = my - G * 0.4f * float(SinDeg(ring.a0));
  for (int k = 0; k < ring.points; ++k) {
    const double t = ring.a0 + double(k + 1) * ring.step;
    const float rho = k % 2 == 0 ? star : 0.4f;
    const float x = mx + G * rho * float(CosDeg(t)), y = my - G * rho * float(SinDeg(t));
    platform::DrawLine(x, y, px, py);
    px = x, py = y;
  }
}

}  // namespace

void DrawCustomPrimitive(T3dCore& core, const TMControl& c, const ViewPlane& plane, float G) {
  if (!core.CustomPrimitive || !plane.primitivePreview) return;
  platform::SetAlpha(0.4f);
  platform::SetColor(0, 255, 255);
  if (plane.id == 101) FrontProfile(core, c, G);
  else TopOutline(core, c, G);
}

// Each step outward shortens a gable's line by one cell at both ends, so its depth is held to half
// the side it stands on: W = 5 allows 2, leaving an outermost line of 1 cell.
void SettleCustomGrid(T3dCore& core) {
  const int W = core.CustomGridWidth, H = core.CustomGridHeight;
  core.GridTop = std::min(core.CustomGridTop, W / 2);
  core.GridBottom = std::min(core.CustomGridBottom, W / 2);
  core.GridLeft = std::min(core.CustomGridLeft, H / 2);
  core.GridRight = std::min(core.CustomGridRight, H / 2);
}

int DrawCustomGrid(T3dCore& core, const TMControl& c) {
  platform::SetAlpha(0.6f);
  platform::SetColor(100, 255, 255);
  platform::DrawText("(Custom Grid Preview)", float(c.nX + 40), float(c.nY + 5));
  platform::SetAlpha(0.4f);
  platform::SetColor(0, 255, 255);

  const int W = core.CustomGridWidth, H = core.CustomGridHeight;
  // Must precede the reads below, or they would use sizes from an earlier clamp.
  SettleCustomGrid(core);
  const int T = core.GridTop, B = core.GridBottom, L = core.GridLeft, R = core.GridRight;
  const int cols = W + L + R, rows = H + T + B;
  // Keeps the division below from a zero count; the caption is already drawn by now.
  if (cols <= 0 || rows <= 0) return 0;
  const float cell = float(c.nHeight) / 1.7f / float(std::max(cols, rows));
  const float ox = float(c.nXMid) - float(cols) * cell / 2, oy = float(c.nYMid) - float(rows) * cell / 2;
  auto X = [&](int i) { return ox + float(i) * cell; };
  auto Y = [&](int j) { return oy + float(j) * cell; };
  auto line = [](float x1, float y1, float x2, float y2) { platform::DrawLine(x1, y1, x2, y2); };

  for (int j = 0; j <= rows; ++j) {
    if (j < T) {
      // b counts lines from the top and d is the distance left to the block. With W = 6, T = 2 and
      // L = 0 the line at b = 0 runs from 2 to 4, and at b = 1 from 1 to 5.
      const int b = j, d = T - b;
      line(X(L + d - 1), Y(b + 1), X(L + d), Y(b));
      line(X(L + W - d + 1), Y(b + 1), X(L + W - d), Y(b));
      line(X(L + d), Y(b), X(L + W - d), Y(b));
      for (int i = L + d; i <= L + W - d; ++i) line(X(i), Y(b + 1), X(i), Y(b));
    } else if (j <= T + H) {
      line(X(L), Y(j), X(L + W), Y(j));
    } else {
      const int e = j - T - H;
      const float y = Y(T + H + e), yIn = Y(T + H + e - 1);
      line(X(L + e), y, X(L + e - 1), yIn);
      line(X(L + W - e), y, X(L + W - e + 1), yIn);
      line(X(L + e), y, X(L + W - e), y);
      for (int i = L + e; i <= L + W - e; ++i) line(X(i), y, X(i), yIn);
    }
  }
  // The same with the axes exchanged: the block's vertical lines and the left and right gables.
  for (int i = 0; i <= cols; ++i) {
    if (i < L) {
      const int p = i, d = L - p;
      line(X(p + 1), Y(T + d - 1), X(p), Y(T + d));
      line(X(p + 1), Y(T + H - d + 1), X(p), Y(T + H - d));
      line(X(p), Y(T + d), X(p), Y(T + H - d));
      for (int j = T + d; j <= T + H - d; ++j) line(X(p + 1), Y(j), X(p), Y(j));
    } else if (i <= L + W) {
      line(X(i), Y(T), X(i), Y(T + H));
    } else {
      const int e = i - L - W;
      const float x = X(L + W + e), xIn = X(L + W + e - 1);
      line(xIn, Y(T + e - 1), x, Y(T + e));
      line(xIn, Y(T + H - e + 1), x, Y(T + H - e));
      line(x, Y(T + e), x, Y(T + H - e));
      for (int j = T + e; j <= T + H - e; ++j) line(x, Y(j), xIn, Y(j));
    }
  }
  return 0;
}

}  // namespace views
