// The channel rule: phase, wave, value and what each target does.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/anim_channels.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using rendertest::RenderTest;
using RenderChannels = RenderTest;

// With only wave and reverse given, speed 0 makes a channel that follows the timeline. Scale and
// offset keep their TAnim defaults, which the table below needs to be 1 and 0.
TAnim Channel(int32_t wave, int32_t reverse, int32_t speed = 0, float fSpeed = 0, int32_t timeoffset = 0) {
  TAnim c;
  c.wave = wave;
  c.reverse = reverse;
  c.speed = speed;
  c.fSpeed = fSpeed;
  c.timeoffset = timeoffset;
  c.send = 1;
  return c;
}

// Pure arithmetic check, with no GL. A stopped channel takes its phase from runTime / 1000; a
// playing one takes it from elapsed time and wraps at each whole cycle. Reversing gives one minus
// the phase, so 250 becomes 0.75.
TEST(RenderChannelRule, PhaseAndWave) {
  const struct {
    const char* what;
    TAnim c;
    double elapsed;
    // run and a non-zero speed are both needed for elapsed time to count; otherwise runTime
    // decides, as the last two rows show.
    int32_t run, runTime;
    double want;  // the channel's value with scale 1 and offset 0
  } rows[] = {
      {"stopped ramp", Channel(0, 0), 0, 0, 500, 0.5},
      {"stopped, reversed", Channel(0, 1), 0, 0, 250, 0.75},
      {"steps below a quarter", Channel(1, 0), 0, 0, 249, 0},
      {"steps on a quarter", Channel(1, 0), 0, 0, 250, 0.25},
      {"steps below three quarters", Channel(1, 0), 0, 0, 749, 0.5},
      {"steps on three quarters", Channel(1, 0), 0, 0, 750, 0.75},
      {"steps at the end", Channel(1, 0), 0, 0, 1000, 0.75},
      {"triangle rising", Channel(2, 0), 0, 0, 250, 0.5},
      {"triangle top", Channel(2, 0), 0, 0, 500, 1},
      {"triangle end", Channel(2, 0), 0, 0, 1000, 0},
      {"square on its step", Channel(3, 0), 0, 0, 500, 1},
      {"square below", Channel(3, 0), 0, 0, 499, 0},
      {"unknown wave is the ramp", Channel(7, 0), 0, 0, 300, 0.3},
      {"playing", Channel(0, 0, 100, 1.0f), 1250, 1, 0, 0.25},
      {"playing, a whole cycle", Channel(0, 0, 100, 1.0f), 2000, 1, 0, 0},
      {"playing reversed", Channel(0, 1, 100, -1.0f), 1250, 1, 0, 0.75},
      {"playing reversed, half", Channel(0, 1, 100, -1.0f), 1500, 1, 0, 0.5},
      {"playing reversed, whole", Channel(0, 1, 100, -1.0f), 2000, 1, 0, 1},
      {"time offset", Channel(0, 0, 100, 1.0f, 500), 0, 1, 0, 0.5},
      {"speed 0 follows the timeline", Channel(0, 0, 0, 1.0f), 1250, 1, 400, 0.4},
      {"playing but switched off follows the timeline", Channel(0, 0, 100, 1.0f), 1250, 0, 400, 0.4},
  };
  for (const auto& r : rows) {
    EXPECT_DOUBLE_EQ(render::AnimValue(r.c, r.elapsed, r.run, r.runTime), r.want) << r.what;
  }
  // The ramp at runTime 1000 is worth a full 1, not wrapped to 0, so the result is 1 * 0.5 - 0.25
  // = 0.25. A wrapped phase would give -0.25.
  TAnim scaled = Channel(0, 0);
  scaled.scale = 0.5f;
  scaled.offset = -0.25f;
  EXPECT_DOUBLE_EQ(render::AnimValue(scaled, 0, 0, 1000), 0.25);
}

