// Text objects drawn as their selected glyphs, the bold morph, and voxel cubes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/position_scratch.h"
#include "render/render_family.h"
#include "render/voxel_cube.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using gltk::Vec3;
using rendertest::RenderTest;

class RenderText : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    white_ = Colour(255, 255, 255);
    text_ = Object(11, {}, {});
    // The definition is attached by hand and must exist before Font() is used, as Font()
    // dereferences it.
    Models[text_]->FontDefs = std::make_shared<TFontDefine>();
    Models[text_]->FontDefs->Init();
  }
  TFontDefine& Font() { return *Models[text_]->FontDefs; }
  // A one-triangle glyph whose first vertex is at x, so the first of each three emitted vertices
  // tells which glyph was drawn.
  int32_t Glyph(float x) { return Object(0, {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}}, {{0, 1, 2, white_, white_, white_}}); }

  int32_t white_ = 0, text_ = 0;
};

TEST_F(RenderText, SelectedGlyphsInSlotOrder) {
  const int32_t a = Glyph(10), b = Glyph(20);
  Font().model[34] = b;  // "B"
  Font().model[33] = a;  // "A"
  Draw(text_);
  EXPECT_TRUE(gl_.Vertices().empty()) << "no selected character draws nothing";
  EXPECT_EQ(SetSends(5).size(), 1u);  // the attribute is still sent

  // "B" is created into its slot and selected before "A", yet "A" must come out first: the walk
  // follows slot numbers, not the order of selection.
  Font().selection[34] = 1;
  Font().selection[33] = 1;
  gl_.Clear();
  Draw(text_);
  const auto v = gl_.Vertices();
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[0].x, 10);  // "A" first
  EXPECT_EQ(v[3].x, 20);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 2u);
}

TEST_F(RenderText, GlyphsTakeTheTextObjectsReflectSmoothAndScatter) {
  const int32_t a = Glyph(0);
  Font().model[0] = a;
  Font().selection[0] = 1;
  // The glyph gets values different from the text object's, so the packed numbers below show whose
  // were used.
  Models[a]->reflect = 1, Models[a]->smooth = 1, Models[a]->SSScatter = 1, Models[a]->shine = 4;
  Models[text_]->reflect = 5, Models[text_]->smooth = 6, Models[text_]->SSScatter = 7;
  Models[text_]->shine = 99;  // the glyph's own shine counts
  Draw(text_);
  // Two values are packed as 10000 + 100 * first + second: the glyph's shine 4 with the text's
  // reflect 5 gives 10405, and the text's SSScatter 7 with 0 gives 10700.
  EXPECT_EQ(SetSends(4).at(0), (std::vector<float>{10405, 10700, -1, 0}));
  EXPECT_EQ(SetSends(7).at(0)[3], 10600);  // pack(SSBounce 0, smooth 6)
}

TEST_F(RenderText, SkippedSlots) {
  const int32_t group = Group();
  Font().model[0] = group;     // not a polygon object
  Font().model[1] = -1;        // no glyph, but a bold one
  Font().boldModel[1] = Glyph(0);
  Font().model[2] = 1 << 28;   // names no object
  Font().model[3] = Glyph(0);  // bold entry names no object: drawn at its own weight
  Font().boldModel[3] = -77;
  for (int i = 0; i < 4; ++i) Font().selection[size_t(i)] = 1;
  // At full bold weight slot 1 would show its bold glyph if that could stand in for a missing one;
  // three vertices in all mean that slot 3 alone was drawn.
  gFontMix = 1;
  Draw(text_);
  const auto v = gl_.Vertices();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[1], (Vec3{1, 0, 0}));
}

TEST_F(RenderText, BoldMorph) {
  const int32_t glyph = Object(0, {{0, 0, 0}, {2, 0, 0}, {0, 2, 1}}, {{0, 1, 2, white_, white_, white_}});
  // Vertices pair up by position in their object, so the twin's fourth vertex has no partner and
  // is ignored.
  const int32_t bold = Object(0, {{-1, 0, 0}, {4, 0, 0}, {0, 4, -1}, {9, 9, 9}}, {{0, 1, 2, white_, white_, white_}});
  // Each position is glyph + mix * (bold - glyph), then z is negated. The mix is not clamped: the
  // second vertex goes from x 2 towards 4, giving 3 at 0.5, 0 at -1 and 6 at 2.
  const struct {
    float mix;
    std::vector<Vec3> drawn;
  } rows[] = {
      {0, {{0, 0, 0}, {2, 0, 0}, {0, 2, -1}}},
      {0.5f, {{-0.5f, 0, 0}, {3, 0, 0}, {0, 3, 0}}},
      {1, {{-1, 0, 0}, {4, 0, 0}, {0, 4, 1}}},
      {-1, {{1, 0, 0}, {0, 0, 0}, {0, 0, -3}}},
      {2, {{-2, 0, 0}, {6, 0, 0}, {0, 6, 3}}},
  };
  for (const auto& r : rows) {
    render::TGlyphArgs a;
    a.base.model = glyph;
    a.boldModel = bold;
    a.boldMix = r.mix;
    gl_.Clear();
    DrawGLModelFont(a);
    EXPECT_EQ(gl_.Vertices(), r.drawn) << r.mix;
    gl_.Clear();
    DrawGLModelFontInv(a);  // two-sided glyphs stay at their modelled weight
    // At mix 1 the morphed glyph has no corner at 0, 0, 0, so finding one here shows that the bold
    // twin was not used.
    EXPECT_EQ(gl_.Vertices().at(3), (Vec3{0, 0, 0})) << r.mix;
  }
  // Glyphs take no wind bend.
  Models[glyph]->bend = 5;
  // The object's bend, the weights of its vertices and the wind are all set, so only the glyph
  // renderer's own rule can keep the vertex at x 2. VertexEnd is inclusive.
  for (int32_t i = Models[glyph]->VertexStart; i <= Models[glyph]->VertexEnd; ++i) BendVertexes[i] = 1;
  GLWindX = 1;
  render::TGlyphArgs a;
  a.base.model = glyph;
  gl_.Clear();
  DrawGLModelFont(a);
  EXPECT_EQ(gl_.Vertices().at(1), (Vec3{2, 0, 0}));
}

