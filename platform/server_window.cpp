#include "platform/server_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <vector>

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

// The 32-bit items of a property of window `of` (Xlib hands them out as
// longs); none when unset.
template <typename Each>
void ForEachItem(Display* display, Window of, const char* name, Atom type, Each each) {
  Atom got_type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(display, name, False);
  if (XGetWindowProperty(display, of, property, 0, 1024, False, type, &got_type, &format, &count, &after, &data) ==
          Success &&
      data && got_type == type && format == 32) {
    const long* items = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i < count; ++i) each(i, items[i]);
  }
  if (data) XFree(data);
}

// A window that may be gone (a manager's that ended) answers with an error,
// which Xlib's handler would end the program for: such errors are kept here.
bool g_x_error = false;
int KeepXError(Display*, XErrorEvent*) {
  g_x_error = true;
  return 0;
}

// The manager's protocol: a state message to the root window naming the window.
void SendState(const XWindow& x, long action, Atom first, Atom second) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = x.window;
  e.xclient.message_type = XInternAtom(x.display, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = action;
  e.xclient.data.l[1] = long(first);
  e.xclient.data.l[2] = long(second);
  e.xclient.data.l[3] = 1;  // asked by an application
  XSendEvent(x.display, DefaultRootWindow(x.display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(x.display);
}

// A live manager names a window of its own on the root window, and that
// window names itself; the name outlives a manager that was killed.
bool ManagerLives(Display* d) {
  Window check = 0, names = 0;
  ForEachItem(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, [&](unsigned long i, long v) {
    if (i == 0) check = Window(v);
  });
  if (check == 0) return false;
  XSync(d, False);
  g_x_error = false;
  int (*before)(Display*, XErrorEvent*) = XSetErrorHandler(KeepXError);
  ForEachItem(d, check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, [&](unsigned long i, long v) {
    if (i == 0) names = Window(v);
  });
  XSync(d, False);
  XSetErrorHandler(before);
  return !g_x_error && names == check;
}

// The frame the manager put round the window: left, right, top, bottom.
void ReadFrame(const XWindow& x, FrameExtents* frame) {
  *frame = FrameExtents{};
  ForEachItem(x.display, x.window, "_NET_FRAME_EXTENTS", XA_CARDINAL, [&](unsigned long i, long v) {
    int* side[] = {&frame->left, &frame->right, &frame->top, &frame->bottom};
    if (i < 4) *side[i] = int(v);
  });
}

}  // namespace

bool ReadServerWindow(SDL_Window* window, ServerWindow* said) {
  XWindow x;
  if (!Find(window, &x)) return false;
  *said = ServerWindow{};
  XWindowAttributes a;
  if (XGetWindowAttributes(x.display, x.window, &a)) {
    said->w = a.width;
    said->h = a.height;
    Window child = 0;
    XTranslateCoordinates(x.display, x.window, a.root, 0, 0, &said->x, &said->y, &child);
  }
  said->managed = ManagerLives(x.display);
  if (!said->managed) return true;  // a dead manager's state and frame are nobody's
  const Atom vert = XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
  const Atom horz = XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
  const Atom full = XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False);
  ForEachItem(x.display, x.window, "_NET_WM_STATE", XA_ATOM, [&](unsigned long, long item) {
    const Atom state = Atom(item);
    if (state == vert || state == horz) said->maximized = true;
    if (state == full) said->full_screen = true;
  });
  ReadFrame(x, &said->frame);
  return true;
}

bool ManagerActs(SDL_Window* window) {
  XWindow x;
  return !Find(window, &x) || ManagerLives(x.display);
}

namespace {

// The marks of states a window shows only while a manager holds it in them.
bool ManagersMark(Display* d, Atom state) {
  for (const char* name : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_HIDDEN",
                           "_NET_WM_STATE_SHADED", "_NET_WM_STATE_FULLSCREEN"}) {
    if (state == XInternAtom(d, name, False)) return true;
  }
  return false;
}

}  // namespace

void MarkHeldStates(SDL_Window* window, bool full_screen) {
  XWindow x;
  if (!Find(window, &x)) return;
  const Atom property = XInternAtom(x.display, "_NET_WM_STATE", False);
  const Atom full = XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False);
  // No other client's request is served while the server is grabbed: a
  // manager cannot start between the check and the change.
  XGrabServer(x.display);
  if (!ManagerLives(x.display)) {
    std::vector<Atom> was, kept;
    ForEachItem(x.display, x.window, "_NET_WM_STATE", XA_ATOM, [&](unsigned long, long item) {
      was.push_back(Atom(item));
      if (!ManagersMark(x.display, Atom(item))) kept.push_back(Atom(item));
    });
    if (full_screen) kept.push_back(full);
    if (kept != was) {
      XChangeProperty(x.display, x.window, property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(kept.data()), int(kept.size()));
    }
  }
  XUngrabServer(x.display);
  XFlush(x.display);
}

