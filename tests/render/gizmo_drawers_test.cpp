// The gizmo and voxel box drawers.
#include <gtest/gtest.h>

#include <vector>

#include "render/gizmo_drawers.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using gltk::Vec3;
using rendertest::RenderTest;
using RenderGizmo = RenderTest;

// Checks the rule that turns two snap cells into box corners. A cell is 0.1 wide, y runs from the
// upper edge in from to the lower edge in to, and z is negated. A second x above the first is used
// as it is, so 5 gives 0.5; one equal or below gives the far side of the first cell, 0.2 + 0.1.
TEST(RenderVoxelBox, CornersFromTheSnapCells) {
  // The sums are spelled out as 0.3f + 0.1f because the corners are compared exactly, and a
  // rounded literal such as 0.4f need not have the same bits.
  const struct {
    int32_t x, y, z, x1, y1, z1;
    Vec3 from, to;
  } rows[] = {
      {2, 3, 4, 2, 3, 4, {0.2f, 0.3f + 0.1f, -0.4f}, {0.2f + 0.1f, 0.3f, -0.4f - 0.1f}},
      {2, 3, 4, 5, 3, 4, {0.2f, 0.3f + 0.1f, -0.4f}, {0.5f, 0.3f, -0.4f - 0.1f}},
      {2, 3, 4, 0, 3, 4, {0.2f, 0.3f + 0.1f, -0.4f}, {0.2f + 0.1f, 0.3f, -0.4f - 0.1f}},
      {2, 3, 4, 2, 0, 4, {0.2f, 0.3f + 0.1f, -0.4f}, {0.2f + 0.1f, 0.1f, -0.4f - 0.1f}},
      {2, 3, 4, 2, 3, 6, {0.2f, 0.3f + 0.1f, -0.4f}, {0.2f + 0.1f, 0.3f, -0.6f - 0.1f}},
      {-1, -1, -1, -1, -1, -1, {-0.1f, -0.1f + 0.1f, 0.1f}, {-0.1f + 0.1f, -0.1f, 0.1f - 0.1f}},
  };
  for (const auto& r : rows) {
    const render::TVoxelBox b = render::VoxelWireBox(r.x, r.y, r.z, r.x1, r.y1, r.z1);
    EXPECT_EQ(b.from, r.from) << r.x << r.y << r.z << " " << r.x1 << r.y1 << r.z1;
    EXPECT_EQ(b.to, r.to) << r.x << r.y << r.z << " " << r.x1 << r.y1 << r.z1;
  }
}

