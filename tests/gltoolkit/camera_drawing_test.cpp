// The camera's drawing and geometry operations as recorded calls: normals,
// plain quads, behaviour-driven particles and the emitter gizmo.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gltoolkit/behaviours.h"
#include "gltoolkit/camera.h"
#include "gltoolkit/emitters.h"
#include "gltoolkit/gl_recorder.h"
#include "platform/recording_draw2d.h"
#include "support/seam_fixture.h"

namespace {

using gltk::GLCall;
using gltk::GLOp;
using gltk::Vec3;

void ExpectVec(float x, float y, float z, const Vec3& want, const std::string& where) {
  EXPECT_NEAR(x, want.x, 1e-6) << where;
  EXPECT_NEAR(y, want.y, 1e-6) << where;
  EXPECT_NEAR(z, want.z, 1e-6) << where;
}

TEST(CameraGeometry, NormalTangentAndBinormal) {
  TGLCamera cam;
  cam.CalculateSurfaceNormal(-9, 2, -9, -9, 2, -1, -1, 2, -1);
  ExpectVec(cam.SNX, cam.SNY, cam.SNZ, {0, 1, 0}, "floor");
  cam.CalculateSurfaceNormal(0, 0, 0, 1, 1, 1, 2, 2, 2);  // no area
  ExpectVec(cam.SNX, cam.SNY, cam.SNZ, {0, 0, 0}, "degenerate");

  struct Case {
    Vec3 n, tangent;
  };
  for (const Case c : {Case{{0, 1, 0}, {1, 0, 0}},     // n x y is zero: n x z
                       Case{{0, 0, 1}, {-1, 0, 0}},    // n x z is zero: n x y
                       Case{{1, 0, 0}, {0, 0, 1}},     // a tie takes n x y
                       Case{{0, 3, 4}, {-1, 0, 0}},    // (3, 0, 0) is shorter than (-4, 0, 0)
                       Case{{0, 0, 0}, {0, 0, 0}}}) {
    cam.CalculateTangent(c.n.x, c.n.y, c.n.z);
    ExpectVec(cam.STX, cam.STY, cam.STZ, c.tangent, "tangent");
  }
  // The binormal comes from the stored surface normal, not the argument.
  cam.CalculateSurfaceNormal(-9, 2, -9, -9, 2, -1, -1, 2, -1);  // (0, 1, 0)
  cam.CalculateTangentBinormal(0, 0, 1);                        // tangent (-1, 0, 0)
  ExpectVec(cam.STX, cam.STY, cam.STZ, {-1, 0, 0}, "tangent");
  ExpectVec(cam.SBX, cam.SBY, cam.SBZ, {0, 0, 1}, "binormal");
}

class CameraDraw : public ::testing::Test {
 protected:
  // Vertices of every Begin(mode) .. End stream, through the model-view in force.
  std::vector<std::vector<Vec3>> Streams(gltk::GLEnum mode) const {
    std::vector<std::vector<Vec3>> out;
    const std::vector<Vec3> eye = rec_.EyeVertices();
    size_t v = 0;
    bool inside = false;
    for (const GLCall& c : rec_.Calls()) {
      if (c.op == GLOp::Begin) {
        inside = gltk::GLEnum(c.args[0]) == mode;
        if (inside) out.emplace_back();
      } else if (c.op == GLOp::Vertex) {
        if (inside) out.back().push_back(eye[v]);
        ++v;
      }
    }
    return out;
  }
  std::vector<float> LastColor() const { return rec_.Of(GLOp::Color).back().args; }

