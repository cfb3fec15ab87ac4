/*
 * Builds X11 pointer events by hand and sends them to the window looked up once at construction.
 * Sent events may wait in Xlib's output buffer, so a test can line up several, each with its own
 * server time, before Flush pushes them out.
 */
#include "support/server_pointer.h"

#include "support/real_pointer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace qvtest {

namespace {

::Display* Dpy(void* d) { return static_cast<::Display*>(d); }

// What a motion and a button event both carry, as the server would fill it.
template <class E>
E PointerEvent(void* display, unsigned long window, int type, int x, int y, uint32_t time) {
  E e{};
  e.type = type;
  e.display = Dpy(display);
  e.window = window;
  e.root = DefaultRootWindow(Dpy(display));
  e.time = time;
  e.x = x;
  e.y = y;
  e.same_screen = True;
  return e;
}

}  // namespace

ServerPointer::ServerPointer() {
  // Ready() tests only this pointer, so a failed lookup has to leave it null.
  if (!AppX11Window(&display_, &window_)) display_ = nullptr;
}

void ServerPointer::Move(int x, int y, uint32_t time, bool held) const {
  XEvent e{};
  e.xmotion = PointerEvent<XMotionEvent>(display_, window_, MotionNotify, x, y, time);
  e.xmotion.state = held ? Button1Mask : 0;
  XSendEvent(Dpy(display_), window_, True, PointerMotionMask, &e);
}

void ServerPointer::Button(bool down, int x, int y, uint32_t time) const {
  XEvent e{};
  e.xbutton = PointerEvent<XButtonEvent>(display_, window_, down ? ButtonPress : ButtonRelease, x, y, time);
  e.xbutton.button = Button1;
  // X reports the buttons as they were just before the event: none for the press, button 1 for its
  // release.
  e.xbutton.state = down ? 0 : Button1Mask;
  XSendEvent(Dpy(display_), window_, True, down ? ButtonPressMask : ButtonReleaseMask, &e);
}

void ServerPointer::Flush() const { XFlush(Dpy(display_)); }

}  // namespace qvtest
