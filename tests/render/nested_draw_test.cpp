// The nested model draw: a bone's part or an animation key drawn inside
// another drawing, by kind, with its level-of-detail test and placement.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gltoolkit/gl_enums.h"
#include "gltoolkit/particle_pools.h"
#include "model/bone.h"
#include "model/storm_define.h"
#include "plant_fixture.h"
#include "render/nested_draw.h"
#include "render/render_state.h"
#include "render_fixture.h"
#include "support/seam_fixture.h"

namespace {

using gltk::GLOp;
using rendertest::Line;
using rendertest::RenderTest;

class RenderNested : public RenderTest {
 protected:
  // The level is shared by all models and outlives a test. Left at a low value, it would hide
  // models in the tests that follow.
  void TearDown() override {
    SetLOD(127);
    RenderTest::TearDown();
  }
  // Draws at the origin, unturned and at unit scale, so that a test varies just the model and its
  // tint.
  static void Nested(int32_t model, float red = 1, float green = 1, float blue = 1, float alpha = 1) {
    DrawGL3dModelGame2(model, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, red, green, blue, alpha);
  }
  std::vector<std::vector<float>> Colours() const { return ArgsOf(GLOp::Color); }
};

TEST_F(RenderNested, TheLevelOfDetailGateAndTheTintLimit) {
  const int32_t white = Colour(255, 255, 255);
  const int32_t tri = Triangle(white);
  Nested(-1);
  // A model with LOD 0 stays hidden, and so does one with 64 at level 63, which has no bit in
  // common with it. At level 127, which contains 64, the same model is drawn. A refused model
  // costs no GL call, not even a push.
  Models[tri]->LOD = 0;
  Nested(tri);
  Models[tri]->LOD = 64;
  SetLOD(63);
  Nested(tri);
  EXPECT_TRUE(gl_.Calls().empty());

  SetLOD(127);
  Nested(tri, 1.5f, 0.5f, -0.2f, 2.0f);
  ASSERT_EQ(gl_.Count(GLOp::Begin), 1u);
  const TRGBAColor& w = Colors[white];
  // Red 1.5 and alpha 2 are cut to 1, while blue -0.2 goes through unchanged. The corner's own
  // colour is then multiplied by the limited tint.
  EXPECT_EQ(Colours().at(0), (std::vector<float>{w.r * 1.0f, w.g * 0.5f, w.b * -0.2f, w.a * 1.0f}));
}

TEST_F(RenderNested, ThePlacementIsTranslateTurnsYXZThenScale) {
  const int32_t tri = Triangle(Colour(255, 0, 0));
  // The angles are passed as x 10, y 20, z 30 but applied as y, x, z. The last scale argument is a
  // factor on the first for the height: 2 * 0.5 = 1, hence Scale(2, 1, 2).
  DrawGL3dModelGame2(tri, nullptr, 1, 2, 3, 10, 20, 30, 2, 0.5f, 1, 1, 1, 1);
  std::vector<std::string> lines;
  for (const auto& c : gl_.Calls()) {
    // Colours and attributes are left out, since the order of the matrix calls is what is
    // compared.
    if (c.op == GLOp::Translate || c.op == GLOp::Rotate || c.op == GLOp::Scale || c.op == GLOp::PushMatrix ||
        c.op == GLOp::PopMatrix) {
      lines.push_back(c.ToString());
    }
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       Line(GLOp::PushMatrix, {}), Line(GLOp::Translate, {1, 2, 3}), Line(GLOp::Rotate, {20, 0, 1, 0}),
                       Line(GLOp::Rotate, {10, 1, 0, 0}), Line(GLOp::Rotate, {30, 0, 0, 1}),
                       Line(GLOp::Scale, {2, 1, 2}), Line(GLOp::PopMatrix, {})}));
  // A plain model's set 5 carries no z turn.
  ASSERT_EQ(SetSends(5).size(), 1u);
  EXPECT_EQ(SetSends(5)[0][3], 0.0f);
}

// Kinds the nested draw has no branch for cost one push and pop.
TEST_F(RenderNested, OtherKindsOnlyPushAndPop) {
  for (const int32_t kind : {2, 3, 5, 7, 9, 11, 12, 13, 14}) {
    gl_.Clear();
    // Each kind gets a real face, so any drawing would show among the calls. Kinds 11, 12 and 14
    // do send set 5 through DrawGL3dModelGame2Edit, so the two dispatches must not be taken as
    // equal.
    Nested(Object(kind, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0, 0, 0}}));
    EXPECT_EQ(Ops(), (std::vector<GLOp>{GLOp::PushMatrix, GLOp::PopMatrix})) << "kind " << kind;
  }
}

TEST_F(RenderNested, ARigStandsAtItsSecondVertexWithoutTheRootsMove) {
  auto root = std::make_shared<TBone>();
  root->movex = 5;  // not applied here
  auto next = std::make_shared<TBone>();
  next->movex = 1, next->movey = 1, next->movez = 2;
  root->nxtBone = next;
  const int32_t rig = Object(4, {{0, 0, 0}, {0, 1, 2}}, {});
  Models[rig]->BoneSystem = root;
  Nested(rig);
  const auto translates = ArgsOf(GLOp::Translate);
  ASSERT_EQ(translates.size(), 3u);
  // The rig's second vertex (0, 1, 2) with z negated for GL. The root's movex of 5 would show here
  // as an x of 5 if it were applied.
  EXPECT_EQ(translates[1], (std::vector<float>{0, 1, -2}));
  // The next bone takes back the offset (0, 1, 2) the root was handed.
  EXPECT_EQ(translates[2], (std::vector<float>{1, 0, 0}));
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);
}

