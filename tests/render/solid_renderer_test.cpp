// The emission core as the solid, group-member and voxel renderers use it:
// the recorded stream of one draw, the blend and culling rules, the state
// every draw leaves.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "render/material_pack.h"
#include "render/render_family.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using rendertest::Line;
using rendertest::RenderTest;
using RenderSolid = RenderTest;

// The material is taken from the model at the time of the call, so a change to the object must
// come before it, or be made on args.mat afterwards. The index must name an existing object, as it
// is dereferenced here.
render::TRenderArgs Args(int32_t model, float r = 1, float g = 1, float b = 1, float a = 1) {
  render::TRenderArgs args;
  args.model = model;
  args.red = r, args.green = g, args.blue = b, args.alpha = a;
  args.mat = render::MaterialOf(*Models[model]);
  return args;
}

render::TMemberArgs Member(const render::TRenderArgs& a) {
  render::TMemberArgs m;
  m.base = a;
  return m;
}

render::TGlyphArgs Glyph(const render::TRenderArgs& a) {
  render::TGlyphArgs g;
  g.base = a;
  return g;
}

// The recorded line for switching a state on; the lines for switching one off are spelled out with
// GLOp::Disable.
std::string State(gltk::GLEnum what) { return Line(GLOp::Enable, {float(what)}); }

TEST_F(RenderSolid, OneDrawOfTwoFaces) {
  const int32_t red = Colour(255, 0, 0), green = Colour(0, 255, 0, 128), blue = Colour(0, 0, 255);
  // Two triangles share the edge between vertices 1 and 2. The depths differ in sign so that the
  // negated z shows both ways: 0.5 is emitted as -0.5 and -0.25 as 0.25.
  const int32_t o = Object(0, {{0, 0, 0.5f}, {1, 0, 0.5f}, {0, 1, 0.5f}, {1, 1, -0.25f}},
                           {{0, 1, 2, red, green, blue, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}},
                            {1, 3, 2, green, green, red, {0, 0, 1, 1, 0, 1}}});
  // These three values come out in the one Normal line expected below: 10 + 2 * 256 = 522 in the
  // first component and 7 in the third.
  Models[o]->red2 = 10, Models[o]->green2 = 2, Models[o]->blue2 = 7;
  // The expected stream is exact and holds no texture call, so the draw has to start without a
  // texture map.
  ASSERT_EQ(TextureMapImage, nullptr);
  DrawGLModelGame(Args(o, 0.5f, 1, 0.25f, 1));

  const auto& R = Colors[red];
  const auto& G = Colors[green];
  const auto& B = Colors[blue];
  // Expected lines for one corner, in the order texture coordinate, colour, vertex. The factors
  // 0.5, 1 and 0.25 are the tint given to Args, and z is passed in already negated.
  auto corner = [](float s, float t, const TRGBAColor& c, float x, float y, float z) {
    return std::vector<std::string>{Line(GLOp::TexCoord, {s, t}),
                                    Line(GLOp::Color, {c.r * 0.5f, c.g * 1, c.b * 0.25f, c.a}),
                                    Line(GLOp::Vertex, {x, y, z})};
  };
  // The whole list is compared, so order counts: the attributes, fog coordinate and normal go out
  // once, after Begin and before the first corner.
  std::vector<std::string> want = {
      Line(GLOp::Enable, {float(gltk::kNormalize)}),
      Line(GLOp::Begin, {float(gltk::kTriangles)}),
      Line(GLOp::MultiTexCoord, {1, 0, 0, -1, 0}),
      Line(GLOp::MultiTexCoord, {4, 10000, 10000, -1, 0}),
      Line(GLOp::MultiTexCoord, {6, 10000, 10000, -1, 10000}),
      Line(GLOp::MultiTexCoord, {7, 10000, 10000, -1, 10000}),
      Line(GLOp::FogCoord, {10000}),
      Line(GLOp::Normal, {522, 0, 7}),
  };
  // The second face names vertices 1, 3, 2 with colours green, green, red, so a vertex shared by
  // both faces can have another colour and texture coordinate in each.
  for (const auto& c : {corner(0.1f, 0.2f, R, 0, 0, -0.5f), corner(0.3f, 0.4f, G, 1, 0, -0.5f),
                        corner(0.5f, 0.6f, B, 0, 1, -0.5f), corner(0, 0, G, 1, 0, -0.5f),
                        corner(1, 1, G, 1, 1, 0.25f), corner(0, 1, R, 0, 1, -0.5f)}) {
    want.insert(want.end(), c.begin(), c.end());
  }
  want.push_back(Line(GLOp::End, {}));
  want.push_back(State(gltk::kCullFace));
  want.push_back(Line(GLOp::CullFace, {float(gltk::kBack)}));
  want.push_back(Line(GLOp::Disable, {float(gltk::kBlend)}));
  EXPECT_EQ(gl_.Lines(), want);
}

