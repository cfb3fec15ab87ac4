// Clicks on the object list: the row and column a click names, applied by
// the list's drawing (inside the click for a select, at the click's redraw
// for an eye or an open), the unlock, the follow-ups by kind, and the
// voxel-row switch "Show".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/anim_timeline.h"
#include "support/editor_fixture.h"

namespace {

class ClickObjectListTest : public qvtest::EditorTest {
 protected:
  // The list page with its object list drawn; objects p0 .. p(n-1) in slots
  // 6 on, so row k (offset 0) is slot 5 + k ("tree" is row 0).
  void ListPage(int objects) {
    StartAt(1120, 760);
    for (int i = 0; i < objects; ++i) AddObject("p" + std::to_string(i), ModelType::Polygon);
    ShowMainPage(ID_TOOLBAR_LIST);
    Redraw();
  }
  TMControl& List() {
    for (int i = 0; i <= app().ControlCount; ++i) {
      TMControl& c = *app().Control(i);
      if (c.nType == ControlCodes::ObjectList && (c.bShown & LAYER_LIST) != 0) return c;
    }
    ADD_FAILURE() << "no object list on the list page";
    return *app().Control(0);
  }
  void ClickList(int x, int y) {
    TMControl& list = List();
    Output([&] { app().MMouseClicked(x, y, 0, 0, 0, &list); });
  }
  void ClickShow() {
    TMControl& show = Ctl(ID_LIST_OBJECTS_SHOW);
    Output([&] { app().MMouseClicked(3, 3, 0, 0, 0, &show); });
  }
};

// Row = offset + y div 17; x 0..21 the eye (the row's object shown or
// hidden), 22..66 the open mark (its sub-rows opened), 67 on the name (it
// becomes current).
TEST_F(ClickObjectListTest, RowAndColumnOfAClick) {
  enum Column { kEye, kOpen, kName };
  struct Row {
    int x, y, offset;
    int row;
    Column column;
  };
  const Row rows[] = {
      {21, 0, 0, 0, kEye},   {22, 0, 0, 0, kOpen},  {66, 16, 0, 0, kOpen}, {67, 16, 0, 0, kName},
      {21, 17, 0, 1, kEye},  {22, 17, 0, 1, kOpen}, {67, 17, 0, 1, kName}, {21, 0, 3, 3, kEye},
      {22, 16, 3, 3, kOpen}, {66, 17, 3, 4, kOpen}, {67, 0, 3, 3, kName},  {67, 17, 3, 4, kName},
  };
  ListPage(6);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "x " << r.x << " y " << r.y << " offset " << r.offset);
    for (int i = 5; i < ObjectCount; ++i) Models[i]->Visible = 1, Models[i]->ListOpen = 0;
    app().CurrentModel = 11;
    app().ObjectListOffset = r.offset;
    ClickList(r.x, r.y);
    const int slot = 5 + r.row;
    for (int i = 5; i < ObjectCount; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Models[i]->Visible, r.column == kEye && i == slot ? 0 : 1);
      EXPECT_EQ(Models[i]->ListOpen, r.column == kOpen && i == slot ? 1 : 0);
    }
    EXPECT_EQ(app().CurrentModel, r.column == kName ? slot : 11);
    EXPECT_EQ(app().ObjectListSelect, -1);
    EXPECT_EQ(app().ObjectListEye, -1) << "taken by the click's redraw";
  }
}

// A name-column click left of x 85 unlocks the polygon object that was
// current, whichever row it names; a locked group is never unlocked.
TEST_F(ClickObjectListTest, NameClicksUnlockTheCurrentPolygonObject) {
  struct Row {
    int kind, x;
    bool unlocked;
  };
  const Row rows[] = {
      {ModelType::Polygon, 84, true},  {ModelType::Polygon, 85, false}, {ModelType::Polygon, 67, true},
      {ModelType::Group, 84, false},   {ModelType::Group, 70, false},
  };
  ListPage(2);
  const int group = AddObject("g", ModelType::Group);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << r.kind << " x " << r.x);
    const int locked = r.kind == ModelType::Group ? group : 6;
    Models[locked]->locked = 1;
    app().CurrentModel = locked;
    app().ObjectListOffset = 0;
    ClickList(r.x, 2 * 17 + 5);  // row 2: slot 7
    EXPECT_EQ(Models[locked]->locked, r.unlocked ? 0 : 1);
    EXPECT_EQ(app().CurrentModel, 7);
  }
}

