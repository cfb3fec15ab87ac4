// What the display server says of the held buttons, read from the events
// SDL is fed, fed here by hand as SDL would feed them: the XInput2 motion's
// data only while its event is pushed (the watch), the core events from the
// queued copy.
#include <gtest/gtest.h>

#include "platform/events.h"
#include "platform/press_stamps.h"
#include "platform/server_buttons.h"

// Xlib's macros (None, Bool, Status) would change what gtest's headers mean:
// they come after them.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/extensions/XInput2.h>

namespace {

using namespace platform;

constexpr int kOpcode = 131;
constexpr int kLeft = 1 << kMouseLeft, kRight = 1 << kMouseRight, kMiddle = 1 << kMouseMiddle;

// A window-system event as SDL queues it: the message copied into the queue.
struct SysWm {
  SDL_SysWMmsg msg{};
  SDL_Event event{};
  SysWm() {
    msg.subsystem = SDL_SYSWM_X11;
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &msg;
  }
  XEvent& x() { return msg.msg.x11.event; }
};

// An XInput2 motion with X buttons `x_buttons` held; its data is there only
// while the watch sees it, as with SDL (it frees the data after the push).
struct ServerMotion : SysWm {
  unsigned char mask[4] = {};
  XIDeviceEvent device{};
  ServerMotion(unsigned cookie, std::initializer_list<int> x_buttons, bool from_touch = false) {
    for (int b : x_buttons) XISetMask(mask, b);
    device.evtype = XI_Motion;
    device.buttons.mask_len = sizeof mask;
    device.buttons.mask = mask;
    device.flags = from_touch ? XIPointerEmulated : 0;
    x().xcookie.type = GenericEvent;
    x().xcookie.extension = kOpcode;
    x().xcookie.evtype = XI_Motion;
    x().xcookie.cookie = cookie;
    x().xcookie.data = &device;
  }
  void Push() {
    ServerButtonsWatch(nullptr, &event);
    x().xcookie.data = nullptr;
  }
};

class ServerButtons : public ::testing::Test {
 protected:
  void SetUp() override { SetServerInputOpcode(kOpcode); }
  void TearDown() override { StopServerButtons(); }
};

TEST_F(ServerButtons, TheXInputMotionAfterAMoveSaysItsButtonsOnce) {
  ServerMotion held(7, {1, 3});  // left and right, in X's numbering
  held.Push();
  int buttons = -1;
  ASSERT_TRUE(ServerButtonsOfMove(held.event, &buttons));
  EXPECT_EQ(buttons, kLeft | kRight);
  EXPECT_FALSE(ServerButtonsOfMove(held.event, &buttons)) << "said once, with its move";
  EXPECT_FALSE(ServerButtonsSaid(held.event, &buttons)) << "taken from the queue after it: said already";

  // A motion SDL made no move of (it was where the last one was): what it
  // says counts when the pump takes it.
  ServerMotion up(8, {});
  up.Push();
  ASSERT_TRUE(ServerButtonsSaid(up.event, &buttons));
  EXPECT_EQ(buttons, 0);
  EXPECT_FALSE(ServerButtonsSaid(up.event, &buttons));

  ServerMotion middle(9, {2});
  middle.Push();
  ASSERT_TRUE(ServerButtonsOfMove(middle.event, &buttons));
  EXPECT_EQ(buttons, kMiddle);
}

TEST_F(ServerButtons, WhatSaysNothing) {
  int buttons = -1;
  // A motion made from a touch is not the pointer's.
  ServerMotion touch(11, {1}, true);
  touch.Push();
  EXPECT_FALSE(ServerButtonsOfMove(touch.event, &buttons));
  // Another extension's event, or an XInput2 event of another kind.
  ServerMotion other(12, {1});
  other.x().xcookie.extension = kOpcode + 1;
  other.Push();
  EXPECT_FALSE(ServerButtonsOfMove(other.event, &buttons));
  ServerMotion raw(13, {1});
  raw.x().xcookie.evtype = XI_RawButtonRelease;
  raw.Push();
  EXPECT_FALSE(ServerButtonsSaid(raw.event, &buttons));
  // Not the window system's, or a display with no XInput2.
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  EXPECT_FALSE(ServerButtonsSaid(move, &buttons));
  SetServerInputOpcode(-1);
  ServerMotion unread(14, {1});
  unread.Push();
  EXPECT_FALSE(ServerButtonsOfMove(unread.event, &buttons));
  EXPECT_EQ(buttons, -1);
}

// The pump takes a motion's queued copy, whose data SDL freed already.
bool SaidAsTaken(unsigned cookie, int* buttons) {
  ServerMotion queued(cookie, {});
  queued.x().xcookie.data = nullptr;
  return ServerButtonsSaid(queued.event, buttons);
}

// More motions wait than one block of the notes' store holds, and the pump
// takes them out of order (a late one first, as when SDL made no move of
// the ones before it): each still says its own buttons, once.
TEST_F(ServerButtons, ManyWaitingMotionsTakenOutOfOrderEachSayTheirOwn) {
  const std::initializer_list<int> x_buttons[] = {{}, {1}, {3}, {1, 2}};
  const int held[] = {0, kLeft, kRight, kLeft | kMiddle};
  constexpr unsigned kFirst = 100, kCount = 150;
  for (unsigned i = 0; i < kCount; ++i) ServerMotion(kFirst + i, x_buttons[i % 4]).Push();
  const unsigned early = 40, late = 130, moved = 90;
  int buttons = -1;
  ASSERT_TRUE(SaidAsTaken(kFirst + late, &buttons));
  EXPECT_EQ(buttons, held[late % 4]);
  ASSERT_TRUE(SaidAsTaken(kFirst + early, &buttons));
  EXPECT_EQ(buttons, held[early % 4]);
  ServerMotion move_of(kFirst + moved, {});
  ASSERT_TRUE(ServerButtonsOfMove(move_of.event, &buttons));
  EXPECT_EQ(buttons, held[moved % 4]);
  for (unsigned i = 0; i < kCount; ++i) {
    buttons = -1;
    const bool said = SaidAsTaken(kFirst + i, &buttons);
    if (i == early || i == late || i == moved) {
      EXPECT_FALSE(said) << i;
    } else {
      EXPECT_TRUE(said) << i;
      EXPECT_EQ(buttons, held[i % 4]) << i;
    }
  }
  for (unsigned i = 0; i < kCount; ++i) EXPECT_FALSE(SaidAsTaken(kFirst + i, &buttons)) << "taken already: " << i;
}

// Core events are read from the queued copy: motions during a grab and the
// crossings say their buttons before SDL's move.
TEST_F(ServerButtons, CoreMotionsAndCrossingsSayTheirState) {
  struct Row {
    int type;
    unsigned state;
    int held;
  } const rows[] = {
      {MotionNotify, Button1Mask, kLeft},
      {MotionNotify, Button3Mask | ShiftMask, kRight},
      {EnterNotify, 0, 0},
      {EnterNotify, Button2Mask, kMiddle},
      {LeaveNotify, Button1Mask | Button2Mask, kLeft | kMiddle},
  };
  for (const Row& r : rows) {
    SysWm e;
    e.x().type = r.type;
    if (r.type == MotionNotify) {
      e.x().xmotion.state = r.state;
    } else {
      e.x().xcrossing.state = r.state;
    }
    int buttons = -1;
    ASSERT_TRUE(ServerButtonsSaid(e.event, &buttons)) << r.type;
    EXPECT_EQ(buttons, r.held) << r.type;
  }
}

// SDL, holding no button, makes its own press of the server's: the pump
// makes none.
TEST_F(ServerButtons, APressSdlReportedIsNotMadeAgain) {
  SysWm press;
  press.x().type = ButtonPress;
  press.x().xbutton.button = 1;
  press.x().xbutton.time = 4000;
  ServerButtonsWatch(nullptr, &press.event);
  SDL_Event sdl{};
  sdl.type = SDL_MOUSEBUTTONDOWN;
  sdl.button.button = SDL_BUTTON_LEFT;
  ServerButtonsWatch(nullptr, &sdl);
  ServerPress read;
  ASSERT_TRUE(ReadServerPress(press.event, &read));
  EXPECT_FALSE(ServerPressDropped(read));
}

}  // namespace
