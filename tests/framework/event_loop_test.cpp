// The event loop on a scripted queue: what each event id reaches, where
// presses and keys are located, and the end on the window-close event.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <sstream>
#include <string>
#include <vector>

#include "framework/control_codes.h"
#include "framework/ostrel2.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/key_state.h"
#include "platform/recording_draw2d.h"
#include "support/dry_close.h"

namespace {

using platform::Event;

// Records what the loop hands to the translators, instead of translating.
class LoopRecorder : public TOstrel2 {
 public:
  std::vector<std::string> log;
  void Log(const std::string& name, std::initializer_list<float> v) {
    std::ostringstream s;
    s << name;
    for (float f : v) s << ' ' << f;
    log.push_back(s.str());
  }
  int EventMouseDown(int x, int y, int c, int m, int s) override { Log("down", {float(x), float(y), float(c), float(m), float(s)}); return 0; }
  int EventMouseUp(int x, int y, int c, int m, int s) override { Log("up", {float(x), float(y), float(c), float(m), float(s)}); return 0; }
  int EventMouseMove(int x, int y, int c, int m, int s, int d) override { Log("move", {float(x), float(y), float(c), float(m), float(s), float(d)}); return 0; }
  int EventMouseWheel(int x, int y, int z, int n, int c, int m, int s) override { Log("wheel", {float(x), float(y), float(z), float(n), float(c), float(m), float(s)}); return 0; }
  int EventKeyDown(int x, int y, int k, int c, int m, int s, int r) override { Log("key", {float(x), float(y), float(k), float(c), float(m), float(s), float(r)}); return 0; }
  int EventKeyUp(int x, int y, int k, int c, int m, int s) override { Log("keyup", {float(x), float(y), float(k), float(c), float(m), float(s)}); return 0; }
  int EventKeyPlusMinus(int x, int y, int c, int m, int s, int e) override { Log("plusminus", {float(x), float(y), float(c), float(m), float(s), float(e)}); return 0; }
  int EventGestureStart(int x, int y) override { Log("gesture", {float(x), float(y)}); return 0; }
  int EventMagnify(int x, int y, float f) override { Log("magnify", {float(x), float(y), f}); return 0; }
  int EventSwipe(int x, int y, int dx, int dy) override { Log("swipe", {float(x), float(y), float(dx), float(dy)}); return 0; }
  int EventRotate(int x, int y, float r) override { Log("rotate", {float(x), float(y), r}); return 0; }
  int MMenu(int id, int data, void*) override { Log("menu", {float(id), float(data)}); return 0; }
  int MResize() override { Log("resize", {}); return 0; }
  int InitTrackpad() override { Log("trackpad", {}); return 0; }
  int MPointerGone() override { Log("pointer gone", {}); return 0; }
};

Event Ev(uint32_t id, int data = 0, int mods = 0, int x = 0, int y = 0) {
  Event e;
  e.id = id;
  e.data = data;
  e.mods = mods;
  e.x = x;
  e.y = y;
  return e;
}

using qvtest::DryClose;

class EventLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock stands still: how long handling takes decides nothing here.
    platform::SetClockSource([] { return uint32_t(5000); });
    platform::FlushEvents();
    rec.SetTextMetrics(7, 13);
    platform::SetGfx(&rec);
    app.AppWidth = 960;
    app.AppHeight = 640;
    app.AddPage(0);
    app.PageLayer[0] = 259;
  }
  void TearDown() override {
    platform::SetClockSource(nullptr);
    platform::SetGfx(nullptr);
    platform::FlushEvents();
  }
  // Queues the events, runs the loop until the window is closed after them,
  // returns its output.
  std::string Run(const std::vector<Event>& events) {
    for (const Event& e : events) platform::PostEvent(e);
    DryClose close;
    testing::internal::CaptureStdout();
    EXPECT_EQ(app.ProgMain(), 0);
    return testing::internal::GetCapturedStdout();
  }
  platform::RecordingDraw2D rec;
  LoopRecorder app;
};

