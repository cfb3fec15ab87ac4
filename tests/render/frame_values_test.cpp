// The 3D view's frame on the recorder: the wind, the zoom, the grid, the
// selection overlay, the gizmo and the background as recorded streams.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>
#include <string>
#include <vector>

#include "core/view_state.h"
#include "model/editor_modes.h"
#include "render/background.h"
#include "render/frame3d.h"
#include "render/frame_scene.h"
#include "render/ground_grid.h"
#include "render/selection_overlay.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using rendertest::RenderTest;

class RenderFrameValues : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    saved_pick_ = CurrentPick;
    saved_background_ = BackgroundCol;
    saved_grid_ = BackgroundGrid;
  }
  void TearDown() override {
    CurrentPick = saved_pick_;
    BackgroundCol = saved_background_;
    BackgroundGrid = saved_grid_;
    GLLightOn = 1;
    GLShader.reset();
    RenderTest::TearDown();
  }
  static int32_t Wind(float qx, float qy, float qz) { return Object(9, {{0, 0, 0}, {qx, qy, qz}}, {}); }
  size_t Begins(gltk::GLEnum mode) const {
    size_t n = 0;
    for (const auto& c : gl_.Of(GLOp::Begin)) n += c.args[0] == float(mode);
    return n;
  }
  static int32_t Faces(int32_t m) { return Models[m]->FaceEnd - Models[m]->FaceStart + 1; }

  int32_t saved_pick_ = 0, saved_background_ = 0, saved_grid_ = 1;
};

TEST_F(RenderFrameValues, WindFromTheFirstShownWindObject) {
  GLWindPower = 2;
  EXPECT_EQ(render::FrameWind(-1), -1);
  EXPECT_EQ((std::vector<float>{GLWindX, GLWindY, GLWindZ}), (std::vector<float>{0, 0, 2}));  // no object
  EXPECT_EQ(GLWindUp, 0);

  const int32_t first = Wind(1, 0, 0);
  const int32_t second = Wind(0, 1, 0);
  EXPECT_EQ(render::FrameWind(-1), first);  // the lower index wins
  EXPECT_FLOAT_EQ(GLWindX, 2);
  EXPECT_FLOAT_EQ(GLWindY, 0);
  EXPECT_FLOAT_EQ(GLWindZ, 0);
  EXPECT_FLOAT_EQ(GLWindDir, 90);
  EXPECT_FLOAT_EQ(GLWindUp, 0);

  Models[first]->Visible = 0;
  EXPECT_EQ(render::FrameWind(-1), second);
  EXPECT_FLOAT_EQ(GLWindUp, -2);
  EXPECT_EQ(render::FrameWind(first), first);  // hidden but current: it counts
  Models[first]->Deleted = 1;
  EXPECT_EQ(render::FrameWind(first), second);  // deleted: never

  // A wind object with one vertex is no source.
  Models[second]->Visible = 0;
  const int32_t lone = Object(9, {{0, 0, 0}}, {});
  EXPECT_EQ(render::FrameWind(lone), -1);
  EXPECT_FLOAT_EQ(GLWindZ, 2);

  SetWind(90, 30, 2);
  EXPECT_NEAR(GLWindX, 2, 1e-6);
  EXPECT_NEAR(GLWindY, 1, 1e-6);
  EXPECT_NEAR(GLWindZ, 0, 1e-6);
}

