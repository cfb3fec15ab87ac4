// [SECTION] The four numbered timers and the interval thread. Both only post
// events; every handler runs on the main thread in the event loop.
#include <cstdio>

#include "framework/ostrel2.h"
#include "platform/events.h"

namespace {

bool TimerSlot(int n) { return n >= 0 && n <= 3; }

}  // namespace

int TOstrel2::SetTimer(int n, int hz) {
  if (!TimerSlot(n) || TimerHertz[size_t(n)] == hz) return 0;
  auto& slot = Timer[size_t(n)];
  if (slot) slot->Stop();
  slot = platform::CreateTimer(float(hz));
  TimerHertz[size_t(n)] = hz;
  return 0;
}

int TOstrel2::EndTimer(int n) {
  if (!TimerSlot(n)) return 0;
  TimerHertz[size_t(n)] = 0;
  if (Timer[size_t(n)]) Timer[size_t(n)]->Stop();
  return 0;
}

int TOstrel2::GetTimer(int n) { return TimerSlot(n) ? TimerHertz[size_t(n)] : -1; }

int TOstrel2::EventTimer() {
  void* source = platform::EventSource();
  if (!source) return 0;
  for (int n = 0; n < 4; ++n) {
    if (Timer[size_t(n)] && Timer[size_t(n)].get() == source) {
      MTimer(n);
      return 0;
    }
  }
  return 0;
}

// [SECTION] Interval thread

TThreadTimer::TThreadTimer() : thread(&TThreadTimer::ThreadMain, this) {}

TThreadTimer::~TThreadTimer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread.joinable()) thread.join();
}

void TThreadTimer::ThreadMain() {
  std::printf("THREAD %d\n", ID);
  std::fflush(stdout);
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    wake_.wait_for(lock, std::chrono::milliseconds(MilliSecTime.load()), [this] { return stop_; });
    if (stop_) break;
    if (Working.load() == 1) {
      platform::Event e;
      e.id = EVENT_CUSTOMEVENT;
      e.periodic = true;  // one waits at most: a slow handler must not shut input out
      platform::PostEvent(e);
    }
  }
}

int TOstrel2::SetSongTimer(float rate) {
  if (!(rate > 0.0f)) return 0;  // no period for a rate of 0 or less
  const int period = int(1000.0f / rate);
  if (!threadTime) threadTime = std::make_unique<TThreadTimer>();
  threadTime->MilliSecTime = period;
  threadTime->Working = 1;
  return 0;
}

int TOstrel2::EndSongTimer() {
  if (!threadTime) threadTime = std::make_unique<TThreadTimer>();
  threadTime->Working = 0;
  MStopSongTimer();
  return 0;
}

int TOstrel2::EventSong() {
  MSongTimer();
  return 0;
}
