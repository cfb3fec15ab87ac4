// A voice's gains read back through the output: partial pans, the first
// block's fade step, the modulation matrix's LFO rows on volume, pitch and
// pan, and the rotor stepping the volume. A bus entry is (gain x value) >> 8
// and the output that entry >> 4.
#include <gtest/gtest.h>

#include <functional>

#include "engine_fixture.h"

namespace {

using audiotest::EngineTest;
using audiotest::Values;

constexpr int kValue = 8000;  // every frame of the constant samples

class VoiceGains : public EngineTest {
 protected:
  audio::sample* Constant(int frames = 3000) {
    return Own(audiotest::NewSample16(Values(frames, [](int) { return kValue; }), 1));
  }
  // Ends the voice so that the next case starts on a silent bus.
  void Finish(audio::sound* v) {
    v->status = audio::kStatusStopped;
    v->autofree = 1;
    Render(1);
  }
};

// Pan p > 0 keeps the right gain and gives the left 4096 - p; p < 0 the
// other way round.
TEST_F(VoiceGains, PartialPansScaleOneSide) {
  const struct {
    int pan, left, right;
  } rows[] = {
      {1, 7998, kValue},        // ((4095 x 8000) >> 8) >> 4
      {1024, 6000, kValue},     // 3072
      {2048, 4000, kValue},     // 2048
      {3000, 2140, kValue},     // 1096
      {-1024, kValue, 6000},
      {-3000, kValue, 2140},
  };
  for (const auto& r : rows) {
    settings->setpan(int16_t(r.pan));
    audio::sound* v = PlayNow(Constant());
    Render(1);  // pans from the centre
    const auto out = Render(50);
    for (int i = 0; i < 50; ++i) {
      ASSERT_EQ(out[2 * i], r.left) << "pan " << r.pan << " frame " << i;
      ASSERT_EQ(out[2 * i + 1], r.right) << "pan " << r.pan << " frame " << i;
    }
    Finish(v);
  }
}

// The first block fades in from 0: the gain, in 24.8, grows by
// (4096 x 256) / frames = 10485 a frame over a block of 100 frames.
TEST_F(VoiceGains, TheFirstBlockFadesInByOneExactStepAFrame) {
  PlayNow(Own(audiotest::NewSample16(Values(3000, [](int) { return 16000; }), 1)));
  const auto out = Render(100);
  const std::pair<int, int> frames[] = {{0, 0}, {1, 156}, {2, 316}, {50, 7996}, {99, 15835}};
  for (const auto& [frame, value] : frames) {
    const int gain = (frame * 10485) >> 8;
    ASSERT_EQ(value, ((gain * 16000) >> 8) >> 4) << "the table itself";
    EXPECT_EQ(out[2 * frame], value) << "frame " << frame;
    EXPECT_EQ(out[2 * frame + 1], value) << "frame " << frame;
  }
}

// LFO 0 held at 4 x its value offset (scale 0): the matrix row's columns
// 12, 13 and 15 add it to the volume factor (/ 1024), the pitch (x 16 Hz)
// and the pan (x 2).
TEST_F(VoiceGains, LfoRowsActOnVolumePitchAndPan) {
  const struct {
    const char* what;
    int column, offset;  // lfoout 0 = 4 x offset
    int left, right;
  } rows[] = {
      {"volume x 0.5", 12, -128, 4000, 4000},
      {"volume x 1.25", 12, 64, 10000, 10000},
      {"pan 2048", 15, 256, 4000, kValue},
      {"pan -2048", 15, -256, kValue, 4000},
  };
  for (const auto& r : rows) {
    audio::sample* s = Constant();
    s->setlfoscale(0, 0.0f);
    s->setlfovoffset(0, r.offset);
    s->setmodmatrix(0, r.column, 1);
    audio::sound* v = PlayNow(s);
    Render(1);
    const auto out = Render(50);
    EXPECT_EQ(out[10], r.left) << r.what;
    EXPECT_EQ(out[11], r.right) << r.what;
    Finish(v);
  }

  // Pitch: 16 x 400 Hz on a sample of 37700 Hz plays it at 44100 Hz, so the
  // output is the sample itself, not its interpolation.
  audio::sample* s = Own(audiotest::NewSample16(Values(3000, [](int i) { return 3 * i; }), 1, 37700));
  s->setlfoscale(0, 0.0f);
  s->setlfovoffset(0, 100);
  s->setmodmatrix(0, 13, 1);
  PlayNow(s);
  Render(1);
  const auto out = Render(200);
  for (int j = 0; j < 200; ++j) ASSERT_EQ(out[2 * j], 3 * (j + 1)) << j;
}

// The rotor on volume (cell 12, 12): each rotor entry v gives the factor
// v / 3; the step moves on once rotortime (250 ms) has passed, and back to
// the first entry after rotorcount (4) entries.
TEST_F(VoiceGains, TheRotorStepsTheVolumeThroughItsEntries) {
  audio::sample* s = Constant();
  const int percent[] = {300, 150, 75, 30};
  for (int k = 0; k < 4; ++k) s->setrotorlevel(k + 1, percent[k]);
  s->setmodmatrix(12, 12, 1);
  PlayNow(s);
  Render(1);
  // Entry 1 (x 1), then 2 (x 0.5), 3 (x 0.25), 4 (x 0.1: gain 409), 1 again.
  const int steady[] = {kValue, 4000, 2000, 798, kValue};
  for (int step = 0; step < 5; ++step) {
    if (step > 0) clock.ms += 300;
    Render(32);  // the block that moves to the new factor
    const auto out = Render(32);
    EXPECT_EQ(out[0], steady[step]) << "step " << step;
    EXPECT_EQ(out[63], steady[step]) << "step " << step;
  }
}

}  // namespace
