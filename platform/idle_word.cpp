/*
 * Answers a ping, set as a property on the program's X11 window, with running counts of presents
 * and key presses. One static record joins the calls: hearing a ping stores its serial, and
 * answering writes it back with both counts. In other builds the functions are empty.
 */
#include "platform/idle_word.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <cstdint>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(QV_IDLE_WORD)
#include <X11/Xatom.h>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(QV_IDLE_WORD)

namespace {

struct IdleWord {
  bool asked = false;  // a ping heard and not yet answered
  uint32_t serial = 0;
  uint32_t presents = 0, keys = 0;
};

IdleWord& Word() {
  static IdleWord w;
  return w;
}

bool Find(SDL_Window* window, Display** display, Window* x) {
  SDL_SysWMinfo info;
  // SDL reads the version to know the struct's layout, so it must be set before the query.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  *display = info.info.x11.display;
  *x = info.info.x11.window;
  return *display != nullptr && *x != 0;
}

}  // namespace

void HearIdlePing(SDL_Window* window, const SDL_Event& e) {
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  Display* display = nullptr;
  Window own = 0;
  if (x.type != PropertyNotify || x.xproperty.state != PropertyNewValue || !Find(window, &display, &own) ||
      x.xproperty.window != own || x.xproperty.atom != XInternAtom(display, "_QV_PING", False)) {
    return;
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, own, x.xproperty.atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data && type == XA_CARDINAL && format == 32 && count == 1) {
    // Xlib returns format 32 data as longs, so the cast keeps the low 32 bits. A second ping
    // before the answer replaces the serial: only the latest is answered.
    Word().serial = uint32_t(*reinterpret_cast<const long*>(data));
    Word().asked = true;
  }
  if (data) XFree(data);
}

void CountPresent() { ++Word().presents; }

void CountKeyPress() { ++Word().keys; }

void AnswerIdlePing(SDL_Window* window) {
  IdleWord& w = Word();
  Display* display = nullptr;
  Window own = 0;
  if (!w.asked || !Find(window, &display, &own)) return;
  // Cleared only once the window is found, so until then the ask stays pending.
  w.asked = false;
  // Format 32 items are longs in Xlib's hands.
  const long word[3] = {long(w.serial), long(w.presents), long(w.keys)};
  XChangeProperty(display, own, XInternAtom(display, "_QV_IDLE", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(word), 3);
  // Xlib buffers requests; without the flush the answer could sit unsent while the program waits
  // for events.
  XFlush(display);
}

#else

void HearIdlePing(SDL_Window*, const SDL_Event&) {}
void CountPresent() {}
void CountKeyPress() {}
void AnswerIdlePing(SDL_Window*) {}

#endif

}  // namespace platform
