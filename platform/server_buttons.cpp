#include "platform/server_buttons.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include "platform/events.h"

namespace platform {

bool ServerMotionButtons(const SDL_Event& e, int* buttons) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type != MotionNotify) return false;
  const unsigned state = x.xmotion.state;
  *buttons = ((state & Button1Mask) ? 1 << kMouseLeft : 0) | ((state & Button3Mask) ? 1 << kMouseRight : 0) |
             ((state & Button2Mask) ? 1 << kMouseMiddle : 0);
  return true;
#else
  (void)e, (void)buttons;
  return false;
#endif
}

}  // namespace platform
