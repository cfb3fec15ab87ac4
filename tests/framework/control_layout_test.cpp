/*
 * Checks how controls placed in grid cells become pixel boxes when ResetControlPositions runs.
 * Each test adds a page, then its controls, then lays them out for a window size and compares the
 * integers stored in the controls. The status bar is taken off the height before it is divided
 * into rows, and an indent, reduced on low windows, shrinks the box from all sides. Odd input such
 * as negative sizes, far-off columns and a zero grid is covered too.
 */
#include <gtest/gtest.h>

#include "framework/control_codes.h"
#include "framework/vuidraw2.h"

namespace {

namespace cc = ControlCodes;

// Position and size in grid cells, which may be fractions; the indent is in pixels before scaling.
struct Placement {
  int type;
  float x, w, y, h;
  int indent;
};

struct Pixels {
  int nX, nWidth, nX1, nXMid, nY, nHeight, nY1, nYMid;
};

int AddPlaced(TOstrelControl& list, const Placement& p) {
  list.AddControl(p.type, p.type, 0, 0, 0, 56, p.x, p.w, 40, p.y, p.h, p.indent, 0, 1, 1, 1, 0,
                  "", "", 0, 0, 0, 25, 25, "");
  // After an add, ControlCount serves as the index of the new control, so the first one is
  // Control(0).
  return list.ControlCount;
}

void ExpectPixels(const TMControl& c, const Pixels& want) {
  EXPECT_EQ(c.nX, want.nX);
  EXPECT_EQ(c.nWidth, want.nWidth);
  EXPECT_EQ(c.nX1, want.nX1);
  EXPECT_EQ(c.nXMid, want.nXMid);
  EXPECT_EQ(c.nY, want.nY);
  EXPECT_EQ(c.nHeight, want.nHeight);
  EXPECT_EQ(c.nY1, want.nY1);
  EXPECT_EQ(c.nYMid, want.nYMid);
}

TEST(ControlLayout, WindowOf1280By800WithAnEighteenPixelStatusBar) {
  TOstrelControl list;
  list.AddPage(0);
  const int big = AddPlaced(list, {cc::Label, 13, 21, 3, 18, 0});
  const int small = AddPlaced(list, {cc::Label, 0, 2, 0, 2, 3});
  const int files = AddPlaced(list, {cc::FileList, 12, 44, 0, 32, 3});
  list.ResetControlPositions(1280, 800, 18);

  // A cell is 1280 / 56 = 22.857 wide and (800 - 18) / 40 = 19.55 high. Column 13 gives 297.14,
  // stored as 297, and 21 columns give 480. The middle is 297 + 240 = 537.
  ExpectPixels(*list.Control(big), {297, 480, 777, 537, 58, 351, 409, 233});
  // The area height of 782 is below 800, so the indent of 3 becomes 3 * 0.75 * 0.75 = 1.6875. The
  // width is 45.71 - 3.375 = 42.34, stored as 42.
  ExpectPixels(*list.Control(small), {1, 42, 43, 22, 1, 35, 36, 18});
  EXPECT_EQ(list.Control(files)->nWidth, 1002);
  EXPECT_EQ(list.Control(files)->nHeight, 622);
  EXPECT_EQ(list.Control(files)->nThumbX, 3);
  EXPECT_EQ(list.Control(files)->nThumbY, 28);
}

TEST(ControlLayout, LargeWindowKeepsTheFullIndent) {
  TOstrelControl list;
  list.AddPage(0);
  const int files = AddPlaced(list, {cc::FileList, 12, 44, 0, 32, 3});
  list.ResetControlPositions(1920, 1200, 24);
  EXPECT_EQ(list.Control(files)->nWidth, 1502);
  EXPECT_EQ(list.Control(files)->nHeight, 934);
  EXPECT_EQ(list.Control(files)->nThumbX, 5);
  EXPECT_EQ(list.Control(files)->nThumbY, 42);
}

TEST(ControlLayout, IndentShrinksBelow900AndAgainBelow800) {
  struct Case {
    int areaHeight, nX;
  } cases[] = {{900, 8}, {899, 6}, {800, 6}, {799, 4}};  // 8, 6, 6, 4.5
  for (const Case& k : cases) {
    TOstrelControl list;
    list.AddPage(0);
    // Column 0 contributes nothing, so nX is the scaled indent alone.
    AddPlaced(list, {cc::Label, 0, 1, 0, 1, 8});
    list.ResetControlPositions(1000, k.areaHeight, 0);
    EXPECT_EQ(list.Control(0)->nX, k.nX) << k.areaHeight;
  }
}

TEST(ControlLayout, NegativeSizesStayNegativeWithTheirMidpointTruncatedTowardZero) {
  TOstrelControl list;
  list.AddPage(0);
  // Indent 5 scaled to 2.8125 on a low window: width 0 - 5.625 truncates to -5.
  AddPlaced(list, {cc::Label, 0, 0, 0, 0, 5});
  list.ResetControlPositions(560, 400, 0);
  const TMControl& c = *list.Control(0);
  EXPECT_EQ(c.nX, 2);
  EXPECT_EQ(c.nWidth, -5);
  // The right edge is the sum of the truncated values, 2 + (-5), and not a truncation of -2.8125.
  EXPECT_EQ(c.nX1, -3);
  EXPECT_EQ(c.nXMid, 0);  // 2 + (-5 / 2), not 2 - 3
}

TEST(ControlLayout, ControlsSentFarLeftAreLaidOutButNeverHit) {
  TOstrelControl list;
  list.AddPage(0);
  list.PageLayer[0] = 1;
  AddPlaced(list, {cc::PushButton, -500, 2, 0, 2, 0});
  list.ResetControlPositions(1280, 800, 18);
  EXPECT_EQ(list.Control(0)->nX, -11428);
  EXPECT_LT(list.Control(0)->nX1, 0);
  // At y 10 the scan runs through the rows the button covers, so only its horizontal position
  // keeps it from being hit.
  for (int x = 0; x < 1280; x += 40) EXPECT_EQ(list.GetControl(0, x, 10), -1);
}

TEST(ControlLayout, AbsurdPlacementsStayDefined) {
  TOstrelControl list;
  list.AddPage(0);
  AddPlaced(list, {cc::Label, 1e30f, 1e30f, -1e30f, 1, 0});
  list.AppGridX = 0;  // a zero grid gives infinite cells
  list.ResetControlPositions(1280, 800, 18);
  // Converting an out-of-range float to int is undefined in C++, so the layout has to bound the
  // value first. Only the sign is checked.
  EXPECT_GT(list.Control(0)->nX, 0);
  EXPECT_LT(list.Control(0)->nY, 0);
}

// A relayout without a size (page and view switches) must place the controls
// exactly where the window's resize put them, status band included.
TEST(ControlLayout, RelayoutWithoutASizeMatchesTheResizeLayout) {
  struct Window {
    int width, height, status;
  } windows[] = {{1920, 1200, 24}, {1280, 800, 18}, {1600, 1100, 20}, {1280, 800, 0}};
  for (const Window& w : windows) {
    TVUIDraw2 app;
    app.SetGrid(56, 40);
    app.AddPage(0);
    AddPlaced(app, {cc::FileList, 12, 44, 0, 32, 3});
    AddPlaced(app, {cc::Label, 13, 21, 3, 18, 2});
    app.GotStatus = w.status > 0 ? 1 : 0;
    app.AppWidth = w.width;
    app.AppHeight = w.height;
    app.AppStatusHeight = w.status;

    app.ResetControlPositions(w.width, w.height, w.status);
    // Copied because the second layout overwrites the same controls in place.
    const TMControl resized = *app.Control(0);
    const TMControl resized2 = *app.Control(1);
    // Negative sizes stand for the size held in the app's own fields. The status argument of 0
    // must not bring the band back into the grid: at 1280 x 800 with a band of 18 the file list
    // stays 622 high, not 635.
    app.ResetControlPositions(-1, -1, 0);
    for (auto [now, before] : {std::pair{app.Control(0), &resized}, {app.Control(1), &resized2}}) {
      EXPECT_EQ(now->nX, before->nX) << w.width;
      EXPECT_EQ(now->nY, before->nY) << w.width;
      EXPECT_EQ(now->nWidth, before->nWidth) << w.width;
      EXPECT_EQ(now->nHeight, before->nHeight) << w.width;
      EXPECT_EQ(now->nThumbY, before->nThumbY) << w.width;
    }
  }
}

}  // namespace