// Each row puts one channel worth 0.5 in entry 2 and checks the single GL call, the tint and the
// shift it causes. Rotations are the value times 360, hence 180.
TEST_F(RenderChannels, EachTargetAsARecordedOperation) {
  gRunTime = 500;  // stopped: every ramp channel is worth 0.5
  const struct {
    int32_t send;
    // End stands for "no call expected": the target either changes only the colour (11) or does
    // nothing (15, 0, -1).
    GLOp op;
    std::vector<float> args;
    float tint;
  } rows[] = {
      {1, GLOp::Rotate, {180, 0, 1, 0}, 1},   {2, GLOp::Rotate, {180, 0, 0, 1}, 1},
      {3, GLOp::Translate, {0.5f, 0, 0}, 1},  {4, GLOp::Translate, {0, 0.5f, 0}, 1},
      {5, GLOp::Translate, {0, 0, -0.5f}, 1}, {6, GLOp::Scale, {0.5f, 1, 1}, 1},
      {7, GLOp::Scale, {1, 0.5f, 1}, 1},      {8, GLOp::Scale, {1, 1, 0.5f}, 1},
      {9, GLOp::Scale, {0.5f, 1, 0.5f}, 1},   {10, GLOp::Scale, {0.5f, 0.5f, 0.5f}, 1},
      {11, GLOp::End, {}, 0.5f},              {12, GLOp::Rotate, {180, 1, 0, 0}, 1},
      {13, GLOp::Rotate, {180, 1, 0, 0}, 1},  {14, GLOp::Scale, {1, 0.5f, 0.5f}, 1},
      {15, GLOp::End, {}, 1},                 {0, GLOp::End, {}, 1},
      {-1, GLOp::End, {}, 1},
  };
  for (const auto& r : rows) {
    TAnimChannels channels;
    channels[2] = std::make_shared<TAnim>(Channel(0, 0));
    channels[2]->send = r.send;
    float red = 1, green = 1, blue = 1;
    render::TAnimShift shift;
    // Dropping the earlier calls lets the size and index checks below see this row's call alone.
    gl_.Clear();
    ApplyAnimChannels(channels, 0, red, green, blue, &shift);
    const auto& calls = gl_.Calls();
    if (r.op == GLOp::End) {
      EXPECT_TRUE(calls.empty()) << "send " << r.send;
    } else {
      // This must be an ASSERT, because the next lines index calls[0].
      ASSERT_EQ(calls.size(), 1u) << "send " << r.send;
      EXPECT_EQ(calls[0].op, r.op) << "send " << r.send;
      EXPECT_EQ(calls[0].args, r.args) << "send " << r.send;
    }
    EXPECT_EQ(std::vector<float>({red, green, blue}), std::vector<float>(3, r.tint)) << "send " << r.send;
    // Position targets also add to a member's shift, in model coordinates.
    const float sx = r.send == 3 ? 0.5f : 0, sy = r.send == 4 ? 0.5f : 0, sz = r.send == 5 ? 0.5f : 0;
    // The shift's z is +0.5 where the recorded Translate has -0.5: drawing negates z, model
    // coordinates do not.
    EXPECT_EQ(std::vector<float>({shift.x, shift.y, shift.z}), std::vector<float>({sx, sy, sz}))
        << "send " << r.send;
  }
}

TEST_F(RenderChannels, ChannelsActInOrderOnTheSameMatrix) {
  // Scale 0 cancels the wave, so the channel is worth its offset whatever the clock or timeline
  // says.
  auto fixed = [](int32_t send, float value) {
    auto c = std::make_shared<TAnim>();
    c->send = send;
    c->scale = 0;
    c->offset = value;
    return c;
  };
  const auto move = fixed(3, 1), turn = fixed(1, 0.25f);  // x by 1; 90 degrees about y
  float r = 1, g = 1, b = 1;
  TAnimChannels moveThenTurn;
  moveThenTurn[0] = move;
  moveThenTurn[1] = turn;
  // The turn applies first to the point: (1, 0, 0) goes to (0, 0, -1), and the move then makes it
  // (1, 0, -1).
  ApplyAnimChannels(moveThenTurn, 0, r, g, b);
  // Turned in place at x 1.
  const gltk::Vec3 p = gltk::Transform(gl_.Matrix(gltk::kModelView), 1, 0, 0);
  EXPECT_NEAR(p.x, 1, 1e-6);
  EXPECT_NEAR(p.z, -1, 1e-6);
  // The channels leave their transform on the current matrix, so it must be reset before the
  // second order is tried.
  gl_.LoadIdentity();
  TAnimChannels turnThenMove;
  turnThenMove[0] = turn;
  turnThenMove[3] = move;  // entries 1 and 2 empty: skipped
  // Now the move applies first: (1, 0, 0) becomes (2, 0, 0), which the quarter turn takes to (0,
  // 0, -2).
  ApplyAnimChannels(turnThenMove, 0, r, g, b);
  // The move goes along the turned x axis.
  const gltk::Vec3 q = gltk::Transform(gl_.Matrix(gltk::kModelView), 1, 0, 0);
  EXPECT_NEAR(q.x, 0, 1e-6);
  EXPECT_NEAR(q.z, -2, 1e-6);
}

// Two channels of 0.5 in separate entries multiply to 0.25, and the negative blue keeps its sign.
// Exact comparison works because scaling a float by a power of two does not round here.
TEST_F(RenderChannels, ColourTargetsMultiply) {
  auto colour = [](float value) {
    auto c = std::make_shared<TAnim>();
    c->send = 11;
    c->scale = 0;
    c->offset = value;
    return c;
  };
  TAnimChannels two;
  two[0] = colour(0.5f);
  two[4] = colour(0.5f);
  float r = 1, g = 0.8f, b = -1;
  ApplyAnimChannels(two, 0, r, g, b);
  EXPECT_EQ(std::vector<float>({r, g, b}), std::vector<float>({0.25f, 0.2f, -0.25f}));
  TAnimChannels doubled;
  doubled[1] = colour(2);
  // Starts from the colours left by the first call, so red goes from 0.25 to 0.5.
  ApplyAnimChannels(doubled, 0, r, g, b);
  EXPECT_EQ(r, 0.5f);  // past nothing: no limit here
}

TEST_F(RenderChannels, PolygonChannelsFollowTheClockSinceStartUp) {
  const int32_t o = Triangle(Colour(255, 255, 255));
  // A reference, so the settings below change the model's own channel, which Draw then reads.
  auto& c = *Models[o]->AnimModel[0];
  c.send = 1;
  c.speed = 100;
  c.fSpeed = 1.0f;
  // Without this the channel would follow the timeline instead of the clock.
  gAnimRun = 1;
  GlobalTime = 500;
  now_ = 1750;  // elapsed 1250: a quarter turn
  Draw(o);
  // Elapsed 1250 wraps to phase 0.25, and 0.25 * 360 = 90 degrees about y.
  EXPECT_EQ(ArgsOf(GLOp::Rotate).back(), (std::vector<float>{90, 0, 1, 0}));
}

}  // namespace
