// The window where no window manager acts, and the states a manager holds,
// on the real X server: full screen given by the program itself where no
// manager acts (none ever ran, or the one that ran has ended), a full
// screen another program asked openbox for, a full screen larger than the
// screen, and the frame openbox changes outside any state. The program runs
// on an X server of its own (CTest starts one): the tests start and end
// openbox there, and a full-screen window covers the whole screen.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/events.h"
#include "platform/server_window.h"
#include "platform/window.h"
#include "platform/window_frame.h"
#include "support/real_pointer.h"
#include "support/sdl_window.h"
#include "watchdog.h"

// After gtest, whose names Xlib's macros (None, Bool) would take.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using namespace platform;

constexpr int kScreenW = 1280, kScreenH = 1024;
constexpr int kStrip = 20;

// A state a window manager holds the window in.
enum class Held { kFullScreen, kMaximized, kMinimized };

class WindowStatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FlushEvents();
    display_ = XOpenDisplay(nullptr);
    if (!display_) GTEST_SKIP() << "no X display";
    if (ManagerRuns()) GTEST_SKIP() << "a window manager runs on this display: these tests need a display of their own";
  }
  void TearDown() override {
    FreeAppWindow();
    FlushEvents();
    EndManager(SIGTERM);
    if (display_) XCloseDisplay(display_);
  }

  // [SECTION] The window manager
  // A live manager names a window on the root window that names itself.
  bool ManagerRuns() {
    Window check = Property(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK");
    if (check == 0) return false;
    XSync(display_, False);
    int (*before)(Display*, XErrorEvent*) = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window named = Property(check, "_NET_SUPPORTING_WM_CHECK");
    XSync(display_, False);
    XSetErrorHandler(before);
    return named == check;
  }
  // openbox started; true once it has named itself on the root window. It
  // is still starting then: a window mapped now may never be shown by it.
  bool LaunchManager() {
    std::fflush(nullptr);  // else the child writes out what the test has not yet
    manager_ = fork();
    if (manager_ < 0) return false;
    if (manager_ == 0) {
      freopen("/dev/null", "w", stdout);
      freopen("/dev/null", "w", stderr);
      execlp("openbox", "openbox", static_cast<char*>(nullptr));
      _exit(127);
    }
    return Until([&] {
      int status = 0;
      return waitpid(manager_, &status, WNOHANG) == 0 && ManagerRuns();
    });
  }
  // openbox started and ready: it has shown a window of the test's own.
  void StartManager() {
    ASSERT_TRUE(LaunchManager()) << "openbox did not name itself within 10 s (scripts/setup installs it)";
    ASSERT_TRUE(ManagerShowsWindows()) << "openbox named itself, but showed no window within 10 s";
  }
  // A window of the test's own, mapped until the manager has shown it (a
  // request it dropped while starting is made again), then gone.
  bool ManagerShowsWindows() {
    const Window probe = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
    uint32_t asked = 0;
    const bool shown = Until([&] {
      if (Millisecs() - asked >= 250) {
        XMapWindow(display_, probe);
        XFlush(display_);
        asked = Millisecs();
      }
      XWindowAttributes a;
      return XGetWindowAttributes(display_, probe, &a) && a.map_state == IsViewable;
    });
    XDestroyWindow(display_, probe);
    XSync(display_, False);
    return shown;
  }
  // The signal, then at most 10 s for openbox to end (then it is killed).
  void EndManager(int signal) {
    if (manager_ <= 0) return;
    kill(manager_, signal);
    const bool ended = Until([&] {
      int status = 0;
      return waitpid(manager_, &status, WNOHANG) != 0;
    });
    if (!ended) {
      ADD_FAILURE() << "openbox did not end within 10 s of signal " << signal;
      kill(manager_, SIGKILL);
      waitpid(manager_, nullptr, 0);
    }
    manager_ = 0;
    Until([] { return false; }, 200);  // what the server sends of it
  }

  // openbox starts, frames a new window, holds it in the state, and is
  // killed: the server gives the window back.
  void KillManagerHolding(Held held) {
    ASSERT_NO_FATAL_FAILURE(StartManager());
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Until([&] { return Server().frame.top > 0 && SdlAgrees(); })) << "openbox framed no window";
    switch (held) {
      case Held::kFullScreen:
        ToggleFullScreen();
        ASSERT_TRUE(Until([&] { return Server().full_screen && Server().w == kScreenW && SdlAgrees(); }));
        break;
      case Held::kMaximized:
        MaximizeWindow();
        ASSERT_TRUE(Until([&] { return Server().maximized && Server().w == kScreenW && SdlAgrees(); }));
        break;
      case Held::kMinimized:
        MinimizeWindow();
        ASSERT_TRUE(Until([&] { return !Viewable(); }));
        break;
    }
    EndManager(SIGKILL);
    ASSERT_TRUE(Until([&] { return Viewable(); })) << "the server did not give the window back";
  }

  // [SECTION] The window, as the server and the program see it
  bool Open(int style = 1187) {
    {
      const qvtest::Watchdog bound("opening the window", 30);
      if (!CreateAppWindow("Quorvel 3D test", 200, 100, 960, 640, style)) return false;
    }
    window_ = qvtest::AppSdlWindow();
    void* d = nullptr;
    return window_ != nullptr && qvtest::AppX11Window(&d, &xwindow_);
  }
  ServerWindow Server() {
    ServerWindow said;
    ReadServerWindow(window_, &said);
    return said;
  }
  // SDL has the size and frame the server has.
  bool SdlAgrees() {
    const ServerWindow s = Server();
    return qvtest::SdlWindowSize() == std::make_pair(s.w, s.h) && qvtest::SdlFrameExtents() == s.frame;
  }
  // The window is shown (not minimized, or brought back).
  bool Viewable() {
    XWindowAttributes a;
    return XGetWindowAttributes(display_, Window(xwindow_), &a) && a.map_state == IsViewable;
  }
  // Another program's request to the manager (a pager, a manager's key).
  void Ask(long action, const char* state, const char* second = nullptr) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = xwindow_;
    e.xclient.message_type = XInternAtom(display_, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = action;
    e.xclient.data.l[1] = long(XInternAtom(display_, state, False));
    if (second) e.xclient.data.l[2] = long(XInternAtom(display_, second, False));
    e.xclient.data.l[3] = 2;  // asked by a pager
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display_);
  }
  // Handles every event, as the loop does, until done() or ms pass (a
  // loaded machine slows the manager's answers); the window sizes the
  // program hears are kept.
  bool Until(const std::function<bool()>& done, int ms = 10000) {
    for (uint32_t end = Millisecs() + uint32_t(ms);; Delay(5)) {
      for (uint32_t id; (id = PollEvent()) != 0;) {
        if (id == kEventWindowSize) heard_ = {EventX(), EventY()};
      }
      if (done()) return true;
      if (int32_t(end - Millisecs()) <= 0) return false;
    }
  }

  // The window's state marks (_NET_WM_STATE) and frame extents property, as
  // the server holds them.
  std::vector<std::string> Marks() {
    std::vector<std::string> names;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, Window(xwindow_), XInternAtom(display_, "_NET_WM_STATE", False), 0, 64, False,
                           XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
      for (unsigned long i = 0; i < count; ++i) {
        char* name = XGetAtomName(display_, Atom(reinterpret_cast<const long*>(data)[i]));
        names.emplace_back(name ? name : "?");
        if (name) XFree(name);
      }
    }
    if (data) XFree(data);
    return names;
  }
  std::vector<long> FrameProperty() {
    std::vector<long> sides;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, Window(xwindow_), XInternAtom(display_, "_NET_FRAME_EXTENTS", False), 0, 4,
                           False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
      sides.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
    }
    if (data) XFree(data);
    return sides;
  }

  Display* display_ = nullptr;
  pid_t manager_ = 0;
  SDL_Window* window_ = nullptr;
  unsigned long xwindow_ = 0;
  std::pair<int, int> heard_{0, 0};  // the last window size the program heard (canvas pixels)

 private:
  Window Property(Window of, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(display_, of, XInternAtom(display_, name, False), 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        data && type == XA_WINDOW && format == 32 && count == 1) {
      found = Window(*reinterpret_cast<const long*>(data));
    }
    if (data) XFree(data);
    return found;
  }
};

