// A fixed ring of pointers with one producer thread and one consumer thread.
// The producer writes a slot and then publishes the next write index
// (release); the consumer reads the slot after seeing that index (acquire)
// and then publishes its next read index (release). Neither side waits.
//
// The ring holds at most Size - 1 entries: a push onto a full ring is
// refused (false) rather than overwriting an entry not yet taken.
#pragma once

#include <atomic>

namespace audio {

template <class T, int Size>
class SpscRing {
 public:
  // Producer side.
  bool full() const {
    int w = write_.load(std::memory_order_relaxed);
    return next(w) == read_.load(std::memory_order_acquire);
  }
  bool push(T* item) {
    int w = write_.load(std::memory_order_relaxed);
    if (next(w) == read_.load(std::memory_order_acquire)) return false;
    slots_[w] = item;
    write_.store(next(w), std::memory_order_release);
    return true;
  }

  // Consumer side: null when empty.
  T* pop() {
    int r = read_.load(std::memory_order_relaxed);
    if (r == write_.load(std::memory_order_acquire)) return nullptr;
    T* item = slots_[r];
    read_.store(next(r), std::memory_order_release);
    return item;
  }

  int readindex() const { return read_.load(std::memory_order_relaxed); }
  int writeindex() const { return write_.load(std::memory_order_relaxed); }

 private:
  static int next(int i) { return i + 1 == Size ? 0 : i + 1; }

  std::atomic<int> read_{0};
  std::atomic<int> write_{0};
  T* slots_[Size] = {};
};

}  // namespace audio
