#include "support/server_pointer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace qvtest {

namespace {

::Display* Dpy(void* d) { return static_cast<::Display*>(d); }

}  // namespace

ServerPointer::ServerPointer() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  window_ = info.info.x11.window;
}

void ServerPointer::Move(int x, int y, uint32_t time) const {
  XEvent e{};
  e.xmotion.type = MotionNotify;
  e.xmotion.display = Dpy(display_);
  e.xmotion.window = window_;
  e.xmotion.root = DefaultRootWindow(Dpy(display_));
  e.xmotion.time = time;
  e.xmotion.x = x;
  e.xmotion.y = y;
  e.xmotion.same_screen = True;
  XSendEvent(Dpy(display_), window_, True, PointerMotionMask, &e);
}

void ServerPointer::Button(bool down, int x, int y, uint32_t time) const {
  XEvent e{};
  e.xbutton.type = down ? ButtonPress : ButtonRelease;
  e.xbutton.display = Dpy(display_);
  e.xbutton.window = window_;
  e.xbutton.root = DefaultRootWindow(Dpy(display_));
  e.xbutton.time = time;
  e.xbutton.x = x;
  e.xbutton.y = y;
  e.xbutton.button = Button1;
  e.xbutton.state = down ? 0 : Button1Mask;
  e.xbutton.same_screen = True;
  XSendEvent(Dpy(display_), window_, True, down ? ButtonPressMask : ButtonReleaseMask, &e);
}

void ServerPointer::Flush() const { XFlush(Dpy(display_)); }

}  // namespace qvtest
