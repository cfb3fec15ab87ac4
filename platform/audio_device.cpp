#include "platform/audio_device.h"

#include <SDL.h>

#include <cstring>

namespace platform {

namespace {

// Starts SDL's audio subsystem, on the dummy driver when forced is true.
bool InitAudio(bool forced_dummy) {
  if (forced_dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (forced_dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return ok;
}

}  // namespace

bool AudioSystemStarted() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }

AudioDevice::~AudioDevice() { Close(); }

void AudioDevice::SetFeed(AudioFeed feed, void* user) {
  if (device_) SDL_LockAudioDevice(device_);
  feed_ = feed;
  user_ = user;
  if (device_) SDL_UnlockAudioDevice(device_);
}

bool AudioDevice::Open() {
  if (device_) return true;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = kAudioChannels;
  want.samples = 1024;
  want.callback = &AudioDevice::SdlCallback;
  want.userdata = this;

  // First the machine's own output, then the dummy driver, so that the
  // engine runs the same way on a machine without sound.
  for (bool dummy : {false, true}) {
    if (!InitAudio(dummy)) continue;
    SDL_AudioSpec have;
    // No changes allowed: SDL converts to whatever the hardware wants, so the
    // feed always sees 44100 Hz signed 16-bit stereo.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id != 0) {
      device_ = id;
      own_subsystem_ = true;
      block_frames_ = have.samples;
      running_ = false;
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return false;
}

void AudioDevice::Start() {
  if (!device_) return;
  SDL_PauseAudioDevice(device_, 0);
  running_ = true;
}

void AudioDevice::Stop() {
  if (!device_) return;
  SDL_PauseAudioDevice(device_, 1);
  running_ = false;
}

void AudioDevice::Close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);  // waits for the audio thread to finish
  device_ = 0;
  running_ = false;
  block_frames_ = 0;
  if (own_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  own_subsystem_ = false;
}

std::string AudioDevice::DriverName() const {
  if (!device_) return {};
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

void AudioDevice::Render(int16_t* out, int frames) {
  if (!out || frames <= 0) return;
  if (device_) SDL_LockAudioDevice(device_);
  Fill(out, frames);
  if (device_) SDL_UnlockAudioDevice(device_);
}

void AudioDevice::SdlCallback(void* self, uint8_t* stream, int len) {
  int frames = len / (kAudioChannels * 2);
  static_cast<AudioDevice*>(self)->Fill(reinterpret_cast<int16_t*>(stream), frames);
}

void AudioDevice::Fill(int16_t* out, int frames) {
  int done = 0;
  while (feed_ && done < frames) {
    int got = feed_(user_, out + done * kAudioChannels, frames - done);
    if (got <= 0) break;
    done += got < frames - done ? got : frames - done;  // a feed that overclaims
  }
  if (done < frames)
    std::memset(out + done * kAudioChannels, 0, size_t(frames - done) * kAudioChannels * sizeof(int16_t));
}

}  // namespace platform
