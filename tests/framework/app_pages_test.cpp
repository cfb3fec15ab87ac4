// Pages, runs of controls shown or moved, and the display switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ostrel2.h"

namespace {

// Notes the page numbers handed to MPageInit, so a test can tell a page that was entered from one
// that was merely selected.
class PageRecorder : public TOstrel2 {
 public:
  int MPageInit(int page) override {
    inits.push_back(page);
    return 0;
  }
  std::vector<int> inits;
};

class PagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.AddPage(0);
    app.PageLayer[0] = 259;
  }
  // A control numbered id at column x.
  int Add(int id, float x = 12) {
    app.AddControl(1, 1, 0, 0, id, 56, x, 2, 40, 1, 1, 0, 0, 1, 1, 1, 0, "", "", 0, 0, 0, 0, 0, "");
    // ControlCount is the index of the last control, not the number of them, so this is the new
    // control's index.
    return app.ControlCount;
  }
  std::vector<int> Shown() const {
    std::vector<int> out;
    // The loop includes ControlCount itself, for the same reason; stopping before it would lose
    // the last control.
    for (int i = 0; i <= app.ControlCount; ++i) out.push_back(app.Control(i)->bShown);
    return out;
  }
  PageRecorder app;
};

TEST_F(PagesTest, ShowPrimitiveUIMarksTheRunUpToTheNextLastId) {
  // The id 447 is there twice. The run starts at index 1 and ends at the first 447, index 3, so
  // the control 448 and the second 447 keep their 1.
  for (int id : {5, 429, 430, 447, 448, 447}) Add(id);
  app.ShowPrimitiveUI(429, 447, 3);
  EXPECT_EQ(Shown(), (std::vector<int>{1, 3, 3, 3, 1, 1}));
  app.ShowPrimitiveUI(429, 447, 0);
  EXPECT_EQ(Shown(), (std::vector<int>{1, 0, 0, 0, 1, 1}));
}

TEST_F(PagesTest, RunsStopAtTheListEndAndIgnoreAMissingFirstId) {
  for (int id : {5, 429, 430, 431}) Add(id);
  app.ShowPrimitiveUI(429, 999, 2);  // no 999 after 429: up to the last control, no further
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 2, 2}));
  app.ShowPrimitiveUI(777, 430, 0);  // 777 is not on the page: nothing changes
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 2, 2}));
  app.ShowLeftHiddenUI(777, 430, 0);
  EXPECT_FLOAT_EQ(app.Control(1)->bXPos, 12.0f);
}

