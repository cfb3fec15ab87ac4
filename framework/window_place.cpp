#include "framework/window_place.h"

#include <algorithm>

#include "platform/window_frame.h"

TWindowPlace FitWindowPlace(TWindowPlace stored, int minW, int minH, const platform::ScreenRect& desktop,
                            int strip) {
  if (desktop.w <= 0 || desktop.h <= 0) return stored;
  TWindowPlace p = stored;
  const int rows = std::max(desktop.h - strip, 1);
  p.w = std::min(p.w, desktop.w);
  p.h = std::min(p.h, rows);
  // Placed at the size it opens at, strip included; no frame is known yet.
  const platform::ClientShape open =
      platform::FitInArea({p.x, p.y, std::max(p.w, minW), std::max(p.h, minH) + strip}, {}, desktop);
  p.x = open.x;
  p.y = open.y;
  return p;
}
