// When the user pressed a mouse button, or turned the wheel a notch, as the
// display server stamped it.
//
// The program handles input in order but may handle it late: while a slow
// redraw runs, presses wait in the queue and then come out back to back.
// Timed at handling, two clicks 300 ms apart would look like a double click.
// The X server stamps each press when it happens; SDL hands the stamped
// server event over before its own button event (with the focus and motion
// events the press makes in between), so the window pump notes the stamp
// and gives it to the next press of that button. The wheel's notches are
// presses of buttons 4 to 7 there, stamped alike: their stamps time the
// wheel's bursts (gestures.h), so that notches read together are as many
// bursts as the hand made.
#pragma once

#include <cstdint>

union SDL_Event;

namespace platform {

struct PressStamps {
  bool pending = false;  // a server press seen, its SDL press not yet
  int button = 0;        // SDL's numbering (1 left, 2 middle, 3 right)
  uint32_t stamp = 0;    // server milliseconds
  bool synced = false;
  uint32_t offset = 0;   // Millisecs minus server time, taken at the first press or key
  // The same for the keys, on the same clock: a window manager that holds
  // the pointer at a press (openbox's click to focus) lets the keyboard go
  // on, so a key let go after the press can reach the program before it,
  // and only the stamps tell which came first.
  bool key_pending = false;
  bool key_down = false;  // a press (or repeat) of a key, else a release
  uint32_t key_stamp = 0;
};

// The same for the wheel, on the clock of SDL's own event stamps, which
// time the trackpad's gestures of the same bursts.
struct NotchStamps {
  bool pending = false;  // a server notch seen, its SDL wheel event not yet
  uint32_t stamp = 0;    // server milliseconds
  bool synced = false;
  uint32_t offset = 0;   // SDL's stamp minus server time, taken at the first notch
};

// The server's press of a pointer button, read from a window-system event;
// the server-button watch (server_buttons.h) reads its presses here too.
struct ServerPress {
  int button = 0;     // 1 to 3, SDL's numbering (X numbers them alike)
  uint32_t time = 0;  // server milliseconds; 0 for a press a program sent with no time
  int x = 0, y = 0;   // window pixels
};

// False for anything else: other events, the wheel's buttons (SDL makes no
// press of them), and anything off X11.
bool ReadServerPress(const SDL_Event& e, ServerPress* press);

// The server's notch of the wheel (buttons 4 to 7), read from a
// window-system event: its server time (0 for one a program sent with no
// time). False for anything else.
bool ReadServerNotch(const SDL_Event& e, uint32_t* time);

// The server's press or release of a key, read from a window-system event:
// its server time (0 for one a program sent with no time). False for
// anything else.
bool ReadServerKey(const SDL_Event& e, bool* down, uint32_t* time);

// A press with no time (0) is timed when it is handled: nothing is noted.
void NotePressStamp(PressStamps& s, int button, uint32_t stamp);
// The time of the SDL press of button, on Millisecs' clock (now is
// Millisecs as the pump takes the press), when its server press was noted
// before it.
// Consumes the note either way. One offset serves the whole run, so the
// spacing of presses is the server's.
bool TakePressTime(PressStamps& s, int button, uint32_t now, uint32_t* when);

// A key's stamp (0: none), for the SDL key event that follows it; the time
// of that event (down: a press or repeat) on Millisecs' clock, when its
// server event was noted before it. Consumes the note either way.
void NoteKeyStamp(PressStamps& s, bool down, uint32_t stamp);
bool TakeKeyTime(PressStamps& s, bool down, uint32_t now, uint32_t* when);

// A notch's stamp (0: none, as a notch a program sent with no time) for
// the SDL wheel event that follows it.
void NoteNotchStamp(NotchStamps& s, uint32_t stamp);
// The time of an SDL wheel event that SDL stamped sdl_time: its server
// notch's, on SDL's clock, when one was noted before it, else sdl_time.
// Consumes the note. One offset serves the whole run.
uint32_t TakeNotchTime(NotchStamps& s, uint32_t sdl_time);

}  // namespace platform
