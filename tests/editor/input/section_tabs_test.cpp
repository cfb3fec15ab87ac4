// The list page's section tabs and group tools, clicked on the list page.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "editor/input/list_sections.h"
#include "model/editor_modes.h"
#include "support/editor_fixture.h"

namespace {

constexpr float kOff = -1.0f;  // a control at this column or left of it is off the screen

class SectionTabsTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    ShowMainPage(ID_TOOLBAR_LIST);
    info_ = app().FindControl(app().CurrentPage, ID_LIST_INFO);
    ASSERT_GE(info_, 0);
  }

  // The tab itself: the "Groups" tab's number is carried by earlier controls.
  TMControl& Tab(int id) { return Ctl(id, LAYER_LIST); }
  void PressTab(int id) { ClickOn(Tab(id)); }

  // The list index of the first control of a section's block.
  int First(const cmds::ListSection& s) { return app().FindControl(app().CurrentPage, s.anchor) + s.offset; }

  // The list indices, among the 257 after the "Info" tab, that are on the screen.
  std::vector<int> Shown() {
    std::vector<int> out;
    for (int i = info_ + 1; i <= info_ + cmds::kListSectionControls; ++i) {
      if (app().Control(i)->bXPos > kOff) out.push_back(i);
    }
    return out;
  }
  // A block's controls that stand on the screen when it is shown: the
  // Animation block's "light" radio (772) has its own table place off the
  // screen, at column -4.
  std::vector<int> Block(const cmds::ListSection& s) {
    std::vector<int> out;
    for (int i = First(s); i < First(s) + s.count; ++i) {
      if (app().Control(i)->nID != ID_LIST_ANIM_LIGHT) out.push_back(i);
    }
    return out;
  }
  // Every control's column and pixel place.
  std::vector<std::tuple<float, int, int>> Layout() {
    std::vector<std::tuple<float, int, int>> all;
    for (int i = 0; i <= app().ControlCount; ++i) {
      const TMControl& c = *app().Control(i);
      all.emplace_back(c.bXPos, c.nX, c.nY);
    }
    return all;
  }

  int info_ = -1;
};

// The seven blocks follow the "Info" tab in the table's order, each where
// its anchor says, each as long as the table says, each ending with its
// list strip and object list.
TEST_F(SectionTabsTest, AnchorsAndBlockSizesMatchTheControlTable) {
  int next = info_ + 1, total = 0;
  const int sizes[] = {33, 18, 49, 51, 31, 53, 22};
  int k = 0;
  for (const cmds::ListSection& s : cmds::kListSections) {
    SCOPED_TRACE(s.tab);
    EXPECT_EQ(s.count, sizes[k++]);
    EXPECT_EQ(First(s), next);
    const int last = next + s.count - 1;
    EXPECT_EQ(app().Control(last - 1)->nDrawType, ControlCodes::ViewRulerLeft);
    EXPECT_EQ(app().Control(last)->nDrawType, ControlCodes::ObjectList);
    next += s.count;
    total += s.count;
  }
  EXPECT_EQ(total, cmds::kListSectionControls);
}

// After each tab exactly its block is on the screen, CurrentList follows,
// and one redraw shows it.
TEST_F(SectionTabsTest, EachTabShowsExactlyItsBlock) {
  const int order[] = {ID_LIST_FONTS, ID_LIST_GROUPS, ID_LIST_PARTICLES, ID_LIST_INFO,
                       ID_LIST_ANIMATION, ID_LIST_PLANT, ID_LIST_OBJECTS, ID_LIST_GROUPS};
  for (int tab : order) {
    SCOPED_TRACE(tab);
    MoveOnto(Tab(tab));
    const int redraws = RedrawUIs();
    PressTab(tab);
    EXPECT_EQ(Shown(), Block(*cmds::ListSectionOf(tab)));
    EXPECT_EQ(app().CurrentList, tab - ID_LIST_OBJECTS);
    EXPECT_EQ(Tab(tab).bSelected, 1);
    // "Animation" loads its channel controls first, which redraws too.
    EXPECT_EQ(RedrawUIs() - redraws, tab == ID_LIST_ANIMATION ? 2 : 1);
  }
}

// The fixture's ShowListSection lays the page out as a real press does,
// from the same layout.
TEST_F(SectionTabsTest, RealPressLaysOutAsTheFixtureDoes) {
  for (const cmds::ListSection& s : cmds::kListSections) {
    SCOPED_TRACE(s.tab);
    std::vector<float> columns;
    for (int i = 0; i <= app().ControlCount; ++i) columns.push_back(app().Control(i)->bXPos);
    PressTab(s.tab);
    const auto pressed = Layout();
    for (int i = 0; i <= app().ControlCount; ++i) app().Control(i)->bXPos = columns[size_t(i)];
    ShowListSection(s.tab);
    EXPECT_EQ(Layout(), pressed);
  }
}

// The tab already shown moves nothing, but clears the selection and puts
// the group tool back to "arrow". "Fonts" switches the font guides on;
// leaving it does not switch them off.
TEST_F(SectionTabsTest, SameTabAgainResetsSelectionAndGroupTool) {
  const int m = AddObject("tri", ModelType::Polygon);
  app().CurrentModel = m;
  PressTab(ID_LIST_GROUPS);
  ClickOn(Ctl(ID_LIST_GROUPS_ROTATE));
  ASSERT_EQ(CurrentGroupModifier, 3);
  Vertexes[Models[m]->VertexStart].sel = 1;
  const auto before = Layout();
  PressTab(ID_LIST_GROUPS);
  EXPECT_EQ(Layout(), before);
  EXPECT_EQ(Vertexes[Models[m]->VertexStart].sel, 0);
  EXPECT_EQ(CurrentGroupModifier, 0);
  EXPECT_EQ(Ctl(ID_LIST_GROUPS_ARROW).bSelected, 1);
  EXPECT_EQ(Ctl(ID_LIST_GROUPS_ROTATE).bSelected, 0);

  ASSERT_EQ(app().ShowFontGrid, 0);
  PressTab(ID_LIST_FONTS);
  EXPECT_EQ(app().ShowFontGrid, 1);
  PressTab(ID_LIST_PLANT);
  EXPECT_EQ(app().ShowFontGrid, 1);
}

// The group tools choose the member tool and clear the selection, whatever
// the current object is.
TEST_F(SectionTabsTest, GroupToolsChooseTheMemberTool) {
  const int m = AddObject("tri", ModelType::Polygon);
  app().CurrentModel = m;
  PressTab(ID_LIST_GROUPS);
  for (int id = ID_LIST_GROUPS_ARROW; id <= ID_LIST_GROUPS_BROTATE; ++id) {
    Vertexes[Models[m]->VertexStart + 1].sel = 1;
    MoveTo(id);
    const int redraws = RedrawUIs();
    ClickOn(Ctl(id));
    EXPECT_EQ(CurrentGroupModifier, id - ID_LIST_GROUPS_ARROW);
    EXPECT_EQ(Vertexes[Models[m]->VertexStart + 1].sel, 0) << id;
    EXPECT_EQ(RedrawUIs() - redraws, 1);
  }
  app().CurrentModel = -1;
  ClickOn(Ctl(ID_LIST_GROUPS_MOVE));
  EXPECT_EQ(CurrentGroupModifier, 1);
}

}  // namespace
