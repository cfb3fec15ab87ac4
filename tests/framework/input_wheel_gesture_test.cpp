// Wheel and trackpad translation: the worked examples as tables.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "framework/control_codes.h"
#include "framework/folder_listing.h"
#include "framework/input_value_steps.h"
#include "support/input_recorder.h"
#include "support/temp_dir.h"
#include "platform/events.h"

namespace {

using qvtest::TInputRecorder;

class WheelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = &app.Add(InputKinds::Knob, "A", 0, 0, 100, 100);
    a->nMax = 100;
    b = &app.Add(ControlCodes::PushButton, "B", 200, 0, 100, 100);
  }
  TInputRecorder app;
  TMControl* a = nullptr;
  TMControl* b = nullptr;
};

// Each row is one wheel event: the pointer, the event's own steps, and what
// the translator did. The counter value the loop passes is no guide (events
// emitted before the loop got to this one have raised it): each row passes
// one far ahead, and the target comes from the event's steps alone.
TEST_F(WheelTest, EventTable) {
  struct Row { int x, y, steps; const char* calls; int target, knob, total; };
  const Row rows[] = {
      {500, 500, 1, "", -1, 0, 1},                             // single step over nothing: no hook
      {50, 50, 3, "draw; MMouseWheel A 1,50,50,4", 0, 100, 4},  // several, none kept: the knob, by one; wraps
      // Several over B keep A, by one step.
      {250, 50, 2, "draw; MMouseWheel A 1,250,50,6", 0, 99, 6},
      {250, 50, 0, "MMouseWheel B 2,250,50,6", 1, 99, 6},       // none: under the pointer, direction 2
      {50, 50, -1, "draw; MMouseWheel A 0,50,50,5", 0, 100, 5},  // a single step chooses A again
      {500, 500, -2, "draw; MMouseWheel A 0,500,500,3", 0, 0, 3},  // several over nothing keep A: wraps
      {500, 500, -1, "", -1, 0, 2},                           // a single step over nothing clears it
      {250, 50, -3, "MMouseWheel B 0,250,50,-1", 1, 0, -1},     // several, none kept: B
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y << " steps " << r.steps);
    app.EventMouseWheel(r.x, r.y, app.nOldMZ + r.steps + 40, r.steps, 0, 0, 0);
    EXPECT_EQ(app.Take(), r.calls);
    EXPECT_EQ(app.CurrentWheelCtrl, r.target);
    EXPECT_EQ(app.nOldMZ, r.total);
    EXPECT_EQ(a->nPos, r.knob);
  }
}

// The control the wheel last acted on keeps a step of several only while
// the user can see it: hidden, on a layer switched off, disabled, on a page
// no longer shown or laid out outside the window (shown still, as a layout
// leaves the views it moves out), it gives the step to the control under
// the pointer (B, or C on the other page), as a single step there would.
TEST_F(WheelTest, AKeptTargetOnlyWhileShown) {
  struct Way { const char* name; std::function<void()> hide, show; const char* calls; };
  const Way ways[] = {
      {"hidden", [&] { a->bShown = 0; }, [&] { a->bShown = 1; }, "MMouseWheel B 1,250,50,"},
      {"its layer off", [&] { app.PageLayer[0] = 2; }, [&] { app.PageLayer[0] = 1; }, "MMouseWheel B 1,250,50,"},
      {"disabled", [&] { a->bEnabled = 0; }, [&] { a->bEnabled = 1; }, "MMouseWheel B 1,250,50,"},
      {"another page shown", [&] { app.CurrentPage = 1; }, [&] { app.CurrentPage = 0; }, "MMouseWheel C 1,250,50,"},
      {"laid out past the window's right edge", [&] { a->bXPos = float(app.AppGridX) + 4; },
       [&] { a->bXPos = 0; }, "MMouseWheel B 1,250,50,"},
  };
  b->bShown = 3;  // B on both layers
  app.AddPage(1);
  app.PageLayer[1] = 1;
  app.Add(ControlCodes::PushButton, "C", 200, 0, 100, 100);
  app.CurrentPage = 0;
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    app.EventMouseWheel(50, 50, 0, 1, 0, 0, 0);  // aims the wheel at A
    ASSERT_EQ(app.CurrentWheelCtrl, a->nArrayPos);
    const int knob = a->nPos;
    w.hide();
    app.Take();
    app.EventMouseWheel(250, 50, 0, 3, 0, 0, 0);
    EXPECT_EQ(app.Take(), w.calls + std::to_string(app.nOldMZ));
    EXPECT_EQ(a->nPos, knob);
    w.show();
    app.EventMouseWheel(50, 50, 0, 1, 0, 0, 0);
    app.EventMouseWheel(250, 50, 0, 3, 0, 0, 0);  // shown again: kept
    EXPECT_EQ(app.CurrentWheelCtrl, a->nArrayPos);
  }
}

