// The engine's call interface opened on a "buffer device": the output device
// with nothing opened, made by tn_Init while a test has it installed, whose
// blocks the test pulls itself on a clock it sets.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "audio/audio_drivers.h"
#include "audio/call_interface.h"
#include "audio/sound_calls.h"
#include "audio/tarnell_driver.h"
#include "engine_fixture.h"

namespace audiotest {

struct BufferDevice {
  static inline FakeClock clock;
  static inline int made = 0;

  static std::unique_ptr<audio::audiodevice> Make() {
    ++made;
    auto d = std::make_unique<OfflineAudio>();
    d->setclock(clock.source());
    return d;
  }

  // The next frames of the open device's output.
  static std::vector<int16_t> Render(int frames) {
    std::vector<int16_t> out(size_t(2 * frames));
    static_cast<audio::sdlaudio*>(tn_Device())->render(out.data(), frames);
    return out;
  }
};

class InterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAudioDeviceMaker(&BufferDevice::Make);
    ASSERT_EQ(tn_Init(0), 0);
    m = tn_Device()->getmixer();
  }
  void TearDown() override {
    for (audio::sample* s : owned) tn_FreeSound(s);
    tn_Close();
    SetAudioDeviceMaker(nullptr);
  }

  // A 16-bit sound of the values (frames x channels), freed after the test.
  audio::sample* Sound(const std::vector<int16_t>& values, int channels = 1, int loop = 0) {
    audio::sample* s = tn_CreateSound(int(values.size()) / channels, 16, channels, 44100, values.data(), loop);
    owned.push_back(s);
    return s;
  }

  // Pulls a block after the clock has moved past the voices' start offset.
  std::vector<int16_t> Render(int frames) {
    BufferDevice::clock.ms += 25;
    return BufferDevice::Render(frames);
  }

  audio::mixer* m = nullptr;
  std::vector<audio::sample*> owned;
};

// The drivers registered and the mixer driver "Tarnell" current, on a
// buffer device; shut down after the test.
class MixerDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitAudioDriverUnit();
    SetAudioDeviceMaker(&BufferDevice::Make);
    ASSERT_EQ(SetAudioDriver("Tarnell"), 1);
  }
  void TearDown() override {
    ShutdownAudioDriver();
    SetAudioDeviceMaker(nullptr);
  }
};

}  // namespace audiotest
