// Timing of voices against the millisecond clock, which the tests hold
// still within a block: the start offset, start delays, envelopes and LFOs.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using audiotest::EngineTest;
using audiotest::FakeClock;
using audiotest::OfflineAudio;
using audiotest::Values;

// The first block of a voice played `ago` ms before the block is pulled.
std::vector<int16_t> FirstBlock(int ago, int frames) {
  FakeClock clock;
  OfflineAudio dev;
  dev.setclock(clock.source());
  EXPECT_EQ(dev.reset(), 0);
  audio::mixer* m = dev.getmixer();
  audio::sample* s = audiotest::NewSample16(Values(5000, [](int i) { return 20000 - 3 * i; }), 1);
  m->play(s, m->allocsound(nullptr), audio::kStatusOnce);
  clock.ms += uint32_t(ago);
  std::vector<int16_t> out(size_t(2 * frames));
  dev.render(out.data(), frames);
  dev.close();
  s->free();
  return out;
}

// A voice sounds 20 ms after its play call, placed to the frame: played
// 5 ms before the block, it starts 15 ms (661 frames) in. From there the
// block is the same as that of a voice starting at frame 0 in a block that
// much shorter, fade-in included.
TEST(AudioVoiceTiming, VoicesStartTwentyMillisecondsAfterTheirPlayCall) {
  const struct {
    int ago, frames_in;
  } cases[] = {{5, 661}, {15, 220}, {19, 44}, {20, 0}, {25, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ago);
    const auto block = FirstBlock(c.ago, 4096);
    const auto later = FirstBlock(25, 4096 - c.frames_in);
    ASSERT_EQ(std::vector<int16_t>(block.begin(), block.begin() + 2 * c.frames_in),
              std::vector<int16_t>(size_t(2 * c.frames_in), 0));
    ASSERT_EQ(std::vector<int16_t>(block.begin() + 2 * c.frames_in, block.end()), later);
  }
}

bool Silent(const std::vector<int16_t>& v) {
  for (int16_t x : v)
    if (x) return false;
  return true;
}

TEST_F(EngineTest, StartDelayHoldsTheVoiceBack) {
  settings->setstartdelay(100);
  auto* v = m->play(Own(audiotest::NewSample16(Values(9000, [](int) { return 20000; }), 1)), settings,
                    audio::kStatusOnce);
  const uint32_t t0 = clock.ms;
  EXPECT_TRUE(Silent(Render(1024)));  // taken 20 ms (882 frames) ahead of sounding
  clock.ms = t0 + 98;
  EXPECT_TRUE(Silent(Render(1024)));
  clock.ms = t0 + 99;
  const auto out = Render(1024);
  EXPECT_TRUE(Silent(std::vector<int16_t>(out.begin(), out.begin() + 2 * 882)));
  EXPECT_NE(out[2 * 883], 0);
  EXPECT_EQ(v->getplaytime(), 99);
}

// Envelope 0 on volume (matrix row 4, column 12): delay 0, attack 100,
// decay 100, sustain 2048, release 100. The level E = trunc(L x 4095/4096)
// scales the volume; on a value of 16384 a steady block outputs 4 x volume.
TEST_F(EngineTest, EnvelopeShapesTheVolumeAndItsReleaseEndsTheVoice) {
  auto* s = Own(audiotest::NewSample16(Values(20, [](int) { return 16384; }), 1));
  s->setloop(1);
  s->setdadsr(0, 0, 100, 100, 2048, 100);
  s->setmodmatrix(4, 12, 1);
  auto* v = m->play(s, settings, audio::kStatusOnce);
  const uint32_t t0 = clock.ms;
  // The volume at t ms: the first block ramps to it, the second holds it.
  const auto volumeAt = [&](int t) {
    clock.ms = t0 + uint32_t(t);
    Render(64);
    const auto out = Render(64);
    for (int i = 1; i < 128; ++i)
      if (out[size_t(i)] != out[0]) return -1;
    return out[0] / 4;
  };
  Render(1000);  // past the start offset
  const struct {
    int t, volume;
  } held[] = {{0, 0}, {50, 2047}, {100, 4095}, {150, 3071}, {200, 2047}, {300, 2047}};
  for (const auto& h : held) EXPECT_EQ(volumeAt(h.t), h.volume) << h.t << " ms";

  v->setkeyup();  // at 300 ms, from the held level 2047
  EXPECT_EQ(volumeAt(350), 1023);
  EXPECT_EQ(v->status.load(), audio::kStatusOnce | audio::kStatusLooping);
  EXPECT_EQ(volumeAt(400), 0);
  EXPECT_EQ(v->status.load(), audio::kStatusStopped);
}

