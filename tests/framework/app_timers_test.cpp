// The four numbered timers, their tick translation and the interval thread.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ostrel2.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/timers.h"

namespace {

// Keeps the slot numbers passed to MTimer and counts the two song hooks, so a test can see which
// hook an event reached.
class TimerRecorder : public TOstrel2 {
 public:
  int MTimer(int n) override {
    ticks.push_back(n);
    return 0;
  }
  int MSongTimer() override {
    ++songs;
    return 0;
  }
  int MStopSongTimer() override {
    ++stops;
    return 0;
  }
  std::vector<int> ticks;
  int songs = 0;
  int stops = 0;
};

// Makes a tick event of the given source current, as the loop would see it.
void TakeTickFrom(void* source) {
  // Older events go first, so that the wait below finds the posted tick; the wait also makes it
  // the current event, which HandleEvent then works on.
  platform::FlushEvents();
  platform::Event e;
  e.id = platform::kEventTimerTick;
  e.source = source;
  platform::PostEvent(e);
  ASSERT_EQ(platform::WaitEvent(), platform::kEventTimerTick);
}

TEST(Timers, SetEndAndGetFollowTheSlotRules) {
  TimerRecorder app;
  struct Step {
    enum { Set, End } op;
    int n, hz;
    int expect0;  // GetTimer(0) afterwards
  } steps[] = {
      {Step::Set, 0, 12, 12}, {Step::Set, 0, 12, 12}, {Step::Set, 0, 24, 24}, {Step::Set, 4, 12, 24},
      {Step::End, -1, 0, 24}, {Step::End, 4, 0, 24},  {Step::End, 0, 0, 0},   {Step::Set, 0, 12, 12},
  };
  // Slots 4 and -1 are out of range and ignored, so slot 0 keeps 24 through them. Ending slot 0
  // brings the rate to 0, and setting it again starts it anew at 12.
  for (const Step& s : steps) {
    if (s.op == Step::Set) {
      app.SetTimer(s.n, s.hz);
    } else {
      app.EndTimer(s.n);
    }
    EXPECT_EQ(app.GetTimer(0), s.expect0);
  }
  // GetTimer tells a bad slot number, -1, from a valid slot that has no running timer, 0.
  EXPECT_EQ(app.GetTimer(4), -1);
  EXPECT_EQ(app.GetTimer(-1), -1);
  EXPECT_EQ(app.GetTimer(3), 0);
  app.EndTimer(0);
}

TEST(Timers, SameRateKeepsTheTimerOtherRateReplacesIt) {
  TimerRecorder app;
  app.SetTimer(0, 12);
  // The address is kept to show that asking for the same rate leaves the very same timer in place.
  platform::Timer* first = app.Timer[0].get();
  app.SetTimer(0, 12);
  EXPECT_EQ(app.Timer[0].get(), first);
  app.SetTimer(0, 24);
  EXPECT_NE(app.Timer[0].get(), first);
  EXPECT_FLOAT_EQ(app.Timer[0]->Rate(), 24.0f);
  app.EndTimer(0);
  EXPECT_FALSE(app.Timer[0]->Running());
  EXPECT_NE(app.Timer[0], nullptr);  // a stopped timer stays in its slot
}

TEST(Timers, TicksReachMTimerWithTheirSlotNumber) {
  TimerRecorder app;
  // One tick a second is slow enough that real ticks seldom mix with the posted ones.
  app.SetTimer(2, 1);
  app.SetTimer(3, 1);
  std::unique_ptr<platform::Timer> foreign = platform::CreateTimer(1);
  struct Case {
    void* source;
    std::vector<int> expect;
  } cases[] = {
      {app.Timer[2].get(), {2}},
      {app.Timer[3].get(), {3}},
      {foreign.get(), {}},  // made by other code: no hook
      {nullptr, {}},
  };
  for (const Case& c : cases) {
    app.ticks.clear();
    TakeTickFrom(c.source);
    app.HandleEvent();
    EXPECT_EQ(app.ticks, c.expect);
  }
  foreign->Stop();
  app.EndTimer(2);
  app.EndTimer(3);
  platform::FlushEvents();
}

TEST(Timers, StoppedTimerDeliversNothingMore) {
  TimerRecorder app;
  platform::FlushEvents();
  // At 200 ticks a second one is due about every 5 ms, so the 20 ms delay below spans roughly
  // four.
  app.SetTimer(0, 200);
  // Let a tick queue (later ones renew it), then stop: it may not reach MTimer.
  while (platform::PendingEvents() < 1) platform::Delay(1);
  platform::Delay(20);
  app.EndTimer(0);
  EXPECT_EQ(app.GetTimer(0), 0);
  while (platform::PollEvent() != 0) app.HandleEvent();
  // The queued tick was posted while the timer still ran, so stopping the timer has to cover ticks
  // already waiting, not just new ones.
  EXPECT_TRUE(app.ticks.empty());
}

TEST(IntervalThread, PeriodFromRateAndEventsReachTheSongHook) {
  TimerRecorder app;
  EXPECT_EQ(app.threadTime, nullptr);
  app.SetSongTimer(4.0f);
  ASSERT_NE(app.threadTime, nullptr);
  // The period is 1000 ms divided by the rate: 1000 / 4 = 250. A rate of 3 gives 333.3, which is
  // cut to 333.
  EXPECT_EQ(app.threadTime->MilliSecTime.load(), 250);
  EXPECT_EQ(app.threadTime->Working.load(), 1);
  EXPECT_EQ(app.threadTime->ID, 999);
  app.SetSongTimer(3.0f);
  EXPECT_EQ(app.threadTime->MilliSecTime.load(), 333);

  platform::FlushEvents();
  platform::Event e;
  e.id = EVENT_CUSTOMEVENT;
  platform::PostEvent(e);
  // Other events may come out first; the loop drops them until the custom event is the current
  // one.
  while (platform::WaitEvent() != EVENT_CUSTOMEVENT) {
  }
  app.HandleEvent();
  EXPECT_GE(app.songs, 1);

  app.EndSongTimer();
  // Ending sets Working to 0 but keeps the thread object, so its fields can still be read.
  EXPECT_EQ(app.threadTime->Working.load(), 0);
  EXPECT_EQ(app.stops, 1);
  platform::FlushEvents();
}

TEST(IntervalThread, EndBeforeStartMakesTheThreadIdle) {
  TimerRecorder app;
  // Ending with no start before it still creates the thread object, idle, and calls the stop hook.
  // No rate was given, so the period stands at 300.
  app.EndSongTimer();
  ASSERT_NE(app.threadTime, nullptr);
  EXPECT_EQ(app.threadTime->Working.load(), 0);
  EXPECT_EQ(app.threadTime->MilliSecTime.load(), 300);
  EXPECT_EQ(app.stops, 1);
}

}  // namespace