// "Show" switches the voxel rows off and on again, each time back at the
// top of the list; the row numbering follows.
TEST_F(ClickObjectListTest, ShowSwitchesTheVoxelRows) {
  ListPage(1);
  const int voxel = app().CreateNewVoxel(0, 0, 0, 200, 40, 40, 255);
  AddObject("after", ModelType::Polygon);
  ASSERT_EQ(voxel, 7);
  TMControl& show = Ctl(ID_LIST_OBJECTS_SHOW);
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    app().ObjectListOffset = 2;
    app().ObjectListYPos = 30;
    const int redraws = RedrawUIs();
    ClickShow();
    const int shown = n == 0 ? 0 : 1;
    EXPECT_EQ(app().ShowVoxelsInList, shown);
    EXPECT_EQ(show.bSelected, shown);
    EXPECT_EQ(app().ObjectListOffset, 0);
    EXPECT_EQ(RedrawUIs(), redraws + 1);
    ClickList(70, 2 * 17 + 5);  // row 2: the voxel while listed, else the object after it
    EXPECT_EQ(app().CurrentModel, shown ? voxel : voxel + 1);
  }
}

// The frame follow-up: an open-column click below the current animation's
// row chooses the frame at that offset; one that would name a frame past
// the timeline's twelve leaves the frame as it was.
TEST_F(ClickObjectListTest, FrameFollowUpStaysWithinTheTwelveKeys) {
  ListPage(0);
  const int anim = AddObject("anim", ModelType::Animation);
  Models[anim]->TimeLine = std::make_shared<TAnimTimeline>();
  app().CurrentModel = anim;
  Redraw();  // records the animation's row: row 1
  ASSERT_EQ(app().ObjectListYPos, 17);
  struct Row {
    int x, y, frame;
  };
  const Row rows[] = {
      {30, 17 + 17 * 3 + 2, 2}, {30, 17 + 5, 0}, {21, 17 + 17 * 5 + 2, 0},  // the eye column chooses none
      {30, 17 + 17 * 13 + 2, 0}, {30, 17 + 17 * 12 + 2, 11},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.y);
    app().currentTimelineFrame = 0;
    if (r.frame == 11) app().currentTimelineFrame = 4;  // then 11 overwrites it
    ClickList(r.x, r.y);
    EXPECT_EQ(app().currentTimelineFrame, r.frame);
    app().CurrentModel = anim;
    Models[anim]->ListOpen = 0;
    Models[anim]->Visible = 1;
    Redraw();
  }
  // A click far below leaves a chosen frame untouched.
  app().currentTimelineFrame = 7;
  ClickList(30, 17 + 17 * 20 + 2);
  EXPECT_EQ(app().currentTimelineFrame, 7);
}

