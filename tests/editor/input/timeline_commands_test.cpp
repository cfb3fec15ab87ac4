// The click commands of key-frame animations and poses: new, duplicate, the
// twelve keys, loop and rescale, and a pose's rig link.
#include <gtest/gtest.h>

#include "command_fixture.h"

namespace {

class TimelineCommandsTest : public qvtest::CommandTest {
 protected:
  TModel& Current() { return *Models[app().CurrentModel]; }
  TAnimTimeline& Line() { return *Current().TimeLine; }

  // A new animation whose key 0 shows slot 6 (a hidden polygon model).
  void AnimationWithKeyZero() {
    AddModels(6, 6, {});
    ClickOn(ID_BONE_ANIM_NEW);
    Line().Model[0] = 6;
    app().currentTimelineFrame = 0;
  }
};

// New, then Visible: the visible candidates in index order go into the
// keys from the current one, each hidden; the key after 11 is 0; without a
// candidate (lights, rigs and text do not count) nothing happens.
TEST_F(TimelineCommandsTest, VisibleFillsKeysInIndexOrder) {
  AddModels(6, 15, {7, 9, 12, 15});
  app().currentTimelineFrame = 0;
  ClickOn(ID_BONE_ANIM_NEW);
  const TModel& anim = Current();
  EXPECT_EQ(app().CurrentModel, 16);
  EXPECT_EQ(anim.name, "Animation");
  EXPECT_EQ(anim.nType, ModelType::Animation);
  EXPECT_EQ(anim.VertexEnd - anim.VertexStart, 1);
  EXPECT_EQ(anim.FaceEnd, anim.FaceStart);
  EXPECT_EQ(FaceCols[anim.FaceStart].col1, 2);
  EXPECT_EQ(FaceCols[anim.FaceStart].col3, 0);
  ASSERT_TRUE(anim.TimeLine);
  EXPECT_EQ(Line().Time, 2000);

  for (int i = 0; i < 3; ++i) ClickOn(ID_BONE_ANIM_VISIBLE);
  EXPECT_EQ(Line().Model[0], 7);
  EXPECT_EQ(Line().Model[1], 9);
  EXPECT_EQ(Line().Model[2], 12);
  for (int k = 3; k < 12; ++k) EXPECT_EQ(Line().Model[size_t(k)], -1) << k;
  for (int k = 0; k < 12; ++k) EXPECT_EQ(Line().Frame[size_t(k)], -1) << k;
  for (int slot : {7, 9, 12}) EXPECT_EQ(Models[slot]->Visible, 0) << slot;
  EXPECT_EQ(Models[15]->Visible, 1);
  EXPECT_EQ(app().currentTimelineFrame, 3);

  app().currentTimelineFrame = 11;
  ClickOn(ID_BONE_ANIM_VISIBLE);
  EXPECT_EQ(Line().Model[11], 15);
  EXPECT_EQ(app().currentTimelineFrame, 0);

  AddObject("light", ModelType::Light);
  AddObject("rig", ModelType::Rig);
  AddObject("text", ModelType::Text);
  const int redraws = RedrawUIs();
  ClickOn(ID_BONE_ANIM_VISIBLE);
  EXPECT_EQ(Line().Model[0], 7);
  EXPECT_EQ(app().currentTimelineFrame, 0);
  EXPECT_EQ(RedrawUIs(), redraws);
}

// addframe places the current key at the playhead and moves it there again;
// "remove" takes it off the timeline and keeps its object; "Remove" empties
// it; each refreshes the play order and the keys around the playhead.
TEST_F(TimelineCommandsTest, PlaceMoveUnplaceAndEmptyAKey) {
  AnimationWithKeyZero();
  app().TimeLinePlayhead = 1000;
  ClickOn(ID_BONE_ANIM_ADDFRAME);
  EXPECT_EQ(Line().Frame[0], 1000);
  EXPECT_EQ(Line().PlayRef[0], 0);
  app().TimeLinePlayhead = 1500;
  ClickOn(ID_BONE_ANIM_ADDFRAME);
  EXPECT_EQ(Line().Frame[0], 1500);
  EXPECT_EQ(Line().ARef, 0);

  ClickOn(ID_BONE_ANIM_REMOVE_FRAME);
  EXPECT_EQ(Line().Frame[0], -1);
  EXPECT_EQ(Line().Model[0], 6);
  EXPECT_EQ(Line().PlayRef[0], -1);
  EXPECT_EQ(Line().ARef, -1);

  ClickOn(ID_BONE_ANIM_ADDFRAME);
  ClickOn(ID_BONE_ANIM_REMOVE_FROM_FRAME);
  EXPECT_EQ(Line().Frame[0], -1);
  EXPECT_EQ(Line().Model[0], -1);

  // An empty key cannot be placed.
  ClickOn(ID_BONE_ANIM_ADDFRAME);
  EXPECT_EQ(Line().Frame[0], -1);
}

// A key placed where the playhead stands at the timeline's end (the right
// arrow takes it to Time) blends nothing rather than 0 by 0.
TEST_F(TimelineCommandsTest, KeyPlacedAtTheEndBlendsNothing) {
  AnimationWithKeyZero();
  app().TimeLinePlayhead = 2000;
  ClickOn(ID_BONE_ANIM_ADDFRAME);
  EXPECT_EQ(Line().ARef, 0);
  EXPECT_EQ(Line().ABMix, 0.0f);
}

TEST_F(TimelineCommandsTest, LoopAndRescaleFollowTheirToggles) {
  AnimationWithKeyZero();
  Line().Frame[0] = 500;
  Line().Frame[1] = 1500;
  ToggleTo(ID_BONE_ANIM_LOOP, 1);
  EXPECT_EQ(Line().loop, 1);
  ToggleTo(ID_BONE_ANIM_RESCALE, 1);
  EXPECT_EQ(app().TimelineScale, 1);
  EXPECT_FLOAT_EQ(Line().PlayScale[0], 0.25f);
  EXPECT_FLOAT_EQ(Line().PlayScale[1], 0.75f);
  for (int k = 2; k < 12; ++k) EXPECT_EQ(Line().PlayScale[size_t(k)], -1.0f) << k;

  // Off: nothing stored, the fractions kept.
  Line().Frame[0] = 100;
  ToggleTo(ID_BONE_ANIM_RESCALE, 0);
  EXPECT_EQ(app().TimelineScale, 0);
  EXPECT_FLOAT_EQ(Line().PlayScale[0], 0.25f);
  ToggleTo(ID_BONE_ANIM_LOOP, 0);
  EXPECT_EQ(Line().loop, 0);
}

// Without a timeline (another object current), and with a current key that
// names none of the twelve, the key commands, loop and rescale change
// nothing through the timeline; the rescale switch itself still follows.
TEST_F(TimelineCommandsTest, NoTimelineOrNoKeyChangesNothing) {
  AddModels(6, 7, {7});
  app().CurrentModel = 6;
  app().currentTimelineFrame = 4;
  for (int id : {ID_BONE_ANIM_VISIBLE, ID_BONE_ANIM_REMOVE_FROM_FRAME, ID_BONE_ANIM_ADDFRAME,
                 ID_BONE_ANIM_REMOVE_FRAME}) {
    ClickOn(id);
  }
  ToggleTo(ID_BONE_ANIM_LOOP, 1);
  ToggleTo(ID_BONE_ANIM_RESCALE, 1);
  EXPECT_FALSE(Models[6]->TimeLine);
  EXPECT_EQ(Models[7]->Visible, 1);
  EXPECT_EQ(app().currentTimelineFrame, 4);
  EXPECT_EQ(app().TimelineScale, 1);

  ClickOn(ID_BONE_ANIM_NEW);
  const TAnimTimeline before = Line();
  for (int key : {-1, 12, 40}) {
    app().currentTimelineFrame = key;
    for (int id : {ID_BONE_ANIM_VISIBLE, ID_BONE_ANIM_REMOVE_FROM_FRAME, ID_BONE_ANIM_ADDFRAME,
                   ID_BONE_ANIM_REMOVE_FRAME}) {
      ClickOn(id);
    }
    EXPECT_EQ(app().currentTimelineFrame, key);
  }
  EXPECT_EQ(Line().Model, before.Model);
  EXPECT_EQ(Line().Frame, before.Frame);
  EXPECT_EQ(Models[7]->Visible, 1);
}

// A duplicate has a timeline of its own: editing the copy's keys leaves the
// source's alone. Duplicate does nothing while a pose is current.
TEST_F(TimelineCommandsTest, DuplicateHasItsOwnTimeline) {
  AnimationWithKeyZero();
  const int source = app().CurrentModel;
  app().TimeLinePlayhead = 700;
  ClickOn(ID_BONE_ANIM_ADDFRAME);
  ClickOn(ID_BONE_ANIM_DUPLICATE);
  const int copy = app().CurrentModel;
  ASSERT_NE(copy, source);
  EXPECT_EQ(Current().name, "Animation copy");
  EXPECT_EQ(Current().nType, ModelType::Animation);
  ASSERT_TRUE(Current().TimeLine);
  EXPECT_NE(Current().TimeLine, Models[source]->TimeLine);
  EXPECT_EQ(Line().Frame[0], 700);

  app().TimeLinePlayhead = 1200;
  ClickOn(ID_BONE_ANIM_ADDFRAME);
  ClickOn(ID_BONE_ANIM_REMOVE_FROM_FRAME);
  EXPECT_EQ(Models[source]->TimeLine->Frame[0], 700);
  EXPECT_EQ(Models[source]->TimeLine->Model[0], 6);

  ClickOn(ID_BONE_POSE_NEW);
  const int pose = app().CurrentModel;
  const int objects = ObjectCount;
  ClickOn(ID_BONE_ANIM_DUPLICATE);
  EXPECT_EQ(app().CurrentModel, pose);
  EXPECT_EQ(ObjectCount, objects);
}

// A new pose has no record; Link makes one with zero rotations and takes
// the lowest visible rig, hiding it; the next Link takes the other rig and
// keeps the rotations; Unlink drops the record, so the Link after it starts
// from zero again. Without a visible rig Link does nothing.
TEST_F(TimelineCommandsTest, LinkAndUnlinkRigs) {
  const int first = AddObject("rig a", ModelType::Rig);
  const int second = AddObject("rig b", ModelType::Rig);
  ClickOn(ID_BONE_POSE_NEW);
  TModel& pose = Current();
  EXPECT_EQ(pose.name, "Pose");
  EXPECT_EQ(pose.nType, ModelType::Pose);
  EXPECT_FALSE(pose.Pose);

  ClickOn(ID_BONE_POSE_LINK_VISIBLE_RIG);
  ASSERT_TRUE(pose.Pose);
  EXPECT_EQ(pose.Pose->rig, first);
  EXPECT_EQ(Models[first]->Visible, 0);
  pose.Pose->xrot[3] = 7.0f;
  ClickOn(ID_BONE_POSE_LINK_VISIBLE_RIG);
  EXPECT_EQ(pose.Pose->rig, second);
  EXPECT_EQ(Models[second]->Visible, 0);
  EXPECT_EQ(pose.Pose->xrot[3], 7.0f);

  const int redraws = RedrawUIs();
  ClickOn(ID_BONE_POSE_LINK_VISIBLE_RIG);
  EXPECT_EQ(pose.Pose->rig, second);
  EXPECT_EQ(RedrawUIs(), redraws);

  ClickOn(ID_BONE_POSE_UNLINK);
  EXPECT_FALSE(pose.Pose);
  Models[first]->Visible = 1;
  ClickOn(ID_BONE_POSE_LINK_VISIBLE_RIG);
  ASSERT_TRUE(pose.Pose);
  EXPECT_EQ(pose.Pose->rig, first);
  for (int n = 0; n < TPose::kBones; ++n) {
    EXPECT_EQ(pose.Pose->xrot[size_t(n)] + pose.Pose->yrot[size_t(n)] + pose.Pose->zrot[size_t(n)], 0.0f) << n;
  }
}

}  // namespace
