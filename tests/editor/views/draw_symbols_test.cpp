// The symbols of lights, wind, voxels and particle storms in the 2D views.
#include <gtest/gtest.h>

#include <memory>

#include "draw2d_fixture.h"
#include "editor/views/draw_symbols.h"
#include "gltoolkit/particle_pools.h"

namespace {

using platform::DrawCall;
using platform::DrawOp;

class SymbolTest : public Draw2DTest {
 protected:
  void TearDown() override {
    Storm[0].reset();
    Storm[1].reset();
    Draw2DTest::TearDown();
  }
  // A storm with its StormDefs at (x, y, z), projected with G.
  int32_t StormAt(float x, float y, float z) {
    const int32_t s = Build("storm", ModelType::Storm, {{x, y, z}}, {});
    if (!Models[s]->StormDefs) Models[s]->StormDefs = std::make_shared<TStormDefine>();
    TransformModel(s, 0, 0, 0, G, G);
    return s;
  }
};

// A 0.1-unit cell at 30 pixels per unit is 3 pixels: its corner up and
// right of the voxel, an outline in modes 0 and 1, a fill at 0.5 in 2 and 3.
TEST_F(SymbolTest, VoxelIsOneCellInItsColourAt225) {
  const int32_t v = Build("voxel", ModelType::Voxel, {{1, 2, 0}}, {{0, 0, 0, Palette(1, 1, 1, 1)}});
  TransformModel(v, 0, 0, 0, 30, 30);
  const struct {
    int mode;
    size_t lines, rects;
  } cases[] = {{0, 4, 0}, {1, 4, 0}, {2, 0, 1}, {3, 0, 1}, {5, 0, 0}};
  for (const auto& c : cases) {
    rec.Clear();
    platform::SetAlpha(1.0f);
    DrawVoxel(v, 1, c.mode, cx, cy, 30);
    EXPECT_EQ(Lines().size(), c.lines) << c.mode;
    const auto rects = rec.Of(DrawOp::DrawRect);
    ASSERT_EQ(rects.size(), c.rects) << c.mode;
    const float x = cx + 30.0f, y = cy - 60.0f - 3.0f;
    EXPECT_EQ(AVertexes[Models[v]->VertexStart].y, y);
    if (c.lines) {
      EXPECT_EQ(Lines()[0].args, (std::vector<float>{x, y, x + 2, y, 1}));
      EXPECT_EQ(Rgb(Lines()[0]), (std::vector<int>{225, 225, 225}));
    }
    if (c.rects) {
      EXPECT_EQ(rects[0].args, (std::vector<float>{x, y, 3, 3}));
      EXPECT_FLOAT_EQ(rects[0].alpha, 0.5f);
    }
  }
}

// Dimmed by its caller, a light keeps an opaque swatch of its colour.
TEST_F(SymbolTest, LightAndWind) {
  const int32_t l = Build("light", ModelType::Light, {{0, 1, 2}, {0, 0, 0}}, {{0, 1, 1, Palette(0, 0, 0, 1)}});
  FaceCols[Models[l]->FaceStart].col2 = Palette(0.5f, 1.0f, 0.25f, 1);
  TransformModel(l, 0, 0, 0, G, G);
  platform::SetAlpha(0.5f);
  DrawLight(l, 2, 1, cx, cy, G);  // top view: z up
  const TVertex& a = AVertexes[Models[l]->VertexStart];
  EXPECT_EQ(a.x, cx);
  EXPECT_EQ(a.y, cy - 20.0f);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u + 4u + 4u + 4u);
  EXPECT_FLOAT_EQ(lines[0].alpha, 0.5f);
  EXPECT_EQ(Rgb(lines[0]), (std::vector<int>{255, 255, 255}));
  const auto rects = rec.Of(DrawOp::DrawRect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].args, (std::vector<float>{cx + 9.0f, cy - 27.0f, 12, 12}));
  EXPECT_EQ(Rgb(rects[0]), (std::vector<int>{127, 255, 63}));
  EXPECT_FLOAT_EQ(rects[0].alpha, 1.0f);

  rec.Clear();
  const int32_t w = Build("wind", ModelType::Wind, {{0, 0, 0}, {1, 0, 0}}, {});
  TransformModel(w, 0, 0, 0, G, G);
  DrawWind(w, 1, 1, cx, cy, G);
  ASSERT_EQ(Lines().size(), 9u);
  EXPECT_EQ(Rgb(Lines()[0]), (std::vector<int>{255, 155, 0}));
  EXPECT_EQ(Lines()[0].args, (std::vector<float>{cx, cy, cx + 10.0f, cy, 1}));

  // Too few vertices or faces for the symbol: nothing.
  rec.Clear();
  DrawLight(Build("bad light", ModelType::Light, {{0, 0, 0}, {1, 0, 0}}, {}), 1, 1, cx, cy, G);
  DrawWind(Build("bad wind", ModelType::Wind, {{0, 0, 0}}, {}), 1, 1, cx, cy, G);
  DrawStorm(Build("bad storm", ModelType::Storm, {}, {}), 1, 1, cx, cy, G);
  DrawVoxel(Build("bad voxel", ModelType::Voxel, {{0, 0, 0}}, {}), 1, 1, cx, cy, G);
  EXPECT_TRUE(rec.Calls().empty());
}

