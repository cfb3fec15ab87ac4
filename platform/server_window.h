// What the window system itself says of the application window: its
// manager's state, its frame and its size, read from the X server (X11
// only; elsewhere every read answers "not said").
//
// SDL keeps its own idea of these, from events it has not always read yet,
// and it can be wrong: under openbox a maximized window that was minimized
// and brought back is maximized for the manager, while SDL's flags say it
// is not (SDL then takes a restore for no change and sends nothing).
//
//   ReadServerWindow(window, &said)  what the server says now; false where
//                                    the window is not on X11
//   AskServerUnmaximize(window)      asks the manager to end the maximized
//                                    state (both ways), whatever SDL's flags say
#pragma once

#include "platform/window_frame.h"

struct SDL_Window;

namespace platform {

struct ServerWindow {
  bool maximized = false;    // either way: the manager keeps that side's size
  bool full_screen = false;
  FrameExtents frame;        // none while the manager has set none
  int w = 0, h = 0;
};

bool ReadServerWindow(SDL_Window* window, ServerWindow* said);
void AskServerUnmaximize(SDL_Window* window);

}  // namespace platform
