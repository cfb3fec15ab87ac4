// Built-in press actions and keyboard focus moves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/control_codes.h"
#include "framework/input_value_steps.h"
#include "platform/stream.h"
#include "support/input_recorder.h"
#include "support/temp_dir.h"

namespace {

using qvtest::TInputRecorder;

TEST(PressActions, TextFieldPressRestartsEditingAtTheEnd) {
  TInputRecorder app;
  TMControl& t = app.Add(ControlCodes::TextField, "T", 0, 0, 200, 20);
  app.Add(ControlCodes::PushButton, "B", 0, 40, 50, 20);
  t.strText = "a\xC2\xA3" "c";
  app.PageActive[0] = 1;
  app.EditControl = 1;
  app.EditPos = 0;
  app.EventMouseDown(10, 10, 0, 0, 0);
  EXPECT_EQ(app.EditControl, 1);
  EXPECT_EQ(app.EditPos, 3) << "characters, not bytes";
  EXPECT_EQ(app.PageActive[0], 0);
  EXPECT_EQ(app.Take(), "draw; draw; MMouseDown T 10,10,0,0,0");
}

TEST(PressActions, ToggleRadioAndSliderKeepTheirPressForMouseDown) {
  TInputRecorder app;
  TMControl& toggle = app.Add(ControlCodes::Toggle, "G", 0, 0, 20, 20);
  TMControl& slider = app.Add(InputKinds::ArrowSlider, "S", 0, 100, 300, 20);
  slider.nMax = 100;
  slider.nPos = 50;
  app.EventReturnPressed(5, 5, &toggle, 0, 0, 0, 1);
  EXPECT_EQ(toggle.bSelected, 1);
  EXPECT_EQ(app.EventReturnPressed(5, 5, &toggle, 0, 0, 0, 1), 0);
  EXPECT_EQ(toggle.bSelected, 0);
  app.EventReturnPressed(30, 105, &slider, 0, 0, 0, 1);  // exactly on the zone edge
  EXPECT_EQ(slider.nPos, 50);
  app.EventReturnPressed(151, 105, &slider, 0, 0, 0, 1);
  EXPECT_EQ(slider.nPos, 50);
  app.EventReturnPressed(5, 105, &slider, 0, 0, 0, 1);
  EXPECT_EQ(slider.nPos, 40);
}

// Members numbered 710, 713, 711, 712, 714, 716 one after another: the group
// 710..716 is cleared by position, seven controls from the one numbered 710,
// so the control after the last member is cleared as well.
TEST(PressActions, RadioGroupIsClearedByPosition) {
  TInputRecorder app;
  app.Add(ControlCodes::PushButton, "before", 0, 0, 10, 10, 700).bSelected = 1;
  std::vector<TMControl*> group;
  for (int id : {710, 713, 711, 712, 714, 716}) {
    TMControl& m = app.Add(ControlCodes::RadioMember, "R" + std::to_string(id), 0, 0, 10, 10, id);
    m.nMin = 710, m.nMax = 716, m.bSelected = 1;
    group.push_back(&m);
  }
  TMControl& after = app.Add(ControlCodes::PushButton, "after", 0, 0, 10, 10, 800);
  TMControl& beyond = app.Add(ControlCodes::PushButton, "beyond", 0, 0, 10, 10, 801);
  after.bSelected = beyond.bSelected = 1;
  EXPECT_EQ(app.EventReturnPressed(0, 0, group[2], 0, 0, 0, 1), 0);
  for (TMControl* m : group) EXPECT_EQ(m->bSelected, m == group[2] ? 1 : 0) << m->nID;
  EXPECT_EQ(after.bSelected, 0);
  EXPECT_EQ(beyond.bSelected, 1);
  EXPECT_EQ(app.Control(0)->bSelected, 1);
}

// The list shows a folder of its own, of 20 entries: the press takes the
// entry it hits, which the folder must hold (the working folder's entries
// are whatever the build left there).
TEST(PressActions, FileListPressSelectsByCellAndTakesTheFocus) {
  qvtest::TempDir dir;
  for (int i = 0; i < 20; ++i) {
    platform::StreamPtr s = platform::WriteStream(dir / ("e" + std::to_string(100 + i) + ".txt"));
    platform::CloseStream(s);
  }
  TInputRecorder app;
  app.Folder[0] = std::make_unique<TMFolder>();
  app.Folder[0]->SetDir(dir.path() + "/");
  app.Add(ControlCodes::PushButton, "B", 0, 0, 10, 10);
  TMControl& list = app.Add(ControlCodes::FileList, "F", 100, 100, 560, 220);
  app.PageActive[0] = 0;
  app.EventMouseDown(100 + 3 + 280 + 5, 102, 0, 0, 0);  // second column, 2 px below the top
  EXPECT_EQ(list.nPos, 10);
  EXPECT_EQ(app.PageActive[0], 1);
  EXPECT_EQ(app.CurrentDownCtrl, -1);
  EXPECT_EQ(app.Take(), "draw");  // consumed: no MMouseDown
  app.EventMouseUp(388, 102, 0, 0, 0);
  EXPECT_EQ(app.Take(), "");
}

TEST(PressActions, EditorKindsAskMReturnDown) {
  TInputRecorder app;
  TMControl& v = app.Add(ControlCodes::View2D, "V", 0, 0, 10, 10);
  app.logReturnDown = true;
  app.returnDown = 5;
  EXPECT_EQ(app.EventReturnPressed(3, 4, &v, 2, 8, 1, 1), 5);
  EXPECT_EQ(app.Take(), "MReturnDown V 3,4,2,8,1");
}

// [SECTION] Focus moves

class FocusTest : public ::testing::Test {
 protected:
  // A control whose midpoint is at (x, y).
  TMControl& At(const std::string& name, int x, int y) { return app.Add(100100, name, x - 5, y - 5, 10, 10); }
  TInputRecorder app;
};

TEST_F(FocusTest, NearestInTheDirectionEarlierWinsTies) {
  At("L", 500, 500);
  At("R1", 600, 550);  // atan2(50, 100) = 26 degrees: only in the wide pass
  At("R2", 640, 480);  // -8.1 degrees: 351.9, not above 352
  At("R3", 700, 490);  // 357.1 degrees, 200 px
  At("R4", 500, 700);  // 90 degrees: never right
  app.PageActive[0] = 0;
  EXPECT_EQ(app.ControlFromAngle(0, 8), 3);
  app.PageActive[0] = 0;
  app.ControlNextRight();
  EXPECT_EQ(app.PageActive[0], 3);

  // Two at the same distance: the earlier one in the list.
  TInputRecorder tie;
  tie.Add(100100, "C", 95, 95, 10, 10);
  tie.Add(100100, "U1", 95, 45, 10, 10);
  tie.Add(100100, "U2", 95, 45, 10, 10);
  tie.PageActive[0] = 0;
  tie.ControlNextUp();
  EXPECT_EQ(tie.PageActive[0], 1);
}

TEST_F(FocusTest, WidePassOnlyWhenTheNarrowFindsNothing) {
  At("L", 500, 500);
  At("R1", 600, 518);  // 10.2 degrees, 101 px
  app.PageActive[0] = 0;
  EXPECT_EQ(app.ControlFromAngle(0, 8), -1);
  EXPECT_EQ(app.PageActive[0], 0);
  app.ControlNextRight();
  EXPECT_EQ(app.PageActive[0], 1);
  EXPECT_EQ(app.Control(1)->nAngle, 10);
  EXPECT_EQ(app.Control(1)->nDist, 101);
}

TEST_F(FocusTest, NextAndPrevWrapAndSkipAndStop) {
  At("A", 0, 0);
  At("B", 0, 0).bEnabled = 0;
  At("C", 0, 0);
  app.PageActive[0] = 2;
  app.ControlNext();
  EXPECT_EQ(app.PageActive[0], 0);
  app.ControlNext();
  EXPECT_EQ(app.PageActive[0], 2) << "B is skipped";
  app.ControlPrev();
  EXPECT_EQ(app.PageActive[0], 0);
  app.ControlPrev();
  EXPECT_EQ(app.PageActive[0], 2);

  // With nothing that can take the focus, one pass and the search ends.
  for (int i = 0; i <= 2; ++i) app.Control(i)->bLive = 0;
  app.ControlNext();
  app.ControlPrev();
  EXPECT_EQ(app.PageActive[0], 2);
}

TEST_F(FocusTest, ControlDownFlipsACheckBeforeMouseDown) {
  TMControl& g = app.Add(ControlCodes::Toggle, "G", 100, 100, 20, 20);
  app.PageActive[0] = 0;
  app.watch = &g;
  app.ControlDown(110, 105, 0, 0, 0);
  EXPECT_EQ(app.Take(), "draw sel=1; MMouseDown G 10,5,0,0,0");
  g.bShown = 0;
  app.ControlDown(110, 105, 0, 0, 0);
  EXPECT_EQ(app.Take(), "");
  app.PageActive[0] = -1;  // no live control: nothing
  app.ControlDown(110, 105, 0, 0, 0);
  app.ControlNextLeft();
  EXPECT_EQ(app.Take(), "");
}

}  // namespace
