// Wind bend: the displaced copy the renderers draw, and the shared arrays
// they leave alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "render/render_family.h"
#include "render/wind_bend.h"
#include "render_fixture.h"

namespace {

using rendertest::RenderTest;
using RenderWindBend = RenderTest;

std::vector<gltk::Vec3> Bent(const TModel& m, const render::TWind& w, uint32_t now) {
  std::vector<gltk::Vec3> p;
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) p.push_back({Vertexes[i].x, Vertexes[i].y, Vertexes[i].z});
  render::BendInPlace(m, w, now, p);
  return p;
}

TEST_F(RenderWindBend, SteadyPushScalesByWeightAndBend) {
  const int32_t o = Triangle(Colour(255, 0, 0));
  TModel& m = *Models[o];
  m.bend = 2;
  BendVertexes[m.VertexStart] = 0.5f;
  BendVertexes[m.VertexStart + 1] = 0;
  BendVertexes[m.VertexStart + 2] = 1;
  const auto p = Bent(m, {1, 0, 0.5f, 1}, 1000);
  // Weight 0.5: (1, 0, -0.5) in store coordinates, drawn as (1, 0, 0.5).
  EXPECT_EQ(p[0], (gltk::Vec3{1, 0, -0.5f}));
  EXPECT_EQ(p[1], (gltk::Vec3{1, 0, 0}));  // weight 0 stays
  EXPECT_EQ(p[2], (gltk::Vec3{2, 1, -1}));
  // No wind: the copy equals the stored positions.
  const auto still = Bent(m, {0, 0, 0, 1}, 1000);
  EXPECT_EQ(still[2], (gltk::Vec3{0, 1, 0}));
}

// A triangle bent by 1 with jitter 0.5 at speed 5, every vertex weighted 1.
TModel& Swaying(int32_t o) {
  TModel& m = *Models[o];
  m.bend = 1;
  m.bendjitter = 0.5f;
  m.bendjitterspeed = 5;
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) BendVertexes[i] = 1;
  return m;
}

TEST_F(RenderWindBend, JitterSwaysBetweenHalfAndOneAndAHalfPushes) {
  const TModel& m = Swaying(Triangle(Colour(255, 0, 0)));
  float least = 10, most = 0;
  for (uint32_t now = 0; now < 1800; now += 7) {
    const auto p = Bent(m, {1, 0, 0, 1}, now);
    for (int32_t k = 0; k < 3; ++k) {
      const float dx = p[size_t(k)].x - Vertexes[m.VertexStart + k].x;
      least = std::min(least, dx);
      most = std::max(most, dx);
    }
  }
  EXPECT_GE(least, 0.5f - 1e-6f);
  EXPECT_LE(most, 1.5f + 1e-6f);
  EXPECT_LT(least, 0.55f);  // it does sway through its range
  EXPECT_GT(most, 1.45f);
  // Phase + 100 i on a multiple of 180 degrees gives exactly the push: at strength 1
  // and speed 5 the phase runs 0.2 degrees per millisecond.
  const int64_t i = m.VertexStart;
  const int64_t turns = (500 * i + 899) / 900;
  const auto at = static_cast<uint32_t>(900 * turns - 500 * i);
  EXPECT_NEAR(Bent(m, {1, 0, 0, 1}, at)[0].x, 1.0f, 1e-3f);
}

// Hours into a run the sway still moves every millisecond: at 2^24 ms
// (4.7 hours) a single-precision clock can no longer tell one millisecond
// from the next.
TEST_F(RenderWindBend, JitterStillMovesEveryMillisecondAfterHours) {
  const TModel& m = Swaying(Triangle(Colour(255, 0, 0)));
  for (const uint32_t start : {1u << 24, 1u << 26, 2000000000u}) {
    float previous = Bent(m, {1, 0, 0, 1}, start)[0].x;
    for (uint32_t now = start + 1; now <= start + 4; ++now) {
      const float x = Bent(m, {1, 0, 0, 1}, now)[0].x;
      EXPECT_NE(x, previous) << "at " << now << " ms";
      // 0.2 degrees a millisecond moves it by at most 0.5 * sin(0.2 degrees).
      EXPECT_LE(std::fabs(x - previous), 0.0018f) << "at " << now << " ms";
      previous = x;
    }
  }
}

TEST_F(RenderWindBend, JitterWithoutASpeedIsTheSteadyPush) {
  const int32_t o = Triangle(Colour(255, 0, 0));
  TModel& m = *Models[o];
  m.bend = 1;
  m.bendjitter = 0.5f;
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) BendVertexes[i] = 1;
  for (const float speed : {0.0f, -3.0f}) {
    m.bendjitterspeed = speed;
    for (const gltk::Vec3& v : Bent(m, {1, 2, 3, 1}, 12345)) {
      EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << speed;
    }
    EXPECT_EQ(Bent(m, {1, 2, 3, 1}, 12345)[0], (gltk::Vec3{1, 2, -3})) << speed;
  }
}

TEST_F(RenderWindBend, DrawingABentObjectLeavesTheSharedArraysAlone) {
  const int32_t o = Triangle(Colour(255, 0, 0));
  TModel& m = *Models[o];
  m.bend = 2;
  m.bendjitter = 0.3f;
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) {
    BendVertexes[i] = 1;
    AVertexes[i] = TVertex(7, 8, 9);  // what the 2D views left
    TVertexes[i] = TVertex(4, 5, 6);  // a drag's base
    RVertexes[i] = TVertex(1, 2, 3);
  }
  auto bytes = [&](auto& array) {
    std::vector<unsigned char> out;
    for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) {
      const auto* p = reinterpret_cast<const unsigned char*>(&array[i]);
      out.insert(out.end(), p, p + sizeof(array[i]));
    }
    return out;
  };
  const auto a = bytes(AVertexes), t = bytes(TVertexes), r = bytes(RVertexes), v = bytes(Vertexes);
  GLWindX = 1, GLWindY = 0, GLWindZ = 0.5f, GLWindPower = 1;
  Draw(o);
  EXPECT_EQ(bytes(AVertexes), a);
  EXPECT_EQ(bytes(TVertexes), t);
  EXPECT_EQ(bytes(RVertexes), r);
  EXPECT_EQ(bytes(Vertexes), v);
  // And the draw did use the bent copy.
  const auto drawn = gl_.Vertices();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_NE(drawn[0], (gltk::Vec3{0, 0, 0}));
}

}  // namespace