// The list's input draws nothing, not even to learn what the list holds:
// with the page's redraw held (a run of queued events), a name click makes
// its row current at once, and steps down the list (the wheel over the list
// and over its strip, the moves of the row drag and of the strip) find the
// list's end from the scene: they stop where the same steps, each drawn, do.
// An open polygon model's face rows in view (their colour boxes are kit
// shapes) make any painting show in the recording.
TEST_F(ClickObjectListTest, HeldListInputDrawsNothingAndStopsWhereDrawnStepsDo) {
  ListPage(0);
  std::vector<std::array<float, 3>> vs;
  std::vector<std::array<int32_t, 4>> fs;
  for (int i = 0; i < 8; ++i) vs.push_back({float(i), float(i % 2), 0});
  for (int i = 0; i < 6; ++i) fs.push_back({i, i + 1, i + 2, 0});
  const int strip = Build("strip", ModelType::Polygon, vs, fs);  // row 1, its faces rows 2..7
  Models[strip]->ListOpen = 1;
  TMControl& list = List();
  // The list's end is counted from the window's top: with these rows it
  // scrolls on some 14 rows.
  const int more = std::max(2, list.nHeight / 17 - list.nY / 17 + 8);
  for (int i = 0; i < more; ++i) AddObject("q" + std::to_string(i), ModelType::Polygon);
  TMControl& bar = Ctl(ID_LIST_SCROLL, LAYER_LIST);
  int barIndex = -1;
  for (int i = 0; i <= app().ControlCount; ++i) {
    if (app().Control(i) == &bar) barIndex = i;
  }
  ASSERT_GE(barIndex, 0);
  constexpr int kSteps = 20;
  const struct {
    std::string name;
    std::function<void(int)> step;  // the k-th step down, k from 1
  } kinds[] = {
      {"wheel over the list", [&](int) { app().MMouseWheel(0, 40, 40, 0, &list); }},
      {"wheel over the strip", [&](int) { app().MMouseWheel(0, 4, 40, 0, &bar); }},
      {"row drag", [&](int k) { app().MMouseMove(40, 300 - 17 * k, 0, 0, 0, 1, &list); }},
      {"strip drag", [&](int k) { app().MMouseMove(4, -k, 0, 0, 0, 1, &bar); }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::vector<int> ends;
    for (const bool held : {false, true}) {
      SCOPED_TRACE(held ? "held" : "each drawn");
      app().ObjectListOffset = app().oldObjectListOffset = app().ObjectListPrevDragPos = 0;
      app().MouseDownY = 300;
      app().RulerY = app().RulerYStart = 0;
      app().CurrentDownCtrl = kind.name == "strip drag" ? barIndex : -1;
      app().CurrentModel = strip;
      Redraw();
      if (held) {
        app().HoldRedraws();
        app().RedrawUI();  // owed: the list's last drawing is not what the steps will find
        drawn().Forget();
        drawn().Install();
      }
      Output([&] {
        for (int k = 1; k <= kSteps; ++k) kind.step(k);
      });
      ends.push_back(app().ObjectListOffset);
      if (!held) continue;
      app().CurrentDownCtrl = -1;
      ClickList(70, 17 + 5);  // the row under the top one, its object current at once
      drawn().Remove();
      EXPECT_TRUE(drawn().rec.Calls().empty() && drawn().shapes.empty()) << "held input drew";
      const int row = app().ObjectListOffset + 1;
      ASSERT_GE(row, 8);
      EXPECT_EQ(app().CurrentModel, strip + 1 + (row - 8));
      Output([&] { app().DrawHeld(); });
    }
    EXPECT_EQ(ends[1], ends[0]);
    EXPECT_GT(ends[0], 4) << "the steps went nowhere";
    EXPECT_LT(ends[0], kSteps) << "the steps never met the list's end";
  }
  app().CurrentDownCtrl = -1;
}

// After a click the second swatch takes the current polygon object's
// second colour, or a group's last visible member's; with the second swatch
// active the picked colour follows it.
TEST_F(ClickObjectListTest, SecondSwatchFollowsTheCurrentObject) {
  ListPage(1);
  Models[6]->red2 = 10, Models[6]->green2 = 20, Models[6]->blue2 = 30;
  const int group = AddObject("g", ModelType::Group);
  TModel& g = *Models[group];
  for (int i = 0; i < 3; ++i) {
    g.GroupObjects[size_t(i)] = std::make_shared<TGroup>();
    g.GroupObjects[size_t(i)]->Model = 6;
    g.GroupObjects[size_t(i)]->red2 = 100 + i;
  }
  g.GroupObjects[2]->Visible = 0;
  app().ColorSelector = 1;
  ClickList(70, 17 + 5);  // row 1: slot 6
  EXPECT_EQ(app().ColSRGB[1].r, 10);
  EXPECT_EQ(app().ColRGB.r, 10);
  EXPECT_EQ(app().ColRGB.b, 30);
  EXPECT_EQ(app().ColRGB.l, 255);
  ClickList(70, 2 * 17 + 5);  // row 2: the group
  EXPECT_EQ(app().CurrentModel, group);
  EXPECT_EQ(app().ColSRGB[1].r, 101) << "the last visible member";
  for (int i = 0; i < 3; ++i) g.GroupObjects[size_t(i)]->Visible = 0;
  ClickList(70, 2 * 17 + 5);
  EXPECT_EQ(app().ColSRGB[1].r, 101) << "no visible member: the swatch keeps its colour";
}

}  // namespace