// [SECTION] Where no manager acts

// Full Screen gives the window its screen, and leaving gives it back its
// place and size, where nobody acts on the request: no manager ever ran, or
// the one that framed the window has ended (cleanly, or killed, its name
// left on the root window). SDL took the screen's size as the window's
// either way: the window stayed as it was while the program laid itself out
// for the screen, and after leaving for the screen still.
TEST_F(WindowStatesTest, FullScreenWhereNoManagerActsIsTheProgramsOwn) {
  struct Row {
    const char* what;
    bool manager;
    int signal;
  };
  const Row rows[] = {{"no manager", false, 0}, {"the manager ended", true, SIGTERM},
                      {"the manager killed", true, SIGKILL}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    if (r.manager) {
      ASSERT_NO_FATAL_FAILURE(StartManager());
    }
    ASSERT_TRUE(Open());
    if (r.manager) {
      ASSERT_TRUE(Until([&] { return Server().frame.top > 0; })) << "openbox framed no window";
      EndManager(r.signal);
    }
    const ServerWindow before = Server();
    ASSERT_EQ(std::make_pair(before.w, before.h), std::make_pair(960, 640 + kStrip));

    ToggleFullScreen();
    EXPECT_TRUE(IsFullScreen());
    const bool full = Until([&] {
      const ServerWindow s = Server();
      return s.w == kScreenW && s.h == kScreenH && heard_ == std::make_pair(kScreenW, kScreenH);
    });
    const ServerWindow in = Server();
    EXPECT_TRUE(full) << "the window is " << in.w << "x" << in.h << " at " << in.x << "," << in.y
                      << "; the program heard " << heard_.first << "x" << heard_.second;
    EXPECT_EQ(std::make_pair(in.x, in.y), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(WindowWidth(), WindowHeight()), std::make_pair(kScreenW, kScreenH));

    ToggleFullScreen();
    EXPECT_FALSE(IsFullScreen());
    const bool back = Until([&] {
      const ServerWindow s = Server();
      return s.x == before.x && s.y == before.y && s.w == before.w && s.h == before.h &&
             heard_ == std::make_pair(960, 640);
    });
    const ServerWindow out = Server();
    EXPECT_TRUE(back) << "the window is " << out.w << "x" << out.h << " at " << out.x << "," << out.y
                      << "; the program heard " << heard_.first << "x" << heard_.second;
    EXPECT_EQ(std::make_pair(WindowWidth(), WindowHeight()), std::make_pair(960, 640));
    FreeAppWindow();
  }
}

