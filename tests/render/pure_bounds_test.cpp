// The older triangle emitters, the model bounds and the surface normal.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/draw_transforms.h"
#include "model/editor_modes.h"
#include "render/model_bounds.h"
#include "render/pure_renderers.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using rendertest::Line;
using rendertest::RenderTest;
using RenderPure = RenderTest;
using RenderBounds = RenderTest;
using Rows = std::vector<std::vector<float>>;

render::TPureArgs Pure(int32_t model) {
  render::TPureArgs a;
  a.model = model;
  return a;
}

// The word is 8 * (reflect + 10 * shine) + light + 2 * glass, plus 4 * faux when the second
// argument is true: 8 * (3 + 20) + 1 = 185, glass makes it 187, faux 191. The INT32_MAX row needs
// the sum taken in float, as 10 * INT32_MAX does not fit in int32_t.
TEST_F(RenderPure, PackedWord) {
  const struct {
    int reflect, shine, light, glass, faux;
    float word, wordWithFaux;
  } rows[] = {
      {3, 2, 1, 0, 0, 185, 185},
      {3, 2, 1, 1, 0, 187, 187},
      {3, 2, 1, 1, 1, 187, 191},
      {0, 0, 0, 0, 0, 0, 0},
      {INT32_MAX, INT32_MAX, 0, 0, 0, 8.0f * (2147483647.0f + 21474836470.0f), 8.0f * (2147483647.0f + 21474836470.0f)},
  };
  for (const auto& r : rows) {
    render::TPureArgs a;
    a.reflect = r.reflect, a.shine = r.shine, a.isLight = r.light, a.isGlass = r.glass, a.isFauxLight = r.faux;
    EXPECT_EQ(render::PureMaterialWord(a, false), r.word) << r.reflect << " " << r.shine;
    EXPECT_EQ(render::PureMaterialWord(a, true), r.wordWithFaux) << r.reflect << " " << r.shine;
  }
}

TEST_F(RenderPure, CornersAreRigidPiecesAnchoredAtTheFirstCorner) {
  const int32_t c = Colour(255, 128, 0);
  const int32_t o = Object(0, {{1, 0, 0}, {2, 0, 0}, {1, 1, 0.5f}}, {{0, 1, 2, c, c, c}});
  TransformRotateScaleModel2(o, 0, 0, 0, 0, -90, 0, 1, 1, 1, 2);  // TVertexes twice as far out
  render::TPureArgs a = Pure(o);
  a.reflect = 3, a.shine = 2, a.isLight = 1, a.scale = 4, a.red = 0.5f;
  DrawGLModelPure(a);
  const TVertex& r1 = RVertexes[Models[o]->VertexStart];
  const TVertex& t1 = TVertexes[Models[o]->VertexStart];
  EXPECT_EQ(t1.x, 2 * r1.x);
  const std::vector<gltk::Vec3> v = gl_.Vertices();
  ASSERT_EQ(v.size(), 3u);
  // Only the first corner comes from TVertexes; the others add their RVertexes edge to it. The
  // triangle moves out with the object scale of 2 but keeps its size, and z changes sign on the
  // way to GL.
  EXPECT_EQ(v[0], (gltk::Vec3{t1.x, t1.y, -t1.z}));
  for (size_t k = 1; k < 3; ++k) {
    const TVertex& r = RVertexes[Models[o]->VertexStart + int32_t(k)];
    EXPECT_EQ(v[k], (gltk::Vec3{t1.x + (r.x - r1.x), t1.y + (r.y - r1.y), -(t1.z + (r.z - r1.z))}));
  }
  // One send serves the whole model: the packed word 185 and the scale 4, which leaves the vertex
  // positions above untouched.
  EXPECT_EQ(SetSends(1), (Rows{{0, 0, 185, 4}}));
  EXPECT_EQ(ArgsOf(GLOp::Color).front(), (std::vector<float>{Colors[c].r * 0.5f, Colors[c].g, 0, 1}));
  const std::vector<std::string> lines = gl_.Lines();
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{Line(GLOp::Enable, {float(gltk::kBlend)}), Line(GLOp::Enable, {float(gltk::kCullFace)}),
                                      Line(GLOp::CullFace, {float(gltk::kBack)}),
                                      Line(GLOp::BlendFunc, {float(gltk::kSrcAlpha), float(gltk::kOneMinusSrcAlpha)})}));

  // Two-sided: six vertices per face, the last three corners 2, 1, 3.
  gl_.Clear();
  DrawGLModelPureInv(a);
  const std::vector<gltk::Vec3> w = gl_.Vertices();
  ASSERT_EQ(w.size(), 6u);
  // Swapping the first two corners reverses the winding, so the second triangle faces the other
  // way.
  EXPECT_EQ(std::vector<gltk::Vec3>(w.begin() + 3, w.end()), (std::vector<gltk::Vec3>{v[1], v[0], v[2]}));
}

