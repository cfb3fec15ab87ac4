#include "editor/views/view_grid.h"

#include <algorithm>
#include <cmath>

#include "core/core3d.h"
#include "framework/control.h"
#include "model/editor_modes.h"
#include "platform/draw2d.h"

namespace views {
bool UsableStep(float base) { return std::isfinite(base) && base > 0.0f; }
}  // namespace views

float DrawnStep(float base) {
  float s = base;
  if (s > 150.0f) return s * 0.1f;
  for (int i = 0; i < 3 && s < 5.0f; ++i) s *= 10.0f;
  return s;
}

namespace {

// One run of grid lines moving away from the origin o by dir x s. near and
// far bound the control across the run; line(k, pos) draws line k there.
// Lines that lie before the control are skipped without drawing (their
// number still counts), and no more lines are drawn than fit the control,
// at most one a pixel.
template <class Line>
void Run(float o, float s, int dir, float near, float far, Line line) {
  double k0 = 1;
  const double gap = (double(near) - double(o)) * dir;  // distance to the control's near edge
  if (gap > s) k0 = std::floor(gap / s);
  float pos = float(double(o) + dir * k0 * double(s));
  const double extent = std::fabs(double(far) - double(near));
  const double fit = std::min(extent / s, extent) + 2;  // never more than one line a pixel
  for (double n = 0, k = k0; n < fit; ++n, ++k) {
    line(int64_t(k), pos);
    pos += dir * s;
    if (dir > 0 ? pos > far : pos < far) break;
  }
}

void GridLine(int64_t k, float half, bool vertical, float pos, const TMControl& c) {
  auto draw = [&](float p) {
    if (vertical) platform::DrawLine(p, float(c.nY), p, float(c.nY1));
    else platform::DrawLine(float(c.nX), p, float(c.nX1), p);
  };
  switch (k % 10) {
    case 0: platform::SetColor(150, 150, 130); break;
    case 5: platform::SetColor(130, 130, 110); break;
    case 2:
    case 7:
      platform::SetAlpha(0.5f);
      platform::SetColor(140, 120, 110);
      draw(pos + half);
      platform::SetAlpha(1.0f);
      platform::SetColor(90, 90, 90);
      break;
    default: platform::SetColor(90, 90, 90); break;
  }
  draw(pos);
}

void SnapBox(const T3dCore& core, const TMControl& c, float cx, float cy, float B) {
  const TRGBALColor& col = core.ColSRGB[core.ColorSelector & 1];
  platform::SetColor(col.r, col.g, col.b);
  platform::SetAlpha(0.5f);
  auto atLeast1 = [](int64_t n) { return n < 1 ? int64_t(1) : n; };
  const int64_t nx = atLeast1(int64_t(gSnapX1) - gSnapX);
  const int64_t ny = atLeast1(int64_t(gSnapY) - gSnapY1);
  const int64_t nz = atLeast1(int64_t(gSnapZ1) - gSnapZ);
  const float zExtra = gSnapZ1 != gSnapZ ? B : 0.0f;
  float X = 0, Y = 0, top = 0, w = 0, h = 0;
  switch (c.nID) {
    case 101:
      X = cx + float(gSnapX) * B, Y = cy - float(gSnapY) * B;
      w = std::trunc(float(nx) * B), h = std::trunc(float(ny) * B), top = Y - B;
      break;
    case 103:
      X = cx + float(gSnapZ) * B, Y = cy - float(gSnapY) * B;
      w = std::trunc(float(nz) * B) + zExtra, h = std::trunc(float(ny) * B), top = Y - B;
      break;
    case 102:
      X = cx + float(gSnapX) * B, Y = cy - float(gSnapZ) * B;
      w = std::trunc(float(nx) * B), h = std::trunc(float(nz) * B) + zExtra, top = Y - h;
      break;
    default: return;
  }
  platform::DrawRect(X, top, w, h);
  platform::DrawLine(X, float(c.nY), X, float(c.nY1));
  platform::DrawLine(float(c.nX), Y, float(c.nX1), Y);
}

}  // namespace

float views::DrawnScale(const T3dCore& core, const TMControl& c, float scale) { return core.GetGrid(c, scale) * 10.0f; }

float DrawGrid(T3dCore& core, const TMControl& c, float hpan, float vpan, float scale) {
  const float B = core.GetGrid(c, scale);
  if (!views::UsableStep(B)) return B * 10.0f;
  const float s = DrawnStep(B), half = s * 0.5f;
  const float cx = float(c.nXMid) + hpan, cy = float(c.nYMid) + vpan;
  Run(cx, s, +1, float(c.nX), float(c.nX1), [&](int64_t k, float x) { GridLine(k, half, true, x, c); });
  Run(cx, s, -1, float(c.nX1), float(c.nX), [&](int64_t k, float x) { GridLine(k, -half, true, x, c); });
  Run(cy, s, +1, float(c.nY), float(c.nY1), [&](int64_t k, float y) { GridLine(k, half, false, y, c); });
  Run(cy, s, -1, float(c.nY1), float(c.nY), [&](int64_t k, float y) { GridLine(k, -half, false, y, c); });
  if (gVoxelOn) SnapBox(core, c, cx, cy, B);
  return B * 10.0f;
}
