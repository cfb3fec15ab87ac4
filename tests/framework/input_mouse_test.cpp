// Press, release and double click, walked through the recording object.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "framework/control_codes.h"
#include "platform/events.h"
#include "support/input_recorder.h"

namespace {

using qvtest::TInputRecorder;

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.CatchDoubleClick = 1;
    b = &app.Add(ControlCodes::PushButton, "B", 100, 100, 80, 20);
    c = &app.Add(ControlCodes::PictureButton, "C", 300, 100, 80, 20);
    app.watch = b;
  }
  void Press(uint32_t ms, int x, int y, int cmd = 0) {
    app.now = ms;
    app.EventMouseDown(x, y, 0, cmd, 0);
  }
  TInputRecorder app;
  TMControl* b = nullptr;
  TMControl* c = nullptr;
};

// The behaviour table above the press translator, row by row.
TEST_F(MouseTest, BehaviourTable) {
  enum Act { kPress, kRelease, kCmdPress, kMadeRelease };
  struct Row {
    uint32_t ms;
    Act act;
    int x, y;
    int down, prev, sel;  // indices: 0 is B, 1 is C
    const char* calls;
  };
  const Row rows[] = {
      {1000, kPress, 110, 105, 0, -1, 1, "draw sel=1; MMouseDown B 10,5,0,0,0"},
      {1100, kRelease, 120, 108, -1, 0, 0, "MMouseClicked B 20,8,0,0,0 sel=1; draw sel=0; MMouseUp B 20,8,0,0,0"},
      {1249, kPress, 110, 105, 0, 0, 1, "draw sel=1; MDoubleClick B 10,105; MMouseDown B 10,5,0,0,0"},
      {1300, kRelease, 110, 109, -1, 0, 0, "MMouseDragClicked B 10,9,0,0,0 sel=1; draw sel=0; MMouseUp B 10,9,0,0,0"},
      {1499, kPress, 110, 105, 0, 0, 1, "draw sel=1; MMouseDown B 10,5,0,0,0"},
      {1600, kRelease, 310, 105, -1, 0, 0, "draw sel=0; MMouseUp C 10,5,0,0,0"},
      {2000, kPress, 310, 105, 1, 0, 0, "MMouseDown C 10,5,0,0,0"},
      {2100, kRelease, 5, 6, -1, 1, 0, "MMouseUp none 5,6,0,0,0"},
      {2500, kPress, 5, 6, -1, 1, 0, ""},
      {2600, kRelease, 5, 6, -1, -1, 0, ""},
      {3000, kCmdPress, 110, 105, -1, -1, 0, ""},
      {3100, kRelease, 110, 105, -1, -1, 0, ""},
      {3500, kPress, 110, 105, 0, -1, 1, "draw sel=1; MMouseDown B 10,5,0,0,0"},
      {3600, kMadeRelease, 110, 105, -1, 0, 0, "draw sel=0; MMouseUp B 10,5,0,0,0"},
      {4000, kPress, 110, 105, 0, 0, 1, "draw sel=1; MMouseDown B 10,5,0,0,0"},
      {4100, kRelease, 110, 105, -1, 0, 0, "MMouseClicked B 10,5,0,0,0 sel=1; draw sel=0; MMouseUp B 10,5,0,0,0"},
  };
  for (const Row& r : rows) {
    app.returnDown = 0;
    if (r.act == kRelease || r.act == kMadeRelease) {
      // The release the loop hands over is the current event.
      platform::Event up;
      up.id = platform::kEventMouseUp;
      up.data = 1;
      up.made = r.act == kMadeRelease;
      platform::PostEvent(up);
      platform::WaitEvent();
      app.EventMouseUp(r.x, r.y, 0, 0, 0);
    } else {
      Press(r.ms, r.x, r.y, r.act == kCmdPress ? 8 : 0);
    }
    SCOPED_TRACE(r.ms);
    EXPECT_EQ(app.Take(), r.calls);
    EXPECT_EQ(app.CurrentDownCtrl, r.down);
    EXPECT_EQ(app.PrevDownCtrl, r.prev);
    EXPECT_EQ(b->bSelected, r.sel);
  }
  EXPECT_EQ(app.PageActive[0], 0) << "the command press gave B the focus";
}

