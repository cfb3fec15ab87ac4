// The group branch: the slot walk, each member's placement, channels, tint
// and rotation attribute, the member kinds drawn, and the member gizmo.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "render/gizmo_drawers.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using rendertest::RenderTest;

// Draws a group object into the recording GL and checks the calls that come out. The fixture gives
// each test a fresh white triangle and a group to put it in; a test fills slots through Slot(),
// draws, then reads vertices, matrix calls or attribute sends back from gl_. Because the recorder
// accumulates, a test that draws twice clears it in between. The gizmo tests also depend on
// CurrentGroupModifier and GroupModifierActive, which are globals outside the fixture.
class RenderGroup : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // White, so that a recorded colour is the tint itself: the tint test reads 0.5 and 0.8
    // straight from the Color calls.
    white_ = Colour(255, 255, 255);
    member_ = Triangle(white_);
    group_ = Group();
  }
  int32_t white_ = 0, member_ = 0, group_ = 0;
};

TEST_F(RenderGroup, MemberPlacementInItsOrder) {
  TGroup& s = Slot(group_, 4, member_);
  s.Move = TVertex(1, 2, 3);
  Draw(group_);
  // The slot's y and z change sign on the way to GL; x does not.
  EXPECT_EQ(ArgsOf(GLOp::Translate), (std::vector<std::vector<float>>{{1, -2, -3}}));
  // Zero rotations: the member frame's -90 degrees about y alone.
  EXPECT_EQ(SetSends(5), (std::vector<std::vector<float>>{{0, -1.5707964f, -1, 0}}));

  gl_.Clear();
  s.Move = TVertex(1, 0, 0);
  // BRotate turns the offset as well as the member: 90 degrees about y carries (1, 0, 0) to (0, 0,
  // -1).
  s.BRotate = TVertex(0, 90, 0);
  Draw(group_);
  const gltk::Vec3 origin = gl_.EyeVertices().at(0);  // the member's vertex at its origin
  EXPECT_NEAR(origin.x, 0, 1e-6);
  EXPECT_NEAR(origin.y, 0, 1e-6);
  EXPECT_NEAR(origin.z, -1, 1e-6);

  gl_.Clear();
  s.BRotate = TVertex(10, 20, 30);
  s.Rotate = TVertex(1, 2, 3);
  s.Scale = TVertex(2, 3, 4);
  Draw(group_);
  const std::vector<GLOp> ops = Ops();
  // The order is the point. BRotate comes before Translate and so swings the offset, Scale
  // stretches that offset too, and Rotate comes last and turns the member about its own origin.
  const std::vector<GLOp> placement = {GLOp::PushMatrix, GLOp::Rotate, GLOp::Rotate, GLOp::Rotate, GLOp::Scale,
                                       GLOp::Translate, GLOp::Rotate, GLOp::Rotate, GLOp::Rotate};
  EXPECT_NE(std::search(ops.begin(), ops.end(), placement.begin(), placement.end()), ops.end());
  const auto rotations = ArgsOf(GLOp::Rotate);  // three of the entry, six of the member
  ASSERT_EQ(rotations.size(), 9u);
  // Each triple goes out as y, x, then z negated, so BRotate (10, 20, 30) gives 20, 10, -30 and
  // Rotate (1, 2, 3) gives 2, 1, -3.
  EXPECT_EQ(std::vector<std::vector<float>>(rotations.begin() + 3, rotations.end()),
            (std::vector<std::vector<float>>{
                {20, 0, 1, 0}, {10, 1, 0, 0}, {-30, 0, 0, 1}, {2, 0, 1, 0}, {1, 1, 0, 0}, {-3, 0, 0, 1}}));
  EXPECT_EQ(ArgsOf(GLOp::Scale).back(), (std::vector<float>{2, 3, 4}));
}

