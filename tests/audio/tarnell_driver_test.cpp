// The mixer driver's sound and channel classes over the call interface,
// and the LFO tables it fills.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "audio/mixer.h"
#include "audio/tarnell_driver.h"
#include "interface_fixture.h"
#include "platform/stream.h"
#include "support/one_way_stream.h"

namespace {

using audiotest::BufferDevice;
using audiotest::Values;

// Fixture for the tests that go in through the driver's public calls and check the outcome either
// in the mixer's own records or in the rendered output.
class DriverTest : public audiotest::MixerDriverTest {
 protected:
  // The cast is unchecked, so `s` must be non-null and come from this driver; a sound made under
  // the Null driver must not be passed.
  static audio::sample* Record(const SoundRef& s) { return static_cast<TTarnellSound&>(*s).tn_sound; }
  // Moves the clock past the 20 ms between a play call and its first audible frame, so a voice
  // played just before sounds from frame 0 of this block. The result is interleaved stereo, two
  // values a frame.
  std::vector<int16_t> Render(int frames) {
    BufferDevice::clock.ms += 25;
    return BufferDevice::Render(frames);
  }
};

TEST_F(DriverTest, CreateSoundPassesEachFormatsBitsAndChannels) {
  const struct {
    int format, bits, channels;
  } cases[] = {{platform::SF_STEREO16LE, 16, 2}, {platform::SF_STEREO8, 8, 2}, {platform::SF_MONO8, 8, 1},
               {platform::SF_MONO16LE, 16, 1}, {platform::SF_MONO16BE, 16, 1}, {platform::SF_STEREO16BE, 16, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    auto sample = platform::CreateAudioSample(4, 22050, c.format);
    sample->samples[1] = 0x12;  // the second byte
    // Both passes use the same sample, so the byte swap must leave the source alone: swapped in
    // place, the second pass would put 0x12 back at byte 1 and fail.
    for (int flags : {0, 1}) {
      SoundRef s = GetAudioDriver()->CreateSound(sample, flags);
      ASSERT_NE(s, nullptr);
      audio::sample* r = Record(s);
      EXPECT_EQ((std::vector<int>{r->bits, r->channels, r->length, int(r->hertz), int(r->loop)}),
                (std::vector<int>{c.bits, c.channels, 4, 22050, flags ? -1 : 0}));
      // Big-endian words arrive little-endian: 0x0012 becomes 0x1200.
      const bool swapped = c.format == platform::SF_MONO16BE || c.format == platform::SF_STEREO16BE;
      EXPECT_EQ(r->data[swapped ? 0 : 1], 0x12);
    }
  }
  EXPECT_EQ(GetAudioDriver()->CreateSound(platform::CreateAudioSample(4, 22050, platform::SF_NONE), 0), nullptr);
}

TEST_F(DriverTest, PlayGivesTheSameChannelBackWhileItHoldsItsHandle) {
  SoundRef s = GetAudioDriver()->CreateSound(platform::CreateAudioSample(4000, 44100, platform::SF_MONO16LE), 0);
  ChannelRef first = s->Play(nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(s->Play(first), first);
  EXPECT_EQ(s->Cue(first), first);
  EXPECT_EQ(first->Stop(), 0);
  ChannelRef after = s->Play(first);
  // `first` is still held here, so its address cannot be reused and the inequality proves a new
  // channel object.
  EXPECT_NE(after, first);
  EXPECT_EQ(s->Play(std::make_shared<TChannel>()), nullptr);  // another driver's channel
  EXPECT_NE(AllocChannel(), nullptr);
}

// The channel's reading of its voice's status word and LFO, and the float
// arguments it truncates.
TEST_F(DriverTest, ChannelConversions) {
  SoundRef s = GetAudioDriver()->CreateSound(platform::CreateAudioSample(4000, 44100, platform::SF_MONO16LE), 0);
  ChannelRef c = s->Play(nullptr);
  Render(16);
  // This test plays one sound, so the head of the list is taken as the voice behind `c`; the
  // status words written below reach the channel only if it is.
  audio::sound* v = tn_Device()->getmixer()->voices;
  ASSERT_NE(v, nullptr);
  // 2 and 4 count as playing and 1 does not; 0x10 overrides a playing bit (0x12 gives 0), while
  // 0x20 leaves it alone (0x22 gives 1).
  const struct {
    int status, playing;
  } words[] = {{0, 0}, {1, 0}, {0x11, 0}, {0x12, 0}, {2, 1}, {4, 1}, {0x22, 1}};
  for (const auto& w : words) {
    v->status = w.status;
    EXPECT_EQ(c->Playing(), w.playing) << w.status;
    EXPECT_EQ(c->Wavetable(), w.status & 0x20 ? 1 : 0);
  }
  v->status = 2;
  // GetLFO limits what it reports to -1000..1000, whatever the voice holds.
  v->lfoout[1] = 1500.0f;
  EXPECT_EQ(c->GetLFO(1), 1000);
  v->lfoout[1] = -1200.0f;
  EXPECT_EQ(c->GetLFO(1), -1000);
  c->SetFXSend(2.9f, 49.7f);
  EXPECT_EQ(c->GetFXSend(2.0f), 49);
  // Truncation goes towards zero; rounding down would give -1.
  c->SetStartDelay(-0.5f);
  EXPECT_EQ(c->GetStartDelay(), 0);
  c->SetAudioFXRoute(3.7f);
  EXPECT_EQ(c->GetAudioFXRoute(), 3);
  EXPECT_EQ(c->GetHertzFreq(), 99);

  s->SetMatrixLevel(4, 250);
  EXPECT_EQ(s->GetMatrixLevel(4), 100);
  s->SetMatrixLevel(4, -20);
  EXPECT_EQ(s->GetMatrixLevel(4), -20);
  EXPECT_EQ(static_cast<TTarnellSound&>(*s).GetLoopStart(), 0);
}

// The tables at points worked out from the formulas by hand. The driver's
// start filled them already (no test writes tables 0 and 7).
TEST_F(DriverTest, LfoTablesFollowTheirFormulas) {
  SoundRef s = GetAudioDriver()->CreateSound(platform::CreateAudioSample(4, 44100, platform::SF_MONO16LE), 0);
  // These two reads must stay ahead of InitFunctions, or they would no longer show that the
  // driver's start filled the tables.
  EXPECT_EQ(s->GetFunction(0, 249), 999);
  EXPECT_EQ(s->GetFunction(7, 1), -987);
  s->InitFunctions();
  // Fractions are cut towards zero: table 0 at 999 is 1000 x sin(2 pi x 0.999) = -6.28, stored as
  // -6. Table 1 moves 4 a point, so 249 gives 996 and the peak of 1000 falls on 250.
  const struct {
    int function, point, value;
  } points[] = {
      {0, 0, 0},      {0, 249, 999},  {0, 250, 999},   {0, 500, 0},    {0, 750, -999}, {0, 999, -6},
      {5, 0, -1000},  {5, 250, -233}, {5, 500, 416},   {5, 750, 849},  {5, 999, 999},  {6, 0, 1000},
      {6, 999, -999}, {7, 0, -1000},  {7, 1, -987},    {7, 125, 416},  {7, 249, 999},  {7, 250, 1000},
      {8, 0, 1000},   {8, 300, -1000}, {1, 249, 996},  {1, 250, 1000}, {1, 499, 4},    {1, 750, -1000},
      {1, 999, -4},   {2, 499, 998},  {2, 500, -1000}, {3, 499, -998}, {3, 500, 1000}, {4, 499, 1000},
      {4, 500, -1000},
  };
  for (const auto& p : points) EXPECT_EQ(s->GetFunction(p.function, p.point), p.value) << p.function << "/" << p.point;
  // Table 9 has no fixed values to list, so only its shape is checked: runs of 50 equal points
  // (137 must match 100) within the limits.
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(s->GetFunction(9, i), s->GetFunction(9, i - i % 50));
    EXPECT_LE(std::abs(s->GetFunction(9, i)), 1000);
  }
}

// Writes a mono 16-bit 44100 Hz file and returns its path. Numbers go out in the host's byte
// order, which must be little-endian for a valid WAV. Each call overwrites the same file, and the
// stream closes on return, before the caller loads it.
std::string WriteWav(const std::vector<int16_t>& values) {
  const std::string path = ::testing::TempDir() + "/driver_test.wav";
  std::ofstream f(path, std::ios::binary);
  const auto u32 = [&f](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&f](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = uint32_t(values.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36. With 3000 values it is 6036.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(44100);
  // Bytes per second: 44100 frames of 2 bytes.
  u32(88200);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  f.write(reinterpret_cast<const char*>(values.data()), std::streamsize(bytes));
  return path;
}

// A WAV file written here plays its values through the buffer device.
TEST_F(DriverTest, LoadedFilePlaysItsSamples) {
  const auto values = Values(3000, [](int i) { return (i * 53) % 20000 - 10000; });
  SoundRef s = LoadSound(WriteWav(values), 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetAudioSampleLength(), 3000);
  ChannelRef c = PlaySound(s, nullptr);
  // Uses up frame 0 in the block that fades in from silence, so the next block is at full gain and
  // starts at value 1.
  Render(1);
  const auto out = Render(1000);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(out[2 * i], values[size_t(i + 1)]) << i;
  // Only 1001 of the 3000 frames have been played.
  EXPECT_EQ(ChannelPlaying(c), 1);

  EXPECT_EQ(LoadSound(std::string("/no/such/file.wav"), 0), nullptr);
  EXPECT_EQ(LoadSound(platform::AudioSampleRef(), 0), nullptr);
}

TEST_F(DriverTest, WithTheNullDriverSoundsHaveNoDataAndChannelsNeverPlay) {
  const auto path = WriteWav(Values(100, [](int i) { return i; }));
  // The driver must change before the load, since the sound's behaviour comes from the driver that
  // creates it.
  ASSERT_EQ(SetAudioDriver("Null"), 1);
  SoundRef s = LoadSound(path, 0);
  ASSERT_NE(s, nullptr);
  // The file holds 100 values, yet the load succeeds with a length of 0.
  EXPECT_EQ(s->GetAudioSampleLength(), 0);
  ChannelRef c = PlaySound(s, nullptr);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Playing(), 0);
  EXPECT_EQ(s->Copy()->GetAudioSampleLength(), 0);
}

// A stream that cannot seek: the sample loader's error reaches the caller.
TEST_F(DriverTest, AStreamThatCannotSeekRaisesTheLoadersError) {
  qvtest::OneWayStream stream;
  try {
    LoadSound(static_cast<platform::Stream*>(&stream), 0);
    // Reached only if the load returns; an exception of another type passes the handler below and
    // fails the test too.
    FAIL() << "no error raised";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Stream is not seekable");
  }
}

}  // namespace