bool PlaceUnframed(SDL_Window* window, int x_, int y_) {
  XWindow x;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (!Find(window, &x) || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 ||
      (top == 0 && left == 0) || ManagerLives(x.display)) {
    return false;
  }
  XMoveWindow(x.display, x.window, x_, y_);
  XSync(x.display, False);  // the server's ConfigureNotify is in the queue now
  SDL_PumpEvents();
  return true;
}

ServerChange ServerChangeOf(SDL_Window* window, const SDL_Event& e) {
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return ServerChange::kNone;
  switch (e.syswm.msg->msg.x11.event.type) {
    case ReparentNotify:
      return ServerChange::kReparented;
    case MapNotify:
      return ServerChange::kMapped;
    case PropertyNotify: {
      const XPropertyEvent& p = e.syswm.msg->msg.x11.event.xproperty;
      XWindow x;
      if (!Find(window, &x) || p.window != x.window) return ServerChange::kNone;
      return p.atom == XInternAtom(x.display, "_NET_WM_STATE", False) ? ServerChange::kStateMarked
                                                                      : ServerChange::kNone;
    }
    case UnmapNotify: {
      // A minimized window stays unmapped; one the server moved to another
      // parent is mapped again at once (its reparenting and map SDL took).
      XWindow x;
      XWindowAttributes a;
      if (!Find(window, &x) || !XGetWindowAttributes(x.display, x.window, &a)) return ServerChange::kNone;
      return a.map_state != IsUnmapped ? ServerChange::kReparented : ServerChange::kNone;
    }
    default:
      return ServerChange::kNone;
  }
}

void AskServerToEnd(SDL_Window* window, ServerState state) {
  XWindow x;
  if (!Find(window, &x)) return;
  if (state == ServerState::kMaximized) {
    SendState(x, 0, XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
              XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  } else {
    SendState(x, 0, XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False), None);
  }
}

bool FullScreenUnmanaged(SDL_Window* window) {
  XWindow x;
  if (!Find(window, &x)) return false;
  if (!ManagerLives(x.display)) return true;
  bool supported = false;
  const Atom full = XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False);
  ForEachItem(x.display, DefaultRootWindow(x.display), "_NET_SUPPORTED", XA_ATOM, [&](unsigned long, long v) {
    if (Atom(v) == full) supported = true;
  });
  return !supported;
}

void PutServerWindow(SDL_Window* window, const ScreenRect& rect) {
  XWindow x;
  if (!Find(window, &x) || rect.w <= 0 || rect.h <= 0) return;
  XMoveResizeWindow(x.display, x.window, rect.x, rect.y, unsigned(rect.w), unsigned(rect.h));
  XRaiseWindow(x.display, x.window);
  XSync(x.display, False);
}

bool MapServerWindow(SDL_Window* window) {
  XWindow x;
  if (!Find(window, &x)) return false;
  XMapRaised(x.display, x.window);
  XFlush(x.display);
  return true;
}

void FocusUnmanaged(SDL_Window* window) {
  XWindow x;
  if (!Find(window, &x) || ManagerLives(x.display)) return;
  // A window unmapped meanwhile cannot take the focus: the error is kept.
  XSync(x.display, False);
  int (*before)(Display*, XErrorEvent*) = XSetErrorHandler(KeepXError);
  XSetInputFocus(x.display, x.window, RevertToNone, CurrentTime);
  XSync(x.display, False);
  XSetErrorHandler(before);
}

#else

bool ReadServerWindow(SDL_Window*, ServerWindow*) { return false; }
bool ManagerActs(SDL_Window*) { return true; }
void MarkHeldStates(SDL_Window*, bool) {}
bool PlaceUnframed(SDL_Window*, int, int) { return false; }
ServerChange ServerChangeOf(SDL_Window*, const SDL_Event&) { return ServerChange::kNone; }
void AskServerToEnd(SDL_Window*, ServerState) {}
bool FullScreenUnmanaged(SDL_Window*) { return false; }
void PutServerWindow(SDL_Window*, const ScreenRect&) {}
bool MapServerWindow(SDL_Window*) { return false; }
void FocusUnmanaged(SDL_Window*) {}

#endif

}  // namespace platform