TEST_F(SymbolTest, StormWithoutPoolsDrawsItsFrameAndName) {
  const int32_t s = StormAt(1, 0, 0);
  Models[s]->StormDefs->colARed = 0.0f;
  Models[s]->StormDefs->colABlue = 1.0f;
  Storm[1] = std::make_shared<TStorm>();  // a pool, but empty
  DrawStorm(s, 1, 1, cx, cy, G);
  ASSERT_EQ(Lines().size(), 4u);
  EXPECT_EQ(Rgb(Lines()[0]), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(Lines()[0].args, (std::vector<float>{cx + 6.0f, cy - 4.0f, cx + 13.0f, cy - 4.0f, 1}));
  const auto texts = rec.Of(DrawOp::DrawText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "storm");
  EXPECT_EQ(texts[0].args, (std::vector<float>{cx + 10.0f - 14.0f, cy + 4.0f}));
  EXPECT_EQ(Rgb(texts[0]), (std::vector<int>{0, 250, 250}));
}

// Particles hold scene positions: a storm away from the origin draws each
// particle's cross where the particle is, from the view's origin, in colour A.
TEST_F(SymbolTest, StormParticlesAreDrawnFromTheViewOrigin) {
  const int32_t s = StormAt(5, 5, 5);
  for (int pool : {0, 1}) {
    Storm[pool] = std::make_shared<TStorm>();
    Storm[pool]->particle.resize(3);
  }
  // Pool 0: particles 2 then 0; pool 1: particle 1.
  Storm[0]->Head = 2;
  Storm[0]->particle[2] = TSParticle();
  Storm[0]->particle[2].nxt = 0;
  Storm[0]->particle[0].nxt = -1;
  Storm[0]->particle[2].x = 1, Storm[0]->particle[2].y = 2, Storm[0]->particle[2].z = 3;
  Storm[1]->Head = 1;
  Storm[1]->particle[1].nxt = -1;
  const struct {
    int plane;
    float x, y;  // the cross of the particle at (1, 2, 3)
  } views[] = {{1, cx + 10.0f, cy - 20.0f}, {2, cx + 10.0f, cy + 30.0f}, {3, cx - 30.0f, cy - 20.0f}};
  for (const auto& v : views) {
    rec.Clear();
    DrawStorm(s, v.plane, 1, cx, cy, G);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u + 2u * 3u) << v.plane;
    EXPECT_EQ(lines[4].args, (std::vector<float>{v.x - 5, v.y, v.x + 5, v.y, 1})) << v.plane;
    EXPECT_EQ(lines[5].args, (std::vector<float>{v.x, v.y - 5, v.x, v.y + 5, 1})) << v.plane;
    EXPECT_EQ(Rgb(lines[4]), (std::vector<int>{255, 0, 0}));
  }
  EXPECT_EQ(Storm[0]->Locked, 0);
  EXPECT_EQ(Storm[1]->Locked, 0);
}

}  // namespace