TEST_F(EventLoopTest, StartsWithGreyStatusClearKeysAndOneFrame) {
  app.KeyState[65] = 1;
  app.StatusRed = 130;
  Run({});
  EXPECT_EQ(app.StatusRed, 120);
  EXPECT_EQ(app.StatusGreen, 120);
  EXPECT_EQ(app.KeyState[65], 0);
  EXPECT_EQ(app.AppRedrawingUI, 0);
  EXPECT_EQ(app.log, (std::vector<std::string>{"trackpad"}));
  EXPECT_EQ(rec.Count(platform::DrawOp::Flip), 1u);
}

TEST_F(EventLoopTest, PressesAndKeysAreLocatedAtTheLastMove) {
  const int shiftCtrl = platform::kModShift | platform::kModControl;
  Run({
      Ev(platform::kEventMouseDown, 1),                 // before any move: at 0, 0
      Ev(platform::kEventMouseMove, 1, 0, 100, 50),     // delivered, the button held
      Ev(platform::kEventMouseMove, 1, 0, 101, 51),     // one-pixel jitter: not delivered
      Ev(platform::kEventMouseDown, 1, shiftCtrl),      // but located there
      Ev(platform::kEventMouseUp, 1, platform::kModCommand),
      Ev(platform::kEventKeyChar, 65),                  // only the section sign counts
      Ev(platform::kEventKeyChar, 167, platform::kModShift),
      Ev(platform::kEventKeyRepeat, 40),
      Ev(platform::kEventMouseMove, 0, 0, 300, 200),
      Ev(0x12345678),                                   // not in the table
  });
  EXPECT_EQ(app.log, (std::vector<std::string>{
                         "trackpad",
                         "down 0 0 0 0 0",
                         "move 100 50 0 0 0 1",
                         "down 101 51 2 0 1",
                         "up 101 51 0 8 0",
                         "plusminus 101 51 0 0 1 0",
                         "key 101 51 40 0 0 0 1",
                         "move 300 200 0 0 0 0",
                     }));
  EXPECT_EQ(app.AppMouseDownX, 101);
  EXPECT_EQ(app.AppMouseDownY, 51);
  EXPECT_EQ(app.nOldMX, 300);
  EXPECT_EQ(app.nOldMY, 200);
  EXPECT_EQ(app.AppMouseX, 300);
  EXPECT_EQ(app.AppMouseIn, 1);
}

// A move over a child canvas comes from it, in its pixels, with where the
// canvas lay when the move was made: the move and the press after it are
// located in the window's pixels whether or not the canvas is still there
// (a tab queued before them dropped it).
TEST_F(EventLoopTest, AMoveOverAChildCanvasIsLocatedWhereTheCanvasLay) {
  int gone = 0;
  Event move = Ev(platform::kEventMouseMove, 0, 0, 30, 20);
  move.source = &gone;
  move.origin_x = 600;
  move.origin_y = 300;
  Run({move, Ev(platform::kEventMouseDown, 1)});
  EXPECT_EQ(app.log, (std::vector<std::string>{"trackpad", "move 630 320 0 0 0 0", "down 630 320 0 0 0"}));
}

TEST_F(EventLoopTest, KeyStateAndRememberedKeys) {
  Run({Ev(platform::kEventKeyDown, 65, platform::kModControl)});
  EXPECT_EQ(app.KeyState[65], 1);
  EXPECT_EQ(app.oldKeyDown, 65);
  EXPECT_EQ(app.oldControlKeyDown, 1);
  EXPECT_EQ(app.controlKeyDown, 2);
  app.log.clear();
  Run({Ev(platform::kEventKeyUp, 65, platform::kModControl)});
  EXPECT_EQ(app.KeyState[65], 0);
  EXPECT_EQ(app.oldKeyDown, -1);
  EXPECT_EQ(app.oldControlKeyDown, 1);  // control still held
  Run({Ev(platform::kEventKeyUp, 66)});
  EXPECT_EQ(app.oldControlKeyDown, 0);
  EXPECT_EQ(app.log.back(), "keyup 0 0 66 0 0 0");
}

