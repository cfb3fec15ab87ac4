// A window place read from the settings, fitted to the desktop before the
// window opens, so that damaged values neither stop the window opening nor
// put it out of reach.
//
//   FitWindowPlace(stored, minW, minH, desktop, strip)
//     w > desktop width: the desktop width; h + strip > desktop height: what
//     is left below the strip (-1 and other sizes under the minimum stay: the
//     window raises them to the minimum). Then x and y are moved just far
//     enough that the window at its opening size, strip included, lies on the
//     desktop; its top-left corner when it is larger than the desktop. An
//     empty desktop (none known) leaves the place as stored. No frame is
//     known before the window opens: the platform fits the open window
//     again with its frame (window_frame.h: FitInArea).
#pragma once

#include "platform/window.h"

struct TWindowPlace {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const TWindowPlace&) const = default;
};

TWindowPlace FitWindowPlace(TWindowPlace stored, int minW, int minH, const platform::ScreenRect& desktop,
                            int strip);
