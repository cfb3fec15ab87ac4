// The output device: how it serves the platform device's pulls, when the
// effects pass runs, and opening and closing SDL's audio device.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine_fixture.h"
#include "platform/audio_device.h"

namespace {

using audiotest::EngineTest;
using audiotest::Values;

bool Silent(const std::vector<int16_t>& v) {
  for (int16_t x : v)
    if (x) return false;
  return true;
}

// One pull of 5000 frames is served as two reads, 4096 and 904 frames,
// which follow each other without a gap or a repeated frame.
TEST_F(EngineTest, LargePullIsServedInBlocksOfAtMost4096Frames) {
  auto* s = Own(audiotest::NewSample16(Values(12000, [](int i) { return i; }), 1));
  PlayNow(s);
  Render(1);
  std::vector<int16_t> direct(2 * 5000);
  EXPECT_EQ(dev.read(direct.data(), 5000), 4096);
  const auto out = Render(5000);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(out[2 * i], 4097 + i) << i;
}

// The effects switch is on from the start, the voice's dry level is 0 and
// the units are silent after their set-up: calls 1 to 21 play the voice
// plainly, call 22 runs the effects pass and is silent, unless the route
// lies outside 0..9.
TEST_F(EngineTest, EffectsPassRunsFromTheTwentySecondCall) {
  m->fx.enabled = audio::kFxOn;
  auto* s = Own(audiotest::NewSample16(Values(64, [](int) { return 9000; }), 1));
  s->setloop(1);
  settings->fxmixvalue[8] = 0;
  PlayNow(s);
  for (int call = 1; call <= 21; ++call) EXPECT_FALSE(Silent(Render(256))) << call;
  EXPECT_TRUE(Silent(Render(256)));
  const struct {
    int route;
    bool plain;
  } cases[] = {{0, false}, {9, false}, {10, true}, {12, true}, {-1, true}, {5, false}};
  for (const auto& c : cases) {
    m->fx.route = c.route;
    const auto out = Render(256);
    EXPECT_EQ(out[100], c.plain ? 9000 : 0) << c.route;
  }
  m->fx.enabled = 1;  // anything but 969 is off
  EXPECT_EQ(Render(256)[100], 9000);
}

// With the effects on, each voice reaches the dry buffer at its dry level
// (1000 = unity) and the units through its sends; the plain pass ignores
// the sends. Unit 0 here passes its input through.
TEST_F(EngineTest, SendsAndDryLevelShapeTheEffectsPass) {
  m->fx.enabled = audio::kFxOn;
  auto* s = Own(audiotest::NewSample16(Values(64, [](int) { return 9000; }), 1));
  s->setloop(1);
  auto* v = PlayNow(s);
  for (int call = 1; call <= 21; ++call) Render(256);
  m->fx.directleft[0] = 1.0f;
  m->fx.directright[0] = 1.0f;
  m->fx.tapleft[0] = 1.0f;
  m->fx.tapright[0] = 1.0f;
  const struct {
    int dry, send0;
    int16_t out;
  } cases[] = {{1000, 0, 9000}, {0, 0, 0}, {0, 100, 9000}, {500, 50, 9000}, {1000, 100, 18000}, {1000, 200, 27000}};
  for (const auto& c : cases) {
    // The sends reach the sample when a voice of it starts or restarts.
    v->setfxmixvalue(8, c.dry);
    v->setfxmixvalue(0, c.send0);
    v->restart();
    Render(256);  // the restart fades in again
    EXPECT_EQ(Render(256)[100], c.out) << c.dry << ", " << c.send0;
  }
}

// A device whose platform output cannot open.
class ClosedAudio : public audio::sdlaudio {
 protected:
  bool opendevice() override { return false; }
};

TEST(AudioOutputDevice, ResetFailsWhenTheDeviceCannotOpen) {
  ClosedAudio dev;
  EXPECT_EQ(dev.reset(), -1);
  EXPECT_EQ(dev.close(), 0);
  EXPECT_EQ(dev.getmixer(), nullptr);
}

// The one way the device reaches SDL's audio, counted: the platform device
// starts SDL's audio when it opens, and nothing else in the engine does.
class CountingAudio : public audio::sdlaudio {
 public:
  int opened = 0;

 protected:
  bool opendevice() override {
    ++opened;
    return sdlaudio::opendevice();
  }
};

// On SDL's dummy driver the device pulls blocks on SDL's own audio thread.
// Nothing opens the platform device before the first reset.
TEST(AudioOutputDevice, RunsOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  CountingAudio dev;
  dev.seedrandom(3);
  EXPECT_EQ(dev.close(), 0);
  EXPECT_EQ(dev.opened, 0);
  EXPECT_FALSE(platform::AudioSystemStarted());
  ASSERT_EQ(dev.reset(), 0);
  EXPECT_EQ(dev.opened, 1);
  EXPECT_TRUE(platform::AudioSystemStarted());

  audio::mixer* m = dev.getmixer();
  auto* s = audiotest::NewSample16(Values(1000, [](int i) { return i; }), 1);
  s->setloop(1);
  audio::sound* v = m->play(s, m->allocsound(nullptr), audio::kStatusOnce);
  ASSERT_NE(v, nullptr);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (v->getposition() < 2000 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(v->getposition(), 2000);

  EXPECT_EQ(dev.close(), 0);
  EXPECT_EQ(dev.close(), 0);
  EXPECT_EQ(dev.getmixer(), nullptr);
  EXPECT_FALSE(platform::AudioSystemStarted());
  s->free();
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
