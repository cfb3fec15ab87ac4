// What one voice adds to the output, read back through the output device's
// feed: sample formats, interpolation, pan, loops and play ranges.
#include <gtest/gtest.h>

#include <functional>

#include "engine_fixture.h"

namespace {

using audiotest::EngineTest;
using audiotest::Values;

// A voice at volume 4096 and centre pan adds (4096 x v) >> 8 = 16 v to a
// bus entry, and the conversion shifts that back by 4: from its second
// block on (the first fades in from 0) the output is the sample value
// itself. 8-bit values are brought to 16 bits as (byte - 128) x 256; a mono
// value goes to both channels.
TEST_F(EngineTest, UnityVoiceReproducesItsSamplesInEveryFormat) {
  const struct {
    const char* name;
    int bits, channels;
    std::function<int(int frame, int ch)> expected;
  } cases[] = {
      {"16-bit mono", 16, 1, [](int i, int) { return (i * 37) % 20000 - 10000; }},
      {"16-bit stereo", 16, 2, [](int i, int ch) { return ch ? -3 * i : 5 * i - 7000; }},
      {"8-bit mono", 8, 1, [](int i, int) { return ((i * 7) % 256 - 128) * 256; }},
      {"8-bit stereo", 8, 2, [](int i, int ch) { return (ch ? 255 - i % 256 - 128 : i % 200 - 128) * 256; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int frames = 3000;
    audio::sample* s;
    if (c.bits == 16) {
      std::vector<int16_t> v;
      for (int i = 0; i < frames; ++i)
        for (int ch = 0; ch < c.channels; ++ch) v.push_back(int16_t(c.expected(i, ch)));
      s = Own(audiotest::NewSample16(v, c.channels));
    } else {
      std::vector<uint8_t> v;
      for (int i = 0; i < frames; ++i)
        for (int ch = 0; ch < c.channels; ++ch) v.push_back(uint8_t(c.expected(i, ch) / 256 + 128));
      s = Own(audiotest::NewSample8(v, c.channels));
    }
    PlayNow(s);
    Render(1);
    const auto out = Render(2000);
    for (int i = 0; i < 2000; ++i) {
      ASSERT_EQ(out[2 * i], c.expected(i + 1, 0)) << "frame " << i;
      ASSERT_EQ(out[2 * i + 1], c.expected(i + 1, c.channels - 1)) << "frame " << i;
    }
    Render(1000);  // the voice ends
  }
}

// At half the output rate every other output frame lies halfway between two
// source frames: s0 + ((s1 - s0) x 0x8000) >> 16. A stereo position then
// falls between the halves of a frame, which must still pair each channel
// with itself.
TEST_F(EngineTest, HalfRateInterpolatesMidpoints) {
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    const auto left = [](int i) { return i * i % 3000 - 1500; };
    const auto right = [](int i) { return 900 - 11 * i; };
    std::vector<int16_t> v;
    for (int i = 0; i < 400; ++i) {
      v.push_back(int16_t(left(i)));
      if (channels == 2) v.push_back(int16_t(right(i)));
    }
    PlayNow(Own(audiotest::NewSample16(v, channels, 22050)));
    Render(1);
    const auto out = Render(600);
    const auto at = [](auto f, int n) {  // output frame n of the voice
      const int i = n / 2;
      return n % 2 ? f(i) + (((f(i + 1) - f(i)) * 0x8000) >> 16) : f(i);
    };
    for (int j = 0; j < 600; ++j) {
      ASSERT_EQ(out[2 * j], at(left, j + 1)) << j;
      ASSERT_EQ(out[2 * j + 1], channels == 2 ? at(right, j + 1) : at(left, j + 1)) << j;
    }
    Render(1000);
  }
}

TEST_F(EngineTest, PanFullRightSilencesTheLeftChannel) {
  settings->setpan(4096);
  PlayNow(Own(audiotest::NewSample16(Values(2000, [](int i) { return 12000 - i; }), 1)));
  Render(1);  // pans from the centre
  const auto out = Render(1000);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(out[2 * i], 0) << i;
    ASSERT_EQ(out[2 * i + 1], 12000 - (i + 1)) << i;
  }
}

// At a fraction of 0xC000 between -32768 and 32767 the interpolation
// product is 65535 x 49152, past 32 bits.
TEST_F(EngineTest, InterpolationOfAFullScaleStepDoesNotOverflow) {
  auto* s = Own(audiotest::NewSample16({-32768, 32767, 32767, 32767}, 1, 33075));  // step 0xC000
  PlayNow(s);
  Render(1);
  const auto out = Render(1);
  EXPECT_EQ(out[0], -32768 + ((65535 * 0xC000LL) >> 16));
}

TEST_F(EngineTest, LoopJumpsFromItsEndBackToItsStart) {
  auto* s = Own(audiotest::NewSample16(Values(2000, [](int i) { return i; }), 1));
  s->setloop(1);
  s->setloopstart(1000);
  s->setlooplength(500);
  s->setplayheadstart(1400);
  PlayNow(s);
  Render(1);  // frame 1400
  const auto out = Render(200);
  for (int j = 0; j < 200; ++j) ASSERT_EQ(out[2 * j], j < 99 ? 1401 + j : 1000 + (j - 99)) << j;
}

// A play end below the loop's wrap amount: jumping back by the wrap would
// leave the sample; the position loops over what lies before the end.
TEST_F(EngineTest, PlayEndBelowTheWrapLoopsInsideTheSample) {
  auto* s = Own(audiotest::NewSample16(Values(1000, [](int i) { return i; }), 1));
  s->setloop(1);
  settings->playend = 100;
  PlayNow(s);
  Render(1);
  const auto out = Render(300);
  for (int j = 0; j < 300; ++j) ASSERT_EQ(out[2 * j], (j + 1) % 100) << j;
}

// Settings callers may give beyond the sample are brought into it once per
// block; the sanitizers check that nothing past the guard frame is read.
TEST_F(EngineTest, OutOfRangeSettingsStayInsideTheSample) {
  const struct {
    const char* name;
    std::function<void(audio::sample&)> set;
    int first;  // the value of the first steady output frame; -1 silent
  } cases[] = {
      {"play head past the end", [](audio::sample& s) { s.setplayheadstart(5000); }, -1},
      {"play head past the end, looping",
       [](audio::sample& s) {
         s.setloop(1);
         s.setplayheadstart(1234);
       },
       1},
      {"loop longer than the sample",
       [](audio::sample& s) {
         s.setloop(1);
         s.setloopstart(900);
         s.setlooplength(5000);
         s.setplayheadstart(999);
       },
       900},
      {"negative loop start",
       [](audio::sample& s) {
         s.setloop(1);
         s.setloopstart(-50);
         s.setlooplength(10);
         s.setplayheadstart(9);
       },
       0},
      {"sequence length 0 and 500",
       [](audio::sample& s) {
         s.setiswavetable(1);
         s.setlooplength(10);
         s.setwavelength(0);
       },
       1},
      {"wave number outside the sample",
       [](audio::sample& s) {
         s.setloop(1);
         s.setiswavetable(1);
         s.setlooplength(10);
         s.setwavelength(2);
         s.setwavetable(0, 500, 1);
         s.setwavetable(1, 500, 1);
       },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* s = Own(audiotest::NewSample16(Values(1000, [](int i) { return i; }), 1));
    c.set(*s);
    auto* v = PlayNow(s);
    ASSERT_NE(v, nullptr);
    Render(1);
    const auto out = Render(64);
    if (c.first < 0) {
      EXPECT_EQ(out, std::vector<int16_t>(128, 0));
      EXPECT_EQ(v->status.load(), audio::kStatusStopped);
    } else {
      EXPECT_EQ(out[0], c.first);
    }
    s->setwavelength(500);
    Render(2048);
    v->status = audio::kStatusStopped;
    v->autofree = 1;
    Render(1);
  }
}

TEST_F(EngineTest, SettersReachTheCurrentValueOnlyWhilePaused) {
  auto* v = PlayNow(Own(audiotest::NewSample16(Values(100, [](int) { return 0; }), 1)));
  v->setvolume(2048);
  EXPECT_EQ(v->getvolume(0), 4096);
  EXPECT_EQ(v->getvolume(1), 2048);
  v->status |= audio::kStatusPaused;
  v->setvolume(1024);
  v->setrate(30000);
  v->setpan(-77);
  EXPECT_EQ((std::vector<int>{v->getvolume(0), v->getrate(0), v->getpan(0)}), (std::vector<int>{1024, 30000, -77}));
  EXPECT_EQ(v->gethertzfreq(), 99);
  EXPECT_EQ(m->gethertzfreq(), 0);
}

}  // namespace