TEST_F(RenderFrameValues, ZoomAndGridSpacing) {
  struct Zoom {
    float zoom;
    int32_t type;
    float s;
  };
  for (const Zoom& z : {Zoom{0.05f, 2, 0.1f}, Zoom{0.05f, 0, 0.02f}, Zoom{100, 2, 16}, Zoom{100, 1, 3.2f},
                        Zoom{1, 2, 1}, Zoom{1, 1, 0.2f}}) {
    EXPECT_FLOAT_EQ(render::FrameZoom(z.zoom, z.type), z.s) << z.zoom << " " << z.type;
  }
  struct Grid {
    float s, d, e;
  };
  for (const Grid& g : {Grid{0.005f, 0.01f, 1000}, Grid{0.05f, 0.1f, 100}, Grid{0.5f, 1, 10},
                        Grid{0.5001f, 10, 1}, Grid{0.02f, 0.1f, 100}, Grid{0.1f, 1, 10}}) {
    const render::TGridSpacing sp = render::GridSpacing(g.s);
    EXPECT_EQ(sp.d, g.d) << g.s;
    EXPECT_EQ(sp.e, g.e) << g.s;
    gl_.Clear();
    DrawGLGrid(g.s);
    ASSERT_EQ(gl_.Count(GLOp::Vertex), 84u) << "42 lines";
    const auto v = gl_.Vertices();
    EXPECT_FLOAT_EQ(v[0].x, -10 / g.d);  // i = -10, from +e to -e
    EXPECT_FLOAT_EQ(v[0].z, g.e);
    EXPECT_FLOAT_EQ(v[1].z, -g.e);
    EXPECT_FLOAT_EQ(v[2].x, g.e);
    EXPECT_FLOAT_EQ(v[3].x, -g.e);
  }
  std::vector<float> greys;
  for (const auto& c : gl_.Of(GLOp::Color)) greys.push_back(c.args[0]);
  ASSERT_EQ(greys.size(), 21u);
  EXPECT_EQ(greys[10], 0.2f);
  EXPECT_EQ(greys[5], 0.4f);
  EXPECT_EQ(greys[15], 0.4f);
  EXPECT_EQ(greys[0], 0.325f);
  EXPECT_EQ(gl_.Of(GLOp::Enable).at(0).args[0], float(gltk::kBlend));
  EXPECT_EQ(gl_.Of(GLOp::Disable).at(0).args[0], float(gltk::kBlend));
}

TEST_F(RenderFrameValues, OverlayByPickMode) {
  const int32_t white = Colour(255, 255, 255);
  const int32_t tri = Triangle(white);
  const int32_t v = Models[tri]->VertexStart;
  const int32_t f = Models[tri]->FaceStart;
  struct Row {
    int32_t pick;
    int sel[3], flags[3];
    int markers, lines;
  };
  const Row rows[] = {
      {0, {1, 1, 0}, {0, 0, 0}, 2, 0}, {1, {1, 1, 0}, {0, 0, 0}, 2, 1}, {1, {1, 0, 1}, {0, 0, 0}, 2, 1},
      {1, {0, 0, 0}, {1, 1, 1}, 3, 0},  // face flags alone never make an edge
      {2, {0, 0, 0}, {1, 1, 0}, 2, 0}, {2, {0, 0, 0}, {1, 1, 1}, 3, 3}, {3, {1, 1, 1}, {0, 0, 0}, 0, 3},
      {4, {1, 1, 1}, {1, 1, 1}, 0, 0}, {7, {1, 1, 1}, {0, 0, 0}, 0, 0},
  };
  for (const Row& r : rows) {
    CurrentPick = r.pick;
    for (int k = 0; k < 3; ++k) Vertexes[v + k].sel = r.sel[k];
    FaceSelect[f].v1 = r.flags[0], FaceSelect[f].v2 = r.flags[1], FaceSelect[f].v3 = r.flags[2];
    gl_.Clear();
    DrawGLModelSelect(tri, 1.0f, 1);
    EXPECT_EQ(gl_.Count(GLOp::Begin), 1u);
    EXPECT_EQ(gl_.Count(GLOp::Vertex), size_t(8 * r.markers + 2 * r.lines)) << "pick " << r.pick;
  }
  // The one edge of v1 and v2 runs between their GL positions (x, y, -z).
  CurrentPick = 1;
  FaceSelect[f] = TFaceVertex();
  FaceSelect[f].v1 = FaceSelect[f].v2 = FaceSelect[f].v3 = 0;
  for (int k = 0; k < 3; ++k) Vertexes[v + k].sel = k < 2;
  Vertexes[v + 1].z = 2;
  gl_.Clear();
  DrawGLModelSelect(tri, 2.0f, 1);
  const auto pts = gl_.Vertices();
  ASSERT_EQ(pts.size(), 18u);
  EXPECT_FLOAT_EQ(pts[0].x, -0.0025f);  // half-size 0.005 / 2
  EXPECT_EQ(pts[17].x, 1);
  EXPECT_EQ(pts[17].z, -2);

  // An object that owns no geometry draws nothing.
  gl_.Clear();
  DrawGLModelSelect(Group(), 1.0f, 1);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 0u);
}