// (alphaOn, alpha, faux light, glass) against the state changes made before the
// attributes, for the three members whose blend rules differ.
TEST_F(RenderSolid, ACornerOutsideTheObjectIsTheStoredVertex) {
  // The emitter reads its object's range from a copy; any other index the store.
  const int32_t white = Colour(255, 255, 255);
  const int32_t other = Triangle(white), tri = Triangle(white);
  const int32_t outside = Models[other]->VertexStart + 2;
  // The middle corner of the triangle now names the last vertex of the other object, outside its
  // own range.
  FaceVerts[Models[tri]->FaceStart].v2 = outside;
  // The store is changed after both objects are built, so the draw can give -3, 4 only by reading
  // the store at that index; z is still negated on the way.
  Vertexes[outside].x = -3, Vertexes[outside].y = 4, Vertexes[outside].z = 0.5f;
  DrawGLModelGame(Args(tri));
  const auto pts = gl_.Vertices();
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_EQ(pts[0].x, 0);
  EXPECT_EQ(pts[1].x, -3);
  EXPECT_EQ(pts[1].y, 4);
  EXPECT_EQ(pts[1].z, -0.5f);
  EXPECT_EQ(pts[2].y, 1);
}

TEST_F(RenderSolid, BlendAndCullingRulesAndTheStateLeft) {
  const std::string blend = State(gltk::kBlend), noCull = Line(GLOp::Disable, {float(gltk::kCullFace)});
  const std::string alpha = Line(GLOp::BlendFunc, {float(gltk::kSrcAlpha), float(gltk::kOneMinusSrcAlpha)});
  const std::string add = Line(GLOp::BlendFunc, {float(gltk::kOne), float(gltk::kOne)});
  const std::string glass = Line(GLOp::BlendFunc, {float(gltk::kSrcColor), float(gltk::kDstColor)});
  using Lines = std::vector<std::string>;
  // In the solid column either alphaOn or an alpha below 1 starts alpha blending, so 0.99 is
  // enough. A faux light or glass then adds its own blend and switches culling off; when both are
  // set the faux light wins. In a row with both kinds the later BlendFunc is the one in force.
  const struct {
    int alphaOn;
    float alpha;
    int faux, glass;
    Lines solid;  // the solid and member renderers
    Lines voxel;  // the voxel renderer tests alphaOn alone
  } rows[] = {
      {0, 1.0f, 0, 0, {}, {}},
      {0, 0.99f, 0, 0, {blend, alpha}, {}},
      {1, 1.0f, 0, 0, {blend, alpha}, {blend, alpha}},
      {0, 1.0f, 1, 0, {blend, noCull, add}, {blend, noCull, add}},
      {0, 1.0f, 0, 1, {blend, noCull, glass}, {blend, noCull, glass}},
      {0, 1.0f, 1, 1, {blend, noCull, add}, {blend, noCull, add}},
      {1, 0.5f, 0, 1, {blend, alpha, blend, noCull, glass}, {blend, alpha, blend, noCull, glass}},
      {0, 0.5f, 1, 0, {blend, alpha, blend, noCull, add}, {blend, noCull, add}},
  };
  const int32_t polygon = Triangle(Colour(255, 0, 0));
  // The voxel renderer needs an object of its own kind; both vertices lie at the origin because
  // this test looks only at state changes.
  const int32_t voxel = Object(12, {{0, 0, 0}, {0, 0, 0}}, {{0, 1, 1, 1, 1, 1}});
  const struct {
    const char* name;
    bool voxelRule;
    std::function<void(const render::TRenderArgs&)> draw;
  } members[] = {
      {"solid", false, [](const render::TRenderArgs& a) { DrawGLModelGame(a); }},
      {"member", false, [](const render::TRenderArgs& a) { DrawGLModelGame2(Member(a)); }},
      {"two-sided member", false, [](const render::TRenderArgs& a) { DrawGLModelGame2Inv(Member(a)); }},
      {"voxel", true, [](const render::TRenderArgs& a) { DrawGLModelVoxel(a); }},
  };
  const Lines exit = {State(gltk::kCullFace), Line(GLOp::CullFace, {float(gltk::kBack)}),
                      Line(GLOp::Disable, {float(gltk::kBlend)})};
  for (const auto& member : members) {
    const int32_t o = member.voxelRule ? voxel : polygon;
    for (const auto& row : rows) {
      // Set on the model before Args is called, because Args derives the material from it; the
      // faux light and glass flags are then written over the material itself.
      Models[o]->alphaOn = row.alphaOn;
      render::TRenderArgs a = Args(o, 1, 1, 1, row.alpha);
      a.mat.isFauxLight = row.faux;
      a.mat.isGlass = row.glass;
      // Both states start opposite to what a draw must leave, so the checks at the end of the loop
      // can pass only if the draw changes them. Clear comes last to keep these two calls out of
      // the recorded stream.
      gl_.Disable(gltk::kCullFace);
      gl_.Enable(gltk::kBlend);
      gl_.Clear();
      member.draw(a);
      const Lines all = gl_.Lines();
      // Keeps the state changes ahead of the first attribute. Normalize and Begin are left out
      // because they occur in each row and say nothing about blending.
      Lines before;
      for (const std::string& l : all) {
        if (l.starts_with("MultiTexCoord")) break;
        if (l != State(gltk::kNormalize) && !l.starts_with("Begin")) before.push_back(l);
      }
      const std::string where = std::string(member.name) + " row " + std::to_string(row.alphaOn) + " " +
                                std::to_string(row.alpha) + " " + std::to_string(row.faux) + " " +
                                std::to_string(row.glass);
      EXPECT_EQ(before, member.voxelRule ? row.voxel : row.solid) << where;
      ASSERT_GE(all.size(), 3u);
      // The last three calls have to be the exit state in this order, whichever blend the row
      // chose.
      EXPECT_EQ(Lines(all.end() - 3, all.end()), exit) << where;
      EXPECT_EQ(all.front(), State(gltk::kNormalize)) << where;
      EXPECT_TRUE(gl_.IsEnabled(gltk::kCullFace)) << where;
      EXPECT_FALSE(gl_.IsEnabled(gltk::kBlend)) << where;
    }
  }
}

