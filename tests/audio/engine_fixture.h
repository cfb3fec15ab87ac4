// A small engine for tests: the output device with its platform device left
// closed, so blocks are pulled only by the test (through the same feed SDL
// would call), a millisecond clock the test sets, and a seeded generator.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "audio/mixer.h"
#include "audio/sample.h"
#include "audio/sdl_audio.h"
#include "audio/sound.h"

namespace audiotest {

struct FakeClock {
  uint32_t ms = 1000;
  static uint32_t Read(void* self) { return static_cast<FakeClock*>(self)->ms; }
  audio::MsClock source() { return {&FakeClock::Read, this}; }
};

// Opens nothing: reset succeeds and the test pulls every block itself.
class OfflineAudio : public audio::sdlaudio {
 protected:
  bool opendevice() override { return true; }
};

// A sample of 16-bit values (frames x channels), or of 8-bit bytes.
inline audio::sample* NewSample16(const std::vector<int16_t>& values, int channels, int hertz = 44100) {
  auto* s = new audio::sample;
  const int frames = int(values.size()) / channels;
  s->init(frames, hertz, channels, 16, nullptr);
  std::memcpy(s->data, values.data(), values.size() * sizeof(int16_t));
  s->setloop(0);
  return s;
}

inline audio::sample* NewSample8(const std::vector<uint8_t>& values, int channels, int hertz = 44100) {
  auto* s = new audio::sample;
  const int frames = int(values.size()) / channels;
  s->init(frames, hertz, channels, 8, nullptr);
  std::memcpy(s->data, values.data(), values.size());
  s->setloop(0);
  return s;
}

// n frames of a mono ramp: frame i holds value(i).
template <class F>
std::vector<int16_t> Values(int n, F value) {
  std::vector<int16_t> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[size_t(i)] = int16_t(value(i));
  return v;
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dev.setclock(clock.source());
    dev.seedrandom(12345);
    ASSERT_EQ(dev.reset(), 0);
    m = dev.getmixer();
    settings = m->allocsound(nullptr);
  }
  void TearDown() override {
    dev.close();
    for (audio::sample* s : owned) s->free();
  }

  // The test's own reference is dropped at the end of the test.
  audio::sample* Own(audio::sample* s) {
    owned.push_back(s);
    return s;
  }

  std::vector<int16_t> Render(int frames) {
    std::vector<int16_t> out(size_t(2 * frames), int16_t(0x5A5A));
    dev.render(out.data(), frames);
    return out;
  }

  // Plays s from the settings voice with the clock set 25 ms ahead, so the
  // voice sounds from the first frame of the next block.
  audio::sound* PlayNow(audio::sample* s, int status = audio::kStatusOnce) {
    audio::sound* v = m->play(s, settings, status);
    clock.ms += 25;
    return v;
  }

  FakeClock clock;
  OfflineAudio dev;
  audio::mixer* m = nullptr;
  audio::sound* settings = nullptr;
  std::vector<audio::sample*> owned;
};

}  // namespace audiotest
