// The older per-object renderer and the rotated model renderer: their own
// channel computations, what reaches the transforms and the emitters.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/draw_transforms.h"
#include "render/older_renderers.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using rendertest::RenderTest;
using RenderOlder = RenderTest;
using Rows = std::vector<std::vector<float>>;

// Builds a channel that runs by default; a speed of 0 makes the clocked computation treat it as
// stopped.
TAnim Channel(int32_t wave, float fSpeed, int32_t speed = 1) {
  TAnim c;
  c.wave = wave;
  c.fSpeed = fSpeed;
  c.speed = speed;
  c.send = 1;
  return c;
}

TEST_F(RenderOlder, ChannelComputations) {
  // elapsed 500 at fSpeed 1: t 0.5 and a = 500, d = 100.
  const struct {
    const char* what;
    TAnim c;
    double elapsed;
    // With run 0, or a channel speed of 0, the clocked value is read from pos instead of elapsed.
    // A pos of 2500 at fSpeed 1 gives t = 2.5, which is not wrapped: the saw returns 2.5, the four
    // steps stay at their top of 0.75 and the square gives 1.
    int32_t run, pos;
    // The turns use the float 0.2f widened to double. It differs from the double 0.2 by more than
    // EXPECT_DOUBLE_EQ allows, so the expected values are written with the same cast.
    double freeV, freeD, clockedV;
  } rows[] = {
      {"square at 0.5", Channel(3, 1), 500, 1, 0, 1, 180, 1},
      {"four steps at 0.75", Channel(1, 1), 750, 1, 0, 0.75, 270, 0.75},
      {"four steps at 0.25", Channel(1, 1), 250, 1, 0, 0.25, 90, 0.25},
      {"triangle at 0.25", Channel(2, 1), 250, 1, 0, 0.5, 2 * 250 * double(0.2f), 0.5},
      {"triangle at 0.75", Channel(2, 1), 750, 1, 0, 0.5, -2 * 750 * double(0.2f), 0.5},
      {"saw, negative fSpeed", Channel(0, -1), 250, 1, 0, -0.25, -250 * double(0.2f), -0.25},
      {"stopped: gRunTime 2500, four steps", Channel(1, 1), 0, 0, 2500, 0, 0, 0.75},
      {"stopped: gRunTime 2500, square", Channel(3, 1), 0, 0, 2500, 0, 0, 1},
      {"speed 0 plays as stopped", Channel(0, 1, 0), 300, 1, 2500, 0.3, 300 * double(0.2f), 2.5},
  };
  for (const auto& r : rows) {
    const render::TOlderChannel f = render::OlderFreeChannel(r.c, r.elapsed);
    EXPECT_DOUBLE_EQ(f.v, r.freeV) << r.what;
    EXPECT_DOUBLE_EQ(f.d, r.freeD) << r.what;
    const render::TOlderChannel k = render::OlderClockedChannel(r.c, r.elapsed, r.run, r.pos);
    EXPECT_DOUBLE_EQ(k.v, r.clockedV) << r.what;
    // The turn ignores pos even where the value uses it: in the speed 0 row d is about 300 * 0.2 =
    // 60 both ways, while v is 2.5 against 0.3.
    EXPECT_DOUBLE_EQ(k.d, f.d) << r.what << ": a clocked turn steps as the free one";
  }
  TAnim reversed = Channel(0, 1, 0);
  reversed.reverse = 1;
  // Reversal takes the value from 1: 1 - 2.5 = -1.5.
  EXPECT_DOUBLE_EQ(render::OlderClockedChannel(reversed, 0, 0, 2500).v, -1.5);
  reversed.scale = 2, reversed.offset = 1;
  // Scale and offset come after the reversal: -1.5 * 2 + 1 = -2. Reversing last would give 1 -
  // (2.5 * 2 + 1) = -5.
  EXPECT_DOUBLE_EQ(render::OlderClockedChannel(reversed, 0, 0, 2500).v, -2.0);
}

