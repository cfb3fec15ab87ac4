// The click commands of rigs and bones: new rig, hubs and bones with their
// names, numbers, boxes and colours, "delete", and objects hung on bones.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "command_fixture.h"
#include "model/bone.h"

namespace {

class BoneCommandsTest : public qvtest::CommandTest {
 protected:
  TModel& Rig() { return *Models[app().CurrentModel]; }
  TBoneRef Bone(int ref) { return app().GetBoneFromRef(Rig().BoneSystem, ref); }
  // As a press in the bone map makes a bone current.
  void Choose(int ref) {
    Rig().CurrentBone = Bone(ref);
    Rig().CurrentBoneRef = ref;
    app().BoneEditMap->currentbone = ref;
  }
  int Count() { return CountBones(Rig().BoneSystem.get()); }
  void NewRigWithRoot() {
    ClickOn(ID_BONE_RIG_NEW);
    ClickOn(ID_BONE_RIG_HUB);
  }

  // The worked sequence's clicks, each with the bone made current first
  // (0: the one the click before made).
  struct Step {
    int choose, command;
  };
  static constexpr Step kSequence[] = {
      {0, ID_BONE_RIG_HUB},      {0, ID_BONE_RIG_ADD_SPINE_BONE}, {0, ID_BONE_RIG_HUB},
      {0, ID_BONE_RIG_ADD_SPINE_BONE}, {0, ID_BONE_RIG_ADD_SPINE_BONE}, {3, ID_BONE_RIG_ADD_ARM_BONE},
      {0, ID_BONE_RIG_ADD_ARM_BONE},   {0, ID_BONE_RIG_HUB},            {0, ID_BONE_RIG_ADD_SPINE_BONE},
      {1, ID_BONE_RIG_HUB},            {1, ID_BONE_RIG_HUB},
  };
  void RunSequence(size_t steps) {
    ClickOn(ID_BONE_RIG_NEW);
    for (size_t i = 0; i < steps; ++i) {
      if (kSequence[i].choose != 0) Choose(kSequence[i].choose);
      ClickOn(kSequence[i].command);
    }
  }
};

enum Slot { kRoot, kChild, kNxtHub, kNxtBone };

// The worked sequence on a new rig: every bone's name, kind, box, colour
// and place, and the new bone current after each click. Hub11 takes the
// root's hub slot and Hub10, pushed into Hub11's, moves 4 cells left.
TEST_F(BoneCommandsTest, WorkedSequence) {
  struct Row {
    const char* name;
    int kind, x, y, w, h, r, g, b;
    int parent;
    Slot slot;
  };
  const Row rows[] = {
      {"Pelvis", 1, -4, 0, 8, 8, 140, 140, 140, 0, kRoot},
      {"Spine2", 4, -2, -5, 4, 4, 100, 140, 190, 1, kChild},
      {"Shoulder3", 1, -4, -14, 8, 8, 140, 140, 140, 2, kNxtHub},
      {"Neck4", 4, -2, -19, 4, 4, 100, 140, 190, 3, kChild},
      {"Head5", 4, -2, -24, 4, 4, 100, 140, 190, 4, kChild},
      {"LUpperArm6", 3, 5, -16, 8, 4, 230, 40, 40, 3, kNxtBone},
      {"LLowerArm7", 3, 14, -16, 8, 4, 230, 40, 40, 6, kChild},
      {"LHand8", 1, -3, -23, 6, 6, 250, 140, 140, 7, kNxtHub},
      {"LFinger9", 4, -2, -28, 4, 4, 250, 140, 190, 8, kChild},
      {"Hub10", 1, -4, -9, 8, 8, 140, 140, 140, 1, kNxtHub},
      {"Hub11", 1, -4, -9, 8, 8, 140, 140, 140, 1, kNxtHub},
  };
  ClickOn(ID_BONE_RIG_NEW);
  EXPECT_EQ(Rig().name, "Rig");
  EXPECT_EQ(Rig().nType, ModelType::Rig);
  EXPECT_FALSE(Rig().BoneSystem);
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    if (kSequence[i].choose != 0) Choose(kSequence[i].choose);
    ClickOn(kSequence[i].command);
    const int ref = int(i) + 1;
    const TBoneRef b = Bone(ref);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name, r.name);
    EXPECT_EQ(b->kind, r.kind);
    EXPECT_EQ(b->refNumber, ref);
    EXPECT_EQ(b->screenx, r.x);
    EXPECT_EQ(b->screeny, r.y);
    EXPECT_EQ(b->screenwidth, r.w);
    EXPECT_EQ(b->screenheight, r.h);
    EXPECT_EQ(b->red, r.r);
    EXPECT_EQ(b->green, r.g);
    EXPECT_EQ(b->blue, r.b);
    EXPECT_EQ(Rig().CurrentBone, b);
    EXPECT_EQ(Rig().CurrentBoneRef, ref);
    EXPECT_EQ(app().BoneEditMap->currentbone, ref);
    if (r.slot == kRoot) {
      EXPECT_EQ(Rig().BoneSystem, b);
      EXPECT_FALSE(b->parent.lock());
      continue;
    }
    const TBoneRef parent = Bone(r.parent);
    EXPECT_EQ(b->parent.lock(), parent);
    const TBoneRef& slot = r.slot == kChild ? parent->child : r.slot == kNxtHub ? parent->nxtHub : parent->nxtBone;
    EXPECT_EQ(slot, b);
  }
  EXPECT_EQ(Bone(11)->nxtHub, Bone(10));
  EXPECT_EQ(Bone(10)->screenx, -8);
  EXPECT_EQ(Count(), 11);
}