TEST_F(RenderSolid, AnObjectWithoutFacesStillSetsUpAndLeavesTheState) {
  const int32_t o = Object(0, {{0, 0, 0}}, {});
  DrawGLModelGame(Args(o));
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 0u);
  // The four attribute sets go out before the faces are walked, so an empty face range still sends
  // them.
  EXPECT_EQ(gl_.Count(GLOp::MultiTexCoord), 4u);
  EXPECT_EQ(gl_.Lines().back(), Line(GLOp::Disable, {float(gltk::kBlend)}));
}

TEST_F(RenderSolid, MemberTintFoldsTheColourLevels) {
  const int32_t o = Triangle(Colour(255, 255, 255));
  render::TMemberArgs a = Member(Args(o, 0.5f, 1, 1));
  // A level is divided by 255 and multiplied into the tint: 0 gives 0 and 127.5 gives 0.5. Red
  // keeps its default level, so its tint of 0.5 passes unchanged.
  a.greenLevel = 0;
  a.blueLevel = 127.5f;
  a.memberYrot = 720, a.memberXrot = -45, a.memberZrot = 33;  // read by nothing
  // SSBounce is set to show that it stays out of the member's attribute: the value sent is the
  // plain smooth, 1, with no packing.
  a.base.mat.smooth = 1, a.base.mat.SSBounce = 7;
  DrawGLModelGame2(a);
  for (const auto& c : ArgsOf(GLOp::Color)) EXPECT_EQ(c, (std::vector<float>{0.5f, 0, 0.5f, 1}));
  EXPECT_EQ(SetSends(7).at(0)[3], 1);  // smooth alone
}

TEST_F(RenderSolid, EveryCallCountsAndAnIndexWithoutGeometryDrawsNothing) {
  const int32_t o = Triangle(Colour(255, 0, 0));
  // Starts at the largest value so that one draw shows the counter wrapping to the smallest.
  GLModelCount = std::numeric_limits<int32_t>::max();
  DrawGLModelGame(Args(o));
  EXPECT_EQ(GLModelCount, std::numeric_limits<int32_t>::min());  // wraps
  gl_.Clear();
  GLModelCount = 0;
  const int32_t group = Group();
  // Built from a valid object, since Args reads the model; only the index is replaced inside the
  // loop.
  render::TRenderArgs bad = Args(o);
  // Three kinds of unusable index: negative, past the store, and an existing object that is a
  // group and has no geometry of its own.
  for (const int32_t index : {-1, 999999, group}) {
    bad.model = index;
    DrawGLModelGame(bad);
    DrawGLModelGameInv(bad);
    DrawGLModelGame2(Member(bad));
    DrawGLModelGame2Inv(Member(bad));
    DrawGLModelVoxel(bad);
    DrawGLModelFont(Glyph(bad));
    DrawGLModelFontInv(Glyph(bad));
  }
  EXPECT_TRUE(gl_.Calls().empty());
  // Seven draw functions times three indexes make 21: the count goes up before the index is
  // rejected.
  EXPECT_EQ(GLModelCount, 21);
}

}  // namespace