  gltk::RecordingGL rec_;
  gltk::ScopedGl use_{rec_};
  TGLCamera cam_;
};

TEST_F(CameraDraw, SingleQuadIsAGreyTwoByTwoSquareWithWhiskersAlongMinusZ) {
  rec_.MatrixMode(gltk::kModelView);
  rec_.Translate(50, 50, 50);  // the caller's view is discarded
  rec_.Clear();
  cam_.DrawSingleQuad(3, 4, 5);
  EXPECT_EQ(rec_.Of(GLOp::Color).front().args, (std::vector<float>{0.8f, 0.8f, 0.8f, 1}));
  const auto whiskers = Streams(gltk::kLines);
  ASSERT_EQ(whiskers.size(), 2u);
  for (const auto& w : whiskers) {
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].x - w[0].x, 0.0f);
    EXPECT_EQ(w[1].z - w[0].z, -1.0f);
  }
  const auto triangles = Streams(gltk::kTriangles);
  ASSERT_EQ(triangles.size(), 2u);
  for (const auto& t : triangles) {
    for (const Vec3& p : t) {
      EXPECT_EQ(std::fabs(p.x - 3), 1.0f);
      EXPECT_EQ(std::fabs(p.y - 4), 1.0f);
      EXPECT_EQ(p.z, 5.0f);
    }
  }
  for (const GLCall& n : rec_.Of(GLOp::Normal)) EXPECT_EQ(n.args, (std::vector<float>{0, 0, -1}));
  // Unfilled, or in a plane that is none of the three: whiskers only, or nothing.
  rec_.Clear();
  cam_.Quady(0, 2, 0, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(Streams(gltk::kTriangles).size(), 0u);
  EXPECT_EQ(Streams(gltk::kLines).size(), 2u);
  rec_.Clear();
  cam_.Quadx(1, 4, 0, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(rec_.Count(GLOp::Begin), 0u);
}

TEST_F(CameraDraw, QuadsInEyeCoordinatesOrUnderTheCallersView) {
  rec_.MatrixMode(gltk::kModelView);
  rec_.Translate(50, 0, 0);
  rec_.Clear();
  // Yaw 90: the quad's corner (-2, 1, 0) turns to (0, 1, 2), then moves to (1, 2, 3).
  cam_.DrawParticle(1, 2, 3, 2, 1, 0, 0, 90, 0);
  EXPECT_EQ(rec_.Of(GLOp::Color)[0].args, (std::vector<float>{0, 0.3f, 1, 0.3f}));
  const std::vector<GLCall> sets = rec_.Of(GLOp::MultiTexCoord);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].args, (std::vector<float>{6, 31, 21, 0.1f, 1}));
  EXPECT_EQ(sets[1].args, (std::vector<float>{7, 1.6f, 15, 0.8f, 1}));
  EXPECT_EQ(rec_.Of(GLOp::SecondaryColor)[0].args, (std::vector<float>{0.9f, 0.7f, 0.7f}));
  auto quads = Streams(gltk::kQuads);
  ASSERT_EQ(quads.size(), 1u);
  ExpectVec(quads[0][0].x, quads[0][0].y, quads[0][0].z, {1, 3, 5}, "eye coordinates");

  // The 2D particle keeps the caller's view and gives it back.
  rec_.LoadIdentity();
  rec_.Translate(50, 0, 0);
  const gltk::Mat4 view = rec_.Matrix(gltk::kModelView);
  rec_.Clear();
  cam_.DrawParticle2d(1, 2, 3, 0, 90, 0, 2, 1);
  quads = Streams(gltk::kQuads);
  ASSERT_EQ(quads.size(), 1u);
  ExpectVec(quads[0][0].x, quads[0][0].y, quads[0][0].z, {51, 3, 5}, "under the view");
  EXPECT_EQ(rec_.Matrix(gltk::kModelView), view);

  // The rotating quad: a strip of green, red, blue and yellow corners.
  rec_.Clear();
  cam_.DrawQuadRotate(0, 0, 0, 1, 0);
  std::vector<std::vector<float>> colours;
  for (const GLCall& c : rec_.Of(GLOp::Color)) colours.push_back(c.args);
  EXPECT_EQ(colours, (std::vector<std::vector<float>>{{0, 1, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}}));
  EXPECT_EQ(Streams(gltk::kTriangleStrip).size(), 1u);
  EXPECT_EQ(rec_.StackDepth(gltk::kModelView), 1);
}