// [SECTION] A manager that starts

// A window manager that drops the first request to map a window, as openbox
// drops one that comes while it starts (between naming itself on the root
// window and reading its events), and answers every later one. It frames
// nothing. Ready once it holds the requests; -1 when it could not start.
pid_t StartDroppingManager() {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  std::fflush(nullptr);  // else the child writes out what the test has not yet
  const pid_t pid = fork();
  if (pid != 0) {
    close(ready[1]);
    pollfd p{ready[0], POLLIN, 0};
    char byte = 0;
    const bool up = pid > 0 && poll(&p, 1, 10000) == 1 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (!up && pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    return up ? pid : -1;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) _exit(1);
  XSelectInput(d, DefaultRootWindow(d), SubstructureRedirectMask);
  XSync(d, False);
  if (write(ready[1], "r", 1) != 1) _exit(1);
  for (int requests = 0;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == MapRequest && ++requests > 1) XMapWindow(d, e.xmaprequest.window);
    if (e.type == ConfigureRequest) {
      const XConfigureRequestEvent& r = e.xconfigurerequest;
      XWindowChanges c{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
      XConfigureWindow(d, r.window, unsigned(r.value_mask), &c);
    }
    XFlush(d);
  }
}

// A window opened while a manager starts: the manager drops the request to
// map it, and the window's opening waited for ever for a map nobody made.
// The request is made again: the window is shown, and the opening returns.
TEST_F(WindowStatesTest, AWindowWhoseMapTheManagerDroppedIsShown) {
  const pid_t dropping = StartDroppingManager();
  ASSERT_GT(dropping, 0) << "the dropping manager did not start";
  EXPECT_TRUE(Open());
  EXPECT_TRUE(Viewable());
  // Shown by a request made again (the manager answers only a second one),
  // not given up on at the end of the opening's wait, as the opening says.
  EXPECT_GE(MapRequestsMade(), 2) << "the opening gave up on the window (0) or it was shown by the first request";
  FreeAppWindow();
  kill(dropping, SIGKILL);
  waitpid(dropping, nullptr, 0);
}

// [SECTION] States openbox holds

// A full screen another program asked openbox for is not in SDL's flags.
// It is the window's full screen all the same (the strip stays: the program
// did not hide it), and leaving it asks the manager, as the maximized state
// is left: the wait for the manager's answer ends, not runs out, and the
// new shape is the window's, not only SDL's idea of it. Left by the shape's
// own settling, and by Full Screen (as Restore To Default does).
TEST_F(WindowStatesTest, AFullScreenAnotherProgramAskedForIsLeftThroughTheManager) {
  ASSERT_NO_FATAL_FAILURE(StartManager());
  for (const bool toggled : {false, true}) {
    SCOPED_TRACE(toggled ? "Full Screen" : "the shape's settling");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Until([&] { return Server().frame.top > 0 && SdlAgrees(); })) << "openbox framed no window";
    Ask(1, "_NET_WM_STATE_FULLSCREEN");
    ASSERT_TRUE(Until([&] { return Server().full_screen && Server().w == kScreenW && SdlAgrees(); }));
    EXPECT_TRUE(IsFullScreen());
    EXPECT_EQ(StripHeight(), kStrip);
    EXPECT_EQ(std::make_pair(WindowWidth(), WindowHeight()), std::make_pair(kScreenW, kScreenH - kStrip));

    if (toggled) ToggleFullScreen();
    EXPECT_GE(SettleWindowFrame(), 0) << "the wait ran out";
    EXPECT_FALSE(Server().full_screen);
    EXPECT_FALSE(IsFullScreen());
    SetWindowShape(150, 120, 1000, 700);
    const bool shaped = Until([&] {
      const ServerWindow s = Server();
      return s.x == 150 && s.y == 120 && s.w == 1000 && s.h == 700 + kStrip && SdlAgrees();
    });
    const ServerWindow s = Server();
    EXPECT_TRUE(shaped) << "the window is " << s.w << "x" << s.h << " at " << s.x << "," << s.y
                        << (s.full_screen ? ", full screen" : "");
    EXPECT_EQ(std::make_pair(WindowWidth(), WindowHeight()), std::make_pair(1000, 700));
    FreeAppWindow();
  }
}

// A window whose minimum size is larger than the screen keeps that size in
// full screen, and gets the same back on leaving: it is in full screen as
// the server says, and leaving it waits for the manager's answer, not for a
// size other than the full screen's that never comes.
TEST_F(WindowStatesTest, AFullScreenLargerThanTheScreenIsLeft) {
  ASSERT_NO_FATAL_FAILURE(StartManager());
  ASSERT_TRUE(Open());
  SetMinWindowSize(1400, 1100);
  ASSERT_TRUE(Until([&] { return Server().w >= 1400 && Server().h >= 1100 + kStrip && SdlAgrees(); }));
  ToggleFullScreen();
  ASSERT_TRUE(Until([&] { return Server().full_screen && Server().frame == FrameExtents{}; }));
  EXPECT_TRUE(IsFullScreen());
  EXPECT_NE(std::make_pair(Server().w, Server().h), std::make_pair(kScreenW, kScreenH)) << "no larger full screen";
  ToggleFullScreen();
  EXPECT_GE(SettleWindowFrame(), 0) << "the wait ran out";
  EXPECT_FALSE(IsFullScreen());
  EXPECT_GT(Server().frame.top, 0) << "the frame came back";
}