TEST_F(RenderOlder, ObjectModelAndItsShadow) {
  const int32_t c = Colour(255, 255, 255);
  const int32_t o = Triangle(c);
  TObjectModelArgs a;
  a.model = o;
  a.alpha = 0.5f;
  DrawGL3DObjectModel(a);
  EXPECT_EQ(Ops().front(), GLOp::PushMatrix);
  EXPECT_EQ(Ops().back(), GLOp::PopMatrix);
  EXPECT_EQ(ArgsOf(GLOp::Color).front(), (std::vector<float>{1, 1, 1, 0.5f})) << "(1, 1, 1, alpha)";

  // castShadow 0: the state only. Index -1: no GL call from either.
  Models[o]->castShadow = 0;
  gl_.Clear();
  DrawGL3DObjectModelShadow(a);
  // The blend and cull state is set before castShadow is looked at, so a model without a shadow
  // still changes the GL state.
  EXPECT_EQ(Ops(), (std::vector<GLOp>{GLOp::Enable, GLOp::CullFace, GLOp::BlendFunc}));
  Models[o]->castShadow = 1;
  gl_.Clear();
  DrawGL3DObjectModelShadow(a);
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 3u);
  // The shadow pushes no matrix of its own, unlike the object draw above.
  EXPECT_EQ(gl_.Count(GLOp::PushMatrix), 0u);
  a.model = -1;
  gl_.Clear();
  DrawGL3DObjectModel(a);
  DrawGL3DObjectModelShadow(a);
  EXPECT_TRUE(gl_.Calls().empty());
}

TEST_F(RenderOlder, MemberColoursByRankAndBySlot) {
  const int32_t c = Colour(255, 255, 255);
  const int32_t member = Triangle(c);
  const int32_t g = Group();
  Models[g]->castShadow = 1;
  // A deleted member takes up no rank, so the first tint goes to slot 1 and not to slot 2.
  Slot(g, 0, member).Deleted = 1;
  for (int32_t s : {1, 2, 3}) Slot(g, s, member);
  Slot(g, 4, Group());  // a member without vertices of its own is never transformed or drawn
  TObjectModelArgs a;
  a.model = g;
  a.red = 0.1f, a.green = 0.2f, a.blue = 0.3f, a.alpha = 0.4f;
  a.red2 = 0.5f, a.green2 = 0.6f, a.blue2 = 0.7f, a.alpha2 = 0.8f;
  DrawGL3DObjectModel(a);
  // Three corners for each member. From the third member on, the colour is white with the first
  // tint's alpha, 0.4.
  EXPECT_EQ(ArgsOf(GLOp::Color), (Rows{{0.1f, 0.2f, 0.3f, 0.4f}, {0.1f, 0.2f, 0.3f, 0.4f}, {0.1f, 0.2f, 0.3f, 0.4f},
                                       {0.5f, 0.6f, 0.7f, 0.8f}, {0.5f, 0.6f, 0.7f, 0.8f}, {0.5f, 0.6f, 0.7f, 0.8f},
                                       {1, 1, 1, 0.4f},          {1, 1, 1, 0.4f},          {1, 1, 1, 0.4f}}))
      << "by members drawn before: slot 1 first, slot 2 second";
  gl_.Clear();
  DrawGL3DObjectModelShadow(a);
  // Slots 1, 2 and 3 with three corners each; neither the deleted slot nor the inner group adds a
  // shadow.
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 9u);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 3u);

  // A member's colour channel carries on to later members (kept as this renderer has it).
  auto ch = std::make_shared<TAnim>();
  ch->send = 11, ch->fSpeed = 1, ch->wave = 3;  // square: 1 from t 0.5
  Models[g]->GroupObjects[1]->AnimGroup[0] = ch;
  now_ = 500;
  gl_.Clear();
  DrawGL3DObjectModel(a);
  const Rows colours = ArgsOf(GLOp::Color);
  // The last colour is a corner of slot 3, drawn with alpha 0.4 before. Slot 1's channel value of
  // 1 has replaced all four components.
  EXPECT_EQ(colours.back(), (std::vector<float>{1, 1, 1, 1}));
  now_ = 1000;

  Models[g]->castShadow = 0;
  gl_.Clear();
  DrawGL3DObjectModelShadow(a);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 0u) << "the group's castShadow 0: no member shadows";
}