TEST_F(MouseTest, ClickOrDragByVerticalTravelOnly) {
  struct Row { int dx, dy; const char* hook; };
  const Row rows[] = {{0, 3, "MMouseClicked"}, {0, -3, "MMouseClicked"}, {0, 4, "MMouseDragClicked"},
                      {0, -4, "MMouseDragClicked"}, {60, 0, "MMouseClicked"}};
  uint32_t t = 1000;
  for (const Row& r : rows) {
    c->nWidth = 300, c->nX1 = 600, c->nHeight = 40, c->nY1 = 140;
    Press(t += 1000, 310, 110);
    app.EventMouseUp(310 + r.dx, 110 + r.dy, 0, 0, 0);
    const std::string log = app.Take();
    EXPECT_NE(log.find(std::string("; ") + r.hook + " C"), std::string::npos) << log;
  }
}

TEST_F(MouseTest, DoubleClickTiming) {
  struct Row { uint32_t gap; int catchOn; bool dbl; };
  const Row rows[] = {{249, 1, true}, {250, 1, false}, {0, 1, true}, {100, 0, false}};
  uint32_t t = 10000;
  for (const Row& r : rows) {
    app.CatchDoubleClick = r.catchOn;
    Press(t += 1000, 310, 105);  // the first press lands on C ...
    app.EventMouseUp(310, 105, 0, 0, 0);
    app.Take();
    Press(t + r.gap, 110, 105);  // ... the second on B: place does not matter
    app.EventMouseUp(110, 105, 0, 0, 0);
    EXPECT_EQ(app.Take().find("MDoubleClick B") != std::string::npos, r.dbl) << r.gap;
  }
  // A third press within 250 ms of the second is another double click.
  app.CatchDoubleClick = 1;
  Press(50000, 110, 105);
  Press(50200, 110, 105);
  Press(50400, 110, 105);
  EXPECT_EQ(app.Take(), "draw sel=1; MMouseDown B 10,5,0,0,0; draw sel=1; MDoubleClick B 10,105; "
                        "MMouseDown B 10,5,0,0,0; draw sel=1; MDoubleClick B 10,105; MMouseDown B 10,5,0,0,0");
}

// A clock that wrapped over between two presses still makes a double click.
TEST_F(MouseTest, DoubleClickAcrossClockWrap) {
  Press(0xFFFFFFA0u, 110, 105);
  Press(0x00000010u, 110, 105);
  EXPECT_NE(app.Take().find("MDoubleClick"), std::string::npos);
}

TEST_F(MouseTest, ConsumedPressesCallNothingAtRelease) {
  // A nonzero MReturnDown stops the press before MMouseDown.
  app.logReturnDown = true;
  app.returnDown = 1;
  Press(1000, 310, 105);
  EXPECT_EQ(app.Take(), "MReturnDown C 310,105,0,0,0; draw sel=0");
  app.EventMouseUp(310, 105, 0, 0, 0);
  EXPECT_EQ(app.Take(), "");
  EXPECT_EQ(app.CurrentDownCtrl, -1);

  // A consumed double click leaves the control pressed, so its release runs,
  // measured against the press point of an earlier press (none here: 0).
  app.returnDown = 0;
  app.doubleClick = 1;
  Press(1100, 310, 105);
  EXPECT_EQ(app.Take(), "MDoubleClick C 10,105");
  EXPECT_EQ(app.CurrentDownCtrl, 1);
  app.EventMouseUp(310, 105, 0, 0, 0);
  EXPECT_EQ(app.Take(), "MMouseDragClicked C 10,5,0,0,0 sel=0; MMouseUp C 10,5,0,0,0");
}

