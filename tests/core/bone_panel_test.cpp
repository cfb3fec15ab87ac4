// The bone panel: numbering, search, hit tests and drawing of a bone tree.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "platform/recording_draw2d.h"

namespace {

using platform::DrawOp;

TBoneRef Bone(int ref, int x, int y, int w, int h, const TBoneRef& parent = nullptr) {
  auto b = std::make_shared<TBone>();
  b->refNumber = ref;
  b->screenx = x;
  b->screeny = y;
  b->screenwidth = w;
  b->screenheight = h;
  b->red = 10 * ref;
  b->green = 20;
  b->blue = 30;
  b->parent = parent;
  return b;
}

class BonePanelTest : public CoreTest {
 protected:
  // root 1 -> child 2 -> child 3; 2's nxtBone 4; root's nxtHub 5.
  void SetUp() override {
    CoreTest::SetUp();
    root = Bone(1, -10, -10, 4, 4);
    b2 = Bone(2, 0, 0, 6, 6, root);
    b3 = Bone(3, 2, 2, 6, 6, b2);
    b4 = Bone(4, 4, 4, 2, 2, root);
    b5 = Bone(5, 3, 3, 4, 4, root);
    root->child = b2;
    b2->child = b3;
    b2->nxtBone = b4;
    root->nxtHub = b5;
  }
  TBoneRef root, b2, b3, b4, b5;
};

TEST_F(BonePanelTest, HitsByEdgeAndWalkOrder) {
  struct Case {
    float x, y;
    int ref;
  };
  const Case cases[] = {
      {-10, -10, 1}, {-6, -8, -1}, {-8, -6, -1},  // left/top edges in, right/bottom out
      {-6.01f, -6.01f, 1},                        // just inside the far corner
      {0, 0, 2},   {5.5f, 5.5f, 2},               // 2 before its child 3, its nxtBone 4 and the hub 5
      {6, 6, 3},                                  // 2 ends: its child 3 before 4 (nxtBone) and 5 (nxtHub)
      {7.9f, 2, 3}, {8, 2, -1},
      {3.5f, 6.5f, 3}, {6.5f, 3.5f, 3},
      {3, 6.2f, 3}, {6.2f, 8.5f, -1}, {3.2f, 9, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(core->GetBoneHit(root, c.x, c.y), c.ref) << c.x << ", " << c.y;
  // nxtBone is met before nxtHub: with 3 gone, 4 wins over 5 where they overlap.
  b2->child.reset();
  EXPECT_EQ(core->GetBoneHit(root, 6.5f, 6.5f), 5);
  EXPECT_EQ(core->GetBoneHit(root, 5, 5), 2);
  b2->screenwidth = 1;
  EXPECT_EQ(core->GetBoneHit(root, 5, 5), 4);
  b4->screenwidth = 0;
  EXPECT_EQ(core->GetBoneHit(root, 5, 5), 5);
  EXPECT_EQ(core->GetBoneHit(nullptr, 5, 5), -1);
}

TEST_F(BonePanelTest, FindingBonesAndTheLastHub) {
  EXPECT_EQ(core->GetBoneFromRef(root, 4), b4);
  EXPECT_EQ(core->GetBoneFromRef(root, 5), b5);
  EXPECT_EQ(core->GetBoneFromRef(root, 9), nullptr);
  EXPECT_EQ(core->GetBoneFromRef(nullptr, 1), nullptr);
  b5->refNumber = 3;  // two bones of one number: the walk meets 2's child first
  EXPECT_EQ(core->GetBoneFromRef(root, 3), b3);

  EXPECT_EQ(core->GetLastHub(b2), b2);
  auto hub6 = Bone(6, 0, 0, 1, 1, root);
  b5->nxtHub = hub6;
  EXPECT_EQ(core->GetLastHub(root), hub6);
  EXPECT_EQ(core->GetLastHub(nullptr), nullptr);
  // A damaged, cyclic chain ends the walk instead of the program.
  hub6->nxtHub = b5;
  EXPECT_NE(core->GetLastHub(root), nullptr);
  EXPECT_EQ(core->GetBoneHit(root, 100, 100), -1);
  hub6->nxtHub.reset();
}

TEST_F(BonePanelTest, NumbersForANewBoneNeverRepeatOneInUse) {
  core->gBoneRef = 1;
  core->GetNextBoneRef(root);
  EXPECT_EQ(core->gBoneRef, 6);
  // Taking bone 3 out: a count would hand out 5, which bone 5 still holds.
  b2->child.reset();
  core->gBoneRef = 1;
  core->GetNextBoneRef(root);
  EXPECT_EQ(core->gBoneRef, 6);
  EXPECT_EQ(core->GetBoneFromRef(root, core->gBoneRef), nullptr);
  core->gBoneRef = 1;
  core->GetNextBoneRef(nullptr);
  EXPECT_EQ(core->gBoneRef, 1);
  // A rig that holds number 50 takes the lowest free number.
  b5->refNumber = 50;
  core->GetNextBoneRef(root);
  EXPECT_EQ(core->gBoneRef, 3);
}

class BonePanelDrawTest : public BonePanelTest {
 protected:
  void SetUp() override {
    BonePanelTest::SetUp();
    platform::SetGfx(&rec);
    ctl.nXMid = 100;
    ctl.nYMid = 50;
  }
  void TearDown() override {
    platform::SetGfx(nullptr);
    BonePanelTest::TearDown();
  }
  platform::RecordingDraw2D rec;
  TMControl ctl;
};

TEST_F(BonePanelDrawTest, RectanglesFrameAndNumbers) {
  b2->child.reset();
  b2->nxtBone.reset();
  root->nxtHub.reset();
  b2->isMoving = 1;
  const int rig = Build("rig", ModelType::Rig, {{0, 0, 0}, {0, 1, 0}}, {});
  Models[rig]->BoneSystem = root;
  core->CurrentModel = rig;
  core->DrawBone(root, 2, ctl, 3.5f, 2.5f);
  const auto rects = rec.Of(DrawOp::DrawRect);
  ASSERT_EQ(rects.size(), 2u);
  // The current object's root in its own colour, at truncated corners.
  EXPECT_EQ(rects[0].args, (std::vector<float>{65, 25, 14, 10}));
  EXPECT_EQ(std::tuple(rects[0].red, rects[0].green, rects[0].blue, rects[0].alpha), std::tuple(190, 140, 50, 0.75f));
  // Bone 2 is dragged and selected: half-transparent yellow, then an opaque
  // yellow frame 2 px outside on every side.
  EXPECT_EQ(rects[1].args, (std::vector<float>{100, 50, 21, 15}));
  EXPECT_EQ(std::tuple(rects[1].red, rects[1].green, rects[1].blue, rects[1].alpha), std::tuple(255, 255, 0, 0.5f));
  const auto lines = rec.Of(DrawOp::DrawLine);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].args, (std::vector<float>{98, 48, 98 + 25 - 1, 48, 1}));
  EXPECT_EQ(lines[1].args, (std::vector<float>{122, 48, 122, 48 + 19 - 1, 1}));
  for (const auto& l : lines) EXPECT_EQ(std::tuple(l.red, l.green, l.blue, l.alpha), std::tuple(255, 255, 0, 1.0f));
  const auto texts = rec.Of(DrawOp::DrawText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "1");
  EXPECT_EQ(texts[0].args, (std::vector<float>{65, 25}));
  EXPECT_EQ(std::tuple(texts[1].text, texts[1].red, texts[1].green, texts[1].blue), std::tuple(std::string("2"), 255, 255, 255));
  EXPECT_EQ(platform::GetAlpha(), 1.0f);

  // Drawn for another object (the pose page), the root shows its own colour.
  rec.Clear();
  core->CurrentModel = 5;
  core->DrawBone(root, 0, ctl, 1, 1);
  EXPECT_EQ(std::tuple(rec.Of(DrawOp::DrawRect)[0].red, rec.Of(DrawOp::DrawRect)[0].green), std::tuple(10, 20));
  EXPECT_EQ(rec.Count(DrawOp::DrawLine), 0u);
}

TEST_F(BonePanelDrawTest, LinksJoinCentresThatDiffer) {
  b4->screenx = -10;  // 4 shares its parent's rectangle centre: no link
  b4->screeny = -10;
  b4->screenwidth = b4->screenheight = 4;
  core->DrawBoneLink(root, ctl, 2, 2);
  const auto lines = rec.Of(DrawOp::DrawLine);
  // Walk order 2, 3, 5: every bone with a parent, also 5 (a hub of the root).
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].args, (std::vector<float>{84, 34, 106, 56, 1}));  // root -> 2
  EXPECT_EQ(lines[1].args, (std::vector<float>{106, 56, 110, 60, 1}));  // 2 -> 3
  EXPECT_EQ(lines[2].args, (std::vector<float>{84, 34, 110, 60, 1}));  // root -> 5
  for (const auto& l : lines) EXPECT_EQ(std::tuple(l.red, l.green, l.blue), std::tuple(250, 190, 0));
  rec.Clear();
  core->DrawBoneLink(nullptr, ctl, 2, 2);
  core->DrawBone(nullptr, 1, ctl, 2, 2);
  EXPECT_TRUE(rec.Calls().empty());
}

}  // namespace