TEST_F(EventLoopTest, GesturesGoAtTheLastMoveWithTheirData) {
  Run({
      Ev(platform::kEventMouseMove, 0, 0, 40, 30),
      Ev(platform::kEventGestureBegin),
      Ev(platform::kEventGestureMagnify, std::bit_cast<int>(0.5f)),
      Ev(platform::kEventGestureSwipe, 0, 0, 5, -2),
      Ev(platform::kEventGestureRotate, std::bit_cast<int>(-15.0f)),
  });
  EXPECT_EQ(app.log, (std::vector<std::string>{"trackpad", "move 40 30 0 0 0 0", "gesture 40 30",
                                               "magnify 40 30 0.5", "swipe 40 30 5 -2", "rotate 40 30 -15"}));
}

TEST_F(EventLoopTest, WheelPassesTheAccumulatedCounterAndItsOwnSteps) {
  const int before = myMouseZ;
  Run({Ev(platform::kEventMouseWheel, 3), Ev(platform::kEventMouseWheel, -1)});
  // Both were counted as they were queued, before the loop took them.
  const std::string z = "wheel 0 0 " + std::to_string(before + 2);
  EXPECT_EQ(app.log, (std::vector<std::string>{"trackpad", z + " 3 0 0 0", z + " -1 0 0 0"}));
}

TEST_F(EventLoopTest, WindowEventsAndActivity) {
  platform::NoteScancode(44, true);  // the space bar, held as the focus went elsewhere
  ASSERT_TRUE(platform::KeyHeld(32));
  const std::string out = Run({
      Ev(platform::kEventMouseEnter),
      Ev(platform::kEventMouseLeave),
      Ev(platform::kEventAppResume),
      Ev(platform::kEventAppSuspend),
      Ev(platform::kEventMenuAction, 1020),
  });
  EXPECT_EQ(app.AppMouseIn, 0);
  EXPECT_EQ(app.AppActive, 0);
  // The pointer leaving and the focus going: nothing is under the pointer.
  EXPECT_EQ(std::count(app.log.begin(), app.log.end(), "pointer gone"), 2);
  EXPECT_NE(out.find("app resume\napp suspend\n"), std::string::npos) << out;
  EXPECT_EQ(app.log.back(), "menu 32769 1020");
  EXPECT_FALSE(platform::KeyHeld(32));  // the resume forgot it
}

TEST_F(EventLoopTest, ResizeLaysOutAndDrawsTwice) {
  const std::string out = Run({Ev(platform::kEventAppResume), Ev(platform::kEventWindowSize)});
  EXPECT_EQ(app.AppActive, 1);
  EXPECT_EQ(app.log.back(), "resize");
  // The start frame, the resume, then two for the resize.
  EXPECT_EQ(rec.Count(platform::DrawOp::Flip), 4u);
  EXPECT_NE(out.find("ResetGraphics\nnew height=640 622   18\n"), std::string::npos) << out;
}