// openbox's Un/Decorate changes the frame outside any state: a new shape
// then waits for nothing, and leaving a maximized state waits for the frame
// the window has now, not for the one it opened with. Each new window's
// frame is its own: a window without a title bar opened after one with it
// (SDL gives the second the first one's id), and maximized by another
// program, is not held to the first's.
TEST_F(WindowStatesTest, TheNormalFrameIsLearnedAgainOutsideAnyState) {
  ASSERT_NO_FATAL_FAILURE(StartManager());
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Until([&] { return Server().frame.top > 0 && SdlAgrees(); })) << "openbox framed no window";
  const FrameExtents decorated = Server().frame;
  Ask(1, "_OB_WM_STATE_UNDECORATED");
  ASSERT_TRUE(Until([&] { return Server().frame != decorated && SdlAgrees(); })) << "openbox kept the frame";
  const FrameExtents undecorated = Server().frame;
  EXPECT_EQ(SettleWindowFrame(), 0) << "no state held: nothing to wait for";
  MaximizeWindow();
  ASSERT_TRUE(Until([&] { return Server().maximized && SdlAgrees(); }));
  EXPECT_GE(SettleWindowFrame(), 0) << "the wait ran out";
  EXPECT_FALSE(Server().maximized);
  EXPECT_EQ(Server().frame, undecorated);

  for (const int style : {1187, 1187 & ~kWindowTitleBar}) {
    FreeAppWindow();
    ASSERT_TRUE(Open(style));
    ASSERT_TRUE(Until([&] { return SdlAgrees(); }));
    Ask(1, "_NET_WM_STATE_MAXIMIZED_VERT");
    ASSERT_TRUE(Until([&] { return Server().maximized && SdlAgrees(); })) << style;
    EXPECT_GE(SettleWindowFrame(), 0) << style << ": the wait ran out";
    EXPECT_FALSE(Server().maximized) << style;
  }
}

// A full screen left, then a frame change outside any state (openbox's
// Un/Decorate): the next new shape waits for nothing. Leaving the state
// waited there for the frame the manager gives back, so no note of it
// outlives the leaving.
TEST_F(WindowStatesTest, LeavingFullScreenSettlesThereAndLeavesNoNoteBehind) {
  ASSERT_NO_FATAL_FAILURE(StartManager());
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Until([&] { return Server().frame.top > 0 && SdlAgrees(); })) << "openbox framed no window";
  const FrameExtents decorated = Server().frame;
  ToggleFullScreen();
  ASSERT_TRUE(Until([&] { return Server().full_screen && Server().w == kScreenW && SdlAgrees(); }));
  ToggleFullScreen();
  const ServerWindow left = Server();
  EXPECT_FALSE(left.full_screen);
  EXPECT_EQ(left.frame, decorated) << "leaving returned before the frame came back";
  EXPECT_TRUE(SdlAgrees()) << "leaving returned before SDL heard of the frame and size";
  Ask(1, "_OB_WM_STATE_UNDECORATED");
  ASSERT_TRUE(Until([&] { return Server().frame != decorated && SdlAgrees(); })) << "openbox kept the frame";
  // A note of the full screen's frame left behind would have the settling
  // wait for that frame, which never comes back, until its wait ran out.
  EXPECT_GE(SettleWindowFrame(), 0) << "the settling waited for a frame left from the full screen";
  SetWindowShape(150, 120, 1000, 700);
  EXPECT_TRUE(Until([&] {
    const ServerWindow s = Server();
    return s.x == 150 && s.y == 120 && s.w == 1000 && s.h == 700 + kStrip && SdlAgrees();
  }));
}

// Leaving full screen gives back the state before it: a window maximized
// before is maximized again, its frame on the screen.
TEST_F(WindowStatesTest, LeavingFullScreenGivesBackTheMaximizedState) {
  ASSERT_NO_FATAL_FAILURE(StartManager());
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Until([&] { return Server().frame.top > 0 && SdlAgrees(); })) << "openbox framed no window";
  MaximizeWindow();
  // openbox marks the state before it gives the size.
  ASSERT_TRUE(Until([&] { return Server().maximized && Server().w == kScreenW && SdlAgrees(); }));
  const ServerWindow maximized = Server();
  ToggleFullScreen();
  ASSERT_TRUE(Until([&] { return Server().full_screen && Server().w == kScreenW && SdlAgrees(); }));
  EXPECT_TRUE(IsFullScreen());
  ToggleFullScreen();
  const bool back = Until([&] {
    const ServerWindow s = Server();
    return !s.full_screen && s.maximized && s.w == maximized.w && s.h == maximized.h && SdlAgrees();
  });
  const ServerWindow s = Server();
  EXPECT_TRUE(back) << "the window is " << s.w << "x" << s.h << " at " << s.x << "," << s.y
                    << (s.maximized ? ", maximized" : ", not maximized") << (s.full_screen ? ", full screen" : "")
                    << "; SDL has " << qvtest::SdlWindowSize().first << "x" << qvtest::SdlWindowSize().second
                    << "; maximized it was " << maximized.w << "x" << maximized.h;
  EXPECT_FALSE(IsFullScreen());
  EXPECT_GE(s.x - s.frame.left, 0);
  EXPECT_GE(s.y - s.frame.top, 0);
  EXPECT_LE(s.x + s.w + s.frame.right, kScreenW);
  EXPECT_LE(s.y + s.h + s.frame.bottom, kScreenH);
  EXPECT_EQ(std::make_pair(WindowWidth(), WindowHeight()), std::make_pair(s.w, s.h - kStrip));
}

