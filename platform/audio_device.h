// The sound output: one SDL audio device at 44100 Hz, signed 16-bit stereo,
// interleaved. The audio engine installs a feed; SDL's audio thread calls it
// for every block. With no sound card the device opens on SDL's dummy
// driver, which pulls blocks on the same schedule without playing them.
//
//   AudioFeed                      int feed(user, out, frames): fills up to frames
//                                  frames, returns how many it filled
//   AudioDevice::SetFeed           installs (or with null removes) the feed
//   AudioDevice::Open              opens the device (paused); false when even the
//                                  dummy driver fails
//   AudioDevice::Start / Stop      lets SDL pull blocks / pauses it
//   AudioDevice::Close             stops and releases the device; safe to repeat
//   AudioDevice::IsOpen / IsRunning / DriverName / BlockFrames
//   AudioDevice::Render            fills a buffer synchronously through the same
//                                  feed, for tests and offline mixing
//   AudioSystemStarted             whether SDL's audio is started at all (by any
//                                  device), so a caller can show that it is not
//
// A feed may deliver fewer frames than asked (the engine hands out at most
// one bus buffer per call); the device calls it again until the block is
// full. A feed that delivers nothing leaves the rest of the block silent.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

constexpr int kAudioRate = 44100;
constexpr int kAudioChannels = 2;

// Runs on the audio thread while the device runs. out holds frames × 2
// samples; the result is the number of frames written from the start of out.
using AudioFeed = int (*)(void* user, int16_t* out, int frames);

class AudioDevice {
 public:
  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Safe while the device runs: the change waits for the current block.
  void SetFeed(AudioFeed feed, void* user);

  bool Open();
  void Start();
  void Stop();
  void Close();

  bool IsOpen() const { return device_ != 0; }
  bool IsRunning() const { return running_; }
  // The SDL driver in use ("dummy" on machines without sound), "" when closed.
  std::string DriverName() const;
  // Frames per block SDL asks for, 0 when closed.
  int BlockFrames() const { return block_frames_; }

  // Fills out (frames × 2 samples) from the feed on the calling thread,
  // holding off the audio thread meanwhile. Without a feed: silence.
  void Render(int16_t* out, int frames);

 private:
  static void SdlCallback(void* self, uint8_t* stream, int len);
  void Fill(int16_t* out, int frames);

  AudioFeed feed_ = nullptr;
  void* user_ = nullptr;
  uint32_t device_ = 0;
  bool running_ = false;
  bool own_subsystem_ = false;
  int block_frames_ = 0;
};

// True while SDL's audio subsystem is initialised, whoever started it.
bool AudioSystemStarted();

}  // namespace platform
