// The wireframe and shadow members of the renderer family on the recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/editor_modes.h"
#include "platform/image.h"
#include "render/material_pack.h"
#include "render/render_family.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using rendertest::Line;
using rendertest::RenderTest;
using RenderWireShadow = RenderTest;

// Alpha is the draw's own factor, separate from the model's alphaOn, and the material is taken
// from the model here, so a test changes the model before it calls this.
render::TRenderArgs Args(int32_t model, float alpha = 1) {
  render::TRenderArgs a;
  a.model = model;
  a.alpha = alpha;
  a.mat = render::MaterialOf(*Models[model]);
  return a;
}

// The glass and faux light flags travel in the arguments and are read from the model at this call,
// so they must be set on it beforehand.
render::TShadowArgs Shadow(int32_t model, float alpha) {
  render::TShadowArgs a;
  a.model = model;
  a.alpha = alpha;
  a.isGlass = Models[model]->isGlass;
  a.isFauxLight = Models[model]->isFauxLight;
  return a;
}

TEST_F(RenderWireShadow, AWireDrawsEveryEdgeWithItsCornersColours) {
  const int32_t red = Colour(255, 0, 0), green = Colour(0, 255, 0), blue = Colour(0, 0, 255, 128);
  const int32_t o = Object(0, {{0, 0, 0.5f}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, red, green, blue, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}}});
  render::TMemberArgs member;
  member.base = Args(o, 0.5f);
  // Both entry points must give the same lines, colours and texture coordinates; they differ just
  // in the material value of set 7.
  for (const bool isMember : {false, true}) {
    gl_.Clear();
    isMember ? DrawGLModelGame2Wire(member) : DrawGLModelGameWire(Args(o, 0.5f));
    EXPECT_EQ(gl_.Count(GLOp::Enable), 2u) << "normalize and culling only: alpha 0.5 does not blend";
    EXPECT_EQ(ArgsOf(GLOp::Begin), (std::vector<std::vector<float>>{{float(gltk::kLines)}}));
    const std::vector<gltk::Vec3> p = {{0, 0, -0.5f}, {1, 0, 0}, {0, 1, 0}};
    // Lines take vertices in pairs, so the three edges 0-1, 1-2 and 2-0 need six, and each corner
    // is sent twice. The stored z of 0.5 is drawn as -0.5.
    EXPECT_EQ(gl_.Vertices(), (std::vector<gltk::Vec3>{p[0], p[1], p[1], p[2], p[2], p[0]}));
    const auto colours = ArgsOf(GLOp::Color);
    const auto uvs = ArgsOf(GLOp::TexCoord);
    ASSERT_EQ(colours.size(), 6u);
    const int32_t palette[] = {red, green, green, blue, blue, red};
    const float uv[][2] = {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.3f, 0.4f}, {0.5f, 0.6f}, {0.5f, 0.6f}, {0.1f, 0.2f}};
    for (size_t k = 0; k < 6; ++k) {
      const TRGBAColor& c = Colors[palette[k]];
      // The draw's alpha scales the palette's at each end: for blue 128 / 255 * 0.5, about 0.25.
      EXPECT_EQ(colours[k], (std::vector<float>{c.r, c.g, c.b, c.a * 0.5f})) << "end " << k;
      EXPECT_EQ(uvs[k], (std::vector<float>{uv[k][0], uv[k][1]})) << "end " << k;
    }
    // The plain wire sends its packed material as the fourth value, while the member wire sends 0
    // there.
    EXPECT_EQ(SetSends(7).at(0).at(3), isMember ? 0.0f : render::PackMaterial(0, 0));
  }
  // alphaOn alone turns blending on.
  Models[o]->alphaOn = 1;
  gl_.Clear();
  // Args leaves alpha at 1 here, so the blend function can come only from alphaOn.
  DrawGLModelGameWire(Args(o));
  EXPECT_EQ(ArgsOf(GLOp::BlendFunc), (std::vector<std::vector<float>>{{float(gltk::kSrcAlpha), float(gltk::kOneMinusSrcAlpha)}}));
}

