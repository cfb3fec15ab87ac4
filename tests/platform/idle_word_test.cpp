// The test build's word to the end-to-end runner (platform/idle_word.h):
// asked on the window, the program answers only once it has taken every
// event there is, and the answer counts the pictures it showed and the key
// presses it took.
#include "platform/idle_word.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/real_pointer.h"

// After gtest, whose names Xlib's macros (None, Bool) would take.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using namespace platform;

using Answer = std::array<long, 3>;  // serial, pictures shown, key presses taken

// The window's _QV_IDLE as another client reads it; serial 0 when unset.
Answer ReadAnswer(Display* d, Window w) {
  Answer a{0, 0, 0};
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_QV_IDLE", False), 0, 3, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data && type == XA_CARDINAL && format == 32 && count == 3) {
    const long* items = reinterpret_cast<const long*>(data);
    a = {items[0], items[1], items[2]};
  }
  if (data) XFree(data);
  return a;
}

class IdleWordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CreateAppWindow("Quorvel 3D test", 0, 0, 320, 240, 1187)) GTEST_SKIP() << "no display";
    void* sdl_display = nullptr;
    if (!qvtest::AppX11Window(&sdl_display, &window_)) GTEST_SKIP() << "not an X11 window";
    display_ = XOpenDisplay(nullptr);
    ASSERT_NE(display_, nullptr);
    woken_ = AllocUserEventId("IdleWordTest");
  }
  void TearDown() override {
    FreeAppWindow();
    FlushEvents();
    if (display_) XCloseDisplay(display_);
  }

  void Ask(long serial) {
    XChangeProperty(display_, Window(window_), XInternAtom(display_, "_QV_PING", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&serial), 1);
    XSync(display_, False);
  }

  // Takes events as the event loop does (WaitEvent) until the answer to
  // `serial` is on the window: a watcher of its own connection sees it and
  // wakes the loop's wait. The ids taken before, and for each whether the
  // answer was there already. The watcher gives up on an answer that never
  // comes after a bound no slowness reaches, and wakes the wait all the same.
  struct Taken {
    std::vector<uint32_t> ids;
    std::vector<bool> answered_before;
    Answer answer{};
    bool gave_up = false;
  };
  Taken TakeUntilAnswered(long serial) {
    Taken t;
    std::atomic<bool> gave_up{false};
    std::thread watcher([&, serial] {
      Display* d = XOpenDisplay(nullptr);
      for (const uint32_t end = Millisecs() + 60000; d && ReadAnswer(d, Window(window_))[0] != serial; Delay(5)) {
        if (int32_t(end - Millisecs()) <= 0) {
          gave_up = true;
          break;
        }
      }
      if (d) XCloseDisplay(d);
      Event e;
      e.id = woken_;
      PostEvent(e);
    });
    for (uint32_t id; (id = WaitEvent()) != woken_;) {
      t.ids.push_back(id);
      t.answered_before.push_back(ReadAnswer(display_, Window(window_))[0] == serial);
    }
    watcher.join();
    t.answer = ReadAnswer(display_, Window(window_));
    t.gave_up = gave_up;
    return t;
  }

  Display* display_ = nullptr;
  unsigned long window_ = 0;
  uint32_t woken_ = 0;
};

SDL_Event KeyDown(bool repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_A;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// Three events the program posted, a press of a key and its repeat waiting
// in SDL's queue, two pictures shown: the answer comes after every one of
// them is taken, never while one waits, and counts the two pictures and the
// two presses since the answer before.
TEST_F(IdleWordTest, TheAnswerComesOnceEveryEventIsTakenAndCountsWhatWasDone) {
  Ask(1);
  const Taken first = TakeUntilAnswered(1);  // what the opening left in the queue
  ASSERT_FALSE(first.gave_up) << "no answer came";
  EXPECT_EQ(first.answer[0], 1);

  const uint32_t posted = AllocUserEventId("IdleWordTestPosted");
  for (int i = 0; i < 3; ++i) {
    Event e;
    e.id = posted;
    PostEvent(e);
  }
  for (const bool repeat : {false, true}) {
    SDL_Event key = KeyDown(repeat);
    SDL_PushEvent(&key);
  }
  PresentWindow();
  PresentWindow();
  Ask(2);
  const Taken second = TakeUntilAnswered(2);
  ASSERT_FALSE(second.gave_up) << "no answer came";
  EXPECT_EQ(std::count(second.ids.begin(), second.ids.end(), posted), 3);
  EXPECT_EQ(std::count(second.ids.begin(), second.ids.end(), kEventKeyDown) +
                std::count(second.ids.begin(), second.ids.end(), kEventKeyRepeat),
            2);
  for (size_t i = 0; i < second.ids.size(); ++i) {
    EXPECT_FALSE(second.answered_before[i]) << "answered while event " << i << " (" << second.ids[i] << ") waited";
  }
  EXPECT_EQ(second.answer, (Answer{2, first.answer[1] + 2, first.answer[2] + 2}));
}

}  // namespace
