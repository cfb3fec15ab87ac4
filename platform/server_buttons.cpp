#include "platform/server_buttons.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <deque>

#include "platform/events.h"
#include "platform/press_stamps.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/extensions/XInput2.h>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// An XInput2 motion the watch read: its cookie (unique per event, the
// queued copy keeps it) and the buttons it said were held.
struct MotionNote {
  unsigned cookie = 0;
  int held = 0;
  bool said = false;  // given to the translator already
};

// A server press, and whether SDL made a press of it.
struct PressNote {
  uint32_t time = 0;
  int button = 0;  // X's numbering, 1 to 3 (SDL's alike)
  bool sdl_held = false;  // SDL held the button already as it got the press
  bool reported = false;  // SDL queued its own press for it
};

// SDL calls the watch on whichever thread pushes an event: the main
// thread's pump, but also the timers' threads and any other that posts to
// the program (the pump's wake-up, Wake in platform/window.cpp). The watch
// touches the notes only for the window system's events and SDL's own
// presses, which SDL makes only in its pump, run on the main thread; of any
// other event it reads the type alone. So only the main thread writes the
// notes, and only it reads them: they need no lock.
struct WatchState {
  bool on = false;
  int xi_opcode = -1;
  std::deque<MotionNote> motions;
  std::deque<PressNote> presses;
};

WatchState& S() {
  static WatchState s;
  return s;
}

// The notes kept at most. A note goes when the pump takes its event, so one
// whose event never comes out of SDL's queue (flushed, or dropped with the
// queue full) would stay for ever, and every note is a step of the searches
// here. More waiting at once (a fast pointer behind a long redraw) costs the
// oldest ones what their events say of the buttons; a later event says it.
constexpr size_t kKept = 256;

const XEvent* X11Event(const SDL_Event& e) {
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return nullptr;
  return &e.syswm.msg->msg.x11.event;
}

bool IsServerMotion(const XEvent& x) {
  return x.type == GenericEvent && S().xi_opcode >= 0 && x.xcookie.extension == S().xi_opcode &&
         x.xcookie.evtype == XI_Motion;
}

int FromCoreState(unsigned state) {
  return ((state & Button1Mask) ? 1 << kMouseLeft : 0) | ((state & Button3Mask) ? 1 << kMouseRight : 0) |
         ((state & Button2Mask) ? 1 << kMouseMiddle : 0);
}

int FromButtonMask(const XIButtonState& b) {
  auto set = [&](int n) { return n < b.mask_len * 8 && b.mask && XIMaskIsSet(b.mask, n); };
  return (set(1) ? 1 << kMouseLeft : 0) | (set(3) ? 1 << kMouseRight : 0) | (set(2) ? 1 << kMouseMiddle : 0);
}

std::deque<MotionNote>::iterator FindMotion(unsigned cookie) {
  auto& motions = S().motions;
  for (auto n = motions.begin(); n != motions.end(); ++n) {
    if (n->cookie == cookie) return n;
  }
  return motions.end();
}

template <class T>
void Keep(std::deque<T>& notes, const T& note) {
  notes.push_back(note);
  if (notes.size() > kKept) notes.pop_front();
}

}  // namespace

int ServerButtonsWatch(void*, SDL_Event* e) {
  WatchState& s = S();
  if (e->type == SDL_MOUSEBUTTONDOWN) {
    // SDL made a press of the server's last one (touch presses are not the
    // server's pointer).
    if (e->button.which == SDL_TOUCH_MOUSEID) return 1;
    for (auto n = s.presses.rbegin(); n != s.presses.rend(); ++n) {
      if (n->button == e->button.button && !n->reported) {
        n->reported = true;
        break;
      }
    }
    return 1;
  }
  const XEvent* x = X11Event(*e);
  if (!x) return 1;
  ServerPress press;
  if (IsServerMotion(*x)) {
    const auto* d = static_cast<const XIDeviceEvent*>(x->xcookie.data);
    // A motion made from a touch is not the pointer's, and SDL makes no move of it.
    if (d && !(d->flags & XIPointerEmulated)) Keep(s.motions, MotionNote{x->xcookie.cookie, FromButtonMask(d->buttons)});
  } else if (ReadServerPress(*e, &press)) {
    // SDL's own state as it takes the press: held already, it makes nothing.
    const bool held = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(press.button)) != 0;
    Keep(s.presses, PressNote{press.time, press.button, held, false});
  }
  return 1;
}

bool StartServerButtons(SDL_Window* window) {
  WatchState& s = S();
  s.motions.clear();
  s.presses.clear();
  s.xi_opcode = -1;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  int opcode = 0, event = 0, error = 0;
  if (XQueryExtension(info.info.x11.display, "XInputExtension", &opcode, &event, &error)) s.xi_opcode = opcode;
  if (!s.on) SDL_AddEventWatch(&ServerButtonsWatch, nullptr);
  s.on = true;
  return true;
}

void StopServerButtons() {
  WatchState& s = S();
  if (s.on) SDL_DelEventWatch(&ServerButtonsWatch, nullptr);
  s.on = false;
  s.motions.clear();
  s.presses.clear();
}

void SetServerInputOpcode(int opcode) { S().xi_opcode = opcode; }

bool ServerButtonsSaid(const SDL_Event& e, int* held) {
  const XEvent* x = X11Event(e);
  if (!x) return false;
  switch (x->type) {
    case MotionNotify:
      *held = FromCoreState(x->xmotion.state);
      return true;
    case EnterNotify:
    case LeaveNotify:
      *held = FromCoreState(x->xcrossing.state);
      return true;
    default:
      break;
  }
  if (!IsServerMotion(*x)) return false;
  // Said with SDL's move already (ServerButtonsOfMove), or a motion SDL
  // made no move of: what it says counts now.
  const auto n = FindMotion(x->xcookie.cookie);
  if (n == S().motions.end()) return false;
  const bool fresh = !n->said;
  *held = n->held;
  S().motions.erase(n);
  return fresh;
}

bool ServerButtonsOfMove(const SDL_Event& next, int* held) {
  const XEvent* x = X11Event(next);
  if (!x || !IsServerMotion(*x)) return false;
  const auto n = FindMotion(x->xcookie.cookie);
  if (n == S().motions.end() || n->said) return false;
  n->said = true;
  *held = n->held;
  return true;
}

bool ServerPressDropped(const ServerPress& press) {
  auto& presses = S().presses;
  for (auto n = presses.begin(); n != presses.end(); ++n) {
    if (n->time != press.time || n->button != press.button) continue;
    const bool dropped = n->sdl_held && !n->reported;
    presses.erase(n);
    return dropped;
  }
  return false;
}

#else

int ServerButtonsWatch(void*, SDL_Event*) { return 1; }
bool StartServerButtons(SDL_Window*) { return false; }
void StopServerButtons() {}
void SetServerInputOpcode(int) {}
bool ServerButtonsSaid(const SDL_Event&, int*) { return false; }
bool ServerButtonsOfMove(const SDL_Event&, int*) { return false; }
bool ServerPressDropped(const ServerPress&) { return false; }

#endif

}  // namespace platform