// The emit hook sums every wheel event's steps as it is emitted, so single
// steps queued before the loop takes the first have raised the counter by
// several: each still aims the wheel at the control under the pointer, as
// the same step handled alone does, and steps it by its own step, in order;
// the hook is given the wheel's total as each step leaves it.
TEST_F(WheelTest, StepsEmittedTogetherEachAimUnderThePointer) {
  platform::FlushEvents();
  app.nOldMZ = myMouseZ;
  platform::Event e;
  e.id = platform::kEventMouseWheel;
  e.data = 1;
  platform::PostEvent(e);
  platform::PostEvent(e);
  e.id = platform::kEventKeyDown;  // other events leave it alone
  e.data = 40;
  platform::PostEvent(e);
  EXPECT_EQ(myMouseZ, app.nOldMZ + 2);
  platform::FlushEvents();

  // A single step over the knob A aims the wheel at it; then four single
  // steps emitted together with the pointer over B act on B, not on A.
  a->nPos = 50;
  app.EventMouseWheel(50, 50, app.nOldMZ - 1, -1, 0, 0, 0);
  EXPECT_EQ(a->nPos, 51);
  app.Take();
  const int z = app.nOldMZ;
  const int queued[] = {-1, -1, -1, 1};
  for (int data : queued) app.EventMouseWheel(250, 50, z - 2, data, 0, 0, 0);
  std::string calls;
  for (int total : {z - 1, z - 2, z - 3}) calls += "MMouseWheel B 0,250,50," + std::to_string(total) + "; ";
  EXPECT_EQ(app.Take(), calls + "MMouseWheel B 1,250,50," + std::to_string(z - 2));
  EXPECT_EQ(a->nPos, 51);
  EXPECT_EQ(app.CurrentWheelCtrl, b->nArrayPos);
  EXPECT_EQ(app.nOldMZ, z - 2);
}

class GestureTest : public ::testing::Test {
 protected:
  void SetUp() override { c = &app.Add(100100, "V", 0, 0, 100, 100); }
  TInputRecorder app;
  TMControl* c = nullptr;
};

TEST_F(GestureTest, MagnifyTable) {
  struct Row { float m; const char* calls; int trip; };
  const Row rows[] = {
      {0.025f, "MTrueMagnify 0.025 V; MMagnify V 2", 0},
      {0.05f, "MTrueMagnify 0.05 V; MMagnify V 64", 1},
      {0.05f, "MTrueMagnify 0.05 V; MMagnify V 2", 1},
      {0.004f, "MTrueMagnify 0.004 V", 0},  // no whole hundredth: re-arms
      {-0.05f, "MTrueMagnify -0.05 V; MMagnify V 128", 1},
      {0.0005f, "", 0},                     // nothing called, but re-armed
  };
  for (const Row& r : rows) {
    app.EventMagnify(50, 50, r.m);
    EXPECT_EQ(app.Take(), r.calls) << r.m;
    EXPECT_EQ(app.MagTrip, r.trip) << r.m;
  }
}

TEST_F(GestureTest, SwipeTable) {
  struct Row { int dx; const char* calls; };
  const Row rows[] = {
      {5, "MFullSwipe V 5; MSwipe V 1,5"}, {6, "MFullSwipe V 6"}, {1, "MFullSwipe V 1"},
      {-4, "MFullSwipe V -4; MSwipe V 4,-4"}, {2, "MFullSwipe V 2"}, {-2, "MFullSwipe V -2"},
      {0, ""},
  };
  for (const Row& r : rows) {
    app.EventSwipe(50, 50, r.dx, 99);
    EXPECT_EQ(app.Take(), r.calls) << r.dx;
  }
}

TEST_F(GestureTest, RotateStartAndEmptyArea) {
  app.EventRotate(50, 50, 0.0f);
  app.EventRotate(50, 50, -0.5f);
  app.EventGestureStart(50, 50);
  EXPECT_EQ(app.Take(), "MRotate V 512; MRotate V 256; MGestureStart V");

  // Over nothing: no hook, and the trips stay as they were.
  app.MagTrip = 1;
  app.SwipeTrip = 7;
  app.EventMagnify(500, 500, 0.0f);
  app.EventSwipe(500, 500, 1, 0);
  app.EventRotate(500, 500, 1.0f);
  app.EventGestureStart(500, 500);
  EXPECT_EQ(app.Take(), "");
  EXPECT_EQ(app.MagTrip, 1);
  EXPECT_EQ(app.SwipeTrip, 7);
}

TEST_F(GestureTest, FileListFollowsSwipes) {
  TMControl& list = app.Add(ControlCodes::FileList, "F", 200, 0, 560, 440);
  list.nThumbX = 2, list.nThumbY = 20;
  // Sixty entries in the list's slot, shown by a drawing already.
  qvtest::TempDir folder;
  for (int i = 0; i < 60; ++i) std::ofstream(folder / ("f" + std::to_string(10 + i)));
  app.Folder[0] = std::make_unique<TMFolder>();
  app.Folder[0]->SetDir(folder.path() + "/");
  app.Folder[0]->DirChanged();
  list.nPos = 45;
  app.EventSwipe(300, 50, 5, 0);  // one column back
  EXPECT_EQ(list.nPos, 25);
  EXPECT_EQ(app.Take(), "MFullSwipe F 5; draw; MSwipe F 1,5");
  app.EventSwipe(300, 50, 0, 0);
  app.EventSwipe(300, 50, -3, 0);
  EXPECT_EQ(list.nPos, 45);
  app.UseTrackPadFile = 0;  // the list then ignores them, and the hook hears code 2
  app.EventSwipe(300, 50, 0, 0);
  app.Take();
  app.EventSwipe(300, 50, 5, 0);
  EXPECT_EQ(list.nPos, 45);
  EXPECT_EQ(app.Take(), "MFullSwipe F 5; MSwipe F 2,5");
}

}  // namespace
