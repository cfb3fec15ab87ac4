// The draw that follows a pick leaves the particle pools and every storm
// clock as they were.
#include <gtest/gtest.h>

#include <memory>

#include "gltoolkit/particle_pools.h"
#include "model/storm_define.h"
#include "render/model_dispatch.h"
#include "render/pick_renders.h"
#include "render_fixture.h"
#include "support/seam_fixture.h"

namespace {

using qvtest::ScopedSeams;
using rendertest::RenderTest;

using PickModelDraw = rendertest::WithStorms<RenderTest>;

TEST_F(PickModelDraw, AGroupWithAStormMemberEmitsNothingAfterAPick) {
  const int32_t storm = Object(10, {{1, 2, 3}, {7, 7, 7}}, {});
  const int32_t group = Group();
  TGroup& member = Slot(group, 0, storm);
  member.StormLastEmit = 0;
  Models[storm]->StormDefs->LastEmit = 0;
  ScopedSeams::now = 5000;  // long past due

  testing::internal::CaptureStdout();
  DrawGL3dModel(group, nullptr, 2, 0.5f, 1, 0, 30, 40, 2, 0, 0, 1);
  DrawGL3dModel(storm, nullptr, 2, 0.5f, 1, 0, 30, 40, 2, 0, 0, 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(Storm[0]);
  EXPECT_FALSE(Storm[1]);
  EXPECT_EQ(member.StormLastEmit, 0);
  EXPECT_EQ(Models[storm]->StormDefs->LastEmit, 0);

  // The same draw in a frame does emit: the quiet draw is what kept the pools empty.
  testing::internal::CaptureStdout();
  DrawGL3dModelGame2Edit(group, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(Storm[0] || Storm[1]);
  EXPECT_EQ(member.StormLastEmit, 5000);
}

}  // namespace
