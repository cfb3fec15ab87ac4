// The frame a window manager puts round the window, and the window's place
// inside it. Every place the program keeps is the client area's (the strip
// and canvas, without the frame): it is what SDL reports, and what the
// settings file keeps at exit. But a new window's place goes to the server
// as the place of the frame's corner (a reparenting window manager with
// north-west gravity puts its frame there), so the client area would land a
// border and a title bar lower and further right, and walk so at every start.
//
//   KeepFrameCorner(x, y, frame, area)  the client place x, y moved just far
//                                       enough that the frame's top-left
//                                       corner (the title bar) lies in area,
//                                       so a window asked for at the
//                                       desktop's edge stays within reach; an
//                                       empty area (none known) leaves it
//   PlaceClientArea(window, x, y)       after SDL opened the window: once the
//                                       frame's extents are known, moves the
//                                       window so its client area is at x, y,
//                                       or where KeepFrameCorner puts it;
//                                       true when the window ended elsewhere
//                                       than x, y (the program then hears of a
//                                       move). A window SDL reports at x, y
//                                       has no frame that moved it: nothing
//                                       happens, and nothing waits.
//   LeaveMaximized(window)              ends the maximized state and waits until
//                                       the manager gave the window its own
//                                       frame (a border a maximized one goes
//                                       without) and size back: SDL places a
//                                       window from the frame it last heard of,
//                                       so a place asked for sooner lands a
//                                       border off.
#pragma once

#include "platform/window.h"

struct SDL_Window;

namespace platform {

struct FrameExtents {
  int top = 0, left = 0, bottom = 0, right = 0;
  bool Any() const { return top != 0 || left != 0 || bottom != 0 || right != 0; }
};

struct ClientPlace {
  int x = 0, y = 0;
  bool operator==(const ClientPlace&) const = default;
};

ClientPlace KeepFrameCorner(ClientPlace asked, const FrameExtents& frame, const ScreenRect& area);
bool PlaceClientArea(SDL_Window* window, int x, int y);
void LeaveMaximized(SDL_Window* window);

}  // namespace platform
