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
//   PlaceClientArea(window, x, y, normal)
//                                       after SDL opened the window: once the
//                                       frame's extents are known, moves the
//                                       window so its client area is at x, y,
//                                       or where FitInArea on the desktop puts
//                                       it (sized down too when it does not
//                                       fit); true when the window ended
//                                       elsewhere than x, y (the program then
//                                       hears of a move). A window SDL reports
//                                       at x, y has no frame that moved it:
//                                       nothing happens, and nothing waits.
//                                       Either way `normal` becomes the new
//                                       window's own (nothing of an earlier
//                                       window's is kept)
//   SettleFrame(window, normal)         ends a maximized state the window
//                                       system holds (and SDL's own flag of
//                                       it), and a full-screen state the
//                                       manager holds that SDL's flags do not
//                                       know (another program asked for it),
//                                       then waits until the manager holds
//                                       the window neither maximized nor full
//                                       screen and SDL has heard of the frame
//                                       and size the server has. Where it
//                                       ended a state, it also waits for the
//                                       window's normal frame and for a size
//                                       of its own (another than the state's,
//                                       or the normal one): SDL places a
//                                       window from the frame it last heard
//                                       of, and openbox ends the state before
//                                       it gives the frame back, so a place
//                                       asked sooner lands a border (after
//                                       full screen, a whole frame) off.
//                                       Waits only while the server says
//                                       something is still to come (never
//                                       without a live manager, nor where the
//                                       maximized state was SDL's own);
//                                       returns the number of waits, or -1
//                                       when the window had not settled after
//                                       half a second
//   SettleLeaving(window, normal, was, to)
//                                       the program has asked the manager to
//                                       end the full screen `was` shows (and,
//                                       to kMaximized, to maximize the window
//                                       again): waits as SettleFrame does
//                                       after a state it ended, until the
//                                       window is in the state `to` names
//                                       (kEither: the manager gives back what
//                                       it held before another program's full
//                                       screen)
//   FitNewFrame(window, normal)         a manager that started has framed
//                                       the window, which the program placed
//                                       with no frame or a dead manager's:
//                                       openbox puts its frame's corner where
//                                       the window was, so the window lies a
//                                       title bar lower (on a small screen,
//                                       its bottom past the screen's). Once
//                                       SDL has heard where the manager put
//                                       it, and with what frame, the window is
//                                       moved where FitToDesktop places it
//                                       (its size is its own: one larger than
//                                       the desktop leaves shows the frame's
//                                       top-left corner), and its frame and
//                                       size are its normal ones; true when
//                                       it was moved. Nothing where the
//                                       window holds a state (the manager
//                                       kept a full screen), or no live
//                                       manager frames it (one ended); a
//                                       manager that never says where it put
//                                       it is waited for 2 s at most
//   NoteNormalFrame(window, normal)     the frame and size the window has
//                                       now are its normal ones, when the
//                                       server says it holds no state (else
//                                       nothing changes). They are learned
//                                       again whenever no state is held: at
//                                       the window's opening, at every
//                                       settling that ends in none, and
//                                       before the program enters a state (a
//                                       manager's Un/Decorate or a new theme
//                                       changes the frame between)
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

// The frame and size the manager gives the window outside the maximized
// and full-screen states (it takes borders away in full screen, and keeps
// the size in both): what leaving a state waits for. Kept with the open
// window (window.cpp), from its opening to its closing.
struct NormalFrame {
  bool known = false;
  FrameExtents frame;
  int w = 0, h = 0;  // strip included
};

// The state leaving full screen goes back to.
enum class LeaveTo { kNormal, kMaximized, kEither };

struct ServerWindow;

ClientShape FitInArea(ClientShape asked, const FrameExtents& frame, const ScreenRect& area);
bool PlaceClientArea(SDL_Window* window, int x, int y, NormalFrame& normal);
int SettleFrame(SDL_Window* window, NormalFrame& normal);
int SettleLeaving(SDL_Window* window, NormalFrame& normal, const ServerWindow& was, LeaveTo to);
bool FitNewFrame(SDL_Window* window, NormalFrame& normal);
void NoteNormalFrame(SDL_Window* window, NormalFrame& normal);
ClientShape FitToDesktop(SDL_Window* window, ClientShape asked);
ScreenRect AreaHolding(const std::vector<ScreenRect>& areas, const ScreenRect& rect);

}  // namespace platform