// openbox killed while it holds the window in a state: what it left on the
// window (its state, its frame) is no state and no frame of the window's,
// since nobody acts on them now. Full Screen goes on working both ways, and
// a new shape lands where it was asked, waiting for nothing.
TEST_F(WindowStatesTest, WhatAKilledManagerLeftIsNoStateOfTheWindows) {
  struct Row {
    const char* what;
    Held held;
  };
  const Row rows[] = {{"full screen", Held::kFullScreen}, {"maximized", Held::kMaximized},
                      {"minimized", Held::kMinimized}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_NO_FATAL_FAILURE(KillManagerHolding(r.held));

    if (r.held == Held::kFullScreen) {
      EXPECT_TRUE(IsFullScreen());
      ToggleFullScreen();
      EXPECT_TRUE(Until([&] { return Server().w == 960 && Server().h == 640 + kStrip; }));
    }
    EXPECT_FALSE(IsFullScreen());
    ToggleFullScreen();
    EXPECT_TRUE(IsFullScreen()) << "Full Screen did nothing";
    const bool full = Until([&] { return Server().w == kScreenW && Server().h == kScreenH; });
    EXPECT_TRUE(full) << "the window is " << Server().w << "x" << Server().h;
    ToggleFullScreen();
    EXPECT_FALSE(IsFullScreen());

    // Nobody acts on the state the dead manager left: a settling that took
    // it for the window's would wait for its end until the wait ran out.
    EXPECT_GE(SettleWindowFrame(), 0) << "the new shape waited for a state nobody ends";
    FitWindowShape(200, 100, 960, 640);
    const bool placed = Until([&] {
      const ServerWindow s = Server();
      return s.x == 200 && s.y == 100 && s.w == 960 && s.h == 640 + kStrip;
    });
    const ServerWindow s = Server();
    EXPECT_TRUE(placed) << "the window is " << s.w << "x" << s.h << " at " << s.x << "," << s.y;
    EXPECT_EQ(std::make_pair(WindowX(), WindowY()), std::make_pair(200, 100));
    FreeAppWindow();
  }
}

// A manager that starts after one was killed meets the window as the program
// left it: the state marks the dead manager left (maximized, full screen,
// minimized) go once the window holds none of those states (it was given
// its default shape, it left full screen, it was shown again), so the new
// manager frames the window in none; a full screen the program still holds
// keeps its mark, and the new manager keeps it. A window left maximized by
// the dead manager, with nothing done since, loses that mark too: the
// server's giving the window back, which SDL takes for itself, is seen by
// the unmap before it. The dead manager's frame extents stay as they were:
// they are the manager's property, which a manager that starts sets (the
// program had zeroed them, and could zero a new manager's), and the default
// shape lands where asked all the same.
TEST_F(WindowStatesTest, AManagerStartedAfterOneWasKilledMeetsTheWindowAsItIs) {
  struct Row {
    const char* what;
    Held held;
    bool kept;  // the program holds the state still
    bool acted = true;  // the window was given its default shape, or left full screen
  };
  const Row rows[] = {{"maximized, then given its default shape", Held::kMaximized, false},
                      {"maximized, nothing done", Held::kMaximized, false, false},
                      {"full screen, then left", Held::kFullScreen, false},
                      {"full screen, kept", Held::kFullScreen, true},
                      {"minimized, then shown again by the server", Held::kMinimized, false}};
  const auto marked = [&](const char* name) {
    const std::vector<std::string> m = Marks();
    return std::find(m.begin(), m.end(), name) != m.end();
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_NO_FATAL_FAILURE(KillManagerHolding(r.held));
    const std::vector<long> frame = FrameProperty();  // the dead manager's
    if (r.held == Held::kMaximized && r.acted) FitWindowShape(200, 100, 960, 640);  // Restore To Default's
    if (r.held == Held::kFullScreen && !r.kept) ToggleFullScreen();
    const bool kept = r.kept;
    EXPECT_TRUE(Until([&] {
      return !marked("_NET_WM_STATE_MAXIMIZED_VERT") && !marked("_NET_WM_STATE_HIDDEN") &&
             marked("_NET_WM_STATE_FULLSCREEN") == kept;
    }, 2000)) << "the window is marked " << ::testing::PrintToString(Marks());
    EXPECT_EQ(FrameProperty(), frame) << "the program changed the manager's frame extents";
    const ServerWindow left = Server();
    if (r.held == Held::kMaximized && r.acted) {
      EXPECT_EQ(std::make_tuple(left.x, left.y, left.w, left.h), std::make_tuple(200, 100, 960, 640 + kStrip));
    }

    ASSERT_NO_FATAL_FAILURE(StartManager());
    // It managed the window before it showed its own (StartManager).
    Until([] { return false; }, 300);  // what else the new manager does
    const ServerWindow s = Server();
    EXPECT_TRUE(Viewable()) << "the new manager hid the window";
    EXPECT_FALSE(s.maximized) << "the new manager maximized the window";
    EXPECT_EQ(s.full_screen, kept);
    EXPECT_EQ(IsFullScreen(), kept);
    if (!kept) {  // the size the window had (a dead manager's maximized one, where nothing was done)
      EXPECT_EQ(std::make_pair(s.w, s.h), std::make_pair(left.w, left.h)) << "at " << s.x << "," << s.y;
    }
    FreeAppWindow();
    EndManager(SIGTERM);
  }
}

