// The particle pool: its two lists, its refusals, its step and expiry, and
// the look its draws work out from a storm definition.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gltoolkit/gl_recorder.h"
#include "gltoolkit/particle_look.h"
#include "gltoolkit/particle_pools.h"
#include "model/storm_define.h"
#include "support/seam_fixture.h"

namespace {

using qvtest::ScopedSeams;

// init without its progress line in the test's output.
void InitQuietly(TStormBase& s, int n) {
  testing::internal::CaptureStdout();
  s.init(n);
  testing::internal::GetCapturedStdout();
}

int Take(TStormBase& s, int life = 1000) {
  return s.Add2(0, 0, 1, 6, life, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1);
}

std::vector<int> Walk(const TStormBase& s) {
  std::vector<int> out;
  for (int i = s.Head; i != -1 && out.size() <= s.particle.size(); i = s.particle[i].nxt) out.push_back(i);
  return out;
}

// Both lists are well linked, disjoint and cover the pool; the counts agree.
void ExpectLists(const TStormBase& s) {
  std::vector<int> seen(s.particle.size(), 0);
  for (int head : {s.Head, s.Pool}) {
    int prev = -1;
    for (int i = head; i != -1; i = s.particle[i].nxt) {
      ASSERT_TRUE(i >= 0 && i < int(s.particle.size()));
      ASSERT_EQ(seen[i]++, 0) << "particle " << i << " twice";
      EXPECT_EQ(s.particle[i].prev, prev) << i;
      prev = i;
    }
  }
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1) << i;
  EXPECT_EQ(s.PoolCount + s.ParticleCount, s.TotalCount);
  EXPECT_EQ(int(Walk(s).size()), s.ParticleCount);
  EXPECT_EQ(s.Head == -1, s.ParticleCount == 0);
}

TEST(GltoolkitParticlePools, NewAndInit) {
  ScopedSeams seams(1234);
  TStorm s;
  EXPECT_EQ(s.oldtime, 1234);
  EXPECT_EQ(s.TotalCount, -1);
  EXPECT_EQ(s.Head, -1);
  EXPECT_EQ(Take(s), -1);  // a pool with no particles refuses rather than reading past them

  testing::internal::CaptureStdout();
  s.init(750);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Storm3 Init count=750\n");
  EXPECT_EQ(s.particle.size(), 751u);
  EXPECT_EQ(s.PoolCount, 750);
  EXPECT_EQ(s.ParticleCount, 0);
  EXPECT_EQ(s.Pool, 0);
  EXPECT_EQ(s.particle[0].prev, -1);
  EXPECT_EQ(s.particle[750].nxt, -1);
  ExpectLists(s);

  // A count beyond the pool's room is kept to it.
  InitQuietly(s, 5000);
  EXPECT_EQ(s.TotalCount, TStormBase::kMaxCount);
  ExpectLists(s);
}

TEST(GltoolkitParticlePools, TakesUntilOnlyTheReserveIsLeft) {
  ScopedSeams seams;
  TStorm s;
  InitQuietly(s, 750);
  for (int i = 0; i < 750; ++i) ASSERT_EQ(Take(s), i);
  seams.draws.clear();
  EXPECT_EQ(Take(s), -1);
  EXPECT_TRUE(seams.draws.empty());  // a refusal draws no spreads
  EXPECT_EQ(s.Pool, 750);
  EXPECT_EQ(s.PoolCount, 0);
  EXPECT_EQ(s.ParticleCount, 750);
  EXPECT_EQ(s.currentPrt, 749);
  ExpectLists(s);
}

