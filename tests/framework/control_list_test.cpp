/*
 * Exercises the control list: how controls are added and indexed, how groups and layer masks
 * decide what is shown, and how a pixel is turned into a control. The tests add controls, get back
 * an array index and read the stored record through it. Placements are kept in grid units, so a
 * layout has to run between adding controls and hit testing. Hit testing also depends on what the
 * call before it left in CurrentControl, so the order of calls matters.
 */
#include "framework/control_list.h"

#include <gtest/gtest.h>

#include "framework/control_codes.h"

namespace {

namespace cc = ControlCodes;

// A control list on page 0 with the editor's start layers, plus a helper that
// adds a plain live control at a grid placement.
class ControlListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.AddPage(0);
    // AddPage gives a new page the layer mask 1, so the wider mask has to be set after it. 259 is
    // 256 + 2 + 1.
    list.PageLayer[0] = 259;
  }

  int Add(int type, int id, float x, float w, float y, float h, int mask = 1,
          const std::string& text = "", int live = 1, int enabled = 1) {
    list.AddControl(type, type, 0, 0, id, 56, x, w, 40, y, h, 0, 0, enabled, mask, live, 0, text,
                    "", 0, 0, 0, 25, 25, "");
    // ControlCount is the index of the last control, not a count, so the result can go straight to
    // Control().
    return list.ControlCount;
  }

  // Layout at 56 x 40 pixels: one pixel per column and row.
  void LayoutOnePixelCells() { list.ResetControlPositions(56, 40, 0); }

  TOstrelControl list;
};

TEST_F(ControlListTest, AddControlFillsTheRecordFromItsArguments) {
  list.AddControl(3, 4, 5, 6, 77, 56, 1.5f, 2.0f, 40, 3.0f, 4.0f, 7, 1, 1, 259, 1, 9, "cap",
                  "help", 10, 30, 20, 11, 12, "cap2");
  const TMControl* c = list.Control(0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->nArrayPos, 0);
  EXPECT_EQ(c->bPage, 0);
  EXPECT_EQ(c->nDrawType, 3);
  EXPECT_EQ(c->nType, 4);
  EXPECT_EQ(c->bStyle, 5);
  EXPECT_EQ(c->bAlign, 6);
  EXPECT_EQ(c->nID, 77);
  EXPECT_EQ(c->bXGrid, 56);
  EXPECT_FLOAT_EQ(c->bXPos, 1.5f);
  EXPECT_EQ(c->bYGrid, 40);
  EXPECT_FLOAT_EQ(c->bYCount, 4.0f);
  EXPECT_EQ(c->bIndent, 7);
  EXPECT_EQ(c->bSelected, 1);
  EXPECT_EQ(c->bShown, 259);
  EXPECT_EQ(c->bTextStyle, 9);
  EXPECT_EQ(c->strText, "cap");
  EXPECT_EQ(c->strTipText, "help");
  EXPECT_EQ(c->strText2, "cap2");
  EXPECT_EQ(c->nMin, 10);
  EXPECT_EQ(c->nMax, 30);
  EXPECT_EQ(c->nPos, 20);
  EXPECT_EQ(c->nRange, 20);
  EXPECT_EQ(c->nThumbX, 11);
  EXPECT_EQ(c->nThumbY, 12);
  EXPECT_EQ(c->bCheck, 1);  // behaviour kind 4 is a toggle
  EXPECT_EQ(c->nImage, -1);
  EXPECT_EQ(c->nImage2, -1);
  EXPECT_EQ(c->Midi, -9999);
  EXPECT_EQ(list.GotTips, 1);
  EXPECT_EQ(list.PageEnd[0], 0);
  // PageActive starts at 0, not -1, so adding never moves the focus.
  EXPECT_EQ(list.PageActive[0], 0);
}

// The expected index is 2: the background at 0 is not live, the prompt line at 1 is live but still
// passed over, and the button at 3 finds the focus already given.
TEST_F(ControlListTest, FirstLiveControlTakesTheFocusOnlyAfterInit) {
  list.Init();
  list.AddPage(0);
  list.PageLayer[0] = 259;
  Add(cc::ToolbarBackground, 0, 0, 1, 0, 1, 1, "", /*live=*/0);
  Add(cc::PromptLine, 0, 0, 1, 0, 1);
  Add(cc::PushButton, 1, 0, 1, 0, 1);
  Add(cc::PushButton, 2, 0, 1, 0, 1);
  EXPECT_EQ(list.PageActive[0], 2);
}

TEST_F(ControlListTest, ListGrowsByAHundredAndKeepsEarlierControls) {
  EXPECT_EQ(list.PageData.size(), 101u);
  // Indices 0 to 100 fill the 101 slots exactly, so the list grows with the 102nd control.
  // Pointers from Control() must survive that, which is why the address taken before is compared
  // after.
  for (int i = 0; i < 101; ++i) Add(cc::Label, i, 0, 1, 0, 1);
  const TMControl* first = list.Control(0);
  EXPECT_EQ(list.PageData.size(), 101u);
  Add(cc::Label, 101, 0, 1, 0, 1);
  EXPECT_EQ(list.PageData.size(), 201u);
  EXPECT_EQ(list.Control(0), first);
  EXPECT_EQ(list.Control(101)->nID, 101);
  EXPECT_EQ(list.Control(201), nullptr);
  EXPECT_EQ(list.Control(-1), nullptr);
}

