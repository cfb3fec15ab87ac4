// The frame a window manager puts round the window, and the window's place
// inside it. Every place the program keeps is the client area's (the strip
// and canvas, without the frame): it is what SDL reports, and what the
// settings file keeps at exit. But a new window's place goes to the server
// as the place of the frame's corner (a reparenting window manager with
// north-west gravity puts its frame there), so the client area would land a
// border and a title bar lower and further right, and walk so at every start.
//
//   FitInArea(shape, frame, area)       the client area's place and size
//                                       (strip included) fitted so that it
//                                       and its frame lie in area: each side
//                                       cut to what area leaves inside the
//                                       frame, then the place moved just far
//                                       enough. An empty area (none known)
//                                       leaves it as asked
//   PlaceClientArea(window, x, y)       after SDL opened the window: once the
//                                       frame's extents are known, moves the
//                                       window so its client area is at x, y,
//                                       or where FitInArea on the desktop puts
//                                       it (sized down too when it does not
//                                       fit); true when the window ended
//                                       elsewhere than x, y (the program then
//                                       hears of a move). A window SDL reports
//                                       at x, y has no frame that moved it:
//                                       nothing happens, and nothing waits.
//   SettleFrame(window)                 ends a maximized state the window
//                                       system holds (and SDL's own flag of
//                                       it), then waits until the manager
//                                       holds the window neither maximized nor
//                                       full screen, has given back the frame
//                                       the window had when it opened (and,
//                                       after such a state, another size), and
//                                       SDL has heard of both: SDL places
//                                       a window from the frame it last heard
//                                       of, so a place asked sooner lands a
//                                       border (after full screen, a whole
//                                       frame) off. Waits only while the server
//                                       says something is still to come (never
//                                       without a manager, nor where the
//                                       maximized state was SDL's own); returns
//                                       the number of waits
//   FitToDesktop(window, shape)         shape fitted by FitInArea, with the
//                                       frame SDL knows, to the usable area
//                                       of the display that holds it
//   AreaHolding(areas, rect)            of the displays' usable areas, the
//                                       one that holds rect, or most of it;
//                                       the nearest when none holds any of
//                                       it; empty when there is none
#pragma once

#include <vector>

#include "platform/window.h"

struct SDL_Window;

namespace platform {

struct FrameExtents {
  int top = 0, left = 0, bottom = 0, right = 0;
  bool Any() const { return top != 0 || left != 0 || bottom != 0 || right != 0; }
  bool operator==(const FrameExtents&) const = default;
};

struct ClientShape {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ClientShape&) const = default;
};

ClientShape FitInArea(ClientShape asked, const FrameExtents& frame, const ScreenRect& area);
bool PlaceClientArea(SDL_Window* window, int x, int y);
int SettleFrame(SDL_Window* window);
ClientShape FitToDesktop(SDL_Window* window, ClientShape asked);
ScreenRect AreaHolding(const std::vector<ScreenRect>& areas, const ScreenRect& rect);

}  // namespace platform
