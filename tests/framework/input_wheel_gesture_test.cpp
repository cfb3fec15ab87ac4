// Wheel and trackpad translation: the worked examples as tables.
#include <gtest/gtest.h>

#include <fstream>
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

// Each row is one wheel event, handled before the next is emitted: the
// pointer, the counter value the loop passes (the event's own steps are the
// counter's move), and what the translator did.
TEST_F(WheelTest, EventTable) {
  struct Row { int x, y, z; const char* calls; int target, knob; };
  const Row rows[] = {
      {500, 500, 1, "", -1, 0},                        // single step over nothing: no hook
      {50, 50, 4, "", -1, 0},                          // a jump keeps "nothing"
      {50, 50, 5, "draw; MMouseWheel A 1,50,50,5", 0, 100},  // single step over the knob: wraps
      // A jump of 3 over B still steps A, by one step.
      {250, 50, 8, "draw; MMouseWheel A 1,250,50,8", 0, 99},
      {250, 50, 8, "MMouseWheel A 2,250,50,8", 0, 99},  // unchanged: direction 2, no step
      {250, 50, 7, "MMouseWheel B 0,250,50,7", 1, 99},  // a single step chooses B
      {500, 500, 6, "", -1, 99},                        // a single step over nothing clears it
  };
  for (const Row& r : rows) {
    app.EventMouseWheel(r.x, r.y, r.z, r.z - app.nOldMZ, 0, 0, 0);
    SCOPED_TRACE(r.z);
    EXPECT_EQ(app.Take(), r.calls);
    EXPECT_EQ(app.CurrentWheelCtrl, r.target);
    EXPECT_EQ(app.nOldMZ, r.z);
    EXPECT_EQ(a->nPos, r.knob);
  }
}

TEST_F(WheelTest, HiddenTargetStillTakesJumps) {
  app.EventMouseWheel(50, 50, 1, 1, 0, 0, 0);
  a->bShown = 0;
  app.Take();
  app.EventMouseWheel(50, 50, 4, 3, 0, 0, 0);
  EXPECT_EQ(app.Take(), "draw; MMouseWheel A 1,50,50,4");
}

TEST_F(WheelTest, StartsWithNoTarget) {
  TInputRecorder fresh;
  EXPECT_EQ(fresh.CurrentWheelCtrl, -1);
  fresh.Add(ControlCodes::PushButton, "B", 0, 0, 10, 10);
  fresh.EventMouseWheel(5, 5, 3, 3, 0, 0, 0);  // a jump before any single step
  EXPECT_EQ(fresh.Take(), "");
}

// The emit hook sums every wheel event's steps as it is emitted, so events
// queued before the loop takes the first are a jump: they keep the control
// the wheel last acted on, wherever the pointer is, or reach nothing when
// there is none. Each then steps it by its own step, in order, as the same
// steps handled one at a time would, and the hook is given the wheel's
// total as each step leaves it.
TEST_F(WheelTest, StepsEmittedTogetherKeepTheTargetAndEachStep) {
  platform::FlushEvents();
  app.nOldMZ = app.nCountedMZ = myMouseZ;
  const int start = myMouseZ;
  platform::Event e;
  e.id = platform::kEventMouseWheel;
  e.data = 1;
  platform::PostEvent(e);
  platform::PostEvent(e);
  e.id = platform::kEventKeyDown;  // other events leave it alone
  e.data = 40;
  platform::PostEvent(e);
  EXPECT_EQ(myMouseZ, start + 2);
  app.EventMouseWheel(50, 50, myMouseZ, 1, 0, 0, 0);  // the jump: no target chosen yet
  app.EventMouseWheel(50, 50, myMouseZ, 1, 0, 0, 0);  // nothing new
  EXPECT_EQ(app.Take(), "");
  EXPECT_EQ(app.nOldMZ, start + 2);
  platform::FlushEvents();

  // A single step over the knob A chooses it; then four steps (two on the
  // counter), emitted together with the pointer over B, step A four times.
  const int z = myMouseZ;
  a->nPos = 50;
  e.id = platform::kEventMouseWheel;
  e.data = -1;
  platform::PostEvent(e);
  app.EventMouseWheel(50, 50, myMouseZ, -1, 0, 0, 0);
  EXPECT_EQ(a->nPos, 51);
  const int queued[] = {-1, -1, -1, 1};
  for (int data : queued) {
    e.data = data;
    platform::PostEvent(e);
  }
  app.Take();
  for (int data : queued) app.EventMouseWheel(250, 50, myMouseZ, data, 0, 0, 0);
  std::string calls;
  for (int total : {z - 2, z - 3, z - 4}) calls += "draw; MMouseWheel A 0,250,50," + std::to_string(total) + "; ";
  EXPECT_EQ(app.Take(), calls + "draw; MMouseWheel A 1,250,50," + std::to_string(z - 3));
  EXPECT_EQ(a->nPos, 53);
  EXPECT_EQ(app.CurrentWheelCtrl, 0);
  EXPECT_EQ(app.nOldMZ, myMouseZ);
  platform::FlushEvents();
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