// A double click on a folder entry opens it at the second press, with no
// MDoubleClick; that press leaves the list pressed, so its release clicks.
TEST(MouseFileList, DoubleClickOpensAFolderEntry) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "qv_input_dblclick";
  std::filesystem::create_directories(root / "sub");
  TInputRecorder app;
  app.CatchDoubleClick = 1;
  TMControl& list = app.Add(ControlCodes::FileList, "F", 0, 0, 560, 220);
  list.nThumbX = 2, list.nThumbY = 10;  // as the layout leaves it
  app.Folder[0] = std::make_unique<TMFolder>();
  TMFolder& slot = *app.Folder[0];
  slot.SetDir(root.string() + "/");
  app.now = 1000;
  app.EventMouseDown(10, 10, 0, 0, 0);
  app.EventMouseUp(10, 10, 0, 0, 0);
  EXPECT_EQ(app.Take(), "draw");  // the first press selects and is consumed
  EXPECT_EQ(slot.CurrFile, "sub");
  app.now = 1100;
  app.EventMouseDown(10, 10, 0, 0, 0);
  EXPECT_EQ(slot.CurrDir, root.string() + "/sub/");
  EXPECT_EQ(app.CurrentDownCtrl, 0);
  app.EventMouseUp(10, 10, 0, 0, 0);
  // Measured against the press point of an earlier press that reached
  // MMouseDown (none here, so 0): 10 px is a drag.
  EXPECT_EQ(app.Take(), "draw; MMouseDragClicked F 10,10,0,0,0; MMouseUp F 10,10,0,0,0");
  std::filesystem::remove_all(root);
}

// The editor-side way of taking a press for itself: a subclass whose
// MReturnDown answers nonzero never sees MMouseDown or any release hook.
TEST(MouseReturnDown, NonzeroSuppressesMouseDown) {
  struct TConsumer : TInputRecorder {
    int downs = 0, ups = 0;
    int MReturnDown(int, int, int, int, int, TMControl* c) override { return c->nID == 7 ? 1 : 0; }
    int MMouseDown(int, int, int, int, int, TMControl*) override { return ++downs, 0; }
    int MMouseUp(int, int, int, int, int, TMControl*) override { return ++ups, 0; }
  } app;
  app.Add(100111, "taken", 0, 0, 50, 50, 7);
  app.Add(100111, "plain", 100, 0, 50, 50, 8);
  app.now = 5000;
  app.EventMouseDown(10, 10, 0, 0, 0);
  app.EventMouseUp(10, 10, 0, 0, 0);
  EXPECT_EQ(app.downs, 0);
  EXPECT_EQ(app.ups, 0);
  app.now = 6000;
  app.EventMouseDown(110, 10, 0, 0, 0);
  app.EventMouseUp(110, 10, 0, 0, 0);
  EXPECT_EQ(app.downs, 1);
  EXPECT_EQ(app.ups, 1);
}

TEST_F(MouseTest, PressEndsTextEditingEverywhere) {
  app.EditControl = 1;
  Press(1000, 5, 5);  // empty window area
  EXPECT_EQ(app.EditControl, 0);
  EXPECT_EQ(app.Take(), "draw sel=0");
  app.EventMouseUp(5, 5, 0, 0, 0);
  EXPECT_EQ(app.Take(), "");

  // A command press keeps editing on and only moves the focus.
  app.EditControl = 1;
  Press(2000, 310, 105, 8);
  EXPECT_EQ(app.EditControl, 1);
  EXPECT_EQ(app.PageActive[0], 1);
  EXPECT_EQ(app.Take(), "");
}

TEST_F(MouseTest, DropSelectedStyleReleasesBeforeTheClickHook) {
  c->bStyle = 0x100;
  c->bSelected = 1;
  app.watch = c;
  Press(1000, 310, 105);
  app.EventMouseUp(310, 105, 0, 0, 0);
  EXPECT_EQ(app.Take(), "MMouseDown C 10,5,0,0,0; draw sel=0; MMouseClicked C 10,5,0,0,0 sel=0; MMouseUp C 10,5,0,0,0");
}

}  // namespace