// A release of 0 ends the envelope at the key-up, in the renderer and in
// the standalone envelope function alike.
TEST_F(EngineTest, ReleaseZeroEndsTheEnvelopeAtTheKeyUp) {
  auto* s = Own(audiotest::NewSample16(Values(20, [](int) { return 16384; }), 1));
  s->setloop(1);
  s->setdadsr(0, 0, 0, 0, 4096, 0);
  s->setmodmatrix(4, 12, 1);
  auto* v = m->play(s, settings, audio::kStatusOnce);
  clock.ms += 25;
  Render(64);
  EXPECT_EQ(Render(64)[0], 4 * 4095);
  v->setkeyup();
  EXPECT_EQ(v->adsr(v->playtime, 4096, 0, 0, 0, 4096, 0, 4095), -1);
  EXPECT_TRUE(Silent(Render(64)));
  EXPECT_EQ(v->status.load(), audio::kStatusStopped);
}

// With sustain 0 the envelope ends once its level drops below 1 during the
// decay, which with a decay under 4096 ms never happens before its end.
TEST_F(EngineTest, SustainZeroFinishesDuringTheDecay) {
  audio::sound* v = m->allocsound(nullptr);
  const uint32_t t0 = clock.ms;
  const struct {
    int t, decay, result;
  } cases[] = {
      {50, 8192, 2048},          // attack
      {100 + 8000, 8192, 96},    // decay: 4096 x 192 / 8192
      {100 + 8191, 8192, -1},    // level 0.5: finished
      {100 + 8192, 8192, 0},     // past the decay: the sustain level
      {100 + 99, 100, 40},       // a short decay reaches 0 only at its end
  };
  for (const auto& c : cases) {
    clock.ms = t0 + uint32_t(c.t);
    EXPECT_EQ(v->adsr(t0, 4096, 0, 100, c.decay, 0, 100, 0), c.result) << c.t << " ms";
  }
}

// A key-up during the settings' start delay waits for it: the release
// starts at the first block after the delay has passed.
TEST_F(EngineTest, KeyUpWaitsForTheStartDelay) {
  settings->setstartdelay(200);
  auto* v = m->play(Own(audiotest::NewSample16(Values(100, [](int) { return 100; }), 1)), settings,
                    audio::kStatusOnce);
  const uint32_t t0 = clock.ms;
  v->setkeyup();
  EXPECT_EQ(v->keyuptime.load(), 0u);
  clock.ms = t0 + 200;
  Render(16);
  EXPECT_EQ(v->keyuptime.load(), 0u);
  clock.ms = t0 + 207;
  Render(16);
  EXPECT_EQ(v->keyuptime.load(), t0 + 207);
}

void FillRamp(int function) {
  for (int i = 0; i < audio::kLfoPoints; ++i) audio::sample::setfunction(function, i, i - 500);
}

// Function 9 holds one random value per period and draws the next when the
// phase wraps; the draws come from the output's own seeded generator.
TEST_F(EngineTest, RandomLfoHoldsOneValuePerPeriod) {
  auto* s = Own(audiotest::NewSample16(Values(50, [](int) { return 0; }), 1));
  s->setloop(1);
  s->setlfowave(0, 9);
  auto* v = m->play(s, settings, audio::kStatusOnce);
  const uint32_t t0 = clock.ms;
  std::vector<int> values;
  for (int t = 0; t < 3000; t += 100) {
    clock.ms = t0 + uint32_t(t);
    Render(t == 0 ? 1000 : 16);
    values.push_back(v->getlfo(0));
  }
  for (int period = 0; period < 3; ++period) {
    for (int i = 1; i < 10; ++i) EXPECT_EQ(values[size_t(10 * period + i)], values[size_t(10 * period)]);
    EXPECT_GE(values[size_t(10 * period)], -1000);
    EXPECT_LT(values[size_t(10 * period)], 1000);
  }
  EXPECT_NE(values[0], values[10]);
  EXPECT_NE(values[10], values[20]);
}

// With no matrix cell set, LFO 1's phase term is 1: it runs one table point
// ahead of LFO 0. The phase is worked out in double precision modulo 1000,
// so a free-running LFO still finds its point when the clock reads billions
// of milliseconds.
TEST_F(EngineTest, LfoPhases) {
  FillRamp(2);
  for (int freerunning : {0, 1}) {
    SCOPED_TRACE(freerunning);
    auto* s = Own(audiotest::NewSample16(Values(50, [](int) { return 0; }), 1));
    s->setloop(1);
    for (int k = 0; k < 2; ++k) {
      s->setlfowave(k, 2);
      s->setlfotime(k, freerunning);
      s->setlfohertzrate(k, 1000);
    }
    clock.ms = freerunning ? 3000000000u : 1000u;
    auto* v = m->play(s, settings, audio::kStatusOnce);
    const uint32_t t0 = clock.ms;
    for (int t : {0, 123, 456, 998}) {
      clock.ms = t0 + uint32_t(t);
      Render(t == 0 ? 1000 : 16);
      const int point = freerunning ? int(clock.ms % 1000) : t;
      EXPECT_EQ(v->getlfo(0), point - 500) << t;
      EXPECT_EQ(v->getlfo(1), point + 1 - 500) << t;
    }
    v->status = audio::kStatusStopped;
    v->autofree = 1;
    Render(16);
  }
}

}  // namespace
