// The move hook repeats the press for the drags of sliders, timelines, the
// storm and plant editors, the colour bars and blocks, and of the 2D views
// on poses and bone-edited rigs; for nothing else.
#include <gtest/gtest.h>

#include <memory>

#include "model/bone.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "press_log.h"
#include "support/editor_fixture.h"

namespace {

namespace cc = ControlCodes;
constexpr int kNone = 0;

class MouseMoveTest : public qvtest::EditorTest {
 protected:
  TMControl& FirstOfType(int type) {
    for (int i = 0; i <= app().ControlCount; ++i) {
      if (app().Control(i)->nType == type) return *app().Control(i);
    }
    ADD_FAILURE() << "no control of type " << type;
    return *app().Control(0);
  }
  // Moves over `moved` with the button down (or up) while `pressed` (a
  // type, kNone for none) is the pressed control; true when the press ran.
  bool Repeats(TMControl& moved, int pressed, int down = 1) {
    if (pressed == kNone) app().CurrentDownCtrl = -1;
    else HoldPress(FirstOfType(pressed));
    qvtest::PressLog log(app());
    app().MMouseMove(3, 4, 0, 0, 0, down, &moved);
    return !log.entries.empty() || app().PrevDownCtrl == -1;
  }
};

TEST_F(MouseMoveTest, RepeatsThePressOfDrags) {
  struct Row {
    int moved, pressed, colType, down;
    bool repeats;
  };
  const Row rows[] = {
      {cc::Timeline, kNone, 0, 1, true},          {cc::StormEditor, kNone, 0, 1, true},
      {cc::PlantProfile, kNone, 0, 1, true},      {cc::HorizontalFader, kNone, 0, 1, true},
      {cc::HorizontalFader, kNone, 0, 0, false},  {cc::HueBlock, cc::HueBlock, 0, 1, true},
      {cc::HueBlock, kNone, 0, 1, false},         {cc::ColorBlock, cc::ColorBlock, 0, 1, true},
      {cc::ColorBlock, cc::ColorBlock, 1, 1, false}, {cc::ColorBlock, kNone, 0, 1, false},
      {cc::RedBar, cc::RedBar, 0, 1, true},       {cc::RedBar, cc::GreenBar, 0, 1, false},
      {cc::SaturationBar, cc::SaturationBar, 0, 1, true}, {cc::RedBar, kNone, 0, 1, false},
      {cc::Toggle, cc::Toggle, 0, 1, false},      {cc::PushButton, cc::PushButton, 0, 1, false},
      {cc::View2D, cc::View2D, 0, 1, false},
  };
  StartAt(1120, 760);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.moved << " pressed " << r.pressed);
    app().ColType = r.colType;
    app().PrevDownCtrl = 5;
    EXPECT_EQ(Repeats(FirstOfType(r.moved), r.pressed, r.down), r.repeats);
  }
}

// A 2D view repeats its press only while voxel editing is off and the
// current object is a pose with its record, or a rig under bone editing
// whose root bone is its current bone.
TEST_F(MouseMoveTest, ViewRepeatsForPosesAndBoneEditedRigs) {
  StartAt(1120, 760);
  TMControl& view = FirstOfType(cc::View2D);
  const int pose = AddObject("pose", ModelType::Pose);
  const int rig = AddObject("rig", ModelType::Rig);
  Models[rig]->BoneSystem = std::make_shared<TBone>();
  Models[rig]->BoneSystem->refNumber = 1;
  struct Row {
    int current;
    bool poseRecord;
    int boneEditing, currentBoneRef, voxel;
    bool repeats;
  };
  const Row rows[] = {
      {pose, true, 0, 0, 0, true},  {pose, false, 0, 0, 0, false}, {pose, true, 0, 0, 1, false},
      {rig, false, 1, 1, 0, true},  {rig, false, 0, 1, 0, false},  {rig, false, 1, 2, 0, false},
      {-1, false, 1, 1, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.current << " editing " << r.boneEditing << " ref " << r.currentBoneRef);
    Models[pose]->Pose = r.poseRecord ? std::make_shared<TPose>() : nullptr;
    Models[rig]->CurrentBoneRef = r.currentBoneRef;
    app().CurrentModel = r.current;
    app().BoneEditing = r.boneEditing;
    gVoxelOn = r.voxel;
    app().PrevDownCtrl = 5;
    EXPECT_EQ(Repeats(view, cc::View2D), r.repeats);
  }
  gVoxelOn = 0;
}

}  // namespace
