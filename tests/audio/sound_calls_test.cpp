// The call interface's sound calls: creation, and every parameter's ranges,
// clamps and defaults.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "interface_fixture.h"

namespace {

using audio::sample;
using audiotest::InterfaceTest;
using audiotest::Values;

// Sound divides the value count by the channels, so 200 values over two channels make 100 frames,
// and the value that reads back as "mono" is the channel count, 2.
TEST_F(InterfaceTest, CreateSoundReadsBackItsFormat) {
  const auto data = Values(200, [](int i) { return i; });
  sample* s = Sound(data, 2);
  EXPECT_EQ((std::vector<int>{tn_GetSoundSampleLength(s), tn_GetSoundSampleMono(s), tn_GetSoundHertz(s),
                              tn_GetSoundLoop(s), tn_GetSoundSampleBits(s)}),
            (std::vector<int>{100, 2, 44100, 0, 16}));
  // The sample is addressed in bytes: byte 2 is the low byte of the second 16-bit value, which is
  // 1.
  EXPECT_EQ(tn_GetSoundSample(s)[2], 1);
  EXPECT_EQ(tn_GetSoundLoop(Sound(data, 2, -1)), -1);
  EXPECT_EQ(tn_GetSoundIsLooped(Sound(data, 2, -1)), -1);

  // In place: the sound plays the caller's memory (one guard frame more).
  std::vector<int16_t> mine(11, 5);
  // INT_MIN as the loop argument selects playing in place, and it reads back unchanged as the loop
  // value. The length passed is 10 although the vector holds 11 values, because the guard frame
  // sits after the counted frames.
  sample* inplace = tn_CreateSound(10, 16, 1, 22050, mine.data(), INT_MIN);
  // This sound bypasses Sound(), so it has to be added to the owned list by hand for TearDown to
  // free it.
  owned.push_back(inplace);
  EXPECT_EQ(tn_GetSoundSample(inplace), reinterpret_cast<uint8_t*>(mine.data()));
  EXPECT_EQ(tn_GetSoundLoop(inplace), INT_MIN);
}

// An empty sound is made and plays without touching memory; a negative
// length is refused.
TEST_F(InterfaceTest, CreateSoundLengthZeroIsSafeAndNegativeRefused) {
  EXPECT_EQ(tn_CreateSound(-1, 16, 1, 44100, nullptr, 0), nullptr);
  // No values give 0 / 1 = 0 frames, and the loop flag of -1 adds the harder case of a loop with
  // no frame to return to.
  sample* empty = Sound({}, 1, -1);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(tn_GetSoundSampleLength(empty), 0);
  // Starting an empty sound still yields a nonzero handle; the voice is then met by the render
  // pass.
  const int h = tn_PlaySound(empty, 0, 0);
  EXPECT_NE(h, 0);
  // Render moves the clock on by 25 ms first, so the block falls after the voice's start offset.
  Render(64);
  // With no room in a zero-frame ring the write takes 0 of the 5 frames, so the null source is not
  // read.
  EXPECT_EQ(tn_WriteSound(empty, nullptr, 5), 0);
}

// One row per case: the call, the result it returns, then what reads back.
TEST_F(InterfaceTest, SoundParametersKeepTheirRanges) {
  // One sample serves the whole table, so the order of rows matters: the refused rotor counts 1
  // and 17 expect the default 4 and must come before the row that stores 16.
  sample* s = Sound(Values(100, [](int) { return 0; }));
  // Both calls are stored as functions so that they run row by row in the loop below, not while
  // the table is being built. Out-of-range values are either clamped with result 1 or refused with
  // result 0. Step 9 = 60 becomes step 7 = 47, while wave 10 is refused and leaves 0.
  const struct {
    const char* name;
    std::function<int()> set;
    // A result of 1 does not prove that something was stored: repeat 0 returns 1 and the old
    // repeat stays, and wave entry 128 returns 1 although reading it gives -1.
    int result;
    std::function<int()> get;
    // Limits differ between neighbouring parameters. On 100 frames a loop start of 500 becomes
    // 100, the end itself, but a play head of 500 becomes 99, the last frame. The rotor level row
    // packs two readings into one number: level 50 * 10 plus rotor 0.5 * 10 gives 505.
    int value;
  } cases[] = {
      {"lfo steps 8", [&] { return tn_SetSoundLFOSteps(s, 0, 8); }, 1, [&] { return tn_GetSoundLFOSteps(s, 0); }, 7},
      {"lfo steps 0", [&] { return tn_SetSoundLFOSteps(s, 1, 0); }, 1, [&] { return tn_GetSoundLFOSteps(s, 1); }, 1},
      {"lfo steps -3", [&] { return tn_SetSoundLFOSteps(s, 2, -3); }, 1, [&] { return tn_GetSoundLFOSteps(s, 2); }, 1},
      {"lfo step 9 = 60", [&] { return tn_SetSoundLFOStep(s, 0, 9, 60); }, 1, [&] { return tn_GetSoundLFOStep(s, 0, 7); }, 47},
      {"lfo scale 1500", [&] { return tn_SetSoundLFOScale(s, 0, 1500); }, 1, [&] { return tn_GetSoundLFOScale(s, 0); }, 999},
      {"lfo scale -1000", [&] { return tn_SetSoundLFOScale(s, 1, -1000); }, 1, [&] { return tn_GetSoundLFOScale(s, 1); }, -999},
      {"lfo scale 250", [&] { return tn_SetSoundLFOScale(s, 2, 250); }, 1, [&] { return tn_GetSoundLFOScale(s, 2); }, 250},
      {"lfo offset -5", [&] { return tn_SetSoundLFOOffset(s, 0, -5); }, 1, [&] { return tn_GetSoundLFOOffset(s, 0); }, 0},
      {"vertical offset 5000", [&] { return tn_SetSoundLFOVerticalOffset(s, 0, 5000); }, 1,
       [&] { return tn_GetSoundLFOVerticalOffset(s, 0); }, 999},
      {"lfo 4", [&] { return tn_SetSoundLFOOffset(s, 4, 10); }, 0, [&] { return tn_GetSoundLFOOffset(s, 4); }, 0},
      {"lfo wave 10", [&] { return tn_SetSoundLFOWave(s, 0, 10); }, 0, [&] { return tn_GetSoundLFOWave(s, 0); }, 0},
      {"lfo wave 9", [&] { return tn_SetSoundLFOWave(s, 0, 9); }, 1, [&] { return tn_GetSoundLFOWave(s, 0); }, 9},
      {"lfo time 2", [&] { return tn_SetSoundLFOTime(s, 0, 2); }, 0, [&] { return tn_GetSoundLFOTime(s, 0); }, 0},
      {"lfo rate -1", [&] { return tn_SetSoundLFOHertzRate(s, 0, -1); }, 0, [&] { return tn_GetSoundLFOHertzRate(s, 0); }, 1000},
      {"rotor count 1", [&] { return tn_SetSoundRotorCount(s, 1); }, 0, [&] { return tn_GetSoundRotorCount(s); }, 4},
      {"rotor count 17", [&] { return tn_SetSoundRotorCount(s, 17); }, 0, [&] { return tn_GetSoundRotorCount(s); }, 4},
      {"rotor count 16", [&] { return tn_SetSoundRotorCount(s, 16); }, 1, [&] { return tn_GetSoundRotorCount(s); }, 16},
      {"rotor 3 = 2", [&] { return tn_SetSoundRotor(s, 3, 2); }, 1, [&] { return int(float(s->rotor[2])); }, 2},
      {"rotor 3 reads level 3", [&] { return 1; }, 1, [&] { return tn_GetSoundRotor(s, 3); }, 100},
      {"rotor level 5 = 50", [&] { return tn_SetSoundRotorLevel(s, 5, 50); }, 1,
       [&] { return tn_GetSoundRotorLevel(s, 5) * 10 + int(float(s->rotor[5]) * 10); }, 505},
      {"rotor level 17", [&] { return tn_SetSoundRotorLevel(s, 17, 50); }, 0, [&] { return tn_GetSoundRotorLevel(s, 17); }, 0},
      {"matrix row 16", [&] { return tn_SetSoundModMatrix(s, 16, 0, 1); }, 0, [&] { return tn_GetSoundModMatrix(s, 16, 0); }, 0},
      {"matrix column 18", [&] { return tn_SetSoundModMatrix(s, 0, 18, 1); }, 0, [&] { return tn_GetSoundModMatrix(s, 0, 18); }, 0},
      {"matrix on 7", [&] { return tn_SetSoundModMatrix(s, 3, 12, 7); }, 1, [&] { return tn_GetSoundModMatrix(s, 3, 12); }, 1},
      {"lfo level row 16", [&] { return tn_SetSoundLFOLevel(s, 16, 50); }, 0, [&] { return tn_GetSoundLFOLevel(s, 16); }, 0},
      {"lfo level row 2", [&] { return tn_SetSoundLFOLevel(s, 2, 150); }, 1, [&] { return tn_GetSoundLFOLevel(s, 2); }, 150},
      {"function point 1200", [&] { return tn_SetSoundFunction(s, 3, 1200, 77); }, 1, [&] { return tn_GetSoundFunction(s, 3, 999); }, 77},
      {"function 10", [&] { return tn_SetSoundFunction(s, 10, 5, 77); }, 0, [&] { return tn_GetSoundFunction(s, 10, 5); }, 0},
      {"sustain never set", [&] { return 1; }, 1, [&] { return tn_GetSoundSustain(s, 2); }, 4095},
      {"envelope 9", [&] { return tn_SetSoundADSR(s, 9, 1, 2, 3, 4, 5); }, 1, [&] { return tn_GetSoundRelease(s, 0); }, 5},
      {"repeat 0 keeps", [&] { return tn_SetSoundWaveTableRepeat(s, 4, 0); }, 1, [&] { return tn_GetSoundWaveTableRepeat(s, 4); }, 1},
      {"wave entry 128", [&] { return tn_SetSoundWaveTable(s, 128, 3); }, 1, [&] { return tn_GetSoundWaveTable(s, 128); }, -1},
      {"wave length 0", [&] { return tn_SetSoundWaveLength(s, 0); }, 1, [&] { return tn_GetSoundWaveLength(s); }, 1},
      {"wave length 200", [&] { return tn_SetSoundWaveLength(s, 200); }, 1, [&] { return tn_GetSoundWaveLength(s); }, 128},
      {"loop start past the end", [&] { return tn_SetSoundLoopStart(s, 500); }, 1, [&] { return tn_GetSoundLoopStart(s); }, 100},
      {"loop length -4", [&] { return tn_SetSoundLoopLength(s, -4); }, 1, [&] { return tn_GetSoundLoopLength(s); }, 0},
      {"play head past the end", [&] { return tn_SetSoundPlayheadStart(s, 500); }, 1, [&] { return int(s->playheadstart); }, 99},
      {"wave table amount", [&] { return tn_SetSoundWaveTableAmount(s, 12); }, 1, [&] { return tn_GetSoundWaveTableAmount(s); }, 12},
  };
  for (const auto& c : cases) {
    // The setter has to run before the getter, since the getter checks what the setter left
    // behind, also after a refusal.
    EXPECT_EQ(c.set(), c.result) << c.name;
    EXPECT_EQ(c.get(), c.value) << c.name;
  }
}

// This is a plain TEST without the fixture, so no device is made, and closing first puts the
// interface in a known state whatever ran before. Getters then answer with fixed defaults and
// setters with 0.
TEST(AudioSoundCalls, ClosedInterfaceGivesEachCallsDefault) {
  tn_Close();
  // The sample comes from the engine helper instead of the call interface, so a real object is
  // passed in and its fields can be checked directly afterwards.
  auto* s = audiotest::NewSample16(Values(10, [](int) { return 0; }), 1);
  const struct {
    const char* name;
    // These are plain numbers, so every call runs while the table is built, before the loop
    // compares anything. The defaults are not all 0: a rotor gives 1 here, where the open
    // interface reads 100 for an untouched one.
    int got, want;
  } cases[] = {
      {"rotor time", tn_GetSoundRotorTime(s), 250}, {"rotor count", tn_GetSoundRotorCount(s), 4},
      {"wave length", tn_GetSoundWaveLength(s), 1}, {"sustain", tn_GetSoundSustain(s, 0), 4095},
      {"rotor", tn_GetSoundRotor(s, 2), 1},         {"wave loop start", tn_GetSoundWaveLoopStart(s), -1},
      {"wave table", tn_GetSoundWaveTable(s, 0), -1}, {"set hertz", tn_SetSoundHertz(s, 5), 0},
      {"length", tn_GetSoundSampleLength(s), 0},    {"function", tn_SetSoundFunction(s, 0, 0, 1), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
  // The table's attempt to set 5 Hz must not have reached the sample.
  EXPECT_EQ(int(s->hertz), 44100);
  EXPECT_EQ(tn_FreeSound(s), 0);
  EXPECT_EQ(s->refcount.load(), 1);  // closed: nothing freed
  // The refused free left the test's own reference in place, so it is dropped here directly.
  s->free();
}

}  // namespace