TEST_F(RenderPure, FauxLightGlassShadowAndEmptyObjects) {
  const int32_t c = Colour(255, 255, 255);
  const int32_t o = Object(0, {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {{0, 1, 2, c, c, c}});
  TransformRotateScaleModel2(o, 0, 0, 0, 0, -90, 0, 1, 1, 1, 1);
  render::TPureArgs a = Pure(o);
  a.isFauxLight = 1, a.isGlass = 1, a.red = 0.25f, a.x = 0, a.y = 1, a.z = 0, a.scale = 2;
  DrawGLModelPure(a);
  // In faux light the one-sided emitter blends additively and leaves out set 1 and the texture
  // coordinates; the tinted colour remains, red being 1 * 0.25.
  EXPECT_EQ(ArgsOf(GLOp::BlendFunc), (Rows{{float(gltk::kOne), float(gltk::kOne)}}));
  EXPECT_EQ(SetSends(1).size(), 0u);
  EXPECT_EQ(ArgsOf(GLOp::Color), (Rows{{0.25f, 1, 1, 1}}));
  EXPECT_EQ(gl_.Count(GLOp::TexCoord), 0u);

  gl_.Clear();
  DrawGLModelPureInv(a);
  // The two-sided emitter does send set 1 in faux light: 2 for glass plus 4 for faux light gives
  // 6.
  EXPECT_EQ(SetSends(1), (Rows{{0, 0, 6, 2}})) << "glass and faux-light terms";
  // The normal goes out once per side, negated for the back. -0.0f equals 0 when compared, so the
  // zero signs are not tested.
  EXPECT_EQ(ArgsOf(GLOp::Normal), (Rows{{0, 1, 0}, {-0.0f, -1, -0.0f}}));
  const std::vector<gltk::Vec3> v = gl_.Vertices();
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[3], v[1]);
  EXPECT_EQ(v[4], v[0]);

  gl_.Clear();
  DrawGLModelPureShadow(a);
  EXPECT_EQ(Ops(), (std::vector<GLOp>{GLOp::Begin, GLOp::End})) << "no state, no vertex in faux light";
  a.isFauxLight = 0;
  gl_.Clear();
  DrawGLModelPureShadow(a);
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 3u);
  EXPECT_EQ(gl_.Count(GLOp::Color) + gl_.Count(GLOp::TexCoord) + gl_.Count(GLOp::MultiTexCoord), 0u);

  // No faces: the state and an empty batch (set 1 still sent); no object: nothing.
  const int32_t empty = Object(0, {{0, 0, 0}}, {});
  gl_.Clear();
  DrawGLModelPure(Pure(empty));
  EXPECT_EQ(gl_.Count(GLOp::Begin), 1u);
  EXPECT_EQ(SetSends(1).size(), 1u);
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 0u);
  gl_.Clear();
  DrawGLModelPure(Pure(-1));
  DrawGLModelPureInv(Pure(Group()));
  EXPECT_TRUE(gl_.Calls().empty());
}

struct Box {
  float x0, x1, y0, y1, z0, z1;
};
// Copies the globals, so a kept Box can still be compared after later bounds calls have written
// them.
Box Bounds() { return {CollideXMin, CollideXMax, CollideyMin, CollideyMax, CollidezMin, CollidezMax}; }
void ExpectBox(const Box& b, const Box& want, const char* what) {
  EXPECT_FLOAT_EQ(b.x0, want.x0) << what;
  EXPECT_FLOAT_EQ(b.x1, want.x1) << what;
  EXPECT_FLOAT_EQ(b.y0, want.y0) << what;
  EXPECT_FLOAT_EQ(b.y1, want.y1) << what;
  EXPECT_FLOAT_EQ(b.z0, want.z0) << what;
  EXPECT_FLOAT_EQ(b.z1, want.z1) << what;
}