TEST_F(EventLoopTest, CloseEndsTheLoopLeavingLaterEventsQueued) {
  platform::PostEvent(Ev(platform::kEventAppTerminate));
  platform::PostEvent(Ev(platform::kEventMouseDown));
  testing::internal::CaptureStdout();
  EXPECT_EQ(app.ProgMain(), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(app.log, (std::vector<std::string>{"trackpad"}));
  EXPECT_EQ(platform::PendingEvents(), 1);
}

// A drag as the editor's drags ask: every delivered move wants a redraw of
// the whole window, or (gl_moves) of the 3D view alone; every hook logs the
// page redraws done before it.
class DragRecorder : public TOstrel2 {
 public:
  std::vector<std::string> log;
  bool gl_moves = false;
  void Log(const char* name, int value) {
    log.push_back(std::string(name) + " " + std::to_string(value) + " drawn " + std::to_string(RedrawUIDrawn));
  }
  int EventMouseMove(int x, int, int, int, int, int) override {
    Log("move", x);
    gl_moves ? RedrawGL() : RedrawUI();
    return 0;
  }
  int EventMouseDown(int x, int, int, int, int) override { Log("down", x); return 0; }
  int EventMouseUp(int x, int, int, int, int) override {
    Log("up", x);
    RedrawUI();
    return 0;
  }
  int EventKeyDown(int, int, int k, int, int, int, int repeat) override {
    Log(repeat ? "repeat" : "key", k);
    return 0;
  }
  int InitTrackpad() override { return 0; }
};

// The moves, keys, presses and releases queued behind one another share one
// redraw, made after the last of them and before whatever comes next (a
// lone move's, right after it); each is still handled, and each request
// counts. The character a held key types with each repeat changes nothing
// and does not end the run.
TEST_F(EventLoopTest, QueuedMovesOfADragShareOneRedraw) {
  DragRecorder drag;
  drag.AppWidth = 960;
  drag.AppHeight = 640;
  drag.AddPage(0);
  for (const Event& e : {Ev(platform::kEventMouseMove, 0, 0, 10, 5), Ev(platform::kEventMouseMove, 0, 0, 20, 5),
                         Ev(platform::kEventKeyRepeat, 32), Ev(platform::kEventMouseMove, 0, 0, 30, 5),
                         Ev(platform::kEventKeyDown, 65), Ev(platform::kEventMouseMove, 0, 0, 40, 5),
                         Ev(platform::kEventMouseDown, 1), Ev(platform::kEventMouseMove, 1, 0, 50, 5),
                         Ev(platform::kEventKeyRepeat, 32), Ev(platform::kEventKeyChar, 32),
                         Ev(platform::kEventMouseMove, 1, 0, 60, 5), Ev(platform::kEventMouseUp, 1)}) {
    platform::PostEvent(e);
  }
  DryClose close;
  testing::internal::CaptureStdout();
  EXPECT_EQ(drag.ProgMain(), 0);
  testing::internal::GetCapturedStdout();
  // The loop's first frame is redraw 1.
  EXPECT_EQ(drag.log, (std::vector<std::string>{"move 10 drawn 1", "move 20 drawn 1", "repeat 32 drawn 1",
                                                "move 30 drawn 1", "key 65 drawn 1", "move 40 drawn 1",
                                                "down 40 drawn 1", "move 50 drawn 1", "repeat 32 drawn 1",
                                                "move 60 drawn 1", "up 60 drawn 1"}));
  EXPECT_EQ(drag.RedrawUIDrawn, 2);
  EXPECT_GE(drag.RedrawUIRequests, 1 + 6 + 1);  // the start frame, every move and the release asked
  // Outside the loop a request draws at once.
  drag.RedrawUI();
  EXPECT_EQ(drag.RedrawUIDrawn, 3);
}

// Keys as a typist's pile up behind a slow redraw: a control whose value
// the pre-draw pass reads back from the program's state, and a key that
// steps that state from the control's value (a slider's arrow key does).
class KeyRecorder : public TOstrel2 {
 public:
  std::vector<std::string> log;
  int value = 0;  // the program's state the control shows
  int shows = 0;  // the control's index
  int MPreDraw(TMControl* c) override {
    if (c) c->nPos = value;
    return 0;
  }
  int EventKeyDown(int, int, int k, int, int, int, int) override {
    log.push_back("key " + std::to_string(k) + " drawn " + std::to_string(RedrawUIDrawn));
    value = Control(shows)->nPos + 1;
    RedrawUI();
    return 0;
  }
  int EventKeyUp(int, int, int k, int, int, int) override {
    log.push_back("keyup " + std::to_string(k) + " drawn " + std::to_string(RedrawUIDrawn));
    return 0;
  }
  // A press steps the state as a key does; its release asks for a redraw.
  int EventMouseDown(int, int, int, int, int) override {
    log.push_back("down drawn " + std::to_string(RedrawUIDrawn));
    value = Control(shows)->nPos + 1;
    RedrawUI();
    return 0;
  }
  int EventMouseUp(int, int, int, int, int) override {
    RedrawUI();
    return 0;
  }
  // The wheel steps the same state, as a slider's wheel does.
  int MMouseWheel(int direction, int, int, int, TMControl* c) override {
    log.push_back("wheel " + std::to_string(direction) + " drawn " + std::to_string(RedrawUIDrawn));
    if (c && c->nArrayPos == shows && direction != 2) {
      value = c->nPos + 1;
      RedrawUI();
    }
    return 0;
  }
  int MFullSwipe(int dx, TMControl*) override {
    log.push_back("swipe " + std::to_string(dx) + " drawn " + std::to_string(RedrawUIDrawn));
    RedrawUI();
    return 0;
  }
  int InitTrackpad() override { return 0; }
};

class KeyRunsLoopTest : public EventLoopTest {
 protected:
  void SetUp() override {
    EventLoopTest::SetUp();
    keys.AppWidth = 960;
    keys.AppHeight = 640;
    keys.AddPage(0);
    keys.PageLayer[0] = 259;
    keys.AddControl(1, 1, 0, 0, 1, 56, 1, 10, 40, 1, 1, 0, 0, 1, 1, 1, 0, "", "", 0, 100, 0, 0, 0, "");
    keys.shows = keys.ControlCount;
    keys.ResetControlPositions(960, 622, 18);
    ASSERT_NE(keys.Control(keys.shows), nullptr);
    ASSERT_GT(keys.Control(keys.shows)->nWidth, 0);
  }
  // Ten keys pressed and let go, queued behind one another.
  static void PostKeys() {
    for (int k = 0; k < 10; ++k) {
      platform::PostEvent(Ev(platform::kEventKeyDown, 65 + k));
      platform::PostEvent(Ev(platform::kEventKeyChar, 'a' + k));
      platform::PostEvent(Ev(platform::kEventKeyUp, 65 + k));
    }
  }
  KeyRecorder keys;
};

// Each key is handled, in order, with one redraw for the run, after the
// last; each key finds the control as a redraw after the key before would
// have left it, so the run ends where keys handled one at a time end.
TEST_F(KeyRunsLoopTest, QueuedKeysShareOneRedrawAndEndAsOneAtATime) {
  PostKeys();
  DryClose close;
  testing::internal::CaptureStdout();
  EXPECT_EQ(keys.ProgMain(), 0);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(keys.log.size(), 20u);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(keys.log[size_t(2 * k)], "key " + std::to_string(65 + k) + " drawn 1");
    EXPECT_EQ(keys.log[size_t(2 * k + 1)], "keyup " + std::to_string(65 + k) + " drawn 1");
  }
  EXPECT_EQ(keys.RedrawUIDrawn, 2);  // the first frame and the run's
  EXPECT_EQ(keys.value, 10);
  EXPECT_EQ(keys.Control(keys.shows)->nPos, 10);
}

