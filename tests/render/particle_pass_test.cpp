// The frame's particle pass on the recorder: which particles are retired,
// which drawn, the particle map made once, and the program left off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/view_state.h"
#include "gltoolkit/particle_pools.h"
#include "render/particle_pass.h"
#include "render_fixture.h"
#include "support/shader_lines.h"

namespace {

using gltk::GLOp;
using rendertest::RenderTest;

class RenderParticlePass : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (!ParticleShader) ParticleShader = std::make_unique<TGLShader>();
    saved_name_ = ParticleMapName;
    saved_image_ = ParticleMapImage;
    ParticleMapName = std::string(QV_RESOURCES_DIR) + "/particles.jpg";
    ParticleMapImage = platform::LoadImage(ParticleMapName);
    ASSERT_TRUE(ParticleMapImage);
    Particles.reset();
    storm_ = Object(10, {{0, 0, 0}}, {});
    for (auto& pool : Storm) pool.reset();
  }
  void TearDown() override {
    for (auto& pool : Storm) pool.reset();
    Particles.reset();
    ParticleMapName = saved_name_;
    ParticleMapImage = saved_image_;
    RenderTest::TearDown();
  }
  TStorm& Pool(int slot) {
    Storm[slot] = std::make_shared<TStorm>();
    testing::internal::CaptureStdout();
    Storm[slot]->init(10);
    testing::internal::GetCapturedStdout();
    return *Storm[slot];
  }
  int Emit(TStorm& pool, int life, int model = -1) {
    return pool.Add2(0, 0, 1, model < 0 ? storm_ : model, life, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1);
  }
  std::string Pass() {
    testing::internal::CaptureStdout();
    DrawGLParticles();
    return testing::internal::GetCapturedStdout();
  }
  size_t Quads() const { return gl_.Count(GLOp::Begin); }

  std::string saved_name_;
  platform::ImageRef saved_image_;
  int32_t storm_ = 0;
};

TEST_F(RenderParticlePass, RetiresDrawsAndKeeps) {
  TStorm& pool = Pool(1);
  now_ = 1000;
  const int dies_now = Emit(pool, 500);    // deathTime 1500
  const int ageless = Emit(pool, 0);       // never retired
  const int later = Emit(pool, 5000);
  const int32_t other = Triangle(Colour(255, 255, 255));
  const int orphan = Emit(pool, 5000, other);  // its slot holds no storm
  const int32_t gone = Object(10, {{0, 0, 0}}, {});
  Models[gone]->Deleted = 1, Models[gone]->Visible = 0;
  const int ofDeleted = Emit(pool, 5000, gone);  // a deleted storm shows nothing
  now_ = 1500;
  EXPECT_EQ(qvtest::SplitLines(Pass()).at(0), "-- New textures name=" + ParticleMapName);
  EXPECT_EQ(Quads(), 2u);  // ageless and later
  EXPECT_EQ(pool.ParticleCount, 2);
  for (int i = pool.Head, n = 0; i != -1 && n < 20; i = pool.particle[size_t(i)].nxt, ++n) {
    EXPECT_TRUE(i == ageless || i == later) << i;
  }
  EXPECT_NE(dies_now, orphan);
  EXPECT_NE(ofDeleted, -1);
  EXPECT_EQ(pool.oldtime, 1500);
  EXPECT_EQ(pool.Locked, 0);
  EXPECT_EQ(gl_.CurrentProgram(), 0u);  // no program in use afterwards

  // The map is made once; an empty pool draws nothing, but its clock runs on.
  pool.Remove(ageless);
  pool.Remove(later);
  gl_.Clear();
  now_ = 2500;
  EXPECT_EQ(Pass(), "");
  EXPECT_EQ(Quads(), 0u);
  EXPECT_EQ(pool.oldtime, 2500);
}

// A storm that emits less often than its particles live empties its pool
// between emissions. The next particle's first step is the frame's time,
// not the whole gap since the pool was last walked.
TEST_F(RenderParticlePass, AParticleAfterAnEmptySpellStartsWhereItWasEmitted) {
  TStorm& pool = Pool(0);
  now_ = 1000;
  pool.Remove(Emit(pool, 100));
  Pass();  // the pool is empty from here on
  now_ = 5000;
  Pass();
  const int p = pool.Add2(0, 0, 1, storm_, 1000, 0, 0, 0, 0.01f, 0, 0, 0, 0, 0, 0, 0, 1, 1);
  ASSERT_GE(p, 0);
  now_ = 5016;
  Pass();
  EXPECT_FLOAT_EQ(pool.particle[size_t(p)].x, 0.16f);  // 16 ms at 0.01 a millisecond
}

TEST_F(RenderParticlePass, FlatPoolFirstWithTheCameraAngles) {
  nFullrot.x = 30.7f;
  nFullrot.y = 45.9f;
  TStorm& flat = Pool(0);
  TStorm& facing = Pool(1);
  Emit(flat, 1000);
  Emit(facing, 1000);
  Pass();
  const auto rotations = gl_.Of(GLOp::Rotate);
  ASSERT_EQ(rotations.size(), 6u);
  EXPECT_EQ(rotations[0].args[0], 134);  // 180 - 45.9, cut
  EXPECT_EQ(rotations[1].args[0], 90);   // flat
  EXPECT_EQ(rotations[4].args[0], 120);  // 30.7 + 90, cut
  nFullrot = TTransform();

  // Without a particle map nothing is drawn, and the program is still switched off.
  ParticleMapImage.reset();
  gl_.Clear();
  Pass();
  EXPECT_EQ(Quads(), 0u);
  EXPECT_EQ(gl_.CurrentProgram(), 0u);
}

}  // namespace