TEST(GltoolkitParticlePools, ListsAfterTakingAndRemoving) {
  ScopedSeams seams;
  TStorm s;
  InitQuietly(s, 10);
  for (int i = 0; i < 3; ++i) Take(s);
  EXPECT_EQ(Walk(s), (std::vector<int>{2, 1, 0}));
  s.Remove(1);
  EXPECT_EQ(Walk(s), (std::vector<int>{2, 0}));
  EXPECT_EQ(s.particle[0].prev, 2);
  ExpectLists(s);
  EXPECT_EQ(Take(s), 1);
  EXPECT_EQ(Walk(s), (std::vector<int>{1, 2, 0}));
  s.Remove(1);  // the head
  s.Remove(0);  // the tail
  EXPECT_EQ(Walk(s), (std::vector<int>{2}));
  ExpectLists(s);
  s.Remove(2);  // the only one
  EXPECT_EQ(s.Head, -1);
  EXPECT_EQ(s.ParticleCount, 0);
  ExpectLists(s);
  s.Remove(-1);  // outside the pool: nothing
  s.Remove(11);
  ExpectLists(s);
}

TEST(GltoolkitParticlePools, Add2DrawsTheSpreadsZYXAndStartsTheParticle) {
  ScopedSeams seams(700);
  TStorm s;
  InitQuietly(s, 4);
  seams.answers = {0.3, 0.2, 0.1};
  const int i = s.Add2(1, 2, 3, 9, 500, 4, 5, 6, 1, 2, 3, 0.5f, 0.6f, 0.7f, 1, 0.25f, 2, 0.5f);
  ASSERT_EQ(i, 0);
  ASSERT_EQ(seams.draws.size(), 3u);
  EXPECT_EQ(seams.draws[0].hi, double(0.7f));
  EXPECT_EQ(seams.draws[1].hi, double(0.6f));
  EXPECT_EQ(seams.draws[2].hi, double(0.5f));
  EXPECT_EQ(seams.draws[2].lo, -double(0.5f));
  const TSParticle& p = s.particle[i];
  EXPECT_FLOAT_EQ(p.zMov, 3.3f);
  EXPECT_FLOAT_EQ(p.yMov, 2.2f);
  EXPECT_FLOAT_EQ(p.xMov, 1.1f);
  EXPECT_EQ(p.deathTime, 1200);
  EXPECT_EQ(p.model, 9);
  EXPECT_EQ(p.AddMethod, 1);
  EXPECT_EQ(p.scale, 2);
  EXPECT_EQ(p.alpha, 0.5f);
  EXPECT_EQ(p.windFX, 0.25f);
  EXPECT_EQ(s.locked2, 0);

  s.SetDirection(7, 8, 9);
  s.SetWindFX(3);
  EXPECT_EQ(p.xMov, 7);
  EXPECT_EQ(p.windFX, 3);
  EXPECT_EQ(s.Add(5, 100, 1, 1, 1, 2.9f), 1);
  EXPECT_EQ(s.particle[1].scale, 2);  // size cut to a whole number
  EXPECT_EQ(s.particle[1].xMov, 0);
}

TEST(GltoolkitParticlePools, UpdateStepsExpiresAndHonoursTheLock) {
  ScopedSeams seams(1000);
  TStorm s;
  InitQuietly(s, 8);
  const int dying = Take(s, 100);    // dies at 1100
  const int ageless = Take(s, 0);    // never dies
  const int living = Take(s, 5000);  // dies at 6000
  s.particle[living].xMov = 1;
  s.particle[living].windFX = 2;

  seams.now = 1100;
  s.Lock();
  s.Update(0, 1, 0, 0);
  EXPECT_EQ(s.oldtime, 1000);  // locked: nothing at all
  EXPECT_EQ(s.ParticleCount, 3);
  EXPECT_EQ(s.particle[living].x, 0);
  s.Unlock();

  s.Update(0, 1, 0, 0);
  EXPECT_EQ(s.oldtime, 1100);
  EXPECT_EQ(Walk(s), (std::vector<int>{living, ageless}));
  EXPECT_FLOAT_EQ(s.particle[living].x, (1 * 2 + 1) * 100.0f);  // wind times windFX, dt 100
  EXPECT_EQ(dying, 0);
  ExpectLists(s);

  // An empty pool is not walked and keeps its oldtime.
  s.Remove(living);
  s.Remove(ageless);
  seams.now = 2000;
  s.Update(0, 0, 0, 0);
  EXPECT_EQ(s.oldtime, 1100);
}

