/*
 * Drives the X server with fake input through XTEST, over the Xlib connection that SDL opened for
 * the current GL window. Each RealPointer action queues its requests and ends in Sync(), so the
 * server has handled them before the call returns. Ready() must hold before any action, because
 * the actions use the display unchecked. OtherWindow works over a second connection, which it
 * opens and closes itself.
 */
#include "support/real_pointer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/extensions/XTest.h>

namespace qvtest {

namespace {

::Display* Dpy(void* d) { return static_cast<::Display*>(d); }

}  // namespace

bool AppX11Window(void** display, unsigned long* window) {
  SDL_Window* sdl = SDL_GL_GetCurrentWindow();
  SDL_SysWMinfo info;
  // SDL compares this version with its own before filling info, so it must be set first.
  SDL_VERSION(&info.version);
  if (!sdl || !SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  *display = info.info.x11.display;
  *window = info.info.x11.window;
  return true;
}

RealPointer::RealPointer() {
  // On failure display_ stays null, which keeps Ready() false.
  if (!AppX11Window(&display_, &window_)) return;
  int event = 0, error = 0, major = 0, minor = 0;
  xtest_ = XTestQueryExtension(Dpy(display_), &event, &error, &major, &minor);
}

void RealPointer::MoveTo(int x, int y) const {
  int rx = 0, ry = 0;
  ::Window child = 0;
  // XTEST motion takes screen coordinates: with the window's corner at (100, 50), window pixel
  // (10, 20) becomes (110, 70).
  XTranslateCoordinates(Dpy(display_), window_, DefaultRootWindow(Dpy(display_)), x, y, &rx, &ry, &child);
  MoveToScreen(rx, ry);
}

void RealPointer::MoveToScreen(int x, int y) const {
  XTestFakeMotionEvent(Dpy(display_), DefaultScreen(Dpy(display_)), x, y, CurrentTime);
  Sync();
}

void RealPointer::Press() const {
  XTestFakeButtonEvent(Dpy(display_), 1, True, CurrentTime);
  Sync();
}

void RealPointer::Release() const {
  XTestFakeButtonEvent(Dpy(display_), 1, False, CurrentTime);
  Sync();
}

void RealPointer::WheelNotch(unsigned button) const {
  XTestFakeButtonEvent(Dpy(display_), button, True, CurrentTime);
  XTestFakeButtonEvent(Dpy(display_), button, False, CurrentTime);
  Sync();
}

void RealPointer::BreakGrab() const {
  // A client can release only its own grab, so this must go over the application's connection.
  XUngrabPointer(Dpy(display_), CurrentTime);
  Sync();
}

void RealPointer::Unmap() const {
  XUnmapWindow(Dpy(display_), window_);
  Sync();
}

void RealPointer::Map() const {
  XMapWindow(Dpy(display_), window_);
  Sync();
}

void RealPointer::Focus() const {
  XSetInputFocus(Dpy(display_), window_, RevertToParent, CurrentTime);
  Sync();
}

void RealPointer::KeyDown(unsigned long keysym) const {
  // XTEST presses keycodes, not symbols: XK_A and XK_a press the same key, and Shift is not added.
  XTestFakeKeyEvent(Dpy(display_), XKeysymToKeycode(Dpy(display_), keysym), True, CurrentTime);
  Sync();
}

void RealPointer::KeyUp(unsigned long keysym) const {
  XTestFakeKeyEvent(Dpy(display_), XKeysymToKeycode(Dpy(display_), keysym), False, CurrentTime);
  Sync();
}

// False keeps events already received in the queue; True would discard input the application has
// yet to read.
void RealPointer::Sync() const { XSync(Dpy(display_), False); }

OtherWindow::OtherWindow(int x, int y, int w, int h) {
  ::Display* d = XOpenDisplay(nullptr);
  if (!d) return;
  display_ = d;
  XSetWindowAttributes a{};
  a.override_redirect = False;
  a.background_pixel = WhitePixel(d, DefaultScreen(d));
  // It takes the pointer's events, as a program's window does: a release
  // over it is its own.
  a.event_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
  window_ = XCreateWindow(d, DefaultRootWindow(d), x, y, unsigned(w), unsigned(h), 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWBackPixel | CWEventMask | CWOverrideRedirect, &a);
  XMapRaised(d, window_);
  XSync(d, False);
}

OtherWindow::~OtherWindow() {
  if (!display_) return;
  XDestroyWindow(Dpy(display_), window_);
  XCloseDisplay(Dpy(display_));
}

void OtherWindow::TakeFocus() const {
  XSetInputFocus(Dpy(display_), window_, RevertToPointerRoot, CurrentTime);
  XSync(Dpy(display_), False);
}

}  // namespace qvtest