// "delete" with Hub10 current (pushed into Hub11's slot) changes no link
// and clears the selection; with Hub11 current it removes both hubs.
TEST_F(BoneCommandsTest, DeleteAfterAPush) {
  RunSequence(std::size(kSequence));
  Choose(10);
  ClickOn(ID_BONE_RIG_DELETE_BONE);
  EXPECT_EQ(Count(), 11);
  EXPECT_FALSE(Rig().CurrentBone);
  EXPECT_EQ(Rig().CurrentBoneRef, 0);
  EXPECT_EQ(app().BoneEditMap->currentbone, 0);

  Choose(11);
  ClickOn(ID_BONE_RIG_DELETE_BONE);
  EXPECT_EQ(Count(), 9);
  EXPECT_FALSE(Rig().BoneSystem->nxtHub);
  EXPECT_FALSE(Bone(10));
  EXPECT_FALSE(Rig().CurrentBone);
}

// After a removal the next bone is numbered past the highest in use, so no
// two bones share a pose slot; "delete" on the root empties the tree and the
// next "Hub" makes a new "Pelvis" numbered 1.
TEST_F(BoneCommandsTest, NumbersAfterARemoval) {
  NewRigWithRoot();
  ClickOn(ID_BONE_RIG_ADD_SPINE_BONE);  // Spine2 in the root's child slot
  ClickOn(ID_BONE_RIG_HUB);             // Shoulder3
  Choose(1);
  ClickOn(ID_BONE_RIG_ADD_LEG_BONE);  // LUpperLeg4 in the root's bone slot
  EXPECT_EQ(Bone(4)->name, "LUpperLeg4");
  Choose(3);
  ClickOn(ID_BONE_RIG_DELETE_BONE);
  EXPECT_EQ(Count(), 3);
  Choose(1);
  ClickOn(ID_BONE_RIG_HUB);
  EXPECT_EQ(Rig().CurrentBone->name, "Hub5");
  EXPECT_EQ(Rig().CurrentBoneRef, 5);
  EXPECT_EQ(Bone(4)->name, "LUpperLeg4");

  Choose(1);
  ClickOn(ID_BONE_RIG_DELETE_BONE);
  EXPECT_FALSE(Rig().BoneSystem);
  EXPECT_FALSE(Rig().CurrentBone);
  ClickOn(ID_BONE_RIG_HUB);
  ASSERT_TRUE(Rig().BoneSystem);
  EXPECT_EQ(Rig().BoneSystem->name, "Pelvis");
  EXPECT_EQ(Rig().BoneSystem->refNumber, 1);
}

// A rig holding all fifty posable numbers takes no further bone.
TEST_F(BoneCommandsTest, FullRigAddsNoBone) {
  NewRigWithRoot();
  for (int i = 0; i < 49; ++i) {
    Choose(1);
    ClickOn(ID_BONE_RIG_ADD_SPINE_BONE);
  }
  ASSERT_EQ(Count(), 50);
  EXPECT_EQ(MaxBoneRef(Rig().BoneSystem.get()), 50);
  Choose(1);
  for (int id : {ID_BONE_RIG_HUB, ID_BONE_RIG_ADD_LEG_BONE, ID_BONE_RIG_ADD_ARM_BONE, ID_BONE_RIG_ADD_SPINE_BONE}) {
    ClickOn(id);
    EXPECT_EQ(Count(), 50) << id;
    EXPECT_EQ(Rig().CurrentBoneRef, 1) << id;
  }
}

// A bone added above a child X of the chosen bone goes between them (P's
// child slot the new bone, its child slot X): a leg bone under a leg bone
// leaves X where it was in the map, a spine bone under a spine bone moves X
// four cells to the left.
TEST_F(BoneCommandsTest, BoneInsertedAboveAChild) {
  struct Row {
    int command;
    const char* inserted;
    int xMovedBy;
  };
  const Row rows[] = {{ID_BONE_RIG_ADD_LEG_BONE, "LLowerLeg4", 0}, {ID_BONE_RIG_ADD_SPINE_BONE, "Spine4", -4}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.inserted);
    NewRigWithRoot();
    ClickOn(r.command);  // LUpperLeg2 or Spine2: P
    ClickOn(r.command);  // LLowerLeg3 or Spine3 in P's child slot: X
    const TBoneRef x = Bone(3);
    const int xLeft = x->screenx, xTop = x->screeny;
    Choose(2);
    ClickOn(r.command);
    const TBoneRef inserted = Bone(4);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(inserted->name, r.inserted);
    EXPECT_EQ(Bone(2)->child, inserted);
    EXPECT_EQ(inserted->child, x);
    EXPECT_EQ(x->screenx, xLeft + r.xMovedBy);
    EXPECT_EQ(x->screeny, xTop);
  }
}

