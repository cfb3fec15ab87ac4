// Presses keep the time the display server stamped them with, however late
// the program handles them.
#include "platform/press_stamps.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"

// Last: Xlib's macros (None, Bool, Status) clash with the headers above.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace {

using namespace platform;

TEST(PressStamps, QueuedPressesKeepTheServersSpacing) {
  PressStamps s;
  uint32_t when = 0;
  // Pressed at server times 5000 and 5300, handled at 9000 and 9001 (the
  // program was busy): 300 ms apart still.
  NotePressStamp(s, 1, 5000);
  ASSERT_TRUE(TakePressTime(s, 1, 9000, &when));
  const uint32_t first = when;
  NotePressStamp(s, 1, 5300);
  ASSERT_TRUE(TakePressTime(s, 1, 9001, &when));
  EXPECT_EQ(when - first, 300u);
  // Across the wrap of the server's 32-bit clock too.
  NotePressStamp(s, 3, 0xFFFFFFF0u);
  ASSERT_TRUE(TakePressTime(s, 3, 9500, &when));
  const uint32_t before_wrap = when;
  NotePressStamp(s, 1, 0x10u);
  ASSERT_TRUE(TakePressTime(s, 1, 9501, &when));
  EXPECT_EQ(when - before_wrap, 0x20u);
}

TEST(PressStamps, OnlyThePressOfTheNotedButtonIsTimedOnce) {
  PressStamps s;
  uint32_t when = 0;
  EXPECT_FALSE(TakePressTime(s, 1, 100, &when)) << "no server press noted";
  NotePressStamp(s, 3, 50);
  EXPECT_FALSE(TakePressTime(s, 1, 100, &when)) << "another button";
  EXPECT_FALSE(TakePressTime(s, 3, 100, &when)) << "the other button's press used the note up";
  NotePressStamp(s, 1, 50);
  EXPECT_TRUE(TakePressTime(s, 1, 100, &when));
  EXPECT_FALSE(TakePressTime(s, 1, 100, &when)) << "a note is used once";
  NotePressStamp(s, 1, 50);
  DropPressStamp(s);
  EXPECT_FALSE(TakePressTime(s, 1, 100, &when)) << "dropped";
}

// Two server presses 300 ms apart, queued and handled together, reach the
// program with their own times, and the framework's click clock reads them.
TEST(PressStamps, ServerPressesSentToTheWindowArriveTimed) {
  if (!CreateAppWindow("Quorvel 3D test", 0, 0, 320, 240, 1187)) GTEST_SKIP() << "no display";
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    FreeAppWindow();
    GTEST_SKIP() << "not an X11 window";
  }
  ::Display* dpy = info.info.x11.display;
  const ::Window win = info.info.x11.window;
  auto send = [&](int type, unsigned long time) {
    XEvent x{};
    x.xbutton.type = type;
    x.xbutton.display = dpy;
    x.xbutton.window = win;
    x.xbutton.root = DefaultRootWindow(dpy);
    x.xbutton.time = time;
    x.xbutton.x = 100;
    x.xbutton.y = 120;
    x.xbutton.button = Button1;
    x.xbutton.same_screen = True;
    XSendEvent(dpy, win, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &x);
  };
  // Let the window's mapping and focus events pass: SDL drops a click that
  // comes within moments of a focus change.
  for (uint32_t until = Millisecs() + 300; int32_t(until - Millisecs()) > 0; Delay(5)) {
    while (PollEvent() != 0) {
    }
  }
  // SDL places a press where it last saw the pointer: bring it in first.
  XEvent move{};
  move.xmotion.type = MotionNotify;
  move.xmotion.display = dpy;
  move.xmotion.window = win;
  move.xmotion.root = DefaultRootWindow(dpy);
  move.xmotion.time = 39900;
  move.xmotion.x = 100;
  move.xmotion.y = 120;
  move.xmotion.same_screen = True;
  XSendEvent(dpy, win, True, PointerMotionMask, &move);
  send(ButtonPress, 40000);
  send(ButtonRelease, 40100);
  send(ButtonPress, 40300);
  send(ButtonRelease, 40400);
  XFlush(dpy);
  std::vector<uint32_t> times;
  const uint32_t give_up = Millisecs() + 5000;
  while (times.size() < 2 && int32_t(give_up - Millisecs()) > 0) {
    if (PollEvent() == kEventMouseDown) {
      EXPECT_TRUE(CurrentEvent().timed);
      times.push_back(CurrentEvent().when);
    }
    Delay(1);
  }
  FreeAppWindow();
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(times[1] - times[0], 300u);
}

}  // namespace