TEST_F(RenderFrameValues, OverlayReadsACornerOutsideTheObjectFromTheStore) {
  // A face may name any stored vertex; the overlay copies only its object's range.
  const int32_t white = Colour(255, 255, 255);
  const int32_t other = Triangle(white), tri = Triangle(white);
  const int32_t outside = Models[other]->VertexStart + 1;
  FaceVerts[Models[tri]->FaceStart].v3 = outside;
  Vertexes[outside].x = 5, Vertexes[outside].y = 6, Vertexes[outside].z = 7;
  const int32_t v = Models[tri]->VertexStart;
  Vertexes[v].sel = 1, Vertexes[v + 1].sel = 0, Vertexes[outside].sel = 1;
  CurrentPick = 3;  // edges only: v1-v3 is the one edge
  gl_.Clear();
  DrawGLModelSelect(tri, 1.0f, 1);
  const auto pts = gl_.Vertices();
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[1].x, 5);
  EXPECT_EQ(pts[1].y, 6);
  EXPECT_EQ(pts[1].z, -7);
}

TEST_F(RenderFrameValues, OverlayWeightColours) {
  struct Row {
    float w;
    std::array<float, 4> colour;
  };
  for (const Row& r : {Row{0.25f, {0.5f, 0, 0, 0.75f}}, Row{0.5f, {1, 0, 0, 0.75f}}, Row{0.75f, {1, 0.5f, 0, 0.75f}},
                       Row{1.0f, {1, 1, 0, 0.75f}}}) {
    EXPECT_EQ(render::WeightColour(r.w), r.colour) << r.w;
  }
  // A weight colour carries to the next shown corner of its face, never to the next face.
  const int32_t white = Colour(255, 255, 255);
  const int32_t two = Object(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{0, 1, 2, white, white, white},
                                                                           {1, 3, 2, white, white, white}});
  const int32_t v = Models[two]->VertexStart, f = Models[two]->FaceStart;
  CurrentPick = 0;
  Vertexes[v].weight = 0.25f;
  FaceSelect[f].v2 = 1;      // vertex v+1 in the first face: flag only
  FaceSelect[f + 1].v1 = 1;  // the same vertex in the second face
  Vertexes[v + 2].weight = -0.5f;  // negative, no flag: no marker
  gl_.Clear();
  DrawGLModelSelect(two, 1.0f, 1);
  // yellow; the weight's red for the first star, kept for the flagged corner's star;
  // yellow again at the face's end; the next face's flagged corner is the same
  // vertex, whose star is drawn once.
  const auto colours = gl_.Of(GLOp::Color);
  ASSERT_EQ(colours.size(), 4u);
  EXPECT_EQ(colours[0].args, (std::vector<float>{1, 1, 0, 0.75f}));
  EXPECT_EQ(colours[1].args, (std::vector<float>{0.5f, 0, 0, 0.75f}));
  EXPECT_EQ(colours[2].args, (std::vector<float>{1, 1, 0, 0.75f}));
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 2u * 8);
}

