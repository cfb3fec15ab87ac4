/*
 * Draws a small rig, and a pose of it, into a recording graphics layer and checks the recorded
 * lines, texts and rectangles by colour and position. The base fixture installs the recorder and
 * transforms the rig first, since the expected points are worked out from the transformed root
 * vertices; the pose fixture adds a pose model that refers to that rig. Tests then shape the bone
 * tree, draw and search the recording. Attached parts go through two replaceable drawer functions
 * that log into a shared list. That list and the recorder grow until cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/views/bone_draw.h"
#include "editor/views/part_draw.h"
#include "editor/views/pose_draw.h"
#include "model/draw_transforms.h"
#include "model/editor_modes.h"
#include "platform/recording_draw2d.h"
#include "support/rig_fixture.h"

namespace {

using platform::DrawCall;
using platform::DrawOp;

// One logged part drawer call. The alpha is read during the call, because the drawing may change
// it again afterwards.
struct PartCall {
  int32_t model, mode;
  bool line;
  float alpha;
};
std::vector<PartCall> gPartCalls;

int32_t RecordModel(int32_t index, int32_t, int32_t mode) {
  gPartCalls.push_back({index, mode, false, platform::GetAlpha()});
  return 0;
}
int32_t RecordLine(int32_t index, int32_t, int32_t, int32_t) {
  gPartCalls.push_back({index, -1, true, platform::GetAlpha()});
  return 0;
}

class BoneDrawTest : public RigTest {
 protected:
  static constexpr float G = 40;
  static constexpr int32_t cx = 300, cy = 200;

  void SetUp() override {
    RigTest::SetUp();
    platform::SetGfx(&rec);
    gPartCalls.clear();
    // P1x and P1y read RVertexes, so the rig has to be transformed before a test asks for its root
    // point. The scale is already in those values, which is why neither of them multiplies by G.
    TransformModel(rig, 0, 0, 0, G, G);
  }
  void TearDown() override {
    // The recorder is a member of this fixture, so the global pointer to it is dropped before the
    // object goes. The null drawers bring back the built-in edge drawing for whatever runs next.
    platform::SetGfx(nullptr);
    SetPartDrawers(nullptr, nullptr);
    RigTest::TearDown();
  }

  std::vector<DrawCall> LinesIn(int r, int g, int b) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : rec.Of(DrawOp::DrawLine))
      if (c.red == r && c.green == g && c.blue == b) out.push_back(c);
    return out;
  }
  // Finds the first text with exactly this content, null if there is none. The pointer leads into
  // the recording, so read it before the next draw or clear.
  const DrawCall* TextOf(const std::string& text) const {
    for (const DrawCall& c : rec.Calls())
      if (c.op == DrawOp::DrawText && c.text == text) return &c;
    return nullptr;
  }
  // Screen point of the second root point, as the views place it.
  float P1x(int32_t view) const {
    const TVertex& r = RVertexes[Models[rig]->VertexStart + 1];
    return view == 3 ? cx + r.z : cx + r.x;
  }
  float P1y(int32_t view) const {
    // The top view shows z in place of y and with its sign turned round. The front and left views
    // add y unchanged, because the transformed value already counts downward.
    const TVertex& r = RVertexes[Models[rig]->VertexStart + 1];
    return view == 2 ? cy - r.z : cy + r.y;
  }
  int32_t Polygon(float x) {
    return Build("part", 0, {{x, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 2, 0}});
  }

  platform::RecordingDraw2D rec;
};

TEST_F(BoneDrawTest, RootJointAndNumberPerView) {
  for (int32_t view : {1, 2, 3}) {
    rec.Clear();
    // Cleared in each pass, so the 1 checked below must have been set by this view's draw and not
    // left over from the last one.
    root->selected = 0;
    DrawRoot(rig, view, 1, cx, cy, G);
    const float px = P1x(view), py = P1y(view);
    const TVertex& a1 = AVertexes[Models[rig]->VertexStart + 1];
    EXPECT_FLOAT_EQ(a1.x, px) << view;
    EXPECT_FLOAT_EQ(a1.y, py) << view;
    const DrawCall* number = TextOf("1");
    ASSERT_NE(number, nullptr) << view;
    EXPECT_FLOAT_EQ(number->args[0], px + 0.025f * G) << view;
    EXPECT_FLOAT_EQ(number->args[1], py) << view;
    EXPECT_EQ(number->red, 200);
    EXPECT_EQ(root->selected, 1);
    // The root's link line has length 0 and lies on the second root point.
    bool zeroLink = false;
    for (const DrawCall& c : LinesIn(255, 150, 0))
      zeroLink = zeroLink || (c.args[0] == px && c.args[1] == py && c.args[2] == px && c.args[3] == py);
    EXPECT_TRUE(zeroLink) << view;
  }
}

// The joint the align tools turn a key from (CurrentJointOnScreen, worked
// out from the rig) is where the drawing draws the current bone's key line
// from, in every view, for a bone down the tree; none without a current
// bone in the tree.
TEST_F(BoneDrawTest, TheCurrentJointIsWhereTheKeyLineStarts) {
  // Offsets add up along the chain: x 0.1 + 0.05 - 0.4 = -0.25, y 0.2 + 0.15 = 0.35, z -0.3 + 0.7
  // + 0.25 = 0.65. Three different sums, and a different pair of them in each view, make a
  // mixed-up axis show.
  root->movex = 0.1f, root->movey = 0.2f, root->movez = -0.3f;
  auto child = NewBone(2, 1, root), grand = NewBone(3, 1, child);
  root->child = child;
  child->child = grand;
  child->movex = 0.05f, child->movez = 0.7f;
  grand->movex = -0.4f, grand->movey = 0.15f, grand->movez = 0.25f;
  MakeCurrent(grand);
  for (int32_t view : {1, 2, 3}) {
    SCOPED_TRACE(view);
    rec.Clear();
    DrawRoot(rig, view, 1, cx, cy, G);
    float jh = 0, jv = 0;
    ASSERT_TRUE(CurrentJointOnScreen(rig, view, cx, cy, G, jh, jv));
    bool keyLine = false;
    // Compared without a tolerance: the joint worked out from the rig must be the very same floats
    // as the drawn one, so both sides have to round alike.
    for (const DrawCall& l : LinesIn(200, 200, 200)) keyLine = keyLine || (l.args[0] == jh && l.args[1] == jv);
    EXPECT_TRUE(keyLine) << jh << ", " << jv;
  }
  float jh = 0, jv = 0;
  MakeCurrent(NewBone(9, 1, nullptr));  // a bone of no tree of this rig
  EXPECT_FALSE(CurrentJointOnScreen(rig, 1, cx, cy, G, jh, jv));
  MakeCurrent(nullptr);
  EXPECT_FALSE(CurrentJointOnScreen(rig, 1, cx, cy, G, jh, jv));
}

TEST_F(BoneDrawTest, ChildrenStartAtTheJointAndNxtBoneOfANonHubAtItsStart) {
  root->movex = 0.1f;
  root->movey = 0.2f;
  auto child = NewBone(2, 4, root), sibling = NewBone(3, 4, root), grand = NewBone(4, 4, child);
  child->movex = 0.05f;
  sibling->movey = 0.05f;
  grand->movey = 0.1f;
  root->child = child;
  // Child and sibling hang from one parent but move along different axes: at G 40 the child sits 2
  // pixels right of the root's joint, the sibling 2 pixels above it, and the grandchild 4 pixels
  // above the child.
  child->nxtBone = sibling;
  child->child = grand;
  MakeCurrent(nullptr);
  child->selected = 1;
  DrawRoot(rig, 1, 1, cx, cy, G);
  const float bx = BaseX(), by = BaseY();
  const DrawCall* c = TextOf("2");
  const DrawCall* s = TextOf("3");
  const DrawCall* g = TextOf("4");
  ASSERT_TRUE(c && s && g);
  EXPECT_FLOAT_EQ(c->args[0], cx + G * (bx + 0.1f + 0.05f) + 0.025f * G);
  EXPECT_FLOAT_EQ(c->args[1], cy - G * (by + 0.2f));
  // The sibling starts where the child starts: the root's joint.
  EXPECT_FLOAT_EQ(s->args[0], cx + G * (bx + 0.1f) + 0.025f * G);
  EXPECT_FLOAT_EQ(s->args[1], cy - G * (by + 0.2f + 0.05f));
  EXPECT_FLOAT_EQ(g->args[1], cy - G * (by + 0.2f + 0.1f));
  EXPECT_EQ(child->selected, 0);
  // The grandchild's link runs from the child's joint in the child's colour.
  const float chx = c->args[0] - 0.025f * G, chy = c->args[1];
  bool link = false;
  for (const DrawCall& l : LinesIn(child->red, child->green, child->blue))
    link = link || (l.args[0] == chx && l.args[1] == chy && l.args[2] == chx && l.args[3] == g->args[1]);
  EXPECT_TRUE(link);
}

TEST_F(BoneDrawTest, GizmoOfAFreshCurrentBone) {
  struct Case {
    int32_t view;
    float keyDy, limitLen;
  };
  // Front: key up; top: keyy -90 points down the screen; left: limit lines 0.2 G.
  for (const Case& c : {Case{1, -0.2f * G, 0.15f * G}, Case{2, 0.2f * G, 0.15f * G}, Case{3, -0.2f * G, 0.2f * G}}) {
    rec.Clear();
    DrawRoot(rig, c.view, 1, cx, cy, G);
    const float px = P1x(c.view), py = P1y(c.view);
    bool key = false;
    for (const DrawCall& l : LinesIn(200, 200, 200))
      key = key || (l.args[0] == px && std::abs(l.args[2] - px) < 1e-3 && std::abs(l.args[3] - (py + c.keyDy)) < 1e-3);
    EXPECT_TRUE(key) << c.view;
    for (auto colour : {std::array<int, 3>{255, 100, 100}, std::array<int, 3>{100, 255, 100}}) {
      const auto limits = LinesIn(colour[0], colour[1], colour[2]);
      ASSERT_FALSE(limits.empty());
      // The limits point the same way as the key, so they take its sign. At G 40 the key goes 8
      // pixels down and the limits 6 down in the top view; in the front view it is 8 and 6 up, in
      // the left view 8 and 8 up.
      const float dy = c.keyDy > 0 ? c.limitLen : -c.limitLen;
      EXPECT_NEAR(limits[0].args[2], px, 1e-3) << c.view << " limits lie on the key";
      EXPECT_NEAR(limits[0].args[3], py + dy, 1e-3) << c.view;
    }
  }
}

TEST_F(BoneDrawTest, AttachedPartsAndEmptyGroupSlot) {
  SetPartDrawers(RecordModel, RecordLine);
  // Both bones carry the same model, and neither has an offset, so its vertices end up at the same
  // place whichever bone was drawn last.
  const int32_t part = Polygon(1);
  auto child = NewBone(2, 4, root);
  root->child = child;
  root->Part = part;
  child->Part = part;
  DrawRoot(rig, 1, 3, cx, cy, G);
  ASSERT_EQ(gPartCalls.size(), 2u);
  EXPECT_TRUE(gPartCalls[0].line) << "the current bone's part: yellow edges";
  EXPECT_FALSE(gPartCalls[1].line);
  EXPECT_EQ(gPartCalls[1].mode, 3);
  // Default scale 0.5 and rotation 0: (1, 0, 0) lands 0.5 G right of the joint.
  const int32_t pv = Models[part]->VertexStart;
  EXPECT_NEAR(AVertexes[pv].x, P1x(1) + 0.5f * G, 1e-4);
  EXPECT_NEAR(AVertexes[pv].y, P1y(1), 1e-4);

  // A group part draws its first member; an empty first slot draws nothing.
  const int32_t group = Build("group", ModelType::Group, {}, {});
  Models[group]->GroupObjects[0] = std::make_shared<TGroup>();
  Models[group]->GroupObjects[0]->Model = part;
  gPartCalls.clear();
  root->Part = group;
  child->Part = -1;
  DrawRoot(rig, 1, 1, cx, cy, G);
  ASSERT_EQ(gPartCalls.size(), 1u);
  EXPECT_EQ(gPartCalls[0].model, part);
  Models[group]->GroupObjects[0].reset();
  gPartCalls.clear();
  DrawRoot(rig, 2, 1, cx, cy, G);
  DrawPoseRoot(rig, 2, 1, cx, cy, G);  // not a pose: nothing
  EXPECT_TRUE(gPartCalls.empty());
  ASSERT_NE(TextOf("1"), nullptr) << "the bone itself still draws";

  // Without installed drawers the part's edges are drawn with the layer.
  SetPartDrawers(nullptr, nullptr);
  root->Part = part;
  rec.Clear();
  DrawRoot(rig, 1, 1, cx, cy, G);
  int edges = 0;
  // Each yellow line is held against the edges 0-1, 1-2 and 2-0, and each match adds 1. In the
  // front view the corners fall on three different points, so a line fits at most one edge.
  for (const DrawCall& l : LinesIn(255, 255, 0))
    for (int32_t k = 0; k < 3; ++k)
      edges += l.args[0] == AVertexes[pv + k].x && l.args[1] == AVertexes[pv + k].y &&
               l.args[2] == AVertexes[pv + (k + 1) % 3].x && l.args[3] == AVertexes[pv + (k + 1) % 3].y;
  EXPECT_EQ(edges, 3) << "the current bone's part edges in yellow";
}

TEST_F(BoneDrawTest, NullTreeAndBadRigDrawOnlyTheMarker) {
  Models[rig]->BoneSystem.reset();
  MakeCurrent(nullptr);
  DrawRoot(rig, 1, 1, cx, cy, G);
  EXPECT_EQ(rec.Count(DrawOp::DrawLine), 1u + 7u) << "root mark and spindle";
  EXPECT_EQ(rec.Count(DrawOp::DrawText), 0u);
  rec.Clear();
  DrawRoot(rig, 2, 1, cx, cy, G);
  EXPECT_EQ(rec.Count(DrawOp::DrawLine), 5u + 7u) << "the top view's pentagon";
  rec.Clear();
  DrawRoot(-1, 1, 1, cx, cy, G);
  DrawRoot(4242, 1, 1, cx, cy, G);
  DrawRigBone(nullptr, rig, 1, 1, 0, 0, cx, cy, G, 0, 0, 0);
  EXPECT_TRUE(rec.Calls().empty());
}

class PoseDrawTest : public BoneDrawTest {
 protected:
  void SetUp() override {
    BoneDrawTest::SetUp();
    pose = Build("pose", ModelType::Pose, {}, {});
    Models[pose]->Pose = std::make_shared<TPose>();
    Models[pose]->Pose->rig = rig;
    MakeCurrent(nullptr);
  }
  // End point of the bone line that starts at (x, y).
  const DrawCall* BoneLineFrom(float x, float y) const {
    // Takes the first bone line in drawing order that starts within 0.001 of the point. Feeding
    // one line's end in as the next start follows the chain bone by bone; bones that share a start
    // must be told apart by other means.
    for (const DrawCall& c : rec.Calls())
      if (c.op == DrawOp::DrawLine && c.red == 155 && c.green == 255 && c.blue == 55 &&
          std::abs(c.args[0] - x) < 1e-3 &&
          std::abs(c.args[1] - y) < 1e-3)
        return &c;
    return nullptr;
  }
  int32_t pose = 0;
};

TEST_F(PoseDrawTest, ZeroRotationsEndPointsPerView) {
  root->movex = 0.1f;
  root->movey = 0.2f;
  root->movez = 0.3f;
  const float s = G;
  struct Case {
    int32_t view;
    float dx, dy;
  };
  // The offset (0.1, 0.2, 0.3) at G 40 is 4 right and 8 up in the front view, 4 right and 12 down
  // in the top view, and 12 left and 8 up in the left view.
  for (const Case& c : {Case{1, s * 0.1f, -s * 0.2f}, Case{2, s * 0.1f, s * 0.3f}, Case{3, -s * 0.3f, -s * 0.2f}}) {
    rec.Clear();
    DrawPoseRoot(pose, c.view, 1, cx, cy, s);
    const float px = P1x(c.view), py = P1y(c.view);
    const DrawCall* line = BoneLineFrom(px, py);
    ASSERT_NE(line, nullptr) << c.view;
    EXPECT_NEAR(line->args[2], px + c.dx, 1e-3) << c.view;
    EXPECT_NEAR(line->args[3], py + c.dy, 1e-3) << c.view;
  }
}

TEST_F(PoseDrawTest, RootZRotationTurnsTheBonesBelowIt) {
  auto child = NewBone(2, 4, root);
  child->movex = 0.1f;
  root->child = child;
  root->movey = 0.25f;
  // Slot 0 belongs to bone number 1, the root. A turn of 90 takes the child's offset of 4 pixels
  // to the right into 4 pixels down.
  Models[pose]->Pose->zrot[0] = 90;
  DrawPoseRoot(pose, 1, 1, cx, cy, G);
  const float px = P1x(1), py = P1y(1);
  const DrawCall* r = BoneLineFrom(px, py);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->args[2], px, 1e-3) << "the root's own end does not turn";
  EXPECT_NEAR(r->args[3], py - 0.25f * G, 1e-3);
  const DrawCall* c = BoneLineFrom(r->args[2], r->args[3]);
  ASSERT_NE(c, nullptr);
  EXPECT_NEAR(c->args[2], r->args[2], 1e-3);
  EXPECT_NEAR(c->args[3], r->args[3] + 0.1f * G, 1e-3);
}

TEST_F(PoseDrawTest, NonHubSiblingInheritsRotationFromItsStart) {
  auto c = NewBone(2, 4, root), sib = NewBone(3, 4, root);
  root->child = c;
  c->nxtBone = sib;
  c->movey = 0.1f;
  sib->movex = 0.1f;
  // The rotation is bone 2's, yet its neighbour shares it: bone 3's offset of 4 pixels right is
  // expected 4 pixels down.
  Models[pose]->Pose->zrot[1] = 90;  // bone 2's own rotation
  DrawPoseRoot(pose, 1, 1, cx, cy, G);
  const float px = P1x(1), py = P1y(1);
  // Root offset 0: bones 2 and 3 both start at the root's end, P1.
  std::vector<const DrawCall*> from;
  for (const DrawCall& l : rec.Calls())
    if (l.op == DrawOp::DrawLine && l.red == 155 && l.green == 255 && std::abs(l.args[0] - px) < 1e-3 && std::abs(l.args[1] - py) < 1e-3)
      from.push_back(&l);
  // Three lines start there: the root's own, of length 0, then bone 2's and bone 3's, which is why
  // the sibling is entry 2.
  ASSERT_EQ(from.size(), 3u);
  const DrawCall* s = from[2];
  EXPECT_NEAR(s->args[2], px, 1e-3) << "turned by bone 2's rotation";
  EXPECT_NEAR(s->args[3], py + 0.1f * G, 1e-3);
}

TEST_F(PoseDrawTest, NumbersAboveFiftyReadNoRotation) {
  root->refNumber = 77;
  root->movey = 0.25f;
  auto child = NewBone(78, 4, root);
  child->movex = 0.1f;
  root->child = child;
  // Fills every slot, so a bone that read one would turn. Numbers 77 and 78 find no rotation, and
  // the child stays 4 pixels to the right.
  Models[pose]->Pose->zrot.fill(90);
  Models[pose]->Pose->xrot.fill(45);
  DrawPoseRoot(pose, 1, 1, cx, cy, G);
  const DrawCall* c = BoneLineFrom(P1x(1), P1y(1));
  ASSERT_NE(c, nullptr);
  const DrawCall* cl = BoneLineFrom(c->args[2], c->args[3]);
  ASSERT_NE(cl, nullptr);
  EXPECT_NEAR(cl->args[2], c->args[2] + 0.1f * G, 1e-3);
  EXPECT_NEAR(cl->args[3], c->args[3], 1e-3);
}

TEST_F(PoseDrawTest, PartsAlphaAndKeyMarks) {
  SetPartDrawers(RecordModel, RecordLine);
  const int32_t part = Polygon(1), light = Build("light", ModelType::Light, {{0, 0, 0}}, {});
  const int32_t group = Build("group", ModelType::Group, {}, {});  // empty first slot
  auto b2 = NewBone(2, 4, root), b3 = NewBone(3, 4, b2), b4 = NewBone(4, 4, b3);
  root->child = b2;
  b2->child = b3;
  b3->child = b4;
  root->Part = part;
  b2->Part = part;
  b3->Part = light;
  b4->Part = group;
  MakeCurrent(root);
  DrawPoseRoot(pose, 2, 3, cx, cy, G);
  ASSERT_EQ(gPartCalls.size(), 2u) << "a light and an empty group slot draw no part";
  EXPECT_TRUE(gPartCalls[0].line);
  EXPECT_EQ(gPartCalls[0].alpha, 1.0f);
  EXPECT_FALSE(gPartCalls[1].line);
  EXPECT_EQ(gPartCalls[1].alpha, 0.5f);
  EXPECT_EQ(gPartCalls[1].mode, 3);
  EXPECT_EQ(root->selected, 1);
  EXPECT_EQ(b2->selected, 0);
  // Top view: the key marks follow keyy (-90, down the screen).
  const auto key = LinesIn(200, 200, 200);
  ASSERT_FALSE(key.empty());
  // The pose draws its first key mark 0.3 G long, 12 pixels, where the rig's key line is 0.2 G.
  EXPECT_NEAR(key[0].args[3] - key[0].args[1], 0.3f * G, 1e-3);
  EXPECT_EQ(rec.Count(DrawOp::DrawRect), 4u);
  EXPECT_EQ(rec.Of(DrawOp::DrawRect)[0].red, 255) << "yellow start marks while a bone is current";
}

TEST_F(PoseDrawTest, AlignBonePoseDiagnostics) {
  const int32_t i1 = Models[rig]->VertexStart + 1;
  // A recognisable point: view 104 prints it but leaves it in place, while view 101 overwrites it
  // with the root point shifted by (10, 20).
  AVertexes[i1] = TVertex(5, 6, 7);
  testing::internal::CaptureStdout();
  AlignBonePose(pose, 104, 1, 3, 4, 10, 20, 0, 0);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(AVertexes[i1].x, 5.0f) << "view 104 changes no screen position";
  EXPECT_EQ(out, " xy to 0=3 4   xp/yp=10 20  bone xy=5 6\n");
  testing::internal::CaptureStdout();
  AlignBonePose(pose, 101, 1, 3, 4, 10, 20, 0, 0);
  out = testing::internal::GetCapturedStdout();
  EXPECT_FLOAT_EQ(AVertexes[i1].x, RVertexes[i1].x + 10);
  EXPECT_FLOAT_EQ(AVertexes[i1].y, RVertexes[i1].y + 20);

  MakeCurrent(root);
  testing::internal::CaptureStdout();
  // The root has no offset, so the bone is reported at the parent point (100, 50) itself.
  SetAlignPoseBone(root.get(), pose, 101, 1, 2, 3, 4, G, 100, 50, 0, 0, 0);
  out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, " xy to 0=1 2   core xy=3 4  parent xy=100 50  bone xy=100 50\n");
}

}  // namespace