TEST_F(RenderBounds, BoxesOfObjectsAndGroups) {
  const int32_t one = Object(0, {{1, 2, 3}}, {});
  GetGLModelBoundsPure(one, 2);
  ExpectBox(Bounds(), {2, 2, 4, 4, 6, 6}, "one vertex at scale 2");
  GetGLModelBounds(one, 2);
  ExpectBox(Bounds(), {1.99f, 2, 3.99f, 4, 5.99f, 6}, "widened");

  // An axis is widened only where its minimum equals its maximum, by lowering the minimum 0.01: y
  // 0..0 becomes -0.01..0, while x and z keep their extents.
  const int32_t flat = Object(0, {{-1, 0, -1}, {1, 0, 2}, {0, 0, 0.5f}}, {});
  GetGLModelBounds(flat, 1);
  ExpectBox(Bounds(), {-1, 1, -0.01f, 0, -1, 2}, "flat in y = 0");
  GetGLModelBoundsPure(flat, -1);
  ExpectBox(Bounds(), {-1, 1, 0, 0, -2, 1}, "a negative scale mirrors");

  // An empty vertex range, an index naming nothing, or a kind without vertices of its own: unchanged.
  const Box before = Bounds();
  const int32_t empty = Object(0, {}, {});
  // The globals still hold the mirrored box with z -2..1, so a call that reset them to zero would
  // fail here.
  for (const int32_t model : {empty, -1, 1 << 28, Group()}) {
    GetGLModelBoundsPure(model, 1);
    ExpectBox(Bounds(), before, "unchanged");
  }

  // Groups: the union of the live members' shifted boxes; without slot 0, the origin too.
  const int32_t g = Group();
  Slot(g, 0, one).Move = TVertex(1, 0, 0);  // x 2..2, y 2, z 3
  Slot(g, 3, flat);
  Slot(g, 4, flat).Deleted = 1;
  Slot(g, 5, one).Visible = 0;
  // Slot 0 gives the point (2, 2, 3) and slot 3 gives x -1..1, y 0, z -1..2, so the union is x
  // -1..2, y 0..2, z -1..3.
  GetGLModelBounds(g, 1);
  ExpectBox(Bounds(), {-1, 2, -0.0f, 2, -1, 3}, "slot 0 starts the box");
  Models[g]->GroupObjects[0] = nullptr;
  Slot(g, 3, one);
  // Slot 4 still holds the deleted flat object; counting it would pull the x minimum down to -1.
  GetGLModelBounds(g, 1);
  ExpectBox(Bounds(), {0, 1, 0, 2, 0, 3}, "no slot 0: the box holds the origin");
  Models[g]->GroupObjects[3] = nullptr;
  // Slots 4 and 5 are still filled, one deleted and one hidden. Counting the hidden vertex would
  // raise the maxima to 1, 2 and 3; instead the bare origin is widened on all three axes.
  GetGLModelBounds(g, 1);
  ExpectBox(Bounds(), {-0.01f, 0, -0.01f, 0, -0.01f, 0}, "no live member");
}

TEST_F(RenderBounds, SurfaceNormal) {
  CalculateSurfaceNormal(0, 0, 0, 1, 0, 0, 0, 1, 0);
  EXPECT_EQ(surfaceNormalX, 0.0f);
  EXPECT_EQ(surfaceNormalY, 0.0f);
  EXPECT_EQ(surfaceNormalZ, 1.0f);
  // The normal is the cross product of the edges from corner 1 to corners 2 and 3, scaled to
  // length 1: (0, 0, 2) x (0, 3, 0) = (-6, 0, 0), so x is -1.
  CalculateSurfaceNormal(0, 0, 0, 0, 0, 2, 0, 3, 0);
  EXPECT_EQ(surfaceNormalX, -1.0f);
  // Corners on one line have a zero cross product, and dividing by its zero length gives NaN,
  // which only isnan can test.
  CalculateSurfaceNormal(0, 0, 0, 1, 1, 1, 2, 2, 2);
  EXPECT_TRUE(std::isnan(surfaceNormalX) && std::isnan(surfaceNormalY) && std::isnan(surfaceNormalZ));
}

}  // namespace
