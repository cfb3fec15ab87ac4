// The engine's output device: the platform's SDL audio device pulling
// 44100 Hz signed 16-bit stereo blocks from the mixer.
//
//   audiodevice              the abstract device: reset and close (0 = success)
//   OpenSdlAudioDevice       a new device; opens nothing, starts no audio
//   sdlaudio::reset          builds the mixer (bus length 8192, 44100 Hz, 2
//                            channels), nine 16-bit bus buffers and the eight
//                            effect units, installs the feed, opens and starts
//                            the device; -1 when it cannot open
//   sdlaudio::close          stops the device, then frees the mixer and buffers;
//                            0, also when repeated
//   sdlaudio::read           the feed: one block of at most 4096 frames
//   sdlaudio::render         pulls frames through the feed on this thread
//                            (tests, offline mixing)
//
// read, block by block (warmup counts the calls since reset, up to 21):
//   call 1        plain pass, then the effect units are cleared (route 0,
//                 every parameter 0), without allocating
//   calls 2..21   plain pass
//   call 22 on    effects pass when `enabled` is 969 and `route` is 0..9,
//                 else the plain pass
#pragma once

#include <cstdint>
#include <memory>

#include "audio/engine_clock.h"
#include "audio/mixer.h"
#include "platform/audio_device.h"

namespace audio {

constexpr int kBusLength = 8192;  // samples per bus: 4096 stereo frames
constexpr int kMaxReadFrames = kBusLength / 2;
constexpr int kWarmupCalls = 21;

class audiodevice {
 public:
  virtual ~audiodevice() = default;
  virtual int reset() = 0;
  virtual int close() = 0;

  // Null while the device is closed.
  mixer* getmixer() const { return audiomixer.get(); }

 protected:
  std::unique_ptr<mixer> audiomixer;
};

class sdlaudio : public audiodevice {
 public:
  ~sdlaudio() override;
  int reset() override;
  int close() override;

  QV_AUDIO_THREAD int read(int16_t* out, int frames);
  void render(int16_t* out, int frames) { output_.Render(out, frames); }

  // Take effect at the next reset (and on the current mixer, if any): call
  // them while no block is being pulled.
  void setclock(MsClock c);
  void seedrandom(uint32_t seed);

 protected:
  // The one place the platform device is opened; tests replace it.
  virtual bool opendevice() { return output_.Open(); }

 private:
  QV_AUDIO_THREAD static int Feed(void* self, int16_t* out, int frames);

  std::unique_ptr<int16_t[]> busbuffer[kBuses];
  int warmup = 0;
  MsClock clock_;
  uint32_t seed_ = 0x2545F491u;
  platform::AudioDevice output_;
};

std::unique_ptr<audiodevice> OpenSdlAudioDevice();

}  // namespace audio