TEST_F(RenderGroup, MemberKindsDrawnAndTheSlotsMaterial) {
  const int32_t voxel = Object(12, {{0.2f, 0.3f, 0.4f}, {0.2f, 0.3f, 0.4f}}, {{0, 1, 1, white_, white_, white_}});
  const struct {
    int32_t kind;
    size_t vertices;
  } rows[] = {{0, 3}, {12, 16}, {1, 0}, {8, 0}, {10, 0}, {11, 0}, {14, 0}};
  // Selects the slot the loop fills; the gizmo still stays away until CurrentGroupModifier is set.
  Models[group_]->GroupObjectSelect = 0;
  for (const auto& row : rows) {
    const int32_t m = row.kind == 12 ? voxel : Triangle(white_);
    Models[m]->nType = row.kind;
    TGroup& s = Slot(group_, 0, m);
    s.smooth = 2;
    s.SSBounce = 7;
    s.reflect = 5;
    s.shine = 20;
    gl_.Clear();
    Draw(group_);
    EXPECT_EQ(gl_.Vertices().size(), row.vertices) << "member kind " << row.kind;
    EXPECT_EQ(SetSends(5).size(), 1u) << "member kind " << row.kind;  // sent for any member
    // A kind that draws nothing need not send sets 4 and 7, and at(0) would throw on an empty
    // list.
    if (row.vertices > 0) {
      // Shine 20 and reflect 5 share one number: (100 + 20) * 100 + 5 = 12005. Likewise smooth 2
      // and SSBounce 7 give 10207 below.
      EXPECT_EQ(SetSends(4).at(0)[0], 12005) << "member kind " << row.kind;
      // A polygon member sends smooth alone; a voxel member the packed pair.
      EXPECT_EQ(SetSends(7).at(0)[3], row.kind == 0 ? 2 : 10207) << "member kind " << row.kind;
    }
    // The selected slot shows the gizmo whatever its member draws.
    CurrentGroupModifier = 1;
    gl_.Clear();
    Draw(group_);
    // Back to no tool, or the next row's vertex count would include the gizmo.
    CurrentGroupModifier = 0;
    const auto lines = gl_.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), rendertest::Line(GLOp::Disable, {float(gltk::kDepthTest)})), 1)
        << "member kind " << row.kind;
  }
}

TEST_F(RenderGroup, SlotTestsAndSidedness) {
  TGroup& s = Slot(group_, 7, member_);
  const struct {
    int32_t visible, deleted, slotSides, memberSides;
    size_t vertices;
  } rows[] = {
      {1, 0, 0, 0, 3}, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 0, 1, 0, 6}, {1, 0, 0, 1, 3},
  };
  for (const auto& r : rows) {
    s.Visible = r.visible;
    s.Deleted = r.deleted;
    // The slot's flag doubles the triangle's 3 vertices to 6, while the last row sets the member's
    // own flag and stays at 3.
    s.is2Sided = r.slotSides;
    Models[member_]->is2Sided = r.memberSides;
    gl_.Clear();
    Draw(group_);
    EXPECT_EQ(gl_.Vertices().size(), r.vertices) << r.visible << r.deleted << r.slotSides << r.memberSides;
  }
  // The member object's own flags play no part.
  s.Visible = 1, s.Deleted = 0, s.is2Sided = 0;
  Models[member_]->Visible = 0;
  Models[member_]->Deleted = 1;
  gl_.Clear();
  Draw(group_);
  EXPECT_EQ(gl_.Vertices().size(), 3u);
}

TEST_F(RenderGroup, EachMemberStartsFromTheGroupsTint) {
  TGroup& first = Slot(group_, 0, member_);
  first.AnimGroup[0] = std::make_shared<TAnim>();
  first.AnimGroup[0]->send = 11;
  // With scale 0 the channel is a constant 0.5, whatever the clock says.
  first.AnimGroup[0]->scale = 0;
  first.AnimGroup[0]->offset = 0.5f;
  TGroup& second = Slot(group_, 1, member_);
  second.red3 = 0.5f;
  DrawGL3dModelGame2Edit(group_, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0.8f, 1);
  const auto colours = ArgsOf(GLOp::Color);
  ASSERT_EQ(colours.size(), 6u);
  EXPECT_EQ(colours[0], (std::vector<float>{0.5f, 0.4f, 0.5f, 1}));  // its own channel
  // Index 3 is the second member's first vertex. Green is 0.8 again, not 0.4, so the first
  // member's channel did not carry over.
  EXPECT_EQ(colours[3], (std::vector<float>{0.5f, 0.8f, 1, 1}));     // red3 only
}