// Names come from the first characters of the current bone's name only;
// the leg and arm bones need a hub or a bone of their own limb, and a
// refused add still makes the bone map's state.
TEST_F(BoneCommandsTest, NamesAndRefusals) {
  struct Row {
    const char* parentName;
    int parentKind, command;
    const char* made;  // nullptr: nothing added
  };
  const Row rows[] = {
      {"LLeg7", 2, ID_BONE_RIG_ADD_LEG_BONE, "LUpperLeg"}, {"LLeg7", 2, ID_BONE_RIG_HUB, "LFoot"},
      {"lupperleg", 2, ID_BONE_RIG_ADD_LEG_BONE, "LLowerLeg"}, {"LowerArm", 3, ID_BONE_RIG_ADD_ARM_BONE, "LUpperArm"},
      {"LLowerArm", 3, ID_BONE_RIG_ADD_ARM_BONE, "LArm"},    {"LArm", 3, ID_BONE_RIG_HUB, "LHand"},
      {"tail", 4, ID_BONE_RIG_ADD_SPINE_BONE, "Tail"},      {"Neck", 4, ID_BONE_RIG_ADD_SPINE_BONE, "Head"},
      {"lfoot9", 1, ID_BONE_RIG_ADD_SPINE_BONE, "LToe"},    {"Spine", 4, ID_BONE_RIG_HUB, "Shoulder"},
      {"Pelvis", 1, ID_BONE_RIG_ADD_ARM_BONE, "LUpperArm"}, {"LLeg", 2, ID_BONE_RIG_ADD_ARM_BONE, nullptr},
      {"Spine", 4, ID_BONE_RIG_ADD_LEG_BONE, nullptr},      {"LArm", 3, ID_BONE_RIG_ADD_LEG_BONE, nullptr},
  };
  NewRigWithRoot();
  const TBoneRef root = Rig().BoneSystem;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.parentName << " " << r.command);
    root->name = r.parentName;
    root->kind = r.parentKind;
    root->child.reset(), root->nxtHub.reset(), root->nxtBone.reset();
    Choose(1);
    app().BoneEditMap.reset();
    ClickOn(r.command);
    EXPECT_TRUE(app().BoneEditMap);
    if (!r.made) {
      EXPECT_EQ(Count(), 1);
      continue;
    }
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Rig().CurrentBone->name, r.made + std::string("2"));
  }

  // A rig without bones takes only a hub.
  ClickOn(ID_BONE_RIG_NEW);
  for (int id : {ID_BONE_RIG_ADD_LEG_BONE, ID_BONE_RIG_ADD_ARM_BONE, ID_BONE_RIG_ADD_SPINE_BONE}) {
    ClickOn(id);
    EXPECT_FALSE(Rig().BoneSystem) << id;
  }
}

// "Add Visible" hangs the first visible candidate on the current bone and
// hides it; the next click replaces it with the next one; "Remove" unhooks
// it; the objects stay hidden. Without a current bone neither does a thing.
TEST_F(BoneCommandsTest, HangObjectsOnTheCurrentBone) {
  AddModels(6, 9, {7, 9});
  NewRigWithRoot();
  const TBoneRef root = Rig().BoneSystem;
  ClickOn(ID_BONE_PART_ADD_VISIBLE);
  EXPECT_EQ(root->Part, 7);
  EXPECT_EQ(Models[7]->Visible, 0);
  ClickOn(ID_BONE_PART_ADD_VISIBLE);
  EXPECT_EQ(root->Part, 9);
  EXPECT_EQ(Models[9]->Visible, 0);
  EXPECT_EQ(Models[7]->Visible, 0);
  ClickOn(ID_BONE_PART_REMOVE);
  EXPECT_EQ(root->Part, -1);
  EXPECT_EQ(Models[9]->Visible, 0);

  Models[7]->Visible = 1;
  root->Part = 3;
  ClickOn(ID_BONE_RIG_DELETE_BONE);  // no bone current from here on
  Rig().BoneSystem = root;
  ClickOn(ID_BONE_PART_ADD_VISIBLE);
  ClickOn(ID_BONE_PART_REMOVE);
  EXPECT_EQ(Models[7]->Visible, 1);
  EXPECT_EQ(root->Part, 3);
}

}  // namespace