TEST_F(RenderOlder, RotatedRenderer) {
  const int32_t c = Colour(200, 100, 50);
  const int32_t o = Object(0, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2, c, c, c}});
  // What the transform makes from (negated x angle, -90, 0) and unit scales.
  TransformRotateScaleModel2(o, 0, 0, 0, -30, -90, 0, 1, 1, 1, 1);
  std::vector<TVertex> want;
  for (int32_t i = Models[o]->VertexStart; i <= Models[o]->VertexEnd; ++i) want.push_back(RVertexes[i]);
  // Overwrites the results just saved. Without this, a renderer that never ran the transform would
  // pass on the vertices left from the direct call.
  for (int32_t i = Models[o]->VertexStart; i <= Models[o]->VertexEnd; ++i) RVertexes[i] = TVertex(9, 9, 9);
  DrawGL3dModelXRot2(o, 0, 1, 2, 3, 40, 30, 2, 3, 2, 0.5f, -1);
  for (size_t k = 0; k < want.size(); ++k) {
    const TVertex& r = RVertexes[Models[o]->VertexStart + int32_t(k)];
    EXPECT_EQ(r.x, want[k].x);
    EXPECT_EQ(r.y, want[k].y);
    EXPECT_EQ(r.z, want[k].z);
  }
  // The position (1, 2, 3) is sent with y and z negated.
  EXPECT_EQ(ArgsOf(GLOp::Translate), (Rows{{1, -2, -3}}));
  // The x turn is already in the vertices, so the matrix gets angle 0 for x and only the y turn of
  // 40.
  EXPECT_EQ(ArgsOf(GLOp::Rotate), (Rows{{0, 1, 0, 0}, {40, 0, 1, 0}}));
  // The second scale is the height itself here, 3, not a factor on the first as in
  // DrawGL3dModelGame2Edit, where 2 and 3 give 6.
  EXPECT_EQ(ArgsOf(GLOp::Scale), (Rows{{2, 3, 2}}));
  const TRGBAColor& p = Colors[c];
  EXPECT_EQ(ArgsOf(GLOp::Color).front(), (std::vector<float>{p.r, p.g * 0.5f, -p.b, p.a})) << "tint (1, 0.5, -1)";

  // Slots 2 and 5; a colour channel of 0.5 on slot 2 halves both (the tint belongs to the call).
  const int32_t g = Group();
  Slot(g, 2, o);
  Slot(g, 5, o);
  auto ch = std::make_shared<TAnim>();
  ch->send = 11, ch->fSpeed = 1;  // saw: t = 0.5 at elapsed 500
  Models[g]->GroupObjects[2]->AnimGroup[0] = ch;
  // The channel must follow the running clock: 500 ms at fSpeed 1 gives 0.5.
  gAnimRun = 1;
  now_ = 500;
  gl_.Clear();
  DrawGL3dModelXRot2(g, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
  const Rows colours = ArgsOf(GLOp::Color);
  ASSERT_EQ(colours.size(), 6u);
  EXPECT_EQ(colours[0], (std::vector<float>{p.r * 0.5f, p.g * 0.5f, p.b * 0.5f, p.a}));
  // Entry 3 is slot 5's first corner, halved by slot 2's channel. The nested draw differs: there
  // the next member has its full tint again.
  EXPECT_EQ(colours[3], colours[0]);
  // One push for the call and 131 for the group, though just two slots are filled, so the count
  // does not follow the number of members.
  EXPECT_EQ(gl_.Count(GLOp::PushMatrix), 1u + 131u);
  now_ = 1000;
  // The run flag is global, so it is put back to stopped for whatever draws next.
  gAnimRun = 0;

  // Another kind: push, set-up, pop; an index naming nothing: no call.
  gl_.Clear();
  DrawGL3dModelXRot2(Object(7, {}, {}), 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 0u);
  // Depth 1 is the bare stack, so the push made for a kind that draws nothing was popped again.
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);
  gl_.Clear();
  DrawGL3dModelXRot2(-1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
  EXPECT_TRUE(gl_.Calls().empty());
}

}  // namespace