TEST_F(RenderWireShadow, AShadowIsBlackWithScaledAlphaAndBlankAttributes) {
  // The colour is far from black, so the black expected below shows that only the palette's alpha
  // reaches the shadow.
  const int32_t c = Colour(255, 128, 51, 255);
  const int32_t o = Object(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, c, c, c}});
  Models[o]->image1x = 0;
  auto atlas = std::make_shared<platform::Image>(platform::Pixmap{});
  // An atlas is set during these draws, yet the expected calls go from the blend function straight
  // to Begin, with no texture call between.
  TextureMapImage = atlas;
  render::TShadowMemberArgs member;
  member.base = Shadow(o, 0.3f);
  // The angles are not zero, so a member shadow that used them would record different calls from
  // the plain one.
  member.memberYrot = 45, member.memberXrot = 10, member.memberZrot = -3;
  std::vector<std::string> first;
  for (const bool isMember : {false, true}) {
    gl_.Clear();
    isMember ? DrawGLModelShadow2(member) : DrawGLModelShadow(Shadow(o, 0.3f));
    const std::vector<std::string> want = {
        Line(GLOp::Enable, {float(gltk::kNormalize)}),
        Line(GLOp::Enable, {float(gltk::kBlend)}),
        Line(GLOp::BlendFunc, {float(gltk::kSrcAlpha), float(gltk::kOneMinusSrcAlpha)}),
        Line(GLOp::Begin, {float(gltk::kTriangles)}),
        Line(GLOp::MultiTexCoord, {1, 0, 0, -1, 0}),
        Line(GLOp::Normal, {0, 0, 0}),
    };
    const std::vector<std::string> lines = gl_.Lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), want);
    EXPECT_EQ(ArgsOf(GLOp::Color).at(0), (std::vector<float>{0, 0, 0, 0.3f}));
    EXPECT_EQ(gl_.Count(GLOp::FogCoord), 0u);
    // The plain shadow runs first and fills the list; the member shadow must then match it call
    // for call, not only in the first six.
    if (isMember) {
      EXPECT_EQ(lines, first) << "the member rotations change nothing";
    }
    first = lines;
  }
  TextureMapImage = nullptr;
  // Alpha 1 without alphaOn leaves blending alone and keeps the palette alpha; faux light wins over glass.
  Models[o]->isGlass = 1, Models[o]->isFauxLight = 1;
  gl_.Clear();
  DrawGLModelShadow(Shadow(o, 1));
  // Faux light adds to what is behind it (one, one). The list holds a single entry, so glass sets
  // no blend function of its own when both flags are on.
  EXPECT_EQ(ArgsOf(GLOp::BlendFunc), (std::vector<std::vector<float>>{{float(gltk::kOne), float(gltk::kOne)}}));
  EXPECT_EQ(ArgsOf(GLOp::Color).at(0), (std::vector<float>{0, 0, 0, 1}));
}

TEST_F(RenderWireShadow, BentObjectsCastBentShadowsAndWires) {
  const int32_t c = Colour(255, 255, 255);
  const int32_t o = Object(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, c, c, c}});
  Models[o]->bend = 1;
  // With bend 1 and weight 1 each vertex moves by the full wind, 0.5 in x and 0.25 in drawn z.
  for (int32_t i = Models[o]->VertexStart; i <= Models[o]->VertexEnd; ++i) BendVertexes[i] = 1;
  GLWindX = 0.5f, GLWindZ = 0.25f;
  DrawGLModelShadow(Shadow(o, 0.3f));
  DrawGLModelGameWire(Args(o));
  const std::vector<gltk::Vec3> v = gl_.Vertices();
  // The recorder is not cleared between the two draws: entries 0 to 2 are the shadow's triangle
  // and 3 to 8 the wire's line ends, so v[4] is the far end of the first edge, 1 + 0.5 in x.
  ASSERT_EQ(v.size(), 3u + 6u);
  EXPECT_EQ(v[0], (gltk::Vec3{0.5f, 0, 0.25f}));
  EXPECT_EQ(v[3], (gltk::Vec3{0.5f, 0, 0.25f}));
  EXPECT_EQ(v[4], (gltk::Vec3{1.5f, 0, 0.25f}));
}

}  // namespace
