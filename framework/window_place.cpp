#include "framework/window_place.h"

#include <algorithm>
#include <cstdint>

namespace {

// start moved just far enough that [start, start + size) lies in
// [from, from + room); from itself when size is larger than room. 64-bit, so
// no stored value can overflow it.
int FitSpan(int start, int64_t size, int from, int room) {
  const int64_t last = std::max<int64_t>(from, int64_t(from) + room - size);
  return static_cast<int>(std::clamp<int64_t>(start, from, last));
}

}  // namespace

TWindowPlace FitWindowPlace(TWindowPlace stored, int minW, int minH, const platform::ScreenRect& desktop,
                            int strip) {
  if (desktop.w <= 0 || desktop.h <= 0) return stored;
  TWindowPlace p = stored;
  const int rows = std::max(desktop.h - strip, 1);
  p.w = std::min(p.w, desktop.w);
  p.h = std::min(p.h, rows);
  const int64_t openW = std::max(p.w, minW);
  const int64_t openH = int64_t(std::max(p.h, minH)) + strip;
  p.x = FitSpan(p.x, openW, desktop.x, desktop.w);
  p.y = FitSpan(p.y, openH, desktop.y, desktop.h);
  return p;
}
