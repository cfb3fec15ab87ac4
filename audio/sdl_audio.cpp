/*
 * Runs the mixer behind the platform's output. reset builds the mixer and buffers first, then
 * installs the feed and starts the device, whose requests arrive through Feed and end in read.
 * read renders into busbuffer and copies the first bus out. Both sides share the mixer, buffers
 * and warmup, so close stops the output before freeing them.
 */
#include "audio/sdl_audio.h"

#include <cstring>

#include "audio/fx_routes.h"

namespace audio {

std::unique_ptr<audiodevice> OpenSdlAudioDevice() { return std::make_unique<sdlaudio>(); }

sdlaudio::~sdlaudio() { close(); }

void sdlaudio::setclock(MsClock c) {
  clock_ = c;
  if (audiomixer) audiomixer->setclock(c);
}

void sdlaudio::seedrandom(uint32_t seed) {
  seed_ = seed;
  if (audiomixer) audiomixer->seedrandom(seed);
}

int sdlaudio::reset() {
  // A running output is stopped before its mixer is replaced.
  close();
  audiomixer = std::make_unique<mixer>(kBusLength);
  audiomixer->outputrate = platform::kAudioRate;
  audiomixer->outputchannels = platform::kAudioChannels;
  audiomixer->setclock(clock_);
  audiomixer->seedrandom(seed_);
  for (int u = 0; u < kFxUnits; ++u) audiomixer->fx.allocate(u, kBusLength, 32768);
  for (auto& b : busbuffer) b.reset(new int16_t[kBusLength]());
  warmup = 0;
  output_.SetFeed(&sdlaudio::Feed, this);
  if (!opendevice()) return -1;
  output_.Start();
  return 0;
}

int sdlaudio::close() {
  // Closing the platform device waits for its audio thread to finish.
  output_.Close();
  output_.SetFeed(nullptr, nullptr);
  audiomixer.reset();
  for (auto& b : busbuffer) b.reset();
  return 0;
}

QV_AUDIO_THREAD int sdlaudio::Feed(void* self, int16_t* out, int frames) {
  return static_cast<sdlaudio*>(self)->read(out, frames);
}

QV_AUDIO_THREAD int sdlaudio::read(int16_t* out, int frames) {
  mixer* m = audiomixer.get();
  if (!m || frames <= 0) return 0;
  // 4096 stereo frames are 8192 samples, exactly one bus buffer. A longer request is cut, and the
  // returned count tells how much was filled.
  if (frames > kMaxReadFrames) frames = kMaxReadFrames;

  bool buffers = true;
  for (const auto& b : busbuffer) buffers = buffers && b;
  const int route = m->fx.route;
  if (warmup == kWarmupCalls && m->fx.enabled == kFxOn && buffers && route >= 0 && route < kRoutes) {
    int16_t* all[kBuses];
    for (int k = 0; k < kBuses; ++k) all[k] = busbuffer[k].get();
    RunEffectsPass(*m, route, all, frames);
  } else if (busbuffer[0]) {
    m->mix16(busbuffer[0].get(), 2 * frames);
  } else {
    return 0;
  }
  std::memcpy(out, busbuffer[0].get(), size_t(frames) * 2 * sizeof(int16_t));

  // Counted after rendering: call 1 sees 0 and call 21 sees 20, so call 22 is the first to find 21
  // and may take the effects pass.
  if (warmup != kWarmupCalls) {
    if (warmup == 0) {
      for (int u = 0; u < kFxUnits; ++u) m->fx.init(u, kBusLength, 32768);
      warmup = 1;
    } else {
      ++warmup;
    }
  }
  return frames;
}

}  // namespace audio