// The wheel's steps queued behind one another (with the gesture start the
// platform sends before them, and a sideways step's swipe) join the run
// that keys and moves share: one redraw, after the last; each step finds
// the control as a redraw after the one before would have left it, and
// each acts on the control under the pointer, as it would alone.
TEST_F(KeyRunsLoopTest, QueuedWheelStepsShareOneRedrawAndEndAsOneAtATime) {
  const TMControl& c = *keys.Control(keys.shows);
  keys.nOldMZ = myMouseZ;
  platform::PostEvent(Ev(platform::kEventMouseMove, 0, 0, c.nXMid, c.nYMid));
  platform::PostEvent(Ev(platform::kEventGestureBegin));
  for (int k = 0; k < 8; ++k) platform::PostEvent(Ev(platform::kEventMouseWheel, -1));
  platform::PostEvent(Ev(platform::kEventGestureSwipe, 0, 0, 4, 0));
  platform::PostEvent(Ev(platform::kEventKeyDown, 65));
  platform::PostEvent(Ev(platform::kEventMouseWheel, -1));
  DryClose close;
  testing::internal::CaptureStdout();
  EXPECT_EQ(keys.ProgMain(), 0);
  testing::internal::GetCapturedStdout();
  std::vector<std::string> expect(8, "wheel 0 drawn 1");
  expect.insert(expect.end(), {"swipe 4 drawn 1", "key 65 drawn 1", "wheel 0 drawn 1"});
  EXPECT_EQ(keys.log, expect);
  EXPECT_EQ(keys.RedrawUIDrawn, 2);  // the first frame and the run's
  EXPECT_EQ(keys.value, 10);
  EXPECT_EQ(keys.Control(keys.shows)->nPos, 10);
}

