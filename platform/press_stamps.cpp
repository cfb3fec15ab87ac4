/*
 * Reads server times out of X11 events and carries each over to the SDL event that follows. A Note
 * call stores one stamp, and the matching Take call uses it up and shifts it to the program's
 * clock by an offset fixed once. Buttons and keys share an offset, so their times can be compared;
 * the wheel keeps its own.
 */
#include "platform/press_stamps.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace platform {

bool ReadServerPress(const SDL_Event& e, ServerPress* press) {
#if defined(SDL_VIDEO_DRIVER_X11)
  // The subsystem is checked before the union member for X11 is read. SDL delivers these events
  // only once SDL_SYSWMEVENT has been enabled.
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  // Buttons 4 to 7 are the wheel.
  if (x.type != ButtonPress || x.xbutton.button < 1 || x.xbutton.button > 3) return false;
  press->button = int(x.xbutton.button);
  press->time = uint32_t(x.xbutton.time);  // CurrentTime (0) when a program sent it with none
  press->x = x.xbutton.x;
  press->y = x.xbutton.y;
  return true;
#else
  (void)e, (void)press;
  return false;
#endif
}

bool ReadServerNotch(const SDL_Event& e, uint32_t* time) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type != ButtonPress || x.xbutton.button < 4 || x.xbutton.button > 7) return false;
  *time = uint32_t(x.xbutton.time);
  return true;
#else
  (void)e, (void)time;
  return false;
#endif
}

bool ReadServerKey(const SDL_Event& e, bool* down, uint32_t* time) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type != KeyPress && x.type != KeyRelease) return false;
  *down = x.type == KeyPress;
  *time = uint32_t(x.xkey.time);
  return true;
#else
  (void)e, (void)down, (void)time;
  return false;
#endif
}

// One slot only: a newer press replaces a note not yet taken.
void NotePressStamp(PressStamps& s, int button, uint32_t stamp) {
  if (stamp == 0) return;
  s.pending = true;
  s.button = button;
  s.stamp = stamp;
}

namespace {

// Unsigned wrap-around makes this work whichever clock is ahead. With now 1000 and stamp 5000 the
// first result is 1000, and a later stamp of 5300 gives 1300, however late it is handled.
uint32_t OnMillisecs(PressStamps& s, uint32_t stamp, uint32_t now) {
  if (!s.synced) {
    s.offset = now - stamp;
    s.synced = true;
  }
  return stamp + s.offset;
}

}  // namespace

bool TakePressTime(PressStamps& s, int button, uint32_t now, uint32_t* when) {
  const bool mine = s.pending && s.button == button;
  // Dropped even when the button differs, so a stale stamp cannot attach itself to a later press.
  s.pending = false;
  if (!mine) return false;
  *when = OnMillisecs(s, s.stamp, now);
  return true;
}

// Unlike NotePressStamp, a stamp of 0 here cancels an earlier note.
void NoteKeyStamp(PressStamps& s, bool down, uint32_t stamp) {
  s.key_pending = stamp != 0;
  s.key_down = down;
  s.key_stamp = stamp;
}

bool TakeKeyTime(PressStamps& s, bool down, uint32_t now, uint32_t* when) {
  const bool mine = s.key_pending && s.key_down == down;
  s.key_pending = false;
  if (!mine) return false;
  *when = OnMillisecs(s, s.key_stamp, now);
  return true;
}

void NoteNotchStamp(NotchStamps& s, uint32_t stamp) {
  s.pending = stamp != 0;
  s.stamp = stamp;
}

// Without a note, the offset is left unset, so only a real notch can fix it.
uint32_t TakeNotchTime(NotchStamps& s, uint32_t sdl_time) {
  if (!s.pending) return sdl_time;
  s.pending = false;
  if (!s.synced) {
    s.offset = sdl_time - s.stamp;
    s.synced = true;
  }
  return s.stamp + s.offset;
}

}  // namespace platform