class BehaviourParticles : public CameraDraw {
 protected:
  void SetUp() override {
    Behaviours[10].reset();
    ASSERT_EQ(CheckForValidBehaviour(10), 10);
    b_ = BehaviourAt(10);
  }
  // Every behaviour-driven operation on a slot, born at `birth` with `life`.
  std::vector<std::function<int()>> Ops(int slot, int birth, int life) {
    return {
        [=, this] { return cam_.DrawParticle2dDebugTrue(1, 2, 3, birth, life, slot); },
        [=, this] { return cam_.DrawParticleDebugTrue(1, 2, 3, birth, life, slot); },
        [=, this] { return cam_.DrawParticle2dTrue(1, 2, 3, birth, life, slot, 0, 0, 0, 0, 0, 0); },
        [=, this] { return cam_.DrawParticleTrue(1, 2, 3, birth, life, slot, 0, 0, 0, 0, 0, 0, 0, 0); },
    };
  }
  qvtest::ScopedSeams seams_{10000};
  TParticleBehaviour* b_ = nullptr;
};

TEST_F(BehaviourParticles, EmptyOrOutsideSlotsDrawNothing) {
  Behaviours[11].reset();
  for (int slot : {11, -1, 50}) {
    const auto ops = Ops(slot, 10000, 1000);
    for (size_t i = 0; i < ops.size(); ++i) {
      rec_.Clear();
      EXPECT_EQ(ops[i](), 0) << slot << " op " << i;
      EXPECT_TRUE(rec_.Calls().empty()) << slot << " op " << i;
    }
  }
}

TEST_F(BehaviourParticles, LifeDecidesWhetherAndAtWhichPhaseItIsDrawn) {
  // The debug outline's width is xsize at the phase: rising 0..1.
  struct Case {
    int birth, life;
    bool drawn;
    float phase;
  };
  for (const Case c : {Case{8500, 1000, false, 0},  // 1500 ms old, lives 1000
                       Case{8500, -1000, true, 0.5f},  // loops: 1500 mod 1000
                       Case{9000, 1000, true, 1.0f},   // exactly its life: still drawn
                       Case{10000, 0, true, 0.0f},     // life 0 in its birth millisecond
                       Case{9999, 0, false, 0}}) {
    rec_.Clear();
    EXPECT_EQ(cam_.DrawParticle2dDebugTrue(0, 0, 0, c.birth, c.life, 10), c.drawn ? 1 : 0) << c.life;
    const auto outline = Streams(gltk::kLines);
    ASSERT_EQ(outline.size(), c.drawn ? 1u : 0u) << c.life;
    if (!c.drawn) {
      EXPECT_TRUE(rec_.Calls().empty());
      continue;
    }
    ASSERT_EQ(outline[0].size(), 8u);
    EXPECT_EQ(LastColor(), (std::vector<float>{1, 1, 0, 1}));
    for (const Vec3& p : outline[0]) {
      EXPECT_NEAR(std::hypot(p.x, p.y, p.z), std::hypot(c.phase, c.phase), 1e-5) << c.life;
    }
  }
  // The 3D debug variant shows its colour even for a particle past its life.
  rec_.Clear();
  EXPECT_EQ(cam_.DrawParticleDebugTrue(0, 0, 0, 8500, 1000, 10), 0);
  EXPECT_EQ(rec_.Count(GLOp::Begin), 0u);
  EXPECT_EQ(LastColor(), (std::vector<float>{0, 1, 1, 1}));
}

TEST_F(BehaviourParticles, FullParticlesDrawTheirRandomPartsInOrder) {
  b_->randomSize.SetMinMax(2, 0);    // draws in 0..2
  b_->randomRotate.SetMinMax(3, 0);  // draws in 0..3
  const auto bounds = [] {
    std::vector<double> his;
    for (const qvtest::SeamDraw& d : qvtest::ScopedSeams::draws) {
      EXPECT_EQ(d.lo, 0.0);
      his.push_back(d.hi);
    }
    qvtest::ScopedSeams::draws.clear();
    return his;
  };
  EXPECT_EQ(Ops(10, 9500, 1000)[3](), 1);
  EXPECT_EQ(bounds(), (std::vector<double>{2, 2, 3, 3, 3}));  // width, height, pitch, yaw, roll
  EXPECT_EQ(Ops(10, 9500, 1000)[2](), 1);
  EXPECT_EQ(bounds(), (std::vector<double>{2, 3}));  // one size draw for both, then roll

  // The look at the phase 0.5: gradient entry 50, pictures and mixes in sets 1 and 2.
  rec_.Clear();
  Ops(10, 9500, 1000)[2]();
  EXPECT_EQ(rec_.Of(GLOp::Color).front().args, (std::vector<float>{0, 1, 0, 1}));
  const std::vector<GLCall> sets = rec_.Of(GLOp::MultiTexCoord);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].args[0], 1.0f);
  EXPECT_EQ(sets[0].args[1], 31.0f);
  EXPECT_EQ(sets[0].args[2], 21.0f);
  EXPECT_EQ(sets[1].args[0], 2.0f);
  EXPECT_EQ(sets[1].args[1], b_->CColor.alpha[50]);
  EXPECT_EQ(sets[1].args[2], 34.0f);
  EXPECT_EQ(rec_.Count(GLOp::SecondaryColor), 1u);
  const auto quads = Streams(gltk::kQuads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].size(), 4u);
}

