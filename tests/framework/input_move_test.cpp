// Pointer moves: the control a move belongs to, hover and help text, the
// built-in drags and the hook pairs.
#include <gtest/gtest.h>

#include "framework/control_codes.h"
#include "framework/input_value_steps.h"
#include "support/input_recorder.h"

namespace {

using qvtest::TInputRecorder;

// Two buttons with a gap between them, so a move can land on A, on B or on nothing. Only A has
// help text, so hovering B must empty the tip rather than keep A's.
class MoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = &app.Add(ControlCodes::PushButton, "A", 0, 0, 100, 100);
    a->strTipText = "help A";
    b = &app.Add(ControlCodes::PushButton, "B", 200, 0, 100, 100);
    app.GotTips = 1;
    app.AppPersistantCtrls = 1;
  }
  TInputRecorder app;
  TMControl* a = nullptr;
  TMControl* b = nullptr;
};

// A move over no control ends with MPointerGone, after the pointer hooks.
TEST_F(MoveTest, HoverTable) {
  app.logPointerGone = true;
  struct Row { int x, y, down; const char* calls; const char* tip; int overA, overB; };
  // The rows run in order on one app, so each depends on the row before. "draw" is expected only
  // when the hovered control changes: from A to B, but not from 10,20 to 12,20. Hooks get
  // positions relative to the control (210 becomes 10 on B). With the button down they run twice,
  // though MPointerGone still comes once.
  const Row rows[] = {
      {500, 500, 0, "MMouseCursor none 500,500,0,0,0,0; MPointerGone", "", 0, 0},
      {500, 500, 1, "MMouseCursor none 500,500,0,0,0,1; MMouseCursor none 500,500,0,0,0,1; MPointerGone", "", 0, 0},
      {10, 20, 0, "draw; MMouseCursor A 10,20,0,0,0,0; MMouseMove A 10,20,0,0,0,0", "help A", 1, 0},
      {12, 20, 0, "MMouseCursor A 12,20,0,0,0,0; MMouseMove A 12,20,0,0,0,0", "help A", 1, 0},
      {210, 20, 0, "draw; MMouseCursor B 10,20,0,0,0,0; MMouseMove B 10,20,0,0,0,0", "", 0, 1},
      {10, 20, 1,
       "draw; MMouseCursor A 10,20,0,0,0,1; MMouseMove A 10,20,0,0,0,1; "
       "MMouseCursor A 10,20,0,0,0,1; MMouseMove A 10,20,0,0,0,1", "help A", 1, 0},
      {500, 500, 0, "draw; MMouseCursor none 500,500,0,0,0,0; MPointerGone", "", 0, 0},
  };
  for (const Row& r : rows) {
    app.EventMouseMove(r.x, r.y, 0, 0, 0, r.down);
    SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.down));
    EXPECT_EQ(app.Take(), r.calls);
    EXPECT_EQ(app.AppTipTxt, r.tip);
    EXPECT_EQ(a->bOver, r.overA);
    EXPECT_EQ(b->bOver, r.overB);
  }
}

TEST_F(MoveTest, DragStaysWithThePressedControl) {
  // Index 0 is A. The point 250,150 lies below both buttons, yet the held button keeps hover, tip
  // and hooks on A.
  app.CurrentDownCtrl = 0;
  app.EventMouseMove(250, 150, 0, 0, 0, 1);
  EXPECT_EQ(app.Take(), "draw; MMouseCursor A 250,150,0,0,0,1; MMouseMove A 250,150,0,0,0,1; "
                        "MMouseCursor A 250,150,0,0,0,1; MMouseMove A 250,150,0,0,0,1");
  EXPECT_EQ(app.AppTipTxt, "help A");
  EXPECT_EQ(app.CurrentMoveCtrl, 0);

  // The test does not clear CurrentDownCtrl, so these moves check that a remembered press alone
  // does not hold the pointer to A.
  app.AppPersistantCtrls = 0;
  app.EventMouseMove(250, 50, 0, 0, 0, 0);
  EXPECT_EQ(app.CurrentMoveCtrl, 1);
  app.AppPersistantCtrls = 1;
  app.EventMouseMove(250, 50, 0, 0, 0, 0);  // button up: no drag, B again
  EXPECT_EQ(app.CurrentMoveCtrl, 1);
}

TEST_F(MoveTest, SecondPairSkipsAControlAHookDisabled) {
  struct TDisabler : TInputRecorder {
    int MMouseMove(int x, int y, int ctrl, int cmd, int shift, int down, TMControl* c) override {
      // This runs inside the first pair, before the base class logs the call, so that call still
      // shows in the expected text.
      c->bEnabled = 0;
      return TInputRecorder::MMouseMove(x, y, ctrl, cmd, shift, down, c);
    }
  } app;
  app.Add(ControlCodes::PushButton, "A", 0, 0, 100, 100);
  app.EventMouseMove(10, 10, 0, 0, 0, 1);
  EXPECT_EQ(app.Take(), "draw; MMouseCursor A 10,10,0,0,0,1; MMouseMove A 10,10,0,0,0,1");
}

TEST_F(MoveTest, BuiltInDrags) {
  TMControl& slider = app.Add(InputKinds::ArrowSlider, "S", 0, 200, 300, 20);
  slider.nMax = 100;
  app.CurrentDownCtrl = slider.nArrayPos;
  app.EventMouseMove(151, 210, 0, 0, 0, 1);
  // The track lies between two 30-pixel ends: (151 - 30) * 100 / 240 = 50.4, cut to 50.
  EXPECT_EQ(slider.nPos, 50);
  // rfind from position 0 tests only the start of the text. One draw is for the hover change, the
  // other for the new value.
  EXPECT_EQ(app.Take().rfind("draw; draw; MMouseCursor S 151,10", 0), 0u);
  app.EventMouseMove(270, 210, 0, 0, 0, 1);  // end zone: no change, no value redraw
  EXPECT_EQ(slider.nPos, 50);
  EXPECT_EQ(app.Take().rfind("MMouseCursor S 270,10", 0), 0u);

  // A knob takes the move alone: one MMouseMove, no hover, no cursor hook.
  TMControl& knob = app.Add(InputKinds::Knob, "K", 400, 400, 100, 100);
  knob.nMax = 340;
  app.CurrentDownCtrl = knob.nArrayPos;
  app.EventMouseMove(410, 450, 0, 0, 0, 1);  // straight left of the midpoint
  // With a range of 340 a quarter turn is worth 90: left gives 80, straight above 170.
  EXPECT_EQ(knob.nPos, 80);
  EXPECT_EQ(app.Take(), "MMouseMove K 10,50,0,0,0,1");
}

}  // namespace
