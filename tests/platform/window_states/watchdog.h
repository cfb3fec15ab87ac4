// A step that must end, however slowly a loaded machine runs it: one that
// has not ended after a bound far past any slowness hangs. A wait inside a
// library cannot be cut short: past the bound the program ends, naming the
// step.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace qvtest {

class Watchdog {
 public:
  Watchdog(const char* step, int seconds)
      : thread_([this, step, seconds] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!ended_cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return ended_; })) {
            std::fprintf(stderr, "FAILED: %s has not ended after %d s\n", step, seconds);
            std::_Exit(1);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ended_ = true;
    }
    ended_cv_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable ended_cv_;
  bool ended_ = false;
  std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace qvtest