TEST_F(PagesTest, ARunEndsAtTheNextLastIdAfterTheFirst) {
  // With the same id as first and last, the search for the end begins after the start: the run
  // covers indexes 0 to 2, and the control 2 stays shown.
  for (int id : {7, 1, 7, 2}) Add(id);
  app.ShowPrimitiveUI(7, 7, 0);  // the first 7 starts the run, the second ends it
  EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(PagesTest, ShowLeftHiddenUIMovesOnceEachWay) {
  for (int id : {1, 2, 3, 4}) Add(id);
  app.ShowLeftHiddenUI(2, 3, 0);
  // Hiding moves a control 500 columns to the left: 12 - 500 = -488. The repeated calls below must
  // not add a second step, or one call to show it would no longer bring it back to 12.
  EXPECT_FLOAT_EQ(app.Control(1)->bXPos, -488.0f);
  EXPECT_FLOAT_EQ(app.Control(2)->bXPos, -488.0f);
  EXPECT_FLOAT_EQ(app.Control(3)->bXPos, 12.0f);
  app.ShowLeftHiddenUI(2, 3, 0);  // already off screen
  EXPECT_FLOAT_EQ(app.Control(1)->bXPos, -488.0f);
  app.ShowLeftHiddenUI(2, 3, 1);
  EXPECT_FLOAT_EQ(app.Control(1)->bXPos, 12.0f);
  EXPECT_FLOAT_EQ(app.Control(2)->bXPos, 12.0f);
  app.ShowLeftHiddenUI(2, 3, 1);  // already on screen
  EXPECT_FLOAT_EQ(app.Control(1)->bXPos, 12.0f);
}

TEST_F(PagesTest, StartUpPageSelectionPrintsAndCallsNoPageInit) {
  testing::internal::CaptureStdout();
  app.SetMainSubPage(0, 0);
  const std::string out = testing::internal::GetCapturedStdout();
  // No page names are set, so both places around the comma stay blank.
  EXPECT_EQ(out, "setmainsubpage array=0\n*** ,  ***\n");
  EXPECT_EQ(app.CurrentMainPage, 0);
  EXPECT_EQ(app.CurrentPage, 0);
  EXPECT_EQ(app.PreviousPage, 0);
  EXPECT_TRUE(app.inits.empty());
}

TEST_F(PagesTest, PageTablesChooseThePage) {
  app.strMainPage[1] = "Edit";
  app.strSubPage[1][2] = "Mesh";
  // SubPageArray turns a main and sub page into a page number: main 1, sub 2 opens page 7. Slot 10
  // is filled too, so that SetSubPage(10) is refused for its range and not for want of a page.
  app.SubPageArray[1][2] = 7;
  app.SubPageArray[1][10] = 9;
  testing::internal::CaptureStdout();
  app.SetMainSubPage(1, 2);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "setmainsubpage array=7\n*** Edit, Mesh ***\n");
  EXPECT_EQ(app.CurrentPage, 7);
  EXPECT_EQ(app.inits, (std::vector<int>{7}));

  testing::internal::CaptureStdout();
  app.SetSubPage(10);  // beyond 0..9
  out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(app.CurrentPage, 7);
  EXPECT_EQ(out, "");
  app.SetMultiMainSubPage(10);  // no such check
  EXPECT_EQ(app.CurrentPage, 9);
  EXPECT_EQ(app.CurrentSubPage[1], 10);

  // A table entry of -1 means no page, so the selection stays on 9.
  app.SubPageArray[1][3] = -1;
  app.SetSubPage(3);  // no page there
  EXPECT_EQ(app.CurrentPage, 9);
}

TEST_F(PagesTest, StatusSwitchKeepsZeroHeightUntilTheNextReset) {
  app.AppWidth = 960;
  app.AppHeight = 640;
  app.AppStatusHeight = 18;
  app.SetShowStatus(0);
  EXPECT_EQ(app.AppStatusHeight, 0);
  EXPECT_EQ(app.AppGraphicHeight, 640);
  EXPECT_EQ(app.GotStatus, 0);
  app.SetShowStatus(1);
  // Switching the bar on sets GotStatus at once but does not bring the 18 rows back, so the
  // control area keeps the full height for now.
  EXPECT_EQ(app.AppStatusHeight, 0);
  EXPECT_EQ(app.AppGraphicHeight, 640);
  EXPECT_EQ(app.GotStatus, 1);
}

TEST_F(PagesTest, OverlayRemembersAndReturnsToThePage) {
  Add(1);
  Add(2);
  app.PageStart[3] = 1;
  app.SetPageOverlay(1, 3);
  EXPECT_EQ(app.PageActive[3], 1);
  // PageOverlayCall keeps the page the overlay was opened from, here 0. Closing goes back to that
  // page and sets the field to -1, so the order is open, then close.
  EXPECT_EQ(app.PageOverlayCall, 0);
  EXPECT_EQ(app.PageOverlay, 1);
  app.CurrentPage = 3;
  testing::internal::CaptureStdout();
  app.SetPageOverlay(0, 3);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(app.CurrentPage, 0);
  EXPECT_EQ(app.PageOverlayCall, -1);
  EXPECT_EQ(app.PageOverlay, 0);
}

}  // namespace
