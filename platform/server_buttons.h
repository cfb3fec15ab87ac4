// The buttons the display server says are held, as it sends a motion.
//
// SDL keeps its own button state, and never learns of a release that went
// to another window (one that took the pointer or the focus mid-drag): its
// motions would report the button held for ever. The X server stamps each
// motion with the buttons really held; the window pump hands that to the
// translator (TranslateState::server_buttons), which ends a drag whose
// button is no longer held.
#pragma once

union SDL_Event;

namespace platform {

// The held buttons inside a window-system motion event, as bits 1 << button
// in the program's numbering (1 left, 2 right, 3 middle; the server keeps no
// state of the side buttons). False for anything else (and anything off X11).
bool ServerMotionButtons(const SDL_Event& e, int* buttons);

}  // namespace platform
