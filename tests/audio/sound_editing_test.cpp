// Sample editing through the sound class: each operation on small sounds,
// and the cases that must return the receiver itself.
#include <gtest/gtest.h>

#include <cstring>

#include "audio/tarnell_driver.h"
#include "interface_fixture.h"

namespace {

using audiotest::BufferDevice;
using V = std::vector<int16_t>;

// Sounds are built through the current driver, so the tests exercise its sound class rather than
// bare samples. Make turns a list of values into a sound, an operation runs on it, and Data turns
// the result back into a list to compare. Make needs the driver that SetUp selects, and its sounds
// loop at 22050 Hz so that results which do not inherit either setting stand out.
class EditingTest : public audiotest::MixerDriverTest {
 protected:
  // A 16-bit sound of these values, mono or stereo, at 22050 Hz, looping.
  static SoundRef Make(const V& values, int channels, int format_bits = 16) {
    // The bit count is honoured for mono only; two channels always select the 16-bit format, so
    // stereo calls must keep the default of 16.
    const int format = channels == 1 ? (format_bits == 8 ? platform::SF_MONO8 : platform::SF_MONO16LE)
                                     : platform::SF_STEREO16LE;
    const int bytes = format_bits / 8;
    auto sample = platform::CreateAudioSample(int(values.size()) / channels, 22050, format);
    // For 8-bit sounds one byte per value is copied, the low one on a little-endian machine, so
    // {1, 2, 3, 4} becomes four one-byte frames.
    for (size_t i = 0; i < values.size(); ++i) std::memcpy(sample->samples.data() + i * bytes, &values[i], bytes);
    return GetAudioDriver()->CreateSound(sample, 1);
  }
  static V Data(const SoundRef& s) {
    // GetAudioSampleMono returns the channel count, so the product is the number of values, not
    // frames.
    V v(size_t(s->GetAudioSampleLength() * s->GetAudioSampleMono()));
    // An empty result skips the copy because memcpy must not be given a null pointer, even for
    // zero bytes. The factor 2 assumes 16-bit data, so 8-bit sounds must not be passed here.
    if (!v.empty()) std::memcpy(v.data(), s->GetAudioSample(), v.size() * 2);
    return v;
  }
  // n counts values, not frames: Frames(20) used as stereo is 10 frames, frame k holding 2k and 2k
  // + 1.
  static V Frames(int n) {
    V v;
    for (int i = 0; i < n; ++i) v.push_back(int16_t(i));
    return v;
  }
};

// Result -1 means the range passes. The stereo sound has 10 frames but 20 values, so start 15
// passes and 21 gives 2, while the mono sound already gives 2 at 15.
TEST_F(EditingTest, TestCutCountsValues) {
  SoundRef stereo = Make(Frames(20), 2), mono = Make(Frames(10), 1);
  const struct {
    SoundRef s;
    int start, end, result;
  } cases[] = {{mono, 0, 0, 1}, {mono, -1, 5, 1}, {stereo, 15, 16, -1}, {stereo, 21, 22, 2}, {mono, 15, 16, 2}};
  for (const auto& c : cases) EXPECT_EQ(c.s->TestCut(c.start, c.end), c.result) << c.start << ".." << c.end;
  // Passing TestCut is not enough: start 15 lies beyond the 10 frames, so Cut still hands back the
  // receiver.
  EXPECT_EQ(stereo->Cut(15, 16), stereo);
}

// Each new sound is 44100 Hz and does not loop, whatever the receiver.
TEST_F(EditingTest, OperationsBuildNewSounds) {
  // These inputs are shared by many rows, which holds only as long as the operations leave their
  // receiver unchanged.
  const SoundRef a = Make({1, 2}, 1), seven = Make({7, 8, 9}, 1), ten = Make(Frames(10), 1);
  const SoundRef st = Make({1, -1, 2, -2}, 2), five = Make(Frames(5), 1);
  const struct {
    const char* name;
    std::function<SoundRef()> op;
    // Ranges are in frames with the end excluded: cutting 2..5 drops frames 2, 3 and 4, and
    // copying 2..5 in stereo takes values 4 to 9. Reversing swaps whole frames, keeping left and
    // right in place. The mono sum is limited to -32767..32767, so 30000 + 10000 gives 32767.
    // Extending 5 frames by 0.1 gives half a frame, cut to an empty sound.
    V data;
    int channels;
  } cases[] = {
      {"insert", [&] { return a->Insert(1, seven, 0); }, {1, 7, 8, 9, 2}, 1},
      {"insert reversed", [&] { return a->Insert(1, seven, 1); }, {1, 9, 8, 7, 2}, 1},
      {"insert at the end", [&] { return a->Insert(2, Make({7}, 1), 0); }, {1, 2, 7}, 1},
      {"insert first", [&] { return a->Insert(0, Make({7}, 1), 0); }, {7, 1, 2}, 1},
      {"insert stereo reversed", [&] { return Make({0, 0}, 2)->Insert(1, st, 1); }, {0, 0, 2, -2, 1, -1}, 2},
      {"cut 2..5", [&] { return ten->Cut(2, 5); }, {0, 1, 5, 6, 7, 8, 9}, 1},
      {"cut 8..20", [&] { return ten->Cut(8, 20); }, {0, 1, 2, 3, 4, 5, 6, 7}, 1},
      {"cut 10..12", [&] { return ten->Cut(10, 12); }, Frames(10), 1},
      {"copy 2..5", [&] { return ten->CopyRange(2, 5); }, {2, 3, 4}, 1},
      {"copy 2..5 stereo", [&] { return Make(Frames(20), 2)->CopyRange(2, 5); }, {4, 5, 6, 7, 8, 9}, 2},
      {"copy 10..12", [&] { return ten->CopyRange(10, 12); }, {}, 1},
      {"copy", [&] { return st->Copy(); }, {1, -1, 2, -2}, 2},
      {"extend 2", [&] { return ten->Extend(nullptr, 2.0f); }, [] { V v = Frames(10); v.resize(20, 0); return v; }(), 1},
      {"extend 0.5", [&] { return ten->Extend(nullptr, 0.5f); }, {0, 1, 2, 3, 4}, 1},
      {"extend 0.1", [&] { return ten->Extend(nullptr, 0.1f); }, {0}, 1},
      {"extend 0.1 of 5", [&] { return five->Extend(nullptr, 0.1f); }, {}, 1},
      {"stereo to mono, sum", [&] { return Make({30000, 10000, -32768, 0, 100, -300}, 2)->StereoToMono(nullptr, 0); },
       {32767, -32767, -200}, 1},
      {"stereo to mono, left", [&] { return st->StereoToMono(nullptr, 1); }, {1, 2}, 1},
      {"stereo to mono, right", [&] { return st->StereoToMono(nullptr, 2); }, {-1, -2}, 1},
      {"mono to stereo, ahead", [&] { return Make({1, 2, 3}, 1)->MonoToStereo(nullptr, 3); }, {1, 2, 2, 3, 3, 3}, 2},
      {"mono to stereo, left", [&] { return a->MonoToStereo(nullptr, 1); }, {1, 0, 2, 0}, 2},
      {"mono to stereo, both", [&] { return a->MonoToStereo(nullptr, 0); }, {1, 1, 2, 2}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoundRef made = c.op();
    // A null result ends the whole test here, since the checks below would dereference it.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Data(made), c.data);
    EXPECT_EQ(made->GetAudioSampleMono(), c.channels);
    EXPECT_EQ(made->GetHertzFreq(), 44100);
    EXPECT_EQ(made->GetIsLooped(), 0);
  }
}

// What cannot be done gives the receiver back: failed checks, and what
// would read past the data (8-bit data read as 16-bit, another channel
// count, an insert position outside the sound).
TEST_F(EditingTest, RefusalsReturnTheReceiver) {
  const SoundRef ten = Make(Frames(10), 1), st = Make({1, -1}, 2);
  // Four frames of 8 bits occupy 4 bytes, while reading them as 16-bit would take 8.
  const SoundRef eight = Make({1, 2, 3, 4}, 1, 8);
  const struct {
    const char* name;
    // The receiver is kept beside the operation because the check compares the returned reference
    // with it, not the sample data.
    SoundRef receiver;
    std::function<SoundRef()> op;
  } cases[] = {
      {"cut 3..3", ten, [&] { return ten->Cut(3, 3); }},
      {"cut -1..4", ten, [&] { return ten->Cut(-1, 4); }},
      {"cut 11..12", ten, [&] { return ten->Cut(11, 12); }},
      {"insert nothing", ten, [&] { return ten->Insert(1, nullptr, 0); }},
      {"insert empty", ten, [&] { return ten->Insert(1, ten->CopyRange(10, 12), 0); }},
      {"insert stereo into mono", ten, [&] { return ten->Insert(1, st, 0); }},
      {"insert past the end", ten, [&] { return ten->Insert(11, ten, 0); }},
      {"insert before the start", ten, [&] { return ten->Insert(-1, ten, 0); }},
      {"insert 8-bit", ten, [&] { return ten->Insert(1, eight, 0); }},
      {"copy 8-bit", eight, [&] { return eight->Copy(); }},
      {"extend 1.0", ten, [&] { return ten->Extend(nullptr, 1.0f); }},
      {"extend 4.5", ten, [&] { return ten->Extend(nullptr, 4.5f); }},
      {"extend 0.05", ten, [&] { return ten->Extend(nullptr, 0.05f); }},
      {"mono to mono", ten, [&] { return ten->StereoToMono(nullptr, 0); }},
      {"stereo to stereo", st, [&] { return st->MonoToStereo(nullptr, 0); }},
  };
  for (const auto& c : cases) EXPECT_EQ(c.op(), c.receiver) << c.name;
}

TEST_F(EditingTest, CopyDataTakesTheFlagsAndEnvelopes) {
  const SoundRef from = Make(Frames(10), 1), to = Make(Frames(40), 1);
  from->SetIsWaveTable(1);
  from->SetWaveLength(8);
  from->SetWaveLoopStart(3);
  from->SetADSR(2, 1, 2, 3, 4, 5);
  // Make already set the loop flag, so it is cleared here; otherwise the -1 below would not show
  // that it was copied.
  to->SetIsLooped(0);
  EXPECT_EQ(to->CopyData(from), 0);
  EXPECT_EQ(to->GetIsLooped(), -1);
  EXPECT_EQ(to->GetIsWaveTable(), 1);
  // The loop length and start of the target read 8 and 3, the numbers given to the source as wave
  // length and wave loop start. The cast relies on the fixture having made the Tarnell driver
  // current.
  EXPECT_EQ(tn_GetSoundLoopLength(static_cast<TTarnellSound&>(*to).tn_sound), 8);
  EXPECT_EQ(tn_GetSoundLoopStart(static_cast<TTarnellSound&>(*to).tn_sound), 3);
  EXPECT_EQ((std::vector<int>{to->GetDelay(2), to->GetAttack(2), to->GetDecay(2), to->GetSustain(2), to->GetRelease(2)}),
            (std::vector<int>{1, 2, 3, 4, 5}));
  // A null source also returns 0, so the result does not tell whether anything was copied.
  EXPECT_EQ(to->CopyData(nullptr), 0);
}

}  // namespace
