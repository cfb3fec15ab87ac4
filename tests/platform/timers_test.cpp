#include "platform/timers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>

#include "platform/clock.h"
#include "platform/events.h"

namespace {

using namespace platform;

// Takes every event within ms milliseconds; counts the ticks of one timer
// that arrived (the others' in `others`).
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

// Every tick posted, as an emit hook sees it on the timer's thread before it
// is queued: how many came, how many carried a count other than the next,
// and how many came while a tick still waited. Only those may renew the
// waiting one instead of being queued (nothing else is posted meanwhile), so
// a tick lost on its way shows as fewer arrivals than that allows, however
// late a busy machine makes the taker.
struct Posts {
  std::atomic<int> ticks{0}, miscounted{0}, while_one_waited{0}, early{0};
  uint32_t start = 0;
  float hz = 1.0f;
};

void SeePost(const Event& e, void* context) {
  if (e.id != kEventTimerTick) return;
  auto* posts = static_cast<Posts*>(context);
  const int n = ++posts->ticks;
  if (e.data != n) ++posts->miscounted;
  if (PendingEvents() > 0) ++posts->while_one_waited;
  // A busy machine may post a tick late, never early: tick n is due n
  // periods after the start (a millisecond spared for the clocks' rounding).
  const uint32_t due = posts->start + uint32_t(1000.0f * float(n) / posts->hz);
  if (int32_t(Millisecs() + 1 - due) < 0) ++posts->early;
}

// Takes events until the timer has posted `count` ticks; a hang (no tick
// for a minute, whatever the load) ends the wait. Returns the ticks of `t`
// that arrived.
int TicksUntilPosted(const Timer* t, const Posts& posts, int count) {
  int n = 0;
  for (const uint32_t end = Millisecs() + 60000; posts.ticks < count && int32_t(end - Millisecs()) > 0;) {
    if (PollEvent() == 0) {
      Delay(1);
      continue;
    }
    if (EventID() == kEventTimerTick && EventSource() == t) ++n;
  }
  return n;
}

TEST(Timers, TwelveHertzTicksOnItsScheduleCarryingItsTimer) {
  FlushEvents();
  Posts posts;
  posts.hz = 12.0f;
  posts.start = Millisecs();
  const int hook = AddEmitHook(&SeePost, &posts);  // before the first tick can come
  auto timer = CreateTimer(12.0f);
  EXPECT_FLOAT_EQ(timer->Rate(), 12.0f);
  const int arrived = TicksUntilPosted(timer.get(), posts, 12);
  timer->Stop();  // nothing is posted after this
  RemoveEmitHook(hook);
  const int waiting = PendingEvents(), posted = posts.ticks, renewable = posts.while_one_waited;
  ASSERT_GE(posted, 12) << "the timer posted no tick for a minute";
  // The schedule is the timer's own: no tick before its time. How late a
  // tick comes is the machine's, and not judged here.
  EXPECT_EQ(posts.early.load(), 0) << "ticks came faster than 12 a second";
  EXPECT_EQ(posts.miscounted.load(), 0);
  // Each tick posted arrived, still waits, or renewed one that waited.
  EXPECT_LE(arrived + waiting, posted);
  EXPECT_GE(arrived + waiting, posted - renewable) << renewable << " of " << posted << " ticks came while one waited";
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

// Waits (a minute at most: only a hang is caught) until the timers have
// each posted a tick.
void AwaitTicks(std::initializer_list<const Timer*> timers) {
  for (const uint32_t end = Millisecs() + 60000; int32_t(end - Millisecs()) > 0; Delay(1)) {
    bool all = true;
    for (const Timer* t : timers) all = all && t->Ticks() > 0;
    if (all) return;
  }
}

TEST(Timers, NoTickReachesTheProgramAfterStopEvenIfAlreadyQueued) {
  FlushEvents();
  auto timer = CreateTimer(200.0f);
  auto other = CreateTimer(200.0f);
  AwaitTicks({timer.get(), other.get()});  // ticks come untaken: one of each waits
  ASSERT_GT(timer->Ticks(), 0);
  ASSERT_GT(other->Ticks(), 0);
  EXPECT_EQ(PendingEvents(), 2);
  timer->Stop();
  EXPECT_FALSE(timer->Running());
  EXPECT_TRUE(other->Running());
  // Until the other timer's waiting tick and a few more have come: the
  // stopped one's waiting tick must not be among them.
  int stopped = 0, others = 0;
  for (const uint32_t end = Millisecs() + 60000; others < 5 && int32_t(end - Millisecs()) > 0;) {
    if (PollEvent() == 0) {
      Delay(1);
      continue;
    }
    if (EventID() != kEventTimerTick) continue;
    if (EventSource() == timer.get()) ++stopped;
    if (EventSource() == other.get()) ++others;
  }
  EXPECT_EQ(stopped, 0);
  EXPECT_EQ(others, 5);  // the other timer's queued tick was kept, and it ticks on
  other->Stop();
  EXPECT_EQ(TicksOf(other.get(), 50), 0);
  FlushEvents();
}

TEST(Timers, ATimerMadeAfterwardsDoesNotInheritOldTicks) {
  FlushEvents();
  auto first = CreateTimer(200.0f);
  AwaitTicks({first.get()});
  ASSERT_GT(first->Ticks(), 0);
  first.reset();  // stop and free: its queued ticks go
  // One that never ticks: whatever comes now is an old tick.
  auto second = CreateTimer(0.0f);
  int stale = 0;
  EXPECT_EQ(TicksOf(second.get(), 100, &stale), 0);
  EXPECT_EQ(stale, 0);
  FlushEvents();
}

// A handler slower than its timer: the ticks that came meanwhile wait as
// one, which carries the newest count.
TEST(Timers, TicksTakenLateWaitAsOneCarryingTheNewestCount) {
  FlushEvents();
  auto timer = CreateTimer(200.0f);
  // Until a dozen were made, however little the busy machine runs the timer.
  for (const uint32_t end = Millisecs() + 10000; timer->Ticks() < 12 && int32_t(end - Millisecs()) > 0;) Delay(5);
  ASSERT_GE(timer->Ticks(), 12);
  EXPECT_EQ(PendingEvents(), 1);
  ASSERT_EQ(PollEvent(), kEventTimerTick);
  EXPECT_GE(EventData(), 12);
  EXPECT_LE(EventData(), timer->Ticks());
  timer->Stop();
  FlushEvents();
}

// The system's events (SDL's, in the program) are fetched by the pump only.
// A timer at 200 Hz whose handler takes 20 ms never lets the queue run
// empty; a click and a quit the system holds must still come through.
std::atomic<bool> g_system_holds_input{false};

void SystemPump(int wait_ms) {
  if (g_system_holds_input.exchange(false)) {
    Event e;
    e.id = kEventMouseDown;
    e.data = kMouseLeft;
    EmitEvent(e);
    e.id = kEventMouseUp;
    EmitEvent(e);
    e = Event{};
    e.id = kEventAppTerminate;
    EmitEvent(e);
    return;
  }
  if (wait_ms != 0) Delay(1);
}

void NoWake() {}

TEST(Timers, ATimerFasterThanItsHandlerLetsInputAndQuitThrough) {
  FlushEvents();
  SetSystemEventPump(SystemEventPump{&SystemPump, &NoWake});
  auto timer = CreateTimer(200.0f);
  int turns = 0, ticks = 0, turn_input = -1, turn_down = -1, turn_up = -1, turn_quit = -1;
  for (; turns < 60 && turn_quit < 0; ++turns) {
    const uint32_t id = WaitEvent();
    if (id == kEventTimerTick) {
      if (++ticks == 3) {
        g_system_holds_input = true;  // the user clicks, then quits
        turn_input = turns;
      }
      Delay(20);
    }
    if (id == kEventMouseDown) turn_down = turns;
    if (id == kEventMouseUp) turn_up = turns;
    if (id == kEventAppTerminate) turn_quit = turns;
  }
  timer->Stop();
  SetSystemEventPump(SystemEventPump{});
  g_system_holds_input = false;
  FlushEvents();
  ASSERT_GE(turn_quit, 0) << "the quit never came out in " << turns << " turns";
  // The system is asked before the next tick is taken: the input comes right
  // after that one tick (or at once, when no tick waited), in its order, with
  // no tick between.
  EXPECT_GE(turn_down, turn_input + 1);
  EXPECT_LE(turn_down, turn_input + 2);
  EXPECT_EQ(turn_up, turn_down + 1);
  EXPECT_EQ(turn_quit, turn_up + 1);
}

TEST(Timers, ZeroRateNeverTicks) {
  FlushEvents();
  auto timer = CreateTimer(0.0f);
  EXPECT_EQ(TicksOf(timer.get(), 100), 0);
}

}  // namespace