using RenderNestedStorm = rendertest::WithStorms<RenderNested>;

TEST_F(RenderNestedStorm, AStormIsBornAtTheDrawsPositionWithItsScaleAndAlpha) {
  // The vertices lie away from the draw's position, so a particle born at (1, 2, 3) must have
  // taken its place from the arguments.
  const int32_t storm = Object(10, {{7, 7, 7}, {8, 8, 8}}, {});
  qvtest::ScopedSeams::now = 5000;  // past the first emission time
  testing::internal::CaptureStdout();
  DrawGL3dModelGame2(storm, nullptr, 1, 2, 3, 40, 50, 60, 2, 0.5f, 1, 1, 1, 1);
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(Storm[1]);
  ASSERT_EQ(Storm[1]->ParticleCount, 1);
  // New particles go in at the head of the list, so Head names the one just born.
  const TSParticle& p = Storm[1]->particle[size_t(Storm[1]->Head)];
  // The particle's scale 2 and alpha 0.5 come from the two arguments that a plain model uses as
  // its scales. The draw's last argument, 1, does not reach it.
  EXPECT_EQ((std::vector<float>{p.x, p.y, p.z, p.scale, p.alpha}), (std::vector<float>{1, 2, 3, 2, 0.5f}));
  EXPECT_EQ(Models[storm]->StormDefs->LastEmit, int32_t(qvtest::ScopedSeams::now));
  EXPECT_EQ(Ops(), (std::vector<GLOp>{GLOp::PushMatrix, GLOp::PopMatrix}));

  // The stand-alone emission: no timing, the wind factor given, and nothing for other kinds.
  EmitGLParticle(storm, 4, 5, 6, 0.25f, 3, 0.75f, 0, 0, 0);
  EmitGLParticle(Triangle(0), 4, 5, 6, 0.25f, 3, 0.75f, 0, 0, 0);
  // One particle from the draw and one from the storm's emission; the triangle added none. The
  // clock has not moved since LastEmit, so a timed emission would have left the count at 1.
  ASSERT_EQ(Storm[1]->ParticleCount, 2);
  const TSParticle& q = Storm[1]->particle[size_t(Storm[1]->Head)];
  EXPECT_EQ((std::vector<float>{q.x, q.y, q.z, q.windFX, q.scale, q.alpha}),
            (std::vector<float>{4, 5, 6, 0.25f, 3, 0.75f}));
}

class RenderNestedPlant : public planttest::PlantTest {
 protected:
  void TearDown() override {
    SetLOD(127);
    PlantTest::TearDown();
  }
};

TEST_F(RenderNestedPlant, TwelveCopiesOfEveryPartAndAPartOffLevelLeftOut) {
  const int32_t plant = Plant(40);
  const int32_t off = Leaf();
  for (int k = 0; k < 4; ++k) AddPart(plant, k, Leaf());
  DrawGL3dModelGame2(plant, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1);
  // Four parts times twelve copies. The matrix is pushed once for each copy, not for each part in
  // it, which gives 12 pushes beside the draw's own.
  EXPECT_EQ(GLModelCount, 48);
  EXPECT_EQ(gl_.Count(GLOp::PushMatrix), 1u + 12u);
  EXPECT_EQ(gl_.Count(GLOp::PopMatrix), 1u + 12u);

  Models[off]->LOD = 2;
  SetLOD(1);
  // The leaf takes the place of part 2 instead of becoming a fifth part: at level 1 its LOD of 2
  // hides it, and 3 * 12 = 36 models remain.
  AddPart(plant, 2, off);
  // Zeroed so that the count below covers the second draw alone.
  GLModelCount = 0;
  DrawGL3dModelGame2(plant, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(GLModelCount, 36);
}

TEST_F(RenderNested, GroupMembersKeepTheirOwnTintAndPassTheLevelTest) {
  const int32_t white = Colour(255, 255, 255);
  const int32_t group = Group();
  Slot(group, 0, Triangle(white));
  Slot(group, 1, Triangle(white));
  Slot(group, 2, Object(8, {}, {}));  // a plant member owns no faces
  const int32_t hidden = Triangle(white);
  Models[hidden]->LOD = 8;
  Slot(group, 3, hidden);
  TGroup& first = *Models[group]->GroupObjects[0];
  first.AnimGroup[0] = std::make_shared<TAnim>();
  first.AnimGroup[0]->send = 11;  // colour
  // Scale 0 removes the wave and leaves the offset, so the channel gives 0.5 whatever the clock
  // says.
  first.AnimGroup[0]->scale = 0;
  first.AnimGroup[0]->offset = 0.5f;
  SetLOD(7);
  Nested(group, 1, 1, 1, 0.75f);
  const TRGBAColor& w = Colors[white];
  const auto colours = Colours();
  // Two visible triangles of three corners each; the plant member and the hidden triangle add
  // none.
  ASSERT_EQ(colours.size(), 6u);
  EXPECT_EQ(colours[0], (std::vector<float>{w.r * 0.5f, w.g * 0.5f, w.b * 0.5f, w.a * 0.75f}));
  // Entry 3 is the first corner of slot 1. Its full colour shows that slot 0's channel ended with
  // its member, while the call's alpha of 0.75 applies to both.
  EXPECT_EQ(colours[3], (std::vector<float>{w.r, w.g, w.b, w.a * 0.75f}));
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);
}

}  // namespace