// A quit behind queued input is reached with nothing drawn on the way: that
// picture would never be seen. Keys and clicks (a run) and an event that is
// drawn before the next when no quit waits (a resize) are all still
// handled, in order, each press finding the control read back as a redraw
// after the event before would have left it. Alone (the close comes once
// the queue has run dry), a key is drawn before the next event.
TEST_F(KeyRunsLoopTest, AQuitBehindQueuedInputDrawsNothing) {
  PostKeys();
  for (int k = 0; k < 5; ++k) {
    platform::PostEvent(Ev(platform::kEventMouseDown, 1));
    platform::PostEvent(Ev(platform::kEventMouseUp, 1));
  }
  platform::PostEvent(Ev(platform::kEventWindowSize));
  platform::PostEvent(Ev(platform::kEventWindowClose));
  testing::internal::CaptureStdout();
  EXPECT_EQ(keys.ProgMain(), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(keys.log.size(), 20u + 5u);
  EXPECT_EQ(keys.log.back(), "down drawn 1");
  EXPECT_EQ(keys.value, 15);
  EXPECT_EQ(keys.RedrawUIDrawn, 1);  // the first frame alone
  EXPECT_EQ(platform::PendingEvents(), 0);
  platform::PostEvent(Ev(platform::kEventKeyDown, 65));
  platform::PostEvent(Ev(platform::kEventWindowSize));
  DryClose close;
  testing::internal::CaptureStdout();
  EXPECT_EQ(keys.ProgMain(), 0);
  testing::internal::GetCapturedStdout();
  // The loop's first frame, the key's before the resize, the resize's.
  EXPECT_GE(keys.RedrawUIDrawn, 1 + 1 + 1 + 1);
}

// Clicks on a page of the program's own controls, each reading what a
// redraw works out: a button whose press steps the value that the control
// beside it shows (read back from the state by the pre-draw pass) by the
// list's current row, which the list's painter works out from the row a
// click left pending (as the editor's object list does); tabs between two
// pages; a lamp that the pre-draw pass enables while the value is even
// (its alpha, taken before the pass, shows the flag the redraw before
// left); and a button whose double click counts.
class ClickRecorder : public TOstrel2 {
 public:
  int value = 0;     // the state the shown control reads back
  int row = 0;       // the list's current row, worked out by its painter
  int pending = -1;  // the row a click left for it
  int doubles = 0;
  int shows = -1, list = -1, step = -1, tab = -1, back = -1, lamp = -1, twice = -1;

  int MPreDraw(TMControl* c) override {
    if (c->nArrayPos == shows) c->nPos = value;
    if (c->nArrayPos == lamp) c->bEnabled = value % 2 == 0 ? 1 : 0;
    return 0;
  }
  void SettleList() {
    if (pending >= 0) row = pending;
    pending = -1;
  }
  int MPaintedState(TMControl* c) override {
    if (c->nArrayPos == list) SettleList();
    return 0;
  }
  int MCustomDraw(TMControl* c, int) override {
    if (c->nArrayPos == list) {
      SettleList();
      platform::DrawRect(float(c->nX), float(c->nY + 10 * row), float(c->nWidth), 10);
    }
    platform::DrawText(std::to_string(c->nPos), float(c->nX), float(c->nY));
    return 0;
  }
  int MMouseDown(int, int, int, int, int, TMControl* c) override {
    if (c->nArrayPos == step) value = Control(shows)->nPos + 1 + row;
    if (c->nArrayPos == tab) SetPage(1);
    if (c->nArrayPos == back) SetPage(0);
    RedrawUI();
    return 0;
  }
  int MMouseClicked(int, int y, int, int, int, TMControl* c) override {
    if (c->nArrayPos == list) {
      pending = y / 10;
      RedrawUI();
    }
    return 0;
  }
  int MDoubleClick(int, int, TMControl* c) override {
    if (c->nArrayPos == twice) ++doubles;
    return 0;
  }
  int InitTrackpad() override { return 0; }
};

class ClickRunsLoopTest : public EventLoopTest {
 protected:
  void SetUp() override {
    EventLoopTest::SetUp();
    clicks.AppWidth = 960;
    clicks.AppHeight = 640;
    clicks.CatchDoubleClick = 1;
    auto add = [this](int drawType, int x, int y, int w) {
      clicks.AddControl(drawType, drawType, 0, 0, clicks.ControlCount + 1, 48, float(x), float(w), 32,
                        float(y), 4, 0, 0, 1, 1, 1, 0, "", "", 0, 100, 0, 0, 0, "");
      return clicks.ControlCount;
    };
    constexpr int kOwn = 100500;  // a kind of the program's own
    clicks.AddPage(0);
    clicks.PageLayer[0] = 259;
    clicks.shows = add(kOwn, 1, 1, 4);
    clicks.step = add(ControlCodes::PushButton, 6, 1, 4);
    clicks.list = add(kOwn, 1, 6, 8);
    clicks.tab = add(kOwn, 11, 1, 4);
    clicks.twice = add(kOwn, 16, 1, 4);
    clicks.AddPage(1);
    clicks.PageLayer[1] = 259;
    clicks.back = add(kOwn, 11, 1, 4);
    clicks.lamp = add(ControlCodes::PushButton, 1, 6, 4);
    clicks.ResetControlPositions(960, 622, 18);
  }
  void TearDown() override {
    platform::SetSystemEventPump({});
    EventLoopTest::TearDown();
  }

  // A click in control i, (dx, dy) from its corner, stamped by the server
  // at `when`.
  std::vector<Event> Click(int i, uint32_t when, int dx = 4, int dy = 4) {
    const TMControl& c = *clicks.Control(i);
    Event down = Ev(platform::kEventMouseDown, platform::kMouseLeft);
    down.timed = true;
    down.when = when;
    return {Ev(platform::kEventMouseMove, 0, 0, c.nX + dx, c.nY + dy), down, Ev(platform::kEventMouseUp, 1)};
  }
  std::vector<Event> Clicks() {
    std::vector<Event> all;
    uint32_t when = 10000;
    auto add = [&](int i, int dy = 4) {
      for (const Event& e : Click(i, when += 500, 4, dy)) all.push_back(e);
    };
    add(clicks.list, 25);  // row 2
    add(clicks.step);
    add(clicks.step);
    add(clicks.list, 15);  // row 1
    add(clicks.step);
    add(clicks.tab);
    add(clicks.back);
    add(clicks.step);
    add(clicks.twice);
    when += 100;  // a double click by the server's stamps
    for (const Event& e : Click(clicks.twice, when)) all.push_back(e);
    add(clicks.list, 5);  // row 0
    add(clicks.step);
    add(clicks.tab);
    return all;
  }
  // The page's first frame, then the events: each handled and drawn before
  // the next, or all queued at once.
  void Run(const std::vector<Event>& events, bool oneAtATime) {
    testing::internal::CaptureStdout();
    clicks.ProgMainBegin();
    rec.Clear();
    drawnBefore = clicks.RedrawUIDrawn;
    for (const Event& e : events) {
      platform::PostEvent(e);
      if (oneAtATime && platform::WaitEvent() != 0) clicks.HandleEvent();
    }
    while (platform::PendingEvents() != 0 && platform::WaitEvent() != 0) clicks.HandleEvent();
    testing::internal::GetCapturedStdout();
  }
  std::vector<int> State() const {
    return {clicks.value, clicks.row, clicks.pending, clicks.doubles, clicks.CurrentPage};
  }
  // The last frame drawn, call by call.
  std::vector<std::string> LastFrame() const {
    const std::vector<std::string> lines = rec.Lines();
    size_t from = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind("Cls", 0) == 0) from = i;
    }
    return std::vector<std::string>(lines.begin() + std::ptrdiff_t(from), lines.end());
  }
  void Reset() {
    clicks.value = clicks.row = clicks.doubles = 0;
    clicks.pending = -1;
    clicks.SetPage(0);
    for (int i = 0; i <= clicks.ControlCount; ++i) clicks.Control(i)->bEnabled = 1;
  }
  ClickRecorder clicks;
  int drawnBefore = 0;
};

