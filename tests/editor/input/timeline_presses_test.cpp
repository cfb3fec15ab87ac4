// Presses on the timeline, the frame strip and the rig page's tabs.
#include <gtest/gtest.h>

#include <memory>

#include "command_fixture.h"

namespace {

class TimelinePressesTest : public qvtest::CommandTest {
 protected:
  TAnimTimeline& NewAnimation() {
    ClickOn(ID_BONE_ANIM_NEW);
    return *Models[app().CurrentModel]->TimeLine;
  }
  TMControl& Timeline(int width) {
    TMControl& c = OfKind(ControlCodes::Timeline);
    c.nWidth = width;
    return c;
  }
  TMControl& Strip(int width, int height) {
    TMControl& c = OfKind(ControlCodes::FrameStrip);
    c.nWidth = width;
    c.nHeight = height;
    return c;
  }
  // Whether the controls of the page that begins with this label are shown.
  bool PageShown(int label) { return Ctl(label).bShown != 0; }
};

// The playhead is the exact floor(Time x x / width), held within 0 .. Time - 1
// (the right edge and a scrub beyond it give Time - 1, left of it 0).
TEST_F(TimelinePressesTest, PressSetsThePlayhead) {
  struct Row {
    int time, width, x, playhead;
  };
  const Row rows[] = {
      {2000, 240, 0, 0},     {2000, 240, 1, 8},    {2000, 240, 120, 1000}, {2000, 240, 239, 1991},
      {2000, 240, 240, 1999}, {2000, 240, -1, 0},  {2000, 240, -15, 0},    {2000, 240, 300, 1999},
      {300, 110, 11, 30},    {300, 240, 239, 298}, {10000, 240, 1, 41},
  };
  TAnimTimeline& line = NewAnimation();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.time << " " << r.width << " " << r.x);
    line.Time = r.time;
    PressAt(Timeline(r.width), r.x, 5);
    EXPECT_EQ(app().TimeLinePlayhead, r.playhead);
  }
}

// The press sets the keys around the new playhead; with a polygon model
// current it changes nothing and does not redraw.
TEST_F(TimelinePressesTest, PressFindsTheKeysOrDoesNothing) {
  TAnimTimeline& line = NewAnimation();
  line.Model[2] = line.Model[5] = 6;
  line.Frame[2] = 0;
  line.Frame[5] = 1000;
  line.Reform();
  PressAt(Timeline(240), 30, 5);
  EXPECT_EQ(app().TimeLinePlayhead, 250);
  EXPECT_EQ(line.ARef, 2);
  EXPECT_EQ(line.BRef, 5);
  EXPECT_FLOAT_EQ(line.ABMix, 0.25f);

  app().CurrentModel = AddObject("m", ModelType::Polygon);
  const int redraws = RedrawUIs();
  PressAt(Timeline(240), 120, 5);
  EXPECT_EQ(app().TimeLinePlayhead, 250);
  EXPECT_EQ(RedrawUIs(), redraws);
}

// Keys run down the six columns of two rows; a cell's first pixel belongs
// to it; the right and bottom edges stay in the last column and row. It
// needs no animation current.
TEST_F(TimelinePressesTest, FrameStripChoosesTheKey) {
  struct Row {
    int width, height, x, y, key;
  };
  const Row rows[] = {
      {180, 100, 0, 0, 0},   {180, 100, 29, 49, 0},  {180, 100, 30, 0, 2},   {180, 100, 45, 60, 3},
      {180, 100, 179, 99, 11}, {180, 100, 180, 100, 11}, {180, 100, 29, 100, 1}, {180, 100, 180, 0, 10},
      {190, 90, 31, 44, 0},  {190, 90, 32, 45, 3},
  };
  app().CurrentModel = AddObject("m", ModelType::Polygon);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.width << "x" << r.height << " at " << r.x << ", " << r.y);
    const int redraws = RedrawUIs();
    PressAt(Strip(r.width, r.height), r.x, r.y);
    EXPECT_EQ(app().currentTimelineFrame, r.key);
    EXPECT_EQ(RedrawUIs(), redraws + 1);
  }
}

// A tab shows its page alone, makes the page's remembered object current
// ("blend" keeps the current one) and puts the map's tool back to select.
TEST_F(TimelinePressesTest, RigTabsShowTheirPage) {
  struct Row {
    int tab, page, label;
    int current;  // 0 the rig, 1 the pose, 2 the object current before
  };
  const Row rows[] = {
      {ID_BONE_POSE, 2, ID_BONE_POSE_POSE, 1},      {ID_BONE_SKIN, 1, ID_BONE_PART_PART, 0},
      {ID_BONE_BLEND, 4, ID_BONE_BLEND_BLEND, 2},   {ID_BONE_RIG, 0, ID_BONE_RIG_BONES, 0},
      {ID_BONE_ANIMATE, 3, ID_BONE_ANIM_ANIMATE, 2},
  };
  const int labels[] = {ID_BONE_RIG_BONES, ID_BONE_PART_PART, ID_BONE_POSE_POSE, ID_BONE_ANIM_ANIMATE,
                        ID_BONE_BLEND_BLEND};
  app().PreviousRig = AddObject("rig", ModelType::Rig);
  app().PreviousPose = AddObject("pose", ModelType::Pose);
  app().BoneEditMap = std::make_shared<TBoneEdit>();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tab);
    const int other = AddObject("m", ModelType::Polygon);
    app().CurrentModel = other;
    app().BoneEditMap->edit = 10;
    Ctl(ID_BONE_RIG_SELECT_REFERENCE).bSelected = 0;
    Ctl(ID_BONE_RIG_MOVE).bSelected = 1;
    PressHook(r.tab);
    EXPECT_EQ(app().AnimationPage, r.page);
    const int current[] = {app().PreviousRig, app().PreviousPose, other};
    EXPECT_EQ(app().CurrentModel, current[r.current]);
    for (int label : labels) EXPECT_EQ(PageShown(label), label == r.label) << label;
    EXPECT_EQ(Ctl(ID_BONE_RIG_SELECT_REFERENCE).bSelected, 1);
    EXPECT_EQ(Ctl(ID_BONE_RIG_MOVE).bSelected, 0);
    EXPECT_EQ(app().BoneEditMap->edit, 0);
  }
  // Before anything made the map's state, a tab makes none.
  app().BoneEditMap.reset();
  PressHook(ID_BONE_SKIN);
  EXPECT_FALSE(app().BoneEditMap);
  EXPECT_EQ(app().AnimationPage, 1);
}

}  // namespace