// ---- The look a draw works out ------------------------------------------------

TEST(GltoolkitParticlePools, LookOfANewDefinitionAtPhaseZeroAndHalf) {
  ScopedSeams seams;
  TStormDefine d;
  const gltk::TParticleLook at0 = gltk::ParticleLook(d, 0);
  EXPECT_EQ((std::vector<float>{at0.red, at0.green, at0.blue}), (std::vector<float>{1, 0, 0}));
  EXPECT_EQ((std::vector<float>{at0.opacity, at0.size, at0.mix, at0.spin}), (std::vector<float>{0, 0, 0, 0}));

  // The seven draws in their order: AB, scale, rotate, alpha, then red, green, blue.
  d.ABRandom = 1;
  d.ScaleRandom = 2;
  d.rotateRandom = 3;
  d.alphaRandom = 4;
  d.colBRandom = 5;
  seams.draws.clear();
  const gltk::TParticleLook at5 = gltk::ParticleLook(d, 0.5f);
  ASSERT_EQ(seams.draws.size(), 7u);
  const double his[7] = {1, 2, 3, 4, 5, 5, 5};
  const double los[7] = {0, 0, 0, 0, -5, -5, -5};
  for (int k = 0; k < 7; ++k) {
    EXPECT_FALSE(seams.draws[k].whole);
    EXPECT_EQ(seams.draws[k].hi, his[k]) << k;
    EXPECT_EQ(seams.draws[k].lo, los[k]) << k;
  }
  // The middle answers shift the curve inputs; ask again with zero answers.
  seams.answers = {0, 0, 0, 0, 0, 0, 0};
  const gltk::TParticleLook mid = gltk::ParticleLook(d, 0.5f);
  EXPECT_FLOAT_EQ(mid.red, 0);
  EXPECT_FLOAT_EQ(mid.green, 2.0f / 3);
  EXPECT_FLOAT_EQ(mid.blue, 1.0f / 3);
  EXPECT_FLOAT_EQ(mid.opacity, 0.5f);
  EXPECT_FLOAT_EQ(mid.size, 0.5f);
  EXPECT_FLOAT_EQ(mid.mix, 0.5f);
  EXPECT_FLOAT_EQ(mid.spin, 90);
  EXPECT_FLOAT_EQ(at5.mix, 1.0f);  // input 0.5 + 0.5: the random value reaches the curve
}

TEST(GltoolkitParticlePools, LookEdgesStayFinite) {
  ScopedSeams seams;
  struct Row {
    const char* what;
    float t, colMiddle, colMiddle2, time;
    float red, green, blue;  // the colour expected (default colours A red, B green, C blue)
  };
  const Row rows[] = {
      {"colMiddle 0 takes the second stage at phase 0", 0, 0, 0.75f, 1, 0, 1, 0},
      {"colMiddle 0, phase 0.75", 0.75f, 0, 0.75f, 1, 0, 0, 1},
      {"colMiddle2 0 gives the second stage's end", 0.5f, 0.25f, 0, 1, 0, 0, 1},
      {"colMiddle2 negative likewise", 0.5f, 0.25f, -1, 1, 0, 0, 1},
      {"colMiddle2 NaN likewise", 0.5f, 0.25f, NAN, 1, 0, 0, 1},
      {"Time 0 takes 0 for the phase term", 0.5f, 0.25f, 0.75f, 0, 0, 2.0f / 3, 1.0f / 3},
      {"negative phase with colMiddle 0: the first stage's end", -0.5f, 0, 0.75f, 1, 0, 1, 0},
  };
  for (const Row& r : rows) {
    TStormDefine d;
    d.colMiddle = r.colMiddle;
    d.colMiddle2 = r.colMiddle2;
    d.ABTime = d.scaleTime = d.rotateTime = d.alphaTime = r.time;
    const gltk::TParticleLook l = gltk::ParticleLook(d, r.t);
    for (float v : {l.mix, l.size, l.spin, l.opacity, l.red, l.green, l.blue}) EXPECT_TRUE(std::isfinite(v)) << r.what;
    EXPECT_FLOAT_EQ(l.red, r.red) << r.what;
    EXPECT_FLOAT_EQ(l.green, r.green) << r.what;
    EXPECT_FLOAT_EQ(l.blue, r.blue) << r.what;
    if (r.time == 0) {
      EXPECT_EQ(l.size, 0) << r.what;  // the input is RotStart 0 alone
    }
  }
}