// The full screen the program gave the window itself, where no manager ran,
// is marked on the window: a manager that starts then holds the window in
// full screen too, and leaving it goes through that manager, back to the
// window's size.
TEST_F(WindowStatesTest, AManagerThatStartsKeepsTheProgramsOwnFullScreen) {
  ASSERT_TRUE(Open());
  ToggleFullScreen();
  ASSERT_TRUE(Until([&] { return Server().w == kScreenW && Server().h == kScreenH; }));
  ASSERT_NO_FATAL_FAILURE(StartManager());
  EXPECT_TRUE(Until([&] { return Server().full_screen && SdlAgrees(); })) << "the manager did not keep the full screen";
  EXPECT_TRUE(IsFullScreen());
  ToggleFullScreen();
  const bool back = Until([&] {
    const ServerWindow s = Server();
    return !s.full_screen && s.w == 960 && s.h == 640 + kStrip && SdlAgrees();
  });
  const ServerWindow s = Server();
  EXPECT_TRUE(back) << "the window is " << s.w << "x" << s.h << (s.full_screen ? ", full screen" : "");
  EXPECT_FALSE(IsFullScreen());
  EXPECT_EQ(std::make_pair(WindowWidth(), WindowHeight()), std::make_pair(960, 640));
}

// A full screen the manager holding it did not see begin (none ran
// then, or the one that did was killed and another started, which keeps
// the full screen) is left through that manager, which knows no place
// before it: openbox put the window in the screen's corner. The program
// holds the place, and the window gets it back; a window maximized before
// is maximized again over its own place, which the manager's restore then
// gives. Steps: S a manager starts, K it is killed, O the window opens (at
// 200, 100), M Maximize, F Full Screen; then Full Screen leaves it.
TEST_F(WindowStatesTest, LeavingAFullScreenALaterManagerKeptGivesBackThePlace) {
  struct Row {
    const char* what;
    const char* steps;
    bool maximized;  // before the full screen: maximized again after it
  };
  const Row rows[] = {
      {"no manager at the opening", "OFS", false},
      {"the manager killed in it", "SOFKS", false},
      {"killed in it, started, killed again, started", "SOFKSKS", false},
      {"maximized before, the manager killed in it", "SOMFKS", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    for (const char* step = r.steps; *step; ++step) {
      switch (*step) {
        case 'S':
          ASSERT_NO_FATAL_FAILURE(StartManager());
          if (window_) {
            ASSERT_TRUE(Until([&] { return Server().full_screen && SdlAgrees(); }))
                << "the manager did not keep the full screen";
          }
          break;
        case 'K':
          EndManager(SIGKILL);
          ASSERT_TRUE(Until([&] { return Viewable(); })) << "the server did not give the window back";
          break;
        case 'O':
          ASSERT_TRUE(Open());
          ASSERT_TRUE(Until([&] { return Server().x == 200 && Server().y == 100 && SdlAgrees(); }))
              << "the window opened at " << Server().x << "," << Server().y;
          break;
        case 'M':
          MaximizeWindow();
          ASSERT_TRUE(Until([&] { return Server().maximized && Server().w == kScreenW && SdlAgrees(); }));
          break;
        case 'F':
          ToggleFullScreen();
          ASSERT_TRUE(Until([&] { return Server().w == kScreenW && Server().h == kScreenH; }));
          break;
      }
    }
    ASSERT_TRUE(IsFullScreen());
    ToggleFullScreen();
    EXPECT_FALSE(IsFullScreen());
    if (r.maximized) {
      ASSERT_TRUE(Until([&] { return Server().maximized && Server().w == kScreenW && SdlAgrees(); }))
          << "the window is " << Server().w << "x" << Server().h << (Server().maximized ? "" : ", not maximized");
      Ask(0, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");  // the manager's own restore
    }
    const bool back = Until([&] {
      const ServerWindow s = Server();
      return !s.full_screen && !s.maximized && s.x == 200 && s.y == 100 && s.w == 960 && s.h == 640 + kStrip &&
             SdlAgrees();
    });
    const ServerWindow s = Server();
    EXPECT_TRUE(back) << "the window is " << s.w << "x" << s.h << " at " << s.x << "," << s.y
                      << (s.full_screen ? ", full screen" : "") << (s.maximized ? ", maximized" : "");
    EXPECT_EQ(std::make_pair(WindowX(), WindowY()), std::make_pair(200, 100));
    const ScreenRect n = NormalWindowShape();
    EXPECT_EQ(std::make_tuple(n.x, n.y, n.w, n.h), std::make_tuple(200, 100, 960, 640));
    FreeAppWindow();
    window_ = nullptr;
    EndManager(SIGTERM);
  }
}

// The place and size the window has outside the maximized and full-screen
// states (what the settings keep at the quit) outlive every state, whoever
// asked for it, follow every new shape, and the state is the one the
// manager holds.
TEST_F(WindowStatesTest, TheNormalShapeOutlivesTheStates) {
  enum class How { kMaximize, kPagerMaximize, kFullScreen, kPagerFullScreen, kMinimize };
  struct Row {
    const char* what;
    How how;
    WindowMode mode;
  };
  const Row rows[] = {{"Maximize", How::kMaximize, WindowMode::kMaximized},
                      {"maximized by another program", How::kPagerMaximize, WindowMode::kMaximized},
                      {"Full Screen", How::kFullScreen, WindowMode::kFullScreen},
                      {"full screen by another program", How::kPagerFullScreen, WindowMode::kFullScreen},
                      {"Minimize", How::kMinimize, WindowMode::kNormal}};
  ASSERT_NO_FATAL_FAILURE(StartManager());
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Until([&] { return Server().frame.top > 0 && SdlAgrees(); })) << "openbox framed no window";
  SetWindowShape(150, 120, 1000, 700);
  ASSERT_TRUE(Until([&] {
    const ServerWindow s = Server();
    return s.x == 150 && s.y == 120 && s.w == 1000 && SdlAgrees();
  }));
  const auto normal = [] {
    const ScreenRect n = NormalWindowShape();
    return std::make_tuple(n.x, n.y, n.w, n.h);
  };
  EXPECT_EQ(normal(), std::make_tuple(150, 120, 1000, 700));
  // Moves alone, of which SDL sends no event (it took the place asked at once).
  for (const int x : {100, 150}) {
    SetWindowShape(x, 120, 1000, 700);
    Until([] { return false; }, 300);
    EXPECT_EQ(normal(), std::make_tuple(x, 120, 1000, 700));
  }
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    switch (r.how) {
      case How::kMaximize: MaximizeWindow(); break;
      case How::kPagerMaximize: Ask(1, "_NET_WM_STATE_MAXIMIZED_VERT"); break;
      case How::kFullScreen: ToggleFullScreen(); break;
      case How::kPagerFullScreen: Ask(1, "_NET_WM_STATE_FULLSCREEN"); break;
      case How::kMinimize: MinimizeWindow(); break;
    }
    ASSERT_TRUE(Until([&] {
      const ServerWindow s = Server();
      return r.how == How::kMinimize ? !Viewable() : (s.maximized || s.full_screen) && SdlAgrees();
    }));
    Until([] { return false; }, 200);  // what else the manager sends
    EXPECT_EQ(CurrentWindowMode(), r.mode);
    EXPECT_EQ(normal(), std::make_tuple(150, 120, 1000, 700));
    if (r.how == How::kMinimize) {
      RestoreWindow();
      ASSERT_TRUE(Until([&] { return Viewable() && SdlAgrees(); }));
    } else if (r.mode == WindowMode::kFullScreen) {
      ToggleFullScreen();
    }
    EXPECT_GE(SettleWindowFrame(), 0) << "the wait ran out";
    ASSERT_TRUE(Until([&] { return Server().w == 1000 && SdlAgrees(); }));
    EXPECT_EQ(CurrentWindowMode(), WindowMode::kNormal);
    EXPECT_EQ(normal(), std::make_tuple(150, 120, 1000, 700));
  }
}

}  // namespace

