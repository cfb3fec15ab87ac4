#include "platform/press_stamps.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace platform {

bool ServerPress(const SDL_Event& e, int* button, uint32_t* stamp, int* px, int* py) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  // Buttons 4 to 7 are the wheel, which SDL does not report as presses.
  if (x.type != ButtonPress || x.xbutton.button < 1 || x.xbutton.button > 3) return false;
  // A press sent by a program with no time (CurrentTime) is timed when handled.
  if (x.xbutton.time == CurrentTime) return false;
  *button = int(x.xbutton.button);  // X and SDL number the first three alike
  *stamp = uint32_t(x.xbutton.time);
  if (px) *px = x.xbutton.x;
  if (py) *py = x.xbutton.y;
  return true;
#else
  (void)e, (void)button, (void)stamp, (void)px, (void)py;
  return false;
#endif
}

void NotePressStamp(PressStamps& s, int button, uint32_t stamp) {
  s.pending = true;
  s.button = button;
  s.stamp = stamp;
}

bool TakePressTime(PressStamps& s, int button, uint32_t now, uint32_t* when) {
  const bool mine = s.pending && s.button == button;
  s.pending = false;
  if (!mine) return false;
  if (!s.synced) {
    s.offset = now - s.stamp;
    s.synced = true;
  }
  *when = s.stamp + s.offset;
  return true;
}

}  // namespace platform
