// Presses keep the time the display server stamped them with, however late
// the program handles them.
#include "platform/press_stamps.h"

#include <gtest/gtest.h>

// Xlib's macros (None, Bool, Status) would change what gtest's headers mean:
// they come after them.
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
  NotePressStamp(s, 1, 0);
  EXPECT_FALSE(TakePressTime(s, 1, 100, &when)) << "a press sent with no time is timed when handled";
}

// The wheel's notches keep the server's spacing, on the clock of SDL's
// stamps: two notches SDL read at once (stamped 9000 and 9001) are 400 ms
// apart still. A wheel event with no server notch noted before it (none
// came, or a program sent one with no time) keeps SDL's stamp.
TEST(PressStamps, NotchesKeepTheServersSpacing) {
  NotchStamps s;
  EXPECT_EQ(TakeNotchTime(s, 8000), 8000u) << "no notch noted";
  NoteNotchStamp(s, 5000);
  const uint32_t first = TakeNotchTime(s, 9000);
  EXPECT_EQ(first, 9000u);
  NoteNotchStamp(s, 5400);
  EXPECT_EQ(TakeNotchTime(s, 9001) - first, 400u);
  EXPECT_EQ(TakeNotchTime(s, 9002), 9002u) << "a note is used once";
  NoteNotchStamp(s, 5500);
  NoteNotchStamp(s, 0);
  EXPECT_EQ(TakeNotchTime(s, 9003), 9003u) << "a notch sent with no time";
  NoteNotchStamp(s, 0x10u);  // across the wrap of the server's 32-bit clock
  EXPECT_EQ(TakeNotchTime(s, 9004) - first, 0x10u - 5000u);
}

// The server's press as SDL queues it (the window-system message copied
// into the queue): its button, time and point; a notch of the wheel
// (buttons 4 to 7) its time; nothing of other events.
TEST(PressStamps, TheServersPressIsReadFromItsWindowSystemEvent) {
  struct Row {
    const char* what;
    int type;
    unsigned button;
    bool read, notch;
  } const rows[] = {
      {"left", ButtonPress, 1, true, false},      {"middle", ButtonPress, 2, true, false},
      {"right", ButtonPress, 3, true, false},     {"wheel up", ButtonPress, 4, false, true},
      {"wheel down", ButtonPress, 5, false, true}, {"wheel left", ButtonPress, 6, false, true},
      {"wheel right", ButtonPress, 7, false, true}, {"side", ButtonPress, 8, false, false},
      {"release", ButtonRelease, 1, false, false}, {"wheel's release", ButtonRelease, 4, false, false},
      {"motion", MotionNotify, 0, false, false},
  };
  for (const Row& r : rows) {
    SDL_SysWMmsg msg{};
    msg.subsystem = SDL_SYSWM_X11;
    XEvent& x = msg.msg.x11.event;
    x.type = r.type;
    x.xbutton.button = r.button;
    x.xbutton.time = 0x89ABCDEF;
    x.xbutton.x = 12;
    x.xbutton.y = 34;
    SDL_Event e{};
    e.type = SDL_SYSWMEVENT;
    e.syswm.msg = &msg;
    uint32_t notch = 0;
    ASSERT_EQ(ReadServerNotch(e, &notch), r.notch) << r.what;
    if (r.notch) {
      EXPECT_EQ(notch, 0x89ABCDEFu) << r.what;
    }
    ServerPress p;
    ASSERT_EQ(ReadServerPress(e, &p), r.read) << r.what;
    if (!r.read) continue;
    EXPECT_EQ(p.button, int(r.button)) << r.what;
    EXPECT_EQ(p.time, 0x89ABCDEFu) << r.what;
    EXPECT_EQ(p.x, 12) << r.what;
    EXPECT_EQ(p.y, 34) << r.what;
  }
  SDL_Event sdl_press{};
  sdl_press.type = SDL_MOUSEBUTTONDOWN;
  ServerPress p;
  EXPECT_FALSE(ReadServerPress(sdl_press, &p)) << "SDL's own press";
  SDL_Event sdl_wheel{};
  sdl_wheel.type = SDL_MOUSEWHEEL;
  uint32_t notch = 0;
  EXPECT_FALSE(ReadServerNotch(sdl_wheel, &notch)) << "SDL's own wheel event";
}

}  // namespace

namespace {

TEST(PressStamps, KeysShareThePressesClock) {
  platform::PressStamps s;
  uint32_t press = 0, key = 0;
  // A key let go 20 ms after a press reaches the program before it (a window
  // manager held the pointer): the stamps still say which came first.
  platform::NoteKeyStamp(s, false, 7020);
  ASSERT_TRUE(platform::TakeKeyTime(s, false, 100, &key));
  platform::NotePressStamp(s, 1, 7000);
  ASSERT_TRUE(platform::TakePressTime(s, 1, 150, &press));
  EXPECT_EQ(key - press, 20u);
  // Only the SDL key of the noted kind takes the stamp, once; none without
  // a time.
  platform::NoteKeyStamp(s, true, 7100);
  EXPECT_FALSE(platform::TakeKeyTime(s, false, 200, &key));
  EXPECT_FALSE(platform::TakeKeyTime(s, true, 200, &key));
  platform::NoteKeyStamp(s, true, 0);
  EXPECT_FALSE(platform::TakeKeyTime(s, true, 200, &key));
}

}  // namespace