TEST_F(RenderFrameValues, GizmoHandlesPivotAndCornerAxes) {
  GLLightOn = 0;
  auto frame = [&](int32_t selected, TVertex axis) {
    gl_.Clear();
    DrawGL3dEdit(-1, nullptr, 2, 1, axis, selected, TVertex(0, 0, 0));
    return std::make_pair(Begins(gltk::kTriangles), Begins(gltk::kLines));
  };
  const auto none = frame(0, TVertex(1, 1, 1));
  const auto wires = frame(1, TVertex(1, 1, 1));
  EXPECT_EQ(wires.first, none.first);
  EXPECT_EQ(wires.second, none.second + Faces(1) + Faces(2) + Faces(3));
  struct Row {
    TVertex axis;
    int32_t solid;
  };
  for (const Row& r : {Row{TVertex(2, 1, 1), 3}, Row{TVertex(1, 2, 1), 2}, Row{TVertex(1, 1, 2), 1}}) {
    const auto got = frame(1, r.axis);
    EXPECT_EQ(got.first, none.first + 1) << r.solid;
    EXPECT_EQ(got.second, none.second + Faces(1) + Faces(2) + Faces(3) - Faces(r.solid)) << r.solid;
  }
  // With nothing selected the pivot and the corner axes are still drawn, and the frame
  // ends in the 60 x 60 corner.
  frame(0, TVertex(2, 2, 2));
  EXPECT_EQ(gl_.Of(GLOp::Viewport).back().args, (std::vector<float>{0, 0, 60, 60}));
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);
}

TEST_F(RenderFrameValues, ShownObjectsAndTheirOverlay) {
  GLLightOn = 0;
  const int32_t white = Colour(255, 255, 255);
  const int32_t hidden = Triangle(white);
  Models[hidden]->Visible = 0;
  auto triangles = [&](int32_t current) {
    gl_.Clear();
    DrawGL3dEdit(current, nullptr, 2, 1, TVertex(1, 1, 1), 0, TVertex(0, 0, 0));
    size_t n = 0;
    for (const auto& c : gl_.Of(GLOp::MultiTexCoord)) n += c.args == std::vector<float>{4, 100, 0, -1, 1};
    return n;
  };
  const size_t base = triangles(-1);
  EXPECT_EQ(triangles(hidden), base + 1);  // the current object is drawn even while hidden
  Models[hidden]->Deleted = 1;
  EXPECT_EQ(triangles(hidden), base);  // unless deleted
}

TEST_F(RenderFrameValues, ReloadGuardDrawsNothing) {
  GLReloading = 1;
  DrawGL3dEdit(-1, nullptr, 2, 1, TVertex(1, 1, 1), 1, TVertex(0, 0, 0));
  GLReloading = 0;
  EXPECT_TRUE(gl_.Calls().empty());
}

TEST_F(RenderFrameValues, BackgroundStreams) {
  for (int32_t preset = -1; preset <= 9; ++preset) {
    BackgroundCol = preset;
    gl_.Clear();
    DrawGLFadeBG();
    const auto p = render::BackgroundPreset(preset);
    EXPECT_EQ(gl_.Count(GLOp::Vertex), p ? 4u : 0u) << preset;
    EXPECT_FALSE(gl_.IsEnabled(gltk::kDepthTest));
    EXPECT_TRUE(gl_.IsEnabled(gltk::kAlphaTest));
    if (p) {
      EXPECT_EQ(gl_.Vertices()[1].y, preset == 8 ? 0 : 1) << preset;
    }
  }
  // The frame of the view, at the alpha its flags give.
  for (const auto& [half, full, alpha] : {std::tuple{0, 0, 0.0f}, {1, 0, 0.5f}, {1, 1, 1.0f}, {0, 1, 1.0f}}) {
    gl_.Clear();
    DrawGLSelect(0, half, full);
    EXPECT_EQ(gl_.Of(GLOp::Color).at(0).args, (std::vector<float>{1, 1, 0, alpha}));
    EXPECT_EQ(gl_.Count(GLOp::Vertex), 8u);
    EXPECT_EQ(gl_.Of(GLOp::LineWidth).at(0).args[0], 2);
  }
  // The pick axes of a group: every shown member gets the three handles; an all-hidden
  // group leaves only the cleared buffers.
  const int32_t member = Triangle(Colour(255, 255, 255));
  const int32_t group = Group();
  Slot(group, 2, member).Visible = 0;
  gl_.Clear();
  DrawGLPickAxis(group, nullptr, 2, 0, 0, 0, 0, 1);
  EXPECT_EQ(gl_.Count(GLOp::Clear), 1u);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 0u);
  Slot(group, 4, member);
  gl_.Clear();
  DrawGLPickAxis(group, nullptr, 2, 0, 0, 0, 0, 2);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 3u);
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);
}

}  // namespace
