#include "platform/timers.h"

#include <chrono>
#include <set>

#include "platform/events.h"

namespace platform {

namespace {

// Generations of the timers still running. A tick carries its timer's
// generation; the queue drops it when the generation has left this set.
struct Registry {
  std::mutex mutex;
  std::set<uint64_t> running;
  uint64_t next = 1;
};

Registry& Reg() {
  static Registry* r = new Registry;  // outlives timer threads at exit
  return *r;
}

bool IsRunning(uint64_t generation) {
  Registry& r = Reg();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.running.count(generation) != 0;
}

}  // namespace

Timer::Timer(float hz) : hz_(hz) {
  Registry& r = Reg();
  std::lock_guard<std::mutex> lock(r.mutex);
  generation_ = r.next++;
  r.running.insert(generation_);
}

Timer::~Timer() { Stop(); }

bool Timer::Running() const { return IsRunning(generation_); }

void Timer::Stop() {
  {
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.running.erase(generation_);
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) {
    if (thread_.get_id() == std::this_thread::get_id()) {
      thread_.detach();  // stopped by an emit hook on its own thread
    } else {
      thread_.join();
    }
  }
}

void Timer::Run() {
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz_));
  const auto start = Clock::now();
  for (int64_t n = 1;; ++n) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_until(lock, start + period * n, [&] { return stop_; })) return;
    lock.unlock();
    Event e;
    e.id = kEventTimerTick;
    e.source = this;
    e.data = ++ticks_;
    e.timer_generation = generation_;
    e.periodic = true;  // a tick still waiting is renewed, not joined by another
    EmitEvent(e);
    // After a long stall (a suspended machine) skip the missed ticks rather
    // than firing them all at once.
    auto behind = Clock::now() - (start + period * n);
    if (behind > period * 4) n += behind / period;
  }
}

std::unique_ptr<Timer> CreateTimer(float hz) {
  SetTimerGenerationFilter(&IsRunning);
  std::unique_ptr<Timer> t(new Timer(hz));
  if (hz > 0.0f) t->thread_ = std::thread([p = t.get()] { p->Run(); });
  return t;
}

}  // namespace platform
