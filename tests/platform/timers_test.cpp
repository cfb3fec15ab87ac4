#include "platform/timers.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/events.h"

namespace {

using namespace platform;

// Takes every event within ms milliseconds; counts the ticks of one timer.
int TicksOf(const Timer* t, int ms, int* others = nullptr) {
  int n = 0;
  uint32_t end = Millisecs() + uint32_t(ms);
  while (int32_t(end - Millisecs()) > 0) {
    if (PollEvent() == 0) {
      Delay(1);
      continue;
    }
    if (EventID() != kEventTimerTick) continue;
    if (EventSource() == t) {
      ++n;
    } else if (others) {
      ++*others;
    }
  }
  return n;
}

TEST(Timers, TwelveHertzGivesTwelveTicksASecondCarryingItsTimer) {
  FlushEvents();
  auto timer = CreateTimer(12.0f);
  EXPECT_FLOAT_EQ(timer->Rate(), 12.0f);
  int n = TicksOf(timer.get(), 1000);
  EXPECT_GE(n, 11);
  EXPECT_LE(n, 13);
  timer->Stop();
  FlushEvents();
}

TEST(Timers, TickDataCountsTicks) {
  FlushEvents();
  auto timer = CreateTimer(100.0f);
  int last = 0;
  for (int i = 0; i < 5; ++i) {
    while (WaitEvent() != kEventTimerTick) {
    }
    EXPECT_EQ(EventSource(), timer.get());
    EXPECT_GT(EventData(), last);
    last = EventData();
  }
  timer->Stop();
  FlushEvents();
}

TEST(Timers, NoTickReachesTheProgramAfterStopEvenIfAlreadyQueued) {
  FlushEvents();
  auto timer = CreateTimer(200.0f);
  auto other = CreateTimer(200.0f);
  Delay(100);  // let ticks pile up untaken
  EXPECT_GT(PendingEvents(), 10);
  timer->Stop();
  EXPECT_FALSE(timer->Running());
  EXPECT_TRUE(other->Running());
  int others = 0;
  EXPECT_EQ(TicksOf(timer.get(), 150, &others), 0);
  EXPECT_GT(others, 10);  // the other timer's queued ticks were kept
  other->Stop();
  EXPECT_EQ(TicksOf(other.get(), 50), 0);
  FlushEvents();
}

TEST(Timers, ATimerMadeAfterwardsDoesNotInheritOldTicks) {
  FlushEvents();
  auto first = CreateTimer(200.0f);
  Delay(50);
  first.reset();  // stop and free: its queued ticks go
  auto second = CreateTimer(1.0f);
  int stale = 0;
  EXPECT_EQ(TicksOf(second.get(), 100, &stale), 0);
  EXPECT_EQ(stale, 0);
  FlushEvents();
}

TEST(Timers, ZeroRateNeverTicks) {
  FlushEvents();
  auto timer = CreateTimer(0.0f);
  EXPECT_EQ(TicksOf(timer.get(), 100), 0);
}

}  // namespace
