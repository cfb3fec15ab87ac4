// Storm emission while drawing: the storm branch of the per-model draw and
// the group walk's storm members, on the clock and random seams.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gltoolkit/particle_pools.h"
#include "model/storm_define.h"
#include "render/storm_emit.h"
#include "render_fixture.h"
#include "support/seam_fixture.h"

namespace {

using qvtest::ScopedSeams;
using rendertest::RenderTest;

class RenderStormEmit : public rendertest::WithStorms<RenderTest> {
 protected:
  void SetUp() override {
    WithStorms::SetUp();
    storm_ = Object(10, {{1, 2, 3}, {7, 7, 7}}, {});
  }

  TStormDefine& Def(int32_t storm) { return *Models[storm]->StormDefs; }
  void At(uint32_t ms) { ScopedSeams::now = ms; }
  // Draws and returns what the draw printed.
  std::string DrawCapturing(int32_t model) {
    testing::internal::CaptureStdout();
    Draw(model);
    return testing::internal::GetCapturedStdout();
  }
  static int Live(int slot) { return Storm[slot] ? Storm[slot]->ParticleCount : -1; }
  static const TSParticle& Newest(int slot) { return Storm[slot]->particle[size_t(Storm[slot]->Head)]; }

  int32_t storm_ = 0;
};

TEST_F(RenderStormEmit, ADefaultStormMakesTheFacingPoolAndEmitsAtItsFirstVertex) {
  At(1001);
  EXPECT_EQ(DrawCapturing(storm_), "Storm3 Init count=750\n");
  ASSERT_TRUE(Storm[1]);
  EXPECT_FALSE(Storm[0]);
  EXPECT_EQ(Live(1), 1);
  const TSParticle& p = Newest(1);
  EXPECT_EQ((std::vector<float>{p.x, p.y, p.z}), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(p.life, 1000);
  EXPECT_EQ(p.model, storm_);
  EXPECT_EQ(p.ParticleB, 1);
  EXPECT_EQ(Def(storm_).LastEmit, 1001);
  // Nothing is drawn for a storm: no geometry and no rotation attribute.
  EXPECT_TRUE(gl_.Of(gltk::GLOp::Begin).empty());
  EXPECT_TRUE(SetSends(5).empty());
  // The draws in their order: emission jitter, life jitter, then the spreads z, y, x.
  ASSERT_EQ(ScopedSeams::draws.size(), 5u);
  EXPECT_TRUE(ScopedSeams::draws[0].whole);
  EXPECT_TRUE(ScopedSeams::draws[1].whole);
  EXPECT_FALSE(ScopedSeams::draws[2].whole);

  // The pool line once: a second pool-making draw prints nothing.
  At(1500);
  EXPECT_EQ(DrawCapturing(storm_), "");
}

TEST_F(RenderStormEmit, DueOnlyWhenMoreThanEmitrateHasPassed) {
  TStormDefine& d = Def(storm_);
  d.LastEmit = 5000;
  struct Row {
    uint32_t now;
    int emitted;  // live particles after the draw
    int32_t lastEmit;
  };
  // elapsed equal to emitrate is not due; one millisecond more is.
  for (const Row& r : {Row{5999, 0, 5000}, Row{6000, 0, 5000}, Row{6001, 1, 6001}, Row{7001, 1, 6001}}) {
    At(r.now);
    testing::internal::CaptureStdout();
    Draw(storm_);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Live(1), r.emitted) << r.now;
    EXPECT_EQ(d.LastEmit, r.lastEmit) << r.now;
  }
  // Emit 0: every draw emits, whatever emitrate holds.
  d.Emit = 0;
  Draw(storm_);
  Draw(storm_);
  EXPECT_EQ(Live(1), 3);
}

TEST_F(RenderStormEmit, JitterLifeAndDefinitionReachTheParticle) {
  TStormDefine& d = Def(storm_);
  d.EmitRandom = 30;
  d.lifeRandom = -200;  // bounds in either order: a life from 800 up to 1000
  d.FlatFacing = 2;     // any value but 0: the flat pool
  d.ParticleA = 5;
  d.ParticleB = 9;
  d.Additive = 1;
  d.windfx = 0.5f;
  d.xmov = 1, d.ymov = 2, d.zmov = 3;
  d.zmovrand = 0.25f;
  At(2000);
  ScopedSeams::answers = {-7, -150, 0.125, 0, 0};
  testing::internal::CaptureStdout();
  Draw(storm_);
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(Storm[1]);
  ASSERT_TRUE(Storm[0]);
  const auto& draws = ScopedSeams::draws;
  ASSERT_EQ(draws.size(), 5u);
  EXPECT_EQ(draws[0].lo, -30);
  EXPECT_EQ(draws[0].hi, 30);
  EXPECT_EQ(draws[1].lo, 0);
  EXPECT_EQ(draws[1].hi, -200);
  EXPECT_EQ(draws[2].hi, 0.25);  // z first
  EXPECT_EQ(d.LastEmit, 1993);
  const TSParticle& p = Newest(0);
  EXPECT_EQ(p.life, 850);
  EXPECT_EQ(p.flatFacing, 2);
  EXPECT_EQ(p.ParticleA, 5);
  EXPECT_EQ(p.ParticleB, 9);
  EXPECT_EQ(p.AddMethod, 1);
  EXPECT_EQ(p.windFX, 0.5f);
  EXPECT_EQ((std::vector<float>{p.xMov, p.yMov, p.zMov}), (std::vector<float>{1, 2, 3.125f}));
  EXPECT_EQ(p.scale, 1);
  EXPECT_EQ(p.alpha, 1);
}

TEST_F(RenderStormEmit, AFullPoolRefusesAndStillMovesTheClock) {
  TStormDefine& d = Def(storm_);
  d.Emit = 0;
  testing::internal::CaptureStdout();
  for (int i = 0; i < 750; ++i) Draw(storm_);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Live(1), 750);
  d.Emit = 1;
  d.LastEmit = 0;
  At(9000);
  ScopedSeams::draws.clear();
  Draw(storm_);
  EXPECT_EQ(Live(1), 750);
  EXPECT_EQ(d.LastEmit, 9000);
  EXPECT_EQ(ScopedSeams::draws.size(), 2u);  // the jitters, no spreads: nothing was born
  // Once the frame retires a particle, the next due emission succeeds.
  Storm[1]->Remove(Storm[1]->Head);
  At(10001);
  Draw(storm_);
  EXPECT_EQ(Live(1), 750);
  EXPECT_EQ(d.LastEmit, 10001);
}

