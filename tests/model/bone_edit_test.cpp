/*
 * Exercises the bone tools on a small rig: placing a joint under the pointer, amending it without
 * dragging its first followers, turning keys and limits, and numbering new bones. The tools share
 * one signature, so tests loop over them as function pointers. They edit the current bone of the
 * rig, found by walking the tree from the root, so a test links its bones and calls MakeCurrent
 * before using a tool on a bone other than the root. Results are read back from the bones and from
 * a few globals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "model/bone_edit.h"
#include "model/editor_modes.h"
#include "support/rig_fixture.h"

namespace {

using BoneTool = int32_t (*)(int32_t, int32_t, float, float, float, int32_t, int32_t);

struct Joint {
  float x, y, z;
};
// A bone's move fields are an offset from its parent's joint, so absolute positions come from
// chaining Add from Base() down the tree.
Joint Add(Joint a, const TBone& b) { return {a.x + b.movex, a.y + b.movey, a.z + b.movez}; }

class BoneEditTest : public RigTest {
 protected:
  Joint Base() const { return {BaseX(), BaseY(), BaseZ()}; }
  void SetMove(TBone& b, float x, float y, float z) {
    b.movex = x;
    b.movey = y;
    b.movez = z;
  }
};

TEST_F(BoneEditTest, MoveAndAmendLockTablePerView) {
  // The start offsets are small and all different, so an axis that should stay untouched is
  // recognised by its own value.
  const float h = 0.5f, v = 0.7f, ox = 0.01f, oy = 0.02f, oz = 0.03f;
  const float bx = BaseX(), by = BaseY(), bz = BaseZ();
  struct Case {
    int32_t view, lockH, lockV;
    float x, y, z;  // expected offsets
  };
  // The front view (101) maps the pointer to x and y, the top view (102) to x and -z, the left
  // view (103) to -z and y. An offset is the pointer minus the base: in view 102, bz + (-v - bz) =
  // -0.7. A locked direction keeps its old offset, and view 104 changes nothing.
  const Case cases[] = {
      {101, 0, 0, h - bx, v - by, oz},  {101, 1, 0, ox, v - by, oz},
      {101, 0, 1, h - bx, oy, oz},      {101, 1, 1, ox, oy, oz},
      {102, 0, 0, h - bx, oy, -v - bz}, {102, 1, 0, ox, oy, -v - bz},
      {102, 0, 1, h - bx, oy, oz},      {102, 1, 1, ox, oy, oz},
      {103, 0, 0, ox, v - by, -h - bz}, {103, 1, 0, ox, v - by, oz},
      {103, 0, 1, ox, oy, -h - bz},     {103, 1, 1, ox, oy, oz},
      {104, 0, 0, ox, oy, oz},
  };
  for (BoneTool tool : {MoveBone, AmmendBone}) {
    for (const Case& c : cases) {
      // Restored before each call, since locked and unmapped axes keep what the previous call
      // left.
      SetMove(*root, ox, oy, oz);
      tool(rig, c.view, 40, h, v, c.lockH, c.lockV);
      EXPECT_FLOAT_EQ(root->movex, c.x) << c.view << " locks " << c.lockH << c.lockV;
      EXPECT_FLOAT_EQ(root->movey, c.y) << c.view << " locks " << c.lockH << c.lockV;
      EXPECT_FLOAT_EQ(root->movez, c.z) << c.view << " locks " << c.lockH << c.lockV;
      if (tool == AmmendBone) {
        // The difference is old minus new, so it is 0 on an axis that did not move.
        EXPECT_FLOAT_EQ(boneMoveDiffX, ox - c.x);
        EXPECT_FLOAT_EQ(boneMoveDiffZ, oz - c.z);
      }
    }
  }
}

TEST_F(BoneEditTest, JointEndsUnderThePointerOffTheZeroPlane) {
  // Shifts the rig's first two points in z to take the joint off the zero plane, where a base term
  // with the wrong sign would not show.
  const int32_t v0 = Models[rig]->VertexStart;
  Vertexes[v0].z = 0.4f;
  Vertexes[v0 + 1].z = 0.4f;
  SetMove(*root, 0.1f, 0.2f, 0.3f);
  auto child = NewBone(2, 4, root);
  // NewBone is told the parent, but the link downwards is made here; the tools search from the
  // root and would not find the child without it.
  root->child = child;
  MakeCurrent(child);
  MoveBone(rig, 102, 40, 0.25f, 0.6f, 0, 0);
  // The pointer sets the absolute joint, so the tool has to take off the base and the root's
  // offset before storing the child's.
  Joint j = Add(Add(Base(), *root), *child);
  EXPECT_NEAR(j.x, 0.25f, 1e-6);
  EXPECT_NEAR(-j.z, 0.6f, 1e-6) << "top view: upward pointer means smaller rig z";
  MoveBone(rig, 103, 40, 0.25f, 0.6f, 0, 0);
  j = Add(Add(Base(), *root), *child);
  EXPECT_NEAR(-j.z, 0.25f, 1e-6) << "left view: pointer to the right means smaller rig z";
  EXPECT_NEAR(j.y, 0.6f, 1e-6);
}

TEST_F(BoneEditTest, AmendKeepsTheHeadsOfListsInPlace) {
  // Root hub with two leg bones in its nxtBone list, and a child chain of two.
  auto leg1 = NewBone(2, 2, root), leg2 = NewBone(3, 2, root);
  auto a = NewBone(4, 4, root), b = NewBone(5, 4, a);
  root->nxtBone = leg1;
  leg1->nxtBone = leg2;
  root->child = a;
  a->child = b;
  SetMove(*leg1, 0.1f, 0, 0);
  SetMove(*leg2, 0.2f, 0, 0);
  SetMove(*a, 0, 0.1f, 0);
  SetMove(*b, 0, 0.1f, 0);
  // Positions are recorded before the edit because the tool rewrites the offsets in place.
  const Joint r0 = Add(Base(), *root);
  const Joint leg1Before = Add(r0, *leg1), leg2Before = Add(r0, *leg2);
  const Joint aBefore = Add(r0, *a), bBefore = Add(aBefore, *b);

  // The hub goes to (0.3, 0.5). leg1 and a, the heads of its two lists, get offsets that cancel
  // the shift; leg2 keeps its offset and so moves along, while b stays because its parent a stays.
  AmmendBone(rig, 101, 40, 0.3f, 0.5f, 0, 0);
  const Joint r1 = Add(Base(), *root);
  EXPECT_FLOAT_EQ(r1.x, 0.3f);
  EXPECT_FLOAT_EQ(r1.y, 0.5f);
  const Joint leg1After = Add(r1, *leg1), leg2After = Add(r1, *leg2);
  const Joint aAfter = Add(r1, *a), bAfter = Add(aAfter, *b);
  EXPECT_NEAR(leg1After.x, leg1Before.x, 1e-6);
  EXPECT_NEAR(leg1After.y, leg1Before.y, 1e-6);
  EXPECT_NEAR(leg2After.x, leg2Before.x + (r1.x - r0.x), 1e-6) << "the second leg follows the hub";
  EXPECT_NEAR(aAfter.y, aBefore.y, 1e-6);
  EXPECT_NEAR(bAfter.x, bBefore.x, 1e-6);
  EXPECT_NEAR(bAfter.y, bBefore.y, 1e-6);
}

TEST_F(BoneEditTest, NothingChangesWithoutTreeOrCurrentBone) {
  SetMove(*root, 0.1f, 0.2f, 0.3f);
  MakeCurrent(nullptr);
  for (BoneTool tool : {MoveBone, AmmendBone, AlignBone, AlignBoneMin, AlignBoneMax})
    tool(rig, 101, 40, 5, 5, 0, 0);
  EXPECT_FLOAT_EQ(root->movex, 0.1f);
  EXPECT_FLOAT_EQ(root->keyz, 90.0f);
  // A current bone outside the tree is not edited either.
  auto stray = NewBone(9, 4, nullptr);
  MakeCurrent(stray);
  for (BoneTool tool : {MoveBone, AmmendBone, AlignBone}) tool(rig, 101, 40, 5, 5, 0, 0);
  EXPECT_EQ(stray->movex, 0.0f);
  EXPECT_EQ(stray->keyz, 90.0f);
  // Nothing is compared for these rig numbers; the calls just have to return.
  for (BoneTool tool : {MoveBone, AlignBone}) tool(-1, 101, 40, 5, 5, 0, 0);
  for (BoneTool tool : {MoveBone, AlignBone}) tool(777, 101, 40, 5, 5, 0, 0);
}

TEST_F(BoneEditTest, AlignKeyDirectionTable) {
  struct Case {
    float h, v, key;
  };
  // Angles run counterclockwise from the right with y growing downwards: a pointer 50 above the
  // joint gives 90, one 50 below gives 270.
  const Case cases[] = {
      {100, 50, 90}, {100, 150, 270}, {150, 100, 0}, {50, 100, 180},
      {100, 100, 270},  // on the joint: atan2(0, 0) is 0
  };
  // Puts the joint at (100, 100) in the three views; the aligning tools measure the pointer from
  // these globals.
  boneFrontX = boneTopX = boneSideX = 100;
  boneFrontY = boneTopY = boneSideY = 100;
  for (const Case& c : cases) {
    AlignBone(rig, 101, 40, c.h, c.v, 1, 1);  // the locks are ignored
    AlignBone(rig, 102, 40, c.h, c.v, 0, 0);
    AlignBone(rig, 103, 40, c.h, c.v, 0, 0);
    // Each view turns its own key: front keyz, top keyy, left keyx.
    EXPECT_NEAR(root->keyz, c.key, 1e-4) << c.h << "," << c.v;
    EXPECT_NEAR(root->keyy, c.key, 1e-4);
    EXPECT_NEAR(root->keyx, c.key, 1e-4);
  }
  EXPECT_EQ(root->keyzmin, 0.0f) << "limits keep their values";
}

TEST_F(BoneEditTest, AlignLimits) {
  boneFrontX = boneTopX = 100;
  boneFrontY = boneTopY = 100;
  // Top view, fresh bone: keyy -90 becomes 270 first.
  AlignBoneMin(rig, 102, 40, 150, 100, 0, 0);  // pointer at 0 degrees
  EXPECT_FLOAT_EQ(root->keyy, 270.0f);
  EXPECT_NEAR(root->keyymin, -90.0f, 1e-4);
  // Front view, key 90: pointer to the left is 90 counterclockwise.
  AlignBoneMin(rig, 101, 40, 50, 100, 0, 0);
  // Limits are stored relative to the key, the minimum as a negative counterclockwise distance:
  // from key 90 to the pointer at 180 is 90, stored as -90.
  EXPECT_NEAR(root->keyzmin, -90.0f, 1e-4);
  AlignBoneMax(rig, 101, 40, 150, 100, 0, 0);  // to the right: 90 clockwise
  EXPECT_NEAR(root->keyzmax, 90.0f, 1e-4);
  AlignBoneMax(rig, 101, 40, 100, 20, 0, 0);  // exactly on the key
  EXPECT_EQ(root->keyzmax, 0.0f);
  // EXPECT_EQ takes -0 and 0 as equal, so the sign needs a check of its own.
  EXPECT_FALSE(std::signbit(root->keyzmax));
  // A span that would reach 360 is refused.
  root->keyzmin = -10;
  root->keyzmax = 200;
  const double a = 260 * M_PI / 180;
  // The pointer stands at 260 degrees, 170 counterclockwise from key 90. A minimum of -170 with
  // the maximum of 200 would span 370, so the old value stays.
  AlignBoneMin(rig, 101, 40, float(100 + 50 * std::cos(a)), float(100 - 50 * std::sin(a)), 0, 0);
  EXPECT_EQ(root->keyzmin, -10.0f);
  root->keyzmin = -200;
  root->keyzmax = 0;
  // Clockwise from 90 to 260 is 190; with the minimum of -200 that would span 390.
  AlignBoneMax(rig, 101, 40, float(100 + 50 * std::cos(a)), float(100 - 50 * std::sin(a)), 0, 0);
  EXPECT_EQ(root->keyzmax, 0.0f);
}

TEST_F(BoneEditTest, NewNumbersNeverRepeatAndStopAtFifty) {
  auto b2 = NewBone(2, 4, root), b3 = NewBone(3, 4, b2), b4 = NewBone(4, 1, root), b5 = NewBone(5, 2, b4);
  root->child = b2;
  b2->child = b3;
  root->nxtHub = b4;
  b4->nxtBone = b5;
  EXPECT_EQ(CountBones(root.get()), 5);
  EXPECT_EQ(NextBoneRef(root.get()), 6);
  root->child.reset();  // cut bone 2 and the bone below it
  EXPECT_EQ(CountBones(root.get()), 3);
  const int32_t next = NextBoneRef(root.get());
  EXPECT_EQ(next, 6) << "counting would give 4, which bone 4 still holds";

  // A chain of 50 bones fills every posable number.
  TBoneRef last = root;
  // Bones 4 and 5 must go first, or the chain below would repeat their numbers.
  root->nxtHub.reset();
  for (int32_t r = 2; r <= 50; ++r) {
    auto b = NewBone(r, 4, last);
    last->child = b;
    last = b;
  }
  EXPECT_EQ(CountBones(root.get()), 50);
  EXPECT_EQ(NextBoneRef(root.get()), 0) << "a 51st bone is refused";
  // Cut bone 10 (and everything below it) but keep a bone numbered 50.
  TBone* b9 = root.get();
  while (b9->refNumber != 9) b9 = b9->child.get();
  // Keeps the cut bones alive until the check is done; the tree then holds 1 to 9 and 50, so 10 is
  // the lowest free number.
  auto tail = b9->child;
  b9->child = last;
  EXPECT_EQ(NextBoneRef(root.get()), 10) << "past 50 the lowest free number is used";
  tail.reset();
  EXPECT_EQ(NextBoneRef(nullptr), 1);
}

TEST_F(BoneEditTest, PoseSlotsOutsideOneToFiftyReadZero) {
  std::array<float, TPose::kBones> rots{};
  // Slot i holds i + 1, so a bone number n read from index n - 1 gives n back.
  for (int32_t i = 0; i < TPose::kBones; ++i) rots[i] = float(i + 1);
  EXPECT_EQ(PoseSlot(rots, 1), 1.0f);
  EXPECT_EQ(PoseSlot(rots, 50), 50.0f);
  for (int32_t ref : {0, -1, 51, 1000}) EXPECT_EQ(PoseSlot(rots, ref), 0.0f) << ref;
}

TEST_F(BoneEditTest, DamagedCyclicTreeEndsTheWalk) {
  root->child = root;  // a cycle no command makes
  EXPECT_LE(CountBones(root.get()), kMaxBoneDepth);
  MakeCurrent(NewBone(2, 4, nullptr));  // never found: the walk covers the whole depth
  MoveBone(rig, 101, 40, 1, 1, 0, 0);
  AmmendBone(rig, 101, 40, 1, 1, 0, 0);
  // A bone that owns itself would not be released, so the cycle is broken before the fixture ends.
  root->child.reset();
}

}  // namespace