TEST_F(ControlListTest, PageTabsTakeTheirTextsFromThePageTables) {
  // The page entry is made before its tab is added. The key shown is the page number plus one, so
  // main page 2 gives F3 and sub page 4 gives 5; a tab without an entry gets mask 0.
  list.AddMainPage(2, "Edit", "Edit help", 0);
  Add(cc::MainPageTab, 2, 0, 1, 0, 1, 259, "ignored");
  Add(cc::MainPageTab, 3, 0, 1, 0, 1, 259);
  Add(cc::MainPageTab, 40, 0, 1, 0, 1, 259);  // no such main page
  EXPECT_EQ(list.Control(0)->strText, "F3Edit");
  EXPECT_EQ(list.Control(0)->strTipText, "Edit help");
  EXPECT_EQ(list.Control(0)->bShown, 259);
  EXPECT_EQ(list.Control(1)->strText, "F4");
  EXPECT_EQ(list.Control(1)->bShown, 0);
  EXPECT_EQ(list.Control(2)->bShown, 0);

  list.NewSubPage(0, 1, 0);
  list.AddSubPage(1, 4, "Sub", "Sub help", 0);
  Add(cc::SubPageTab, 4, 0, 1, 0, 1, 259);
  EXPECT_EQ(list.Control(3)->strText, " 5Sub");
  EXPECT_EQ(list.Control(3)->strTipText, "Sub help");
}

TEST_F(ControlListTest, HiddenGroupHidesItsControlsAndLeavesOnlyTheLowestBitAfter) {
  Add(cc::Label, 0, 0, 1, 0, 1, 6);
  Add(cc::GroupStart, 9, 0, 1, 0, 1, 6, "off");
  Add(cc::Label, 0, 0, 1, 0, 1, 7);
  Add(cc::GroupEnd, 9, 0, 1, 0, 1, 7);
  Add(cc::Label, 0, 0, 1, 0, 1, 7);
  Add(cc::Label, 0, 0, 1, 0, 1, 6);
  EXPECT_EQ(list.Control(0)->bShown, 6);
  EXPECT_EQ(list.Control(1)->bShown, 0);
  EXPECT_EQ(list.Control(2)->bShown, 0);
  // Once the hidden group has closed, a mask keeps just bit 0: 7 & 1 is 1, while 6 & 1 is 0 and
  // hides the control.
  EXPECT_EQ(list.Control(4)->bShown, 1);
  EXPECT_EQ(list.Control(5)->bShown, 0);

  list.ShowGroup(9, 32);  // start control included, end control not
  EXPECT_EQ(list.Control(1)->bShown, 32);
  EXPECT_EQ(list.Control(2)->bShown, 32);
  EXPECT_EQ(list.Control(3)->bShown, 1);  // added after the group closed
  list.HideGroup(9);
  EXPECT_EQ(list.Control(2)->bShown, 0);
}

TEST_F(ControlListTest, DeeplyNestedGroupsStayInsideTheirTable) {
  for (int i = 0; i < 30; ++i) Add(cc::GroupStart, i, 0, 1, 0, 1, 1, "on");
  Add(cc::Label, 0, 0, 1, 0, 1, 1);
  // There are two more ends than starts, and the surplus must not push gGroupCount below -1, its
  // value when no group is open.
  for (int i = 0; i < 32; ++i) Add(cc::GroupEnd, i, 0, 1, 0, 1, 1);
  EXPECT_EQ(list.Control(30)->bShown, 1);
  EXPECT_EQ(list.gGroupCount, -1);
}

TEST_F(ControlListTest, FindControlReturnsTheEarliestNumberWhateverItsState) {
  // Disabled, not live and with mask 0, this control is still returned by the search, so a caller
  // has to check its state separately.
  Add(cc::PushButton, 5, 0, 1, 0, 1, 0, "", 0, 0);
  Add(cc::Label, 0, 0, 1, 0, 1);
  Add(cc::Toggle, 5, 0, 1, 0, 1);
  Add(cc::Label, 0, 0, 1, 0, 1);
  EXPECT_EQ(list.FindControl(0, 5), 0);
  EXPECT_EQ(list.FindControl(0, 0), 1);
  EXPECT_EQ(list.FindControl(0, 6), -1);
  EXPECT_EQ(list.FindControl(-1, 5), -1);
  EXPECT_EQ(list.FindControl(100, 5), -1);
}

