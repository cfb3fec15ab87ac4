// Interval timers whose ticks arrive through the event queue.
//
//   CreateTimer(hz)     start a timer: a kEventTimerTick per 1/hz seconds, source = the timer
//   Timer::Stop()       stop it; none of its ticks reaches the program afterwards, queued or not
//   Timer::Rate()       ticks per second asked for
//   Timer::Ticks()      ticks posted so far (also the data of each tick event)
//   Timer::Running()
//
// Ticks are posted from the timer's own thread on a fixed schedule
// (t0 + n/hz), so the rate does not drift with the time taken to post. A
// tick posted while the last one still waits in the queue renews it (its
// data becomes the newer count): a handler slower than the timer sees fewer
// ticks, never a queue of them in front of the user's input. The
// program's four numbered timers are slots holding these objects.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

class Timer {
 public:
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void Stop();
  float Rate() const { return hz_; }
  int Ticks() const { return ticks_.load(); }
  bool Running() const;

 private:
  friend std::unique_ptr<Timer> CreateTimer(float hz);
  explicit Timer(float hz);
  void Run();

  float hz_;
  uint64_t generation_;
  std::atomic<int> ticks_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

// hz <= 0 gives a timer that never ticks.
std::unique_ptr<Timer> CreateTimer(float hz);

}  // namespace platform
