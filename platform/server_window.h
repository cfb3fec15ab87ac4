// What the window system itself says of the application window: its
// manager's state, its frame, its place and its size, read from the X server
// (X11 only; elsewhere every read answers "not said").
//
// SDL keeps its own idea of these, from events it has not always read yet,
// and it can be wrong: under openbox a maximized window that was minimized
// and brought back is maximized for the manager, while SDL's flags say it
// is not (SDL then takes a restore for no change and sends nothing); a
// full-screen state another program asked the manager for is not in SDL's
// flags at all.
//
//   ReadServerWindow(window, &said)  what the server says now; false where
//                                    the window is not on X11. Where no live
//                                    window manager runs (none ever did, or
//                                    the one that did was killed), the state
//                                    and the frame a dead one left on the
//                                    window are nobody's: said holds none
//   ManagerActs(window)              false where the window is on X11 and no
//                                    live window manager runs (none ever did,
//                                    or the one that did has ended); true
//                                    elsewhere
//   MarkHeldStates(window, full)     where no live manager runs, the window's
//                                    state property says what the window
//                                    holds: no mark of a maximized, hidden or
//                                    shaded state (a dead manager's), and a
//                                    full-screen mark only when `full` (the
//                                    program holds it). A manager that starts
//                                    reads it and puts the window in those
//                                    states; the check and the change are one
//                                    step for the server, so that no manager
//                                    starts between them. Nothing where one
//                                    runs: the property is its own then
//   PlaceUnframed(window, x, y)      where no live manager runs and SDL still
//                                    holds the frame a dead one left (it would
//                                    place the window that frame off), puts
//                                    the window at x, y itself, and SDL hears
//                                    of the move at once; false elsewhere
//                                    (SDL places it). The dead frame stays on
//                                    the window: the property is a manager's
//   ServerChangeOf(window, e)        for a window-system event taken from
//                                    SDL's queue: kReparented where the
//                                    server reparented the window (as it does
//                                    when a manager ends, or starts and frames
//                                    it), kMapped where it mapped it (a
//                                    minimized window shown again),
//                                    kStateMarked where the window's state
//                                    marks changed (a manager entered or
//                                    ended a state). SDL takes
//                                    a reparenting and the map after it for
//                                    itself when they follow an unmap, so an
//                                    unmap after which the window is mapped
//                                    again is taken for a reparenting
//   AskServerToEnd(window, state)    asks the manager to end the maximized
//                                    state (both ways) or the full-screen one,
//                                    whatever SDL's flags say
//   FullScreenUnmanaged(window)      true where the window is on X11 and no
//                                    live window manager says it acts on
//                                    full-screen requests (none runs, or the
//                                    one that ran has ended): nobody but the
//                                    program sizes the window then
//   PutServerWindow(window, rect)    moves and sizes the window (client area)
//                                    to rect and raises it, as the server
//                                    does it for a window no manager holds
//   MapServerWindow(window)          asks for the window to be mapped and
//                                    raised (again: a request a manager
//                                    dropped is made anew; one it holds is
//                                    no change); false where the window is
//                                    not on X11
//   FocusUnmanaged(window)           where no live manager runs, gives the
//                                    mapped window the keyboard focus, which
//                                    nobody else would
#pragma once

#include "platform/window_frame.h"

union SDL_Event;
struct SDL_Window;

namespace platform {

struct ServerWindow {
  bool managed = false;      // a live window manager runs on the display
  bool maximized = false;    // either way: the manager keeps that side's size
  bool full_screen = false;
  FrameExtents frame;        // none while the manager has set none, or is dead
  int x = 0, y = 0;          // the client area's place on the screen
  int w = 0, h = 0;
};

enum class ServerState { kMaximized, kFullScreen };
enum class ServerChange { kNone, kMapped, kReparented, kStateMarked };

bool ReadServerWindow(SDL_Window* window, ServerWindow* said);
bool ManagerActs(SDL_Window* window);
void MarkHeldStates(SDL_Window* window, bool full_screen);
bool PlaceUnframed(SDL_Window* window, int x, int y);
ServerChange ServerChangeOf(SDL_Window* window, const SDL_Event& e);
void AskServerToEnd(SDL_Window* window, ServerState state);
bool FullScreenUnmanaged(SDL_Window* window);
void PutServerWindow(SDL_Window* window, const ScreenRect& rect);
bool MapServerWindow(SDL_Window* window);
void FocusUnmanaged(SDL_Window* window);

}  // namespace platform