TEST_F(RenderStormEmit, BirthPointIsVertexPlusOffsetWhateverTheTurnsAndScale) {
  Def(storm_).Emit = 0;
  testing::internal::CaptureStdout();
  DrawGL3dModelGame2Edit(storm_, nullptr, 10, 20, 30, 45, 90, 30, 3, 2, 1, 1, 1);
  testing::internal::GetCapturedStdout();
  const TSParticle& p = Newest(1);
  EXPECT_EQ((std::vector<float>{p.x, p.y, p.z}), (std::vector<float>{11, 22, 33}));
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);

  // A storm that owns no vertex (a file can give one) is born at the offset alone,
  // not at some other object's vertex.
  const int32_t bare = Object(10, {}, {});
  Def(bare).Emit = 0;
  Draw(bare);
  EXPECT_EQ((std::vector<float>{Newest(1).x, Newest(1).y, Newest(1).z}), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(Newest(1).model, bare);
  DrawGL3dModelGame2Edit(bare, nullptr, 4, 5, 6, 0, 0, 0, 1, 1, 1, 1, 1);
  EXPECT_EQ((std::vector<float>{Newest(1).x, Newest(1).y, Newest(1).z}), (std::vector<float>{4, 5, 6}));
}

TEST_F(RenderStormEmit, AMemberEmitsAtVertexPlusMovePlusShiftsOnItsSlotsClock) {
  At(100);
  const int32_t group = Group();
  TGroup& a = Slot(group, 0, storm_);
  TGroup& b = Slot(group, 3, storm_);
  a.StormLastEmit = 0;
  b.StormLastEmit = 50;  // made later: not due yet
  a.Move = TVertex(10, 20, 30);
  a.BRotate = TVertex(15, 25, 35);
  a.Rotate = TVertex(40, 50, 60);
  a.Scale = TVertex(2, 3, 4);
  auto shift = std::make_shared<TAnim>();
  shift->send = 4;  // move along y by the channel's value
  shift->offset = 0.5f;
  a.AnimGroup[1] = shift;
  Def(storm_).emitrate = 60;

  At(70);
  testing::internal::CaptureStdout();
  DrawGL3dModelGame2Edit(group, nullptr, 100, 100, 100, 10, 20, 30, 2, 2, 1, 1, 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Storm3 Init count=750\n");
  EXPECT_EQ(Live(1), 1);
  const TSParticle& p = Newest(1);
  EXPECT_EQ((std::vector<float>{p.x, p.y, p.z}), (std::vector<float>{11, 22.5f, 33}));
  EXPECT_EQ(p.model, storm_);
  EXPECT_EQ(a.StormLastEmit, 70);
  EXPECT_EQ(b.StormLastEmit, 50);
  EXPECT_EQ(Def(storm_).LastEmit, 0);  // the object's own clock is the storm's alone

  At(111);  // slot 3 is due on its own clock; slot 0 is not
  Draw(group);
  EXPECT_EQ(Live(1), 2);
  EXPECT_EQ(a.StormLastEmit, 70);
  EXPECT_EQ(b.StormLastEmit, 111);

  // A hidden slot emits nothing.
  b.Visible = 0;
  At(500);
  Draw(group);
  EXPECT_EQ(Live(1), 3);
  EXPECT_EQ(b.StormLastEmit, 111);
}

// BirthDue answers, without drawing, whether a frame drawn now gives birth:
// on the clock of a storm the frame shows, and on a shown group's slot's; a
// hidden storm (not the current object), a deleted one (which emits nothing
// even where a nested draw reaches it) and a hidden slot take no step, and
// their clocks never move: were they counted, every pass would draw a
// frame for nothing.
TEST_F(RenderStormEmit, BirthDueSaysWhetherADrawNowGivesBirth) {
  const int32_t group = Group();
  TGroup& slot = Slot(group, 0, storm_);
  Def(storm_).emitrate = 100;
  struct Row {
    const char* what;
    int32_t own, member;  // the two clocks
    uint32_t now;
    int32_t drawn;  // what the draw is of, the current object
    bool due;
    bool visible = true, deleted = false, slotShown = true;
  };
  const Row rows[] = {
      {"the storm's own clock due", 0, 1000, 1000, storm_, true},
      {"its own clock equal to the rate", 900, 1000, 1000, storm_, false},
      {"a member's slot due", 1000, 850, 1000, group, true},
      {"neither", 950, 950, 1000, group, false},
      {"a hidden storm's own clock due, the group current", 0, 1000, 1000, group, false, false},
      {"a hidden storm due while it is the current object", 0, 1000, 1000, storm_, true, false},
      {"a deleted storm's own clock due", 0, 1000, 1000, storm_, false, false, true},
      {"a deleted storm's slot due", 1000, 850, 1000, group, false, false, true},
      {"a hidden slot due", 1000, 850, 1000, group, false, true, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Storm[1].reset();
    Models[storm_]->Visible = r.visible ? 1 : 0;
    Models[storm_]->Deleted = r.deleted ? 1 : 0;
    slot.Visible = r.slotShown ? 1 : 0;
    Def(storm_).LastEmit = r.own;
    slot.StormLastEmit = r.member;
    At(r.now);
    EXPECT_EQ(render::BirthDue(r.drawn), r.due);
    testing::internal::CaptureStdout();
    Draw(r.drawn);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Live(1) == 1, r.due);
  }
}

TEST_F(RenderStormEmit, WithoutSideEffectsNothingIsEmittedAndNoClockMoves) {
  const int32_t group = Group();
  TGroup& slot = Slot(group, 0, storm_);
  slot.StormLastEmit = 0;
  At(5000);
  {
    render::ScopedDrawWithoutSideEffects quiet;
    EXPECT_TRUE(render::DrawWithoutSideEffects());
    testing::internal::CaptureStdout();
    Draw(storm_);
    Draw(group);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }
  EXPECT_FALSE(render::DrawWithoutSideEffects());
  EXPECT_FALSE(Storm[1]);
  EXPECT_EQ(Def(storm_).LastEmit, 0);
  EXPECT_EQ(slot.StormLastEmit, 0);
  EXPECT_TRUE(ScopedSeams::draws.empty());
}

}  // namespace
