// How the caller's thread and the audio thread share the engine's records.
//
// There are no locks between them. A field that both threads touch is one of:
//   Relaxed<T>     a parameter written whole by one side and read whole by the
//                  other at least once per block (relaxed atomic load/store)
//   std::atomic    a word both sides change (status, key-up time, reference
//                  counts) through read-modify-write, or a ring index
//                  published with release and read with acquire
// Everything else belongs to one thread, or is handed over through a ring.
//
// QV_AUDIO_THREAD marks the functions that run on the audio thread: they
// allocate nothing, take no lock, print nothing and never wait.
#pragma once

#include <atomic>

#define QV_AUDIO_THREAD

namespace audio {

template <class T>
class Relaxed {
 public:
  static_assert(std::atomic<T>::is_always_lock_free, "a shared field must be lock-free");

  constexpr Relaxed(T v = T()) noexcept : v_(v) {}
  Relaxed(const Relaxed&) = delete;
  Relaxed& operator=(const Relaxed&) = delete;

  operator T() const noexcept { return v_.load(std::memory_order_relaxed); }
  T operator=(T v) noexcept {
    v_.store(v, std::memory_order_relaxed);
    return v;
  }

 private:
  std::atomic<T> v_;
};

}  // namespace audio