// [SECTION] A full screen the manager ends

// The manager ends the program's full screen (its own key or menu makes the
// request another program makes here): the program follows. The strip
// shows again, the window is where it was before (the place the program
// held, where the manager that ended it knew none: it left the window at
// the screen's size, framed at the screen's corner), maximized again where
// it was maximized before, and the next Full Screen enters full screen (it
// left the full screen the program still thought it held). Steps as in
// the test above: S a manager starts, K it is killed, O the window opens
// (at 200, 100), M Maximize, F Full Screen.
TEST_F(WindowStatesTest, AFullScreenTheManagerEndsIsEndedForTheProgram) {
  struct Row {
    const char* what;
    const char* steps;
    bool maximized;  // before the full screen
  };
  const Row rows[] = {
      {"a manager from the start", "SOF", false},
      {"maximized before, a manager from the start", "SOMF", true},
      {"no manager at the opening, one started in it", "OFS", false},
      {"the manager killed in it, another started", "SOFKS", false},
      {"maximized before, the manager killed in it, another started", "SOMFKS", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    for (const char* step = r.steps; *step; ++step) {
      switch (*step) {
        case 'S':
          ASSERT_NO_FATAL_FAILURE(StartManager());
          if (window_) {
            ASSERT_TRUE(Until([&] { return Server().full_screen && SdlAgrees(); }))
                << "the manager did not keep the full screen";
          }
          break;
        case 'K':
          EndManager(SIGKILL);
          ASSERT_TRUE(Until([&] { return Viewable(); })) << "the server did not give the window back";
          break;
        case 'O':
          ASSERT_TRUE(Open());
          ASSERT_TRUE(Until([&] { return Server().x == 200 && Server().y == 100 && SdlAgrees(); }))
              << "the window opened at " << Server().x << "," << Server().y;
          break;
        case 'M':
          MaximizeWindow();
          ASSERT_TRUE(Until([&] { return Server().maximized && Server().w == kScreenW && SdlAgrees(); }));
          break;
        case 'F':
          ToggleFullScreen();
          ASSERT_TRUE(Until([&] { return Server().w == kScreenW && Server().h == kScreenH && SdlAgrees(); }));
          break;
      }
    }
    ASSERT_TRUE(IsFullScreen());
    ASSERT_TRUE(Server().full_screen);
    ASSERT_EQ(StripHeight(), 0);

    Ask(0, "_NET_WM_STATE_FULLSCREEN");
    // The program's answer: its strip, the state and the shape before.
    const auto answered = [&] {
      const ServerWindow s = Server();
      const bool shape = r.maximized ? s.maximized && s.w == kScreenW
                                     : !s.maximized && s.x == 200 && s.y == 100 && s.w == 960 && s.h == 640 + kStrip;
      return !s.full_screen && shape && SdlAgrees() && StripHeight() == kStrip && heard_ == std::make_pair(s.w, s.h - kStrip);
    };
    const bool back = Until(answered);
    const ServerWindow s = Server();
    EXPECT_TRUE(back) << "the window is " << s.w << "x" << s.h << " at " << s.x << "," << s.y
                      << (s.full_screen ? ", full screen" : "") << (s.maximized ? ", maximized" : "")
                      << "; the strip is " << StripHeight() << " rows; the program heard " << heard_.first << "x"
                      << heard_.second;
    EXPECT_FALSE(IsFullScreen());
    EXPECT_EQ(CurrentWindowMode(), r.maximized ? WindowMode::kMaximized : WindowMode::kNormal);
    EXPECT_EQ(std::make_pair(WindowWidth(), WindowHeight()), std::make_pair(s.w, s.h - kStrip));
    const ScreenRect n = NormalWindowShape();
    EXPECT_EQ(std::make_tuple(n.x, n.y, n.w, n.h), std::make_tuple(200, 100, 960, 640));

    ToggleFullScreen();
    EXPECT_TRUE(IsFullScreen()) << "Full Screen did nothing";
    EXPECT_TRUE(Until([&] { return Server().full_screen && Server().w == kScreenW && SdlAgrees(); }))
        << "Full Screen did not enter full screen: the window is " << Server().w << "x" << Server().h;
    EXPECT_EQ(StripHeight(), 0);
    FreeAppWindow();
    window_ = nullptr;
    EndManager(SIGTERM);
  }
}

// [SECTION] A manager that starts frames the window on the screen

// A manager that starts frames a window the program placed: openbox puts
// the frame's corner where the window was, the window a title bar lower,
// and a window that reached the screen's bottom then lies past it. The
// window is moved just far enough that it lies on the screen with its
// frame: with no manager at the opening (flush with the screen's bottom),
// after one was killed (flush with its frame), and where the program gives
// the place back on leaving a full screen that manager kept.
TEST_F(WindowStatesTest, AManagerThatStartsFramesTheWindowOnTheScreen) {
  struct Row {
    const char* what;
    bool first_manager;  // one framed the window, and was killed
    bool full_screen;    // the program's own, kept by the manager that starts, then left
  };
  const Row rows[] = {{"no manager at the opening", false, false},
                      {"the manager killed, another started", true, false},
                      {"full screen with no manager, left through one that started", false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    if (r.first_manager) {
      ASSERT_NO_FATAL_FAILURE(StartManager());
    }
    ASSERT_TRUE(Open());
    int bottom = 0;
    if (r.first_manager) {
      ASSERT_TRUE(Until([&] { return Server().frame.top > 0 && SdlAgrees(); })) << "openbox framed no window";
      bottom = Server().frame.bottom;
    }
    const int y = kScreenH - bottom - (640 + kStrip);
    SetWindowShape(200, y, 960, 640);
    ASSERT_TRUE(Until([&] { return Server().y == y && SdlAgrees(); })) << "the window is at " << Server().y;
    if (r.first_manager) {
      EndManager(SIGKILL);
      ASSERT_TRUE(Until([&] { return Viewable(); })) << "the server did not give the window back";
    }
    if (r.full_screen) {
      ToggleFullScreen();
      ASSERT_TRUE(Until([&] { return Server().w == kScreenW && Server().h == kScreenH; }));
    }
    ASSERT_NO_FATAL_FAILURE(StartManager());
    if (r.full_screen) {
      ASSERT_TRUE(Until([&] { return Server().full_screen && SdlAgrees(); })) << "the manager did not keep the full screen";
      ToggleFullScreen();
    }
    const auto on_screen = [&] {
      const ServerWindow s = Server();
      return s.frame.top > 0 && !s.full_screen && s.x - s.frame.left >= 0 && s.y - s.frame.top >= 0 &&
             s.x + s.w + s.frame.right <= kScreenW && s.y + s.h + s.frame.bottom == kScreenH && SdlAgrees();
    };
    const bool fitted = Until(on_screen);
    const ServerWindow s = Server();
    EXPECT_TRUE(fitted) << "the window is " << s.w << "x" << s.h << " at " << s.x << "," << s.y << " in a frame of "
                        << s.frame.left << " " << s.frame.right << " " << s.frame.top << " " << s.frame.bottom;
    EXPECT_EQ(std::make_pair(s.w, s.h), std::make_pair(960, 640 + kStrip));
    EXPECT_EQ(std::make_pair(WindowX(), WindowY()), std::make_pair(s.x, s.y));
    FreeAppWindow();
    window_ = nullptr;
    EndManager(SIGTERM);
  }
}
