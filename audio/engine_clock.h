// The engine's sources of time and chance.
//
//   MsClock        the millisecond clock voices run on: the platform's clock
//                  (milliseconds since program start) unless a test installs
//                  its own reading function
//   RenderRandom   the audio thread's own seedable generator (held random
//                  LFO values); the main thread's generator is never touched
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/clock.h"

namespace audio {

struct MsClock {
  uint32_t (*read)(void* user) = nullptr;
  void* user = nullptr;

  uint32_t now() const { return read ? read(user) : platform::Millisecs(); }
};

class RenderRandom {
 public:
  void seed(uint32_t s) { state_.store(s, std::memory_order_relaxed); }

  // A non-negative 31-bit number (splitmix32 on a state of its own).
  uint32_t next() {
    uint32_t s = state_.load(std::memory_order_relaxed) + 0x9E3779B9u;
    state_.store(s, std::memory_order_relaxed);
    uint32_t z = (s ^ (s >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return (z ^ (z >> 16)) & 0x7FFFFFFFu;
  }

 private:
  std::atomic<uint32_t> state_{0x2545F491u};
};

}  // namespace audio