TEST(GltoolkitParticlePools, LifePhase) {
  struct Row {
    int32_t now, birth, life;
    float want;
  };
  const Row rows[] = {
      {5000, 5000, 1000, 0},  {5500, 5000, 1000, 0.5f}, {6250, 5000, 1000, 0.25f},
      {4500, 5000, 1000, -0.5f},  // the remainder takes the sign of the age
      {9000, 5000, 0, 0},     {9000, 5000, -10, 0},     // no life: phase 0, no remainder by zero
      {INT32_MIN + 5, 2147483000, 1000, 0.653f},  // an age across the clock's wrap
  };
  for (const Row& r : rows) EXPECT_FLOAT_EQ(gltk::LifePhase(r.now, r.birth, r.life), r.want) << r.now;
}

// ---- A pool's draw: step, colour, quad ------------------------------------------------

TEST(GltoolkitParticlePools, DrawFacingStepsThenColoursThenDraws) {
  ScopedSeams seams(1000);
  TStorm s;
  InitQuietly(s, 4);
  const int i = s.Add2(0, 0, 1, 6, 1000, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0.5f);
  TStormDefine d;
  d.gravity = 0.001f;
  seams.now = 1500;  // phase 0.5
  gltk::RecordingGL rec;
  gltk::ScopedGl use(rec);
  seams.draws.clear();
  s.DrawFacing(d, i, 0, 0, 0, 10, 30, 60, 1, 0.5f, 2, 1, 0, 0);
  EXPECT_EQ(seams.draws.size(), 7u);
  EXPECT_FLOAT_EQ(s.particle[i].x, 1 + 1 * 2 * 10.0f);  // wind 1 times windFX 2, dt 10
  EXPECT_FLOAT_EQ(s.particle[i].yGrav, -0.01f);
  const auto colours = rec.Of(gltk::GLOp::Color);
  ASSERT_EQ(colours.size(), 1u);
  EXPECT_FLOAT_EQ(colours[0].args[0], 0);
  EXPECT_FLOAT_EQ(colours[0].args[1], 2.0f / 3 * 0.5f);
  EXPECT_FLOAT_EQ(colours[0].args[2], 1.0f / 3 * 2);
  EXPECT_FLOAT_EQ(colours[0].args[3], 0.5f * 0.5f);  // opacity times the particle's alpha
  const auto mt = rec.Of(gltk::GLOp::MultiTexCoord);
  ASSERT_EQ(mt.size(), 1u);
  EXPECT_EQ(mt[0].args, (std::vector<float>{1, 0, 1, -1, 0.5f}));
  const auto rot = rec.Of(gltk::GLOp::Rotate);
  ASSERT_EQ(rot.size(), 3u);
  EXPECT_EQ(rot[0].args[0], 60);
  EXPECT_EQ(rot[1].args[0], 30);
  EXPECT_FLOAT_EQ(rot[2].args[0], 90);  // spin

  rec.Clear();
  s.DrawFlat(d, i, 0, 0, 0, 0, 30, 60, 1, 1, 1, 0, 0, 0);
  EXPECT_EQ(rec.Of(gltk::GLOp::Rotate)[1].args[0], 90);

  // A particle with no life is drawn at phase 0.
  s.particle[i].life = 0;
  rec.Clear();
  s.DrawFacing(d, i, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0);
  EXPECT_EQ(rec.Of(gltk::GLOp::Color)[0].args, (std::vector<float>{1, 0, 0, 0}));
}

}  // namespace
