// Wave-sequence playback: the sample is a row of waves of `looplength`
// frames, and the voice steps through the sequence's entries once per wave
// period, or picks its wave directly from the wave offset.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using audiotest::EngineTest;
using audiotest::Values;

// Frames hold their own index x 100, so the output names the frame read.
audio::sample* Waves(int frames, int wavelen) {
  auto* s = audiotest::NewSample16(Values(frames, [](int i) { return 100 * i; }), 1);
  s->setiswavetable(1);
  s->setlooplength(wavelen);
  return s;
}

std::vector<int> FramesRead(const std::vector<int16_t>& out) {
  std::vector<int> r;
  for (size_t i = 0; i < out.size(); i += 2) r.push_back(out[i] / 100);
  return r;
}

// Entries 0, 1, 2 with repeats 2, 1, 1 over waves of 4 frames. A wave
// period reads its wave's frames 1 to 4 (a position equal to the wave
// length is still inside it), then wraps; after the last entry the
// sequence goes on from its loop start, or with -1 the voice ends.
TEST_F(EngineTest, WaveSequenceFollowsItsRepeats) {
  const std::vector<int> once = {1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const struct {
    int loopstart;
    std::vector<int> next;  // the frames read after the sequence's end
  } cases[] = {{0, {1, 2, 3, 4, 1, 2, 3, 4, 5, 6}}, {-1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loopstart);
    auto* s = Own(Waves(40, 4));
    s->setwavelength(3);
    s->setwavetable(0, 0, 2);
    s->setwavetable(1, 1, 1);
    s->setwavetable(2, 2, 1);
    s->setwaveloopstart(c.loopstart);
    auto* v = PlayNow(s);
    Render(1);
    auto expected = once;
    expected.insert(expected.end(), c.next.begin(), c.next.end());
    EXPECT_EQ(FramesRead(Render(26)), expected);
    EXPECT_EQ(v->status.load(), c.loopstart == -1 ? audio::kStatusStopped : audio::kStatusOnce | audio::kStatusWavetable);
    v->status = audio::kStatusStopped;
    v->autofree = 1;
    Render(1);
  }
}

// Direct mode: the wave is entry 0 plus the wave offset, modulo the
// sequence length. The offset here is 9, from LFO 0's value offset
// (4 x 72 = 288, / 32) on matrix column 14.
TEST_F(EngineTest, DirectModePicksTheWaveByOffsetModuloTheLength) {
  const struct {
    int entry0, wave;
  } cases[] = {{2, 3}, {1000, 1}};  // (1000 + 9) mod 8 lies in the sample too
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry0);
    auto* s = Own(Waves(48, 4));
    s->setisppgwavetable(1);
    s->setwavelength(8);
    s->setwavetable(0, c.entry0, 1);
    s->setlfoscale(0, 0.0f);
    s->setlfovoffset(0, 72);
    s->setmodmatrix(0, 14, 1);
    auto* v = PlayNow(s);
    Render(1);
    const auto read = FramesRead(Render(8));
    EXPECT_EQ(v->getwavetableplayhead(), c.wave);
    EXPECT_EQ(read[4], 4 * c.wave + 1);
    v->status = audio::kStatusStopped;
    v->autofree = 1;
    Render(1);
  }
}

// A silent block moves the positions in one jump, here across 49 waves of
// 2 frames: the wave position comes back into its wave and the sequence
// steps once per wave crossed; the next audible block reads inside it.
TEST_F(EngineTest, SilentBlockCrossesSeveralWaves) {
  auto* s = Own(Waves(16, 2));
  s->setwavelength(8);
  settings->setvolume(0);
  auto* v = PlayNow(s);
  Render(100);
  EXPECT_EQ(v->getwaveplayposition(), 2);
  EXPECT_EQ(v->getwavetableplayhead(), 49 % 8);
  EXPECT_EQ(v->getwavetrueplayposition(), 100);
  v->setvolume(4096);
  Render(64);
  const auto read = FramesRead(Render(64));
  for (int f : read) EXPECT_LT(f, 16);
}

}  // namespace
