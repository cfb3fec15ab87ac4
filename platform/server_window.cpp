#include "platform/server_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

struct XWindow {
  Display* display = nullptr;
  Window window = 0;
};

bool Find(SDL_Window* window, XWindow* x) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  x->display = info.info.x11.display;
  x->window = info.info.x11.window;
  return x->display != nullptr && x->window != 0;
}

// The 32-bit items of a property (Xlib hands them out as longs); none when unset.
template <typename Each>
void ForEachItem(const XWindow& x, const char* name, Atom type, Each each) {
  Atom got_type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(x.display, name, False);
  if (XGetWindowProperty(x.display, x.window, property, 0, 64, False, type, &got_type, &format, &count, &after,
                         &data) == Success &&
      data && got_type == type && format == 32) {
    const long* items = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i < count; ++i) each(i, items[i]);
  }
  if (data) XFree(data);
}

}  // namespace

bool ReadServerWindow(SDL_Window* window, ServerWindow* said) {
  XWindow x;
  if (!Find(window, &x)) return false;
  *said = ServerWindow{};
  const Atom vert = XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
  const Atom horz = XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
  const Atom full = XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False);
  ForEachItem(x, "_NET_WM_STATE", XA_ATOM, [&](unsigned long, long item) {
    const Atom state = Atom(item);
    if (state == vert || state == horz) said->maximized = true;
    if (state == full) said->full_screen = true;
  });
  // left, right, top, bottom
  ForEachItem(x, "_NET_FRAME_EXTENTS", XA_CARDINAL, [&](unsigned long i, long v) {
    int* side[] = {&said->frame.left, &said->frame.right, &said->frame.top, &said->frame.bottom};
    if (i < 4) *side[i] = int(v);
  });
  XWindowAttributes a;
  if (XGetWindowAttributes(x.display, x.window, &a)) {
    said->w = a.width;
    said->h = a.height;
  }
  return true;
}

void AskServerUnmaximize(SDL_Window* window) {
  XWindow x;
  if (!Find(window, &x)) return;
  // The manager's protocol: a message to the root window naming the window.
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = x.window;
  e.xclient.message_type = XInternAtom(x.display, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = 0;  // remove
  e.xclient.data.l[1] = long(XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  e.xclient.data.l[2] = long(XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  e.xclient.data.l[3] = 1;  // asked by an application
  XSendEvent(x.display, DefaultRootWindow(x.display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(x.display);
}

#else

bool ReadServerWindow(SDL_Window*, ServerWindow*) { return false; }
void AskServerUnmaximize(SDL_Window*) {}

#endif

}  // namespace platform