TEST_F(RenderText, ATwinWithFewerVerticesLeavesTheGlyphUnmorphed) {
  const int32_t glyph = Object(0, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}},
                               {{0, 1, 2, white_, white_, white_}, {1, 3, 2, white_, white_, white_}});
  const int32_t thin = Object(0, {{5, 5, 5}}, {});  // one vertex against the glyph's four
  render::TGlyphArgs a;
  a.base.model = glyph;
  a.boldModel = thin;
  a.boldMix = 1;
  DrawGLModelFont(a);
  // The fourth emitted vertex opens the second face, which names vertex 1, still at its modelled
  // place. A morph needs a partner for every glyph vertex, so too few cancel it for the whole
  // glyph.
  EXPECT_EQ(gl_.Vertices().at(3), (Vec3{2, 0, 0}));
  BoldVertex(glyph, thin, 1);
  EXPECT_TRUE(render::MorphedPositions().empty());
}

// Signed area test: the normal of (a, b, c) by the right-hand rule.
Vec3 Normal(const Vec3& a, const Vec3& b, const Vec3& c) {
  // The cross product of two edges from a; it is not normalised, since the caller uses only the
  // sign of a dot product.
  const Vec3 u{b.x - a.x, b.y - a.y, b.z - a.z}, w{c.x - a.x, c.y - a.y, c.z - a.z};
  return {u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
}

TEST_F(RenderText, VoxelCubeFillsItsCellFacingOut) {
  const int32_t colour = Colour(255, 0, 0);
  const int32_t voxel = Object(12, {{0.2f, 0.3f, 0.4f}, {0.2f, 0.3f, 0.4f}}, {{0, 1, 1, colour, white_, white_}});
  Models[voxel]->bend = 3;  // not read
  render::TRenderArgs args;
  args.model = voxel;
  args.green = 0.5f;
  args.alpha = 0.5f;
  DrawGLModelVoxel(args);
  // Attributes and the one colour before any fan.
  const auto ops = Ops();
  // A voxel sends its attributes and colour ahead of the first Begin, because two fans share them.
  const auto firstBegin = std::find(ops.begin(), ops.end(), GLOp::Begin);
  EXPECT_EQ(std::count(ops.begin(), firstBegin, GLOp::MultiTexCoord), 4);
  EXPECT_EQ(std::count(ops.begin(), ops.end(), GLOp::Color), 1);
  EXPECT_EQ(ArgsOf(GLOp::Color)[0], (std::vector<float>{1, 0, 0, 0.5f}));  // col1 alone counts
  EXPECT_EQ(ArgsOf(GLOp::Begin), (std::vector<std::vector<float>>{{float(gltk::kTriangleFan)}, {float(gltk::kTriangleFan)}}));

  const auto v = gl_.Vertices();
  // Each fan is a hub and seven rim vertices, which is six triangles or three cube faces; the two
  // fans together cover all six.
  ASSERT_EQ(v.size(), 16u);
  const Vec3 centre{0.25f, 0.35f, -0.45f};
  for (const Vec3& p : v) {
    // The far side is written as the sum 0.2f + 0.1f because the comparison is exact and 0.3f may
    // differ in the last bit.
    EXPECT_TRUE(p.x == 0.2f || p.x == 0.2f + 0.1f);
    EXPECT_TRUE(p.y == 0.3f || p.y == 0.3f + 0.1f);
    EXPECT_TRUE(p.z == -0.4f || p.z == -0.4f - 0.1f);
  }
  for (int fan = 0; fan < 2; ++fan) {
    const Vec3& hub = v[size_t(fan * 8)];
    for (int k = 1; k + 1 < 8; ++k) {
      const Vec3& b = v[size_t(fan * 8 + k)];
      const Vec3& c = v[size_t(fan * 8 + k + 1)];
      const Vec3 n = Normal(hub, b, c);
      // From the cube's centre to the middle of the triangle; a positive dot product with the
      // normal means the winding faces outwards, which back-face culling needs.
      const Vec3 mid{(hub.x + b.x + c.x) / 3 - centre.x, (hub.y + b.y + c.y) / 3 - centre.y,
                     (hub.z + b.z + c.z) / 3 - centre.z};
      EXPECT_GT(n.x * mid.x + n.y * mid.y + n.z * mid.z, 0) << "fan " << fan << " triangle " << k;
    }
  }
  EXPECT_EQ(render::VoxelCubeFans({0.2f, 0.3f, 0.4f})[0], (Vec3{0.2f + 0.1f, 0.3f + 0.1f, -0.4f}));
}

}  // namespace