TEST_F(RenderGroup, EmptyAndDanglingSlotsLeaveTheStackBalanced) {
  const int depth = gl_.StackDepth(gltk::kModelView);
  Draw(group_);
  // One for the entry and 131 for the slots: an empty slot still pushes and pops.
  EXPECT_EQ(gl_.Count(GLOp::PushMatrix), 132u);  // the entry's and one per slot
  EXPECT_EQ(gl_.Count(GLOp::PopMatrix), 132u);
  EXPECT_TRUE(SetSends(5).empty());
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), depth);

  // Slots naming no object are passed over, even when selected with a group tool on.
  Slot(group_, 0, -5);
  Slot(group_, 1, 1 << 28);
  Slot(group_, 2, member_);
  // Slot 1 holds 1 << 28, so the selection points at a member that does not exist.
  Models[group_]->GroupObjectSelect = 1;
  CurrentGroupModifier = 1;
  gl_.Clear();
  Draw(group_);
  EXPECT_EQ(gl_.Vertices().size(), 3u);
  EXPECT_EQ(SetSends(5).size(), 1u);
  const auto lines = gl_.Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), rendertest::Line(GLOp::Disable, {float(gltk::kDepthTest)})),
            0);  // no gizmo
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), depth);
}

// What the gizmo's handles record when drawn straight through the drawers.
std::vector<std::string> HandleLines(int32_t solid) {
  gltk::RecordingGL expected;
  // While this is in scope the drawers record into expected, which keeps the reference lines out
  // of the fixture's recorder.
  gltk::ScopedGl use(expected);
  for (const int32_t h : {3, 2, 1}) DrawGLModelWire3(h, 0.7f, 0, 0, 0);
  // A negative number means that no handle is drawn solid.
  if (solid >= 0) DrawGLColModel3(solid, 0, 0, 0);
  return expected.Lines();
}

TEST_F(RenderGroup, MemberGizmoOnTheSelectedSlot) {
  TGroup& s = Slot(group_, 3, member_);
  s.Move = TVertex(1, 0, 0);
  s.Scale = TVertex(2, 2, 2);
  Models[group_]->GroupObjectSelect = 3;
  const std::string depthOff = rendertest::Line(GLOp::Disable, {float(gltk::kDepthTest)});
  const std::string depthOn = rendertest::Line(GLOp::Enable, {float(gltk::kDepthTest)});
  // The solid column is the handle filled in for the active tool: 1 fills 3, 2 fills 2, 4 fills 1,
  // while 0 and 3 fill none (-1). -2 marks the row that expects no gizmo at all.
  const struct {
    int32_t modifier, active, solid;
  } rows[] = {{0, 1, -2}, {1, 0, -1}, {1, 1, 3}, {2, 2, 2}, {3, 3, -1}, {4, 4, 1}};
  for (const auto& r : rows) {
    CurrentGroupModifier = r.modifier;
    GroupModifierActive = r.active;
    gl_.Clear();
    Draw(group_);
    const std::vector<std::string> lines = gl_.Lines();
    const auto off = std::find(lines.begin(), lines.end(), depthOff);
    if (r.solid == -2) {
      EXPECT_EQ(off, lines.end()) << "no group tool: no gizmo";
      continue;
    }
    ASSERT_NE(off, lines.end()) << r.modifier << " " << r.active;
    // Searching from off skips any earlier enable, so the lines between the two are the gizmo's
    // handles alone.
    const auto on = std::find(off, lines.end(), depthOn);
    ASSERT_NE(on, lines.end());
    EXPECT_EQ(std::vector<std::string>(off + 1, on), HandleLines(r.solid)) << r.modifier << " " << r.active;
    // Sets 1 to 4 of the gizmo, after the member's own draw.
    EXPECT_EQ(SetSends(2).back(), (std::vector<float>{9, 2, -1, 0}));
    EXPECT_EQ(SetSends(3).back(), (std::vector<float>{1, 1, 0, 0}));
    EXPECT_EQ(SetSends(4).back(), (std::vector<float>{100, 0, -1, 1}));
    EXPECT_EQ(SetSends(1).back(), (std::vector<float>{9, 2, -1, 0}));
    // The slot's Scale is not applied: the handles stand at the unscaled position.
    EXPECT_EQ(ArgsOf(GLOp::Scale).back(), (std::vector<float>{0.5f, 0.5f, 0.5f}));
    // The member's own offset passes through its scale and lands at 2; the handles' offset stays
    // 1.
    EXPECT_EQ(ArgsOf(GLOp::Translate).back(), (std::vector<float>{1, 0, 0}));
  }
}

}  // namespace