TEST_F(ControlListTest, EdgePixelsHitAndASharedEdgeGoesToTheLaterControl) {
  const int a = Add(cc::PushButton, 1, 0, 10, 0, 10);   // pixels 0..10
  const int b = Add(cc::PushButton, 2, 10, 10, 0, 10);  // pixels 10..20
  LayoutOnePixelCells();
  struct Case {
    int x, y, want;
  } cases[] = {
      {0, 0, a}, {9, 10, a}, {10, 5, b}, {20, 10, b}, {21, 5, -1}, {5, 11, -1}, {-1, 0, -1},
  };
  for (const Case& k : cases) {
    // Forget the last hit so that each probe scans the list; a remembered first button also
    // contains x 10 and would hide the shared-edge rule.
    list.CurrentControl = -1;
    EXPECT_EQ(list.GetControl(0, k.x, k.y), k.want) << k.x << "," << k.y;
  }
}

TEST_F(ControlListTest, ControlsThatAreOffDisabledOrOnHiddenLayersAreNeverHit) {
  // Each row spoils one condition. Mask -1 shares bits with 259 but still counts as hidden, and 8
  // | 16 is 24, which has no bit in common with 259.
  struct Case {
    int enabled, live, mask;
  } cases[] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {1, 1, -1}, {1, 1, 4}, {1, 1, 8 | 16}};
  for (const Case& k : cases) {
    TOstrelControl one;
    one.AddPage(0);
    one.PageLayer[0] = 259;
    one.AddControl(1, 1, 0, 0, 1, 56, 0, 10, 40, 0, 10, 0, 0, k.enabled, k.mask, k.live, 0, "",
                   "", 0, 0, 0, 25, 25, "");
    one.ResetControlPositions(56, 40, 0);
    EXPECT_EQ(one.CheckControl(5, 5, 0), -1) << k.enabled << k.live << k.mask;
    EXPECT_EQ(one.GetControl(0, 5, 5), -1);
  }
  EXPECT_EQ(list.CheckControl(5, 5, 0), -1);  // no such control
  EXPECT_EQ(list.CheckControl(5, 5, 500), -1);
}

// A hit found by scanning is stored in CurrentControl. The next call answers from it if the point
// still lies inside and then clears it, so where controls overlap the answer can lag by one call.
TEST_F(ControlListTest, RememberedControlIsTriedOnceThenTheNextCallScans) {
  const int a = Add(cc::PushButton, 1, 0, 10, 0, 10);
  const int b = Add(cc::PushButton, 2, 5, 10, 0, 10);  // overlaps a at x 5..10
  LayoutOnePixelCells();

  EXPECT_EQ(list.GetControl(0, 2, 2), a);  // scan; only a contains it
  EXPECT_EQ(list.CurrentControl, a);
  EXPECT_EQ(list.GetControl(0, 7, 2), a);  // from memory, though b is on top
  EXPECT_EQ(list.CurrentControl, -1);
  EXPECT_EQ(list.GetControl(0, 7, 2), b);  // scan: the later control wins
  EXPECT_EQ(list.CurrentControl, b);
  EXPECT_EQ(list.GetControl(0, 7, 2), b);
  EXPECT_EQ(list.CurrentControl, -1);
  EXPECT_EQ(list.GetControl(0, 7, 2), b);
  EXPECT_EQ(list.CurrentControl, b);

  // A negative page answers nothing and forgets the remembered control.
  EXPECT_EQ(list.GetControl(-1, 7, 2), -1);
  EXPECT_EQ(list.CurrentControl, -1);
  EXPECT_EQ(list.GetControl(100, 7, 2), -1);
}

TEST_F(ControlListTest, PagesOutsideTheTablesAreRefused) {
  Add(cc::Label, 0, 0, 1, 0, 1);
  list.AddPage(100);
  list.AddPage(-1);
  EXPECT_EQ(list.CurrentPage, 0);
  EXPECT_EQ(list.GetFirstControl(100), nullptr);
  EXPECT_EQ(list.GetFirstControl(0), list.Control(0));
  list.AddPage(3);
  EXPECT_EQ(list.PageLayer[3], 1);
  // A page starts at the next free index, here 1 because page 0 holds one control. That slot
  // already exists, so GetFirstControl has to notice that the page is empty.
  EXPECT_EQ(list.PageStart[3], 1);
  EXPECT_EQ(list.GetFirstControl(3), nullptr);  // nothing added there yet
  list.SetLiveControl(list.Control(0));
  EXPECT_EQ(list.PageActive[0], 0);
}

TEST_F(ControlListTest, SwapExchangesPlacementsAndLeavesPixelsToTheNextLayout) {
  const int a = Add(cc::Label, 0, 1, 2, 3, 4);
  const int b = Add(cc::Label, 0, 10, 20, 30, 5);
  LayoutOnePixelCells();
  list.SwapControlPositions(a, b);
  EXPECT_FLOAT_EQ(list.Control(a)->bXPos, 10);
  EXPECT_FLOAT_EQ(list.Control(b)->bYCount, 4);
  // Control a keeps the pixel of column 1 from the old layout, so a new layout has to run before
  // hit testing follows the swap.
  EXPECT_EQ(list.Control(a)->nX, 1);
  list.SwapControlPositions(a, -1);  // refused
  EXPECT_FLOAT_EQ(list.Control(a)->bXPos, 10);
}

}  // namespace