TEST_F(CameraDraw, EmitterGizmo) {
  const auto draw = [&](int slot, int selected) {
    rec_.Clear();
    cam_.GLDrawEmitter(slot, selected, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1);
  };
  for (int slot : {-1, 30}) {
    draw(slot, 1);
    EXPECT_TRUE(rec_.Calls().empty()) << slot;
  }
  gEmitters[5].reset();
  ASSERT_EQ(CheckForValidEmitter(5), 5);

  // Not selected: one dark red list of rectangle, arrow with head, and axes.
  qvtest::ScopedSeams seams;
  draw(5, 0);
  auto lists = Streams(gltk::kLines);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].size(), 2u * (4 + 1 + 4 + 2));
  for (const GLCall& c : rec_.Of(GLOp::Color)) EXPECT_EQ(c.args, (std::vector<float>{0.7f, 0, 0, 1}));
  EXPECT_TRUE(qvtest::ScopedSeams::draws.empty());
  EXPECT_EQ(lists[0][8], (Vec3{0, 0, 0}));  // the shaft from P
  EXPECT_EQ(lists[0][9], (Vec3{0, 1, 0}));  // to P + D

  // Selected: cyan, the shaft's green end, red and blue axes, then five rays
  // of six draws each.
  draw(5, 1);
  lists = Streams(gltk::kLines);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[1].size(), 10u);
  EXPECT_EQ(qvtest::ScopedSeams::draws.size(), 30u);
  std::vector<std::vector<float>> colours;
  for (const GLCall& c : rec_.Of(GLOp::Color)) colours.push_back(c.args);
  const std::vector<std::vector<float>> want = {{0, 1, 1, 1}, {0, 7, 0, 1}, {0, 1, 1, 1}, {1, 0, 0, 1},
                                                {0, 1, 1, 1}, {0, 0, 1, 1}, {0, 1, 1, 1}};
  EXPECT_EQ(colours, want);

  // Selected over an empty slot: the gizmo, no rays.
  gEmitters[6].reset();
  draw(6, 1);
  EXPECT_EQ(Streams(gltk::kLines).size(), 1u);
}

TEST_F(CameraDraw, DebugTextShowsThePositionsAndAngles) {
  platform::RecordingDraw2D gfx;
  platform::SetGfx(&gfx);
  cam_.EyePosX = 1.5f, cam_.EyePosY = -2, cam_.EyePosZ = 10;
  cam_.CameraXRot = 135;
  cam_.DrawDebug();
  platform::SetGfx(nullptr);
  std::vector<std::string> texts;
  std::vector<float> ys;
  for (const platform::DrawCall& c : gfx.Of(platform::DrawOp::DrawText)) {
    texts.push_back(c.text);
    EXPECT_EQ(c.args[0], 10.0f);
    ys.push_back(c.args[1]);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Eye x=1.5 y=-2 z=10", "Lookat x=0 y=0 z=0",
                                             "Eye rotate x=135 y=45", "Lookat rotate x=45 y=45"}));
  EXPECT_EQ(ys, (std::vector<float>{10, 30, 50, 70}));
  EXPECT_FALSE(rec_.IsEnabled(gltk::kTexture2D));
  EXPECT_TRUE(rec_.IsEnabled(gltk::kBlend));
}

}  // namespace
