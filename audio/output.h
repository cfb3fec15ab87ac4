// The abstract base of everything that plays or carries playing settings:
// a voice (`sound`) and the mixer, which serves as the default settings.
//
// Status word (ChannelStatusBits): 1 stopped (compared as a whole), 2 plays
// once, 4 loops, 8 streaming, 0x10 paused, 0x20 plays the wave sequence;
// 0 finished and free. Both threads change it, always by read-modify-write.
//
// Units: volume, pan and depth 4096 = unity (pan -4096 left .. 4096 right);
// rate 16.16 fixed point (65536 unchanged); times in milliseconds.
#pragma once

#include <atomic>

#include "audio/threading.h"

namespace audio {

class mixer;

enum ChannelStatusBits : int {
  kStatusStopped = 1,
  kStatusOnce = 2,
  kStatusLooping = 4,
  kStatusStreaming = 8,
  kStatusPaused = 0x10,
  kStatusWavetable = 0x20,
};

constexpr int kSends = 9;  // sends 0-7 to the effect units, 8 the dry level

class output {
 public:
  output() = default;
  output(const output&) = delete;
  output& operator=(const output&) = delete;
  virtual ~output() = default;

  virtual void setfxmixvalues(const int (&values)[kSends]);
  virtual void setfxmixvalue(int index, int value);
  virtual int getfxmixvalue(int index);
  virtual void setstartdelay(int ms) { startdelay = ms; }
  virtual int getstartdelay() { return startdelay; }
  virtual void restart() {}
  virtual void setrate(int) {}
  virtual void setvolume(short) {}
  virtual void setpan(short) {}
  virtual void setdepth(short) {}
  // which: 0 the current value, anything else the caller-set target.
  virtual int getrate(int which) { return 65536; }
  virtual int getvolume(int which) { return 4096; }
  virtual int getpan(int which) { return 0; }
  virtual int getdepth(int which) { return 0; }
  virtual int getposition() { return 0; }
  virtual int getplayposition() { return 0; }
  virtual int getplaytime() { return 0; }
  virtual int setkeyup() { return 0; }
  virtual int gethertzfreq() { return 0; }
  virtual int getwavetrueplayposition() { return 0; }
  virtual int getwaveplayposition() { return 0; }
  virtual int getwavetable() { return status.load(std::memory_order_relaxed) & kStatusWavetable; }
  virtual int getwavelength() { return 1; }
  virtual int getwavelpstart() { return -1; }
  virtual int getwavetableplayhead() { return 0; }
  virtual int getwavetablerepeatplayhead() { return 1; }
  virtual int setlforate(int lfo, float hz) { return 0; }
  virtual int getlfo(int lfo) { return 0; }

  mixer* owner = nullptr;
  std::atomic<int> status{kStatusStopped};
  int handle = 0;
  Relaxed<int> autofree{0};
  Relaxed<int> playstart{-1};  // extra start, sample units; -1 none
  Relaxed<int> playend{-1};    // end, sample units; -1 none
  Relaxed<int> fxmixvalue[kSends];
  Relaxed<int> startdelay{0};
};

}  // namespace audio