// Each press and release is handled, in order, with one redraw for all of
// them; each finds the controls, and the list's row, as a redraw after the
// event before would have left them, and the double click is the server's:
// the queued clicks end where the same clicks one at a time end, in state
// and in the last picture, the lamp's faint alpha included.
TEST_F(ClickRunsLoopTest, QueuedClicksShareOneRedrawAndEndAsOneAtATime) {
  Reset();
  Run(Clicks(), true);
  const std::vector<int> one = State();
  const std::vector<std::string> onePicture = LastFrame();
  EXPECT_GT(clicks.RedrawUIDrawn - drawnBefore, 10) << "clicks one at a time are each drawn";
  // The steps by rows 2, 2, 1, 1 and 0: 3, 6, 8, 10, 11.
  EXPECT_EQ(one, (std::vector<int>{11, 0, -1, 1, 1}));

  Reset();
  Run(Clicks(), false);
  EXPECT_EQ(State(), one);
  EXPECT_EQ(clicks.RedrawUIDrawn - drawnBefore, 1) << "the queued clicks were not drawn once";
  EXPECT_EQ(LastFrame(), onePicture);
}

// A run whose events ask for the 3D view alone redraws only that, once.
TEST_F(EventLoopTest, AQueuedRunOfThreeDRedrawsDrawsTheViewOnce) {
  DragRecorder drag;
  drag.gl_moves = true;
  drag.AppWidth = 960;
  drag.AppHeight = 640;
  drag.AddPage(0);
  for (int x : {10, 20, 30}) platform::PostEvent(Ev(platform::kEventMouseMove, 0, 0, x, 5));
  DryClose close;
  testing::internal::CaptureStdout();
  EXPECT_EQ(drag.ProgMain(), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(drag.RedrawUIDrawn, 1);  // the loop's first frame only
  EXPECT_EQ(drag.RedrawGLRequests, 3);
  EXPECT_EQ(drag.RedrawGLDrawn, 1);
}

// A run whose handling lasts longer than drawing what it owes took last
// time draws it in between, and goes on: every move is still handled, in
// order. The clock here moves 10 ms at every reading.
uint32_t g_ticking = 0;
uint32_t Ticking() { return g_ticking += 10; }

TEST_F(EventLoopTest, ARunLongerThanARedrawDrawsInBetween) {
  DragRecorder drag;
  drag.AppWidth = 960;
  drag.AppHeight = 640;
  drag.AddPage(0);
  platform::PostEvent(Ev(platform::kEventMouseDown, 1));
  for (int x = 10; x <= 200; x += 10) platform::PostEvent(Ev(platform::kEventMouseMove, 1, 0, x, 5));
  platform::PostEvent(Ev(platform::kEventMouseUp, 1));
  DryClose close;
  platform::SetClockSource(&Ticking);
  testing::internal::CaptureStdout();
  EXPECT_EQ(drag.ProgMain(), 0);
  testing::internal::GetCapturedStdout();
  std::vector<std::string> moves;
  for (const std::string& line : drag.log) {
    if (line.rfind("move", 0) == 0) moves.push_back(line.substr(0, line.find(" drawn")));
  }
  ASSERT_EQ(moves.size(), 20u);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(moves[size_t(k)], "move " + std::to_string(10 * (k + 1)));
  // The first frame, the press's; then the run drew several times before
  // its end, and the release shares the last.
  EXPECT_GE(drag.RedrawUIDrawn, 2 + 3);
  EXPECT_LE(drag.RedrawUIDrawn, 2 + 20);
  EXPECT_EQ(drag.log.back().rfind("up 200", 0), 0u) << drag.log.back();
}

// A drag whose release went to another window is ended by the platform,
// with a release of its own making, located like any release at the last
// move. The loop ends nothing itself: moves after it are hovers because the
// platform says no button is held, and the loop does not second-guess it.
TEST_F(EventLoopTest, AReleaseThePlatformMadeEndsTheDragAtTheLastMove) {
  Event made = Ev(platform::kEventMouseUp, 1);
  made.made = true;
  Run({
      Ev(platform::kEventMouseMove, 0, 0, 10, 10),
      Ev(platform::kEventMouseDown, 1),
      Ev(platform::kEventMouseMove, 1, 0, 30, 10),
      made,
      Ev(platform::kEventMouseMove, 0, 0, 50, 10),
  });
  EXPECT_EQ(app.log, (std::vector<std::string>{"trackpad", "move 10 10 0 0 0 0", "down 10 10 0 0 0",
                                               "move 30 10 0 0 0 1", "up 30 10 0 0 0", "move 50 10 0 0 0 0"}));
  EXPECT_EQ(app.AppMouseDown, 0);
}

}  // namespace