TEST_F(RenderGizmo, VoxelWireDrawsTheTwelveEdges) {
  // Both snap cells are (2, 3, 4), so the box is a single cell, the first row of the table above.
  gSnapX = gSnapX1 = 2;
  gSnapY = gSnapY1 = 3;
  gSnapZ = gSnapZ1 = 4;
  DrawGLVoxelWire();
  EXPECT_EQ(ArgsOf(GLOp::Color), (std::vector<std::vector<float>>{{1, 1, 0, 0.5f}}));
  EXPECT_EQ(ArgsOf(GLOp::Begin), (std::vector<std::vector<float>>{{float(gltk::kLines)}}));
  const auto v = gl_.Vertices();
  // Twelve edges with two ends each.
  ASSERT_EQ(v.size(), 24u);
  for (size_t e = 0; e < 12; ++e) {
    const Vec3 &a = v[2 * e], &b = v[2 * e + 1];
    const int along = e < 4 ? 0 : e < 8 ? 1 : 2;  // x, then y, then z
    const float da[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    for (int axis = 0; axis < 3; ++axis) {
      // An edge may differ only along its own axis, so a box with a skewed or collapsed edge
      // fails.
      if (axis == along) {
        EXPECT_NE(da[axis], 0) << "edge " << e;
      } else {
        EXPECT_EQ(da[axis], 0) << "edge " << e;
      }
    }
  }
  // The stream starts at the box's from corner and ends at its to corner.
  EXPECT_EQ(v[0], (Vec3{0.2f, 0.3f + 0.1f, -0.4f}));
  EXPECT_EQ(v[23], (Vec3{0.2f + 0.1f, 0.3f, -0.4f - 0.1f}));
}

TEST_F(RenderGizmo, HighlightedFacesMoveHalfwayToYellow) {
  const int32_t c = Colour(51, 102, 153);  // (0.2, 0.4, 0.6, 1.0)
  const int32_t o = Triangle(c);
  const int32_t f = Models[o]->FaceStart;
  // A face is highlighted when all three of its flags are set, or when all its vertices are
  // selected; two flags are not enough. Yellow is (1, 1, 0), so halfway from (0.2, 0.4, 0.6) is
  // (0.6, 0.7, 0.3), and alpha stays 1.
  const struct {
    int32_t flags[3];
    bool vertexSel;
    std::vector<float> colour;
  } rows[] = {
      {{1, 1, 1}, false, {0.6f, 0.7f, 0.3f, 1.0f}},
      {{1, 1, 0}, false, {0.2f, 0.4f, 0.6f, 1.0f}},
      {{0, 0, 0}, true, {0.6f, 0.7f, 0.3f, 1.0f}},
  };
  for (const auto& r : rows) {
    FaceSelect[f].v1 = r.flags[0], FaceSelect[f].v2 = r.flags[1], FaceSelect[f].v3 = r.flags[2];
    // Written for every row, so a selection does not carry over into the next one.
    for (int32_t i = Models[o]->VertexStart; i <= Models[o]->VertexEnd; ++i) Vertexes[i].sel = r.vertexSel;
    gl_.Clear();
    DrawGLModel(o, 1.0f);
    const auto colours = ArgsOf(GLOp::Color);
    ASSERT_EQ(colours.size(), 3u);
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(colours[0][k], r.colour[k], 1e-6) << k;
    EXPECT_EQ(Ops().front(), GLOp::BlendFunc);
    EXPECT_EQ(Ops().back(), GLOp::Disable);
    EXPECT_FALSE(gl_.IsEnabled(gltk::kBlend));
  }
}

TEST_F(RenderGizmo, WireDrawersAndTheOffset) {
  // The first colour has alpha 25 so that a drawer using the palette's alpha would show about 0.1
  // in place of the expected 0.5 or 1.
  const int32_t a = Colour(255, 0, 0, 25), b = Colour(0, 255, 0), c = Colour(0, 0, 255);
  const int32_t o = Object(0, {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}, {{0, 1, 2, a, b, c}, {1, 3, 2, c, c, c}});
  DrawGLModelWire(o, 0.5f);
  const auto plain = gl_.Lines();
  EXPECT_EQ(gl_.Count(GLOp::Begin), 2u);  // a batch per face
  EXPECT_EQ(ArgsOf(GLOp::Color)[0], (std::vector<float>{1, 0, 0, 0.5f}));  // palette alpha not used
  gl_.Clear();
  DrawGLModelWire3(o, 0.5f, 0, 0, 0);
  EXPECT_EQ(gl_.Lines(), plain);
  gl_.Clear();
  // The offset is added after z has been negated: a stored z of 1 is drawn at -1 and moved to 0.
  // Added before, it would end at -2.
  DrawGLModelWire3(o, 0.5f, 0, 0, 1);
  for (const Vec3& v : gl_.Vertices()) EXPECT_EQ(v.z, 0);  // -1 + 1
  gl_.Clear();
  DrawGLColModel3(o, 0, 0, 1);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 2u);
  EXPECT_EQ(ArgsOf(GLOp::Color)[0], (std::vector<float>{1, 0, 0, 1}));  // first corner, alpha 1
  for (const Vec3& v : gl_.Vertices()) EXPECT_EQ(v.z, 0);
  gl_.Clear();
  // An object without vertices or faces sends no vertex, and blending still ends switched off.
  const int32_t empty = Object(0, {}, {});
  DrawGLModel(empty, 1);
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 0u);
  EXPECT_FALSE(gl_.IsEnabled(gltk::kBlend));
}

}  // namespace
