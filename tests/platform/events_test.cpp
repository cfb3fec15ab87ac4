#include "platform/events.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/clock.h"

namespace {

using namespace platform;

Event Make(uint32_t id, int data = 0) {
  Event e;
  e.id = id;
  e.data = data;
  return e;
}

class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override { FlushEvents(); }
  void TearDown() override {
    for (int id : hooks_) RemoveEmitHook(id);
    FlushEvents();
  }
  std::vector<int> hooks_;
};

TEST_F(EventsTest, QueueIsFirstInFirstOutAndSetsTheCurrentEvent) {
  Event e = Make(kEventMouseDown, 1);
  e.mods = kModShift | kModCommand;
  e.x = 12;
  e.y = -3;
  int source_tag = 0;
  e.source = &source_tag;
  PostEvent(e);
  PostEvent(Make(kEventKeyDown, 65));
  EXPECT_EQ(PendingEvents(), 2);
  EXPECT_EQ(WaitEvent(), kEventMouseDown);
  EXPECT_EQ(EventID(), kEventMouseDown);
  EXPECT_EQ(EventData(), 1);
  EXPECT_EQ(EventMods(), 9);
  EXPECT_EQ(EventX(), 12);
  EXPECT_EQ(EventY(), -3);
  EXPECT_EQ(EventSource(), &source_tag);
  EXPECT_EQ(WaitEvent(), kEventKeyDown);
  EXPECT_EQ(EventData(), 65);
  EXPECT_EQ(PollEvent(), 0u);
}

struct Seen {
  std::vector<std::pair<char, uint32_t>> calls;
  int queued_when_seen = -1;
};

void HookA(const Event& e, void* ctx) { static_cast<Seen*>(ctx)->calls.push_back({'a', e.id}); }
void HookB(const Event& e, void* ctx) {
  auto* s = static_cast<Seen*>(ctx);
  s->calls.push_back({'b', e.id});
  s->queued_when_seen = PendingEvents();
}

TEST_F(EventsTest, EmitHooksSeeEachEventAsItIsQueuedInPriorityOrder) {
  Seen seen;
  hooks_.push_back(AddEmitHook(&HookA, &seen, 0));
  hooks_.push_back(AddEmitHook(&HookB, &seen, 5));  // higher priority runs first
  PostEvent(Make(kEventMouseWheel, 3));
  ASSERT_EQ(seen.calls.size(), 2u);
  EXPECT_EQ(seen.calls[0], std::make_pair('b', kEventMouseWheel));
  EXPECT_EQ(seen.calls[1], std::make_pair('a', kEventMouseWheel));
  EXPECT_EQ(seen.queued_when_seen, 0);  // seen before the program can take it
  EXPECT_EQ(WaitEvent(), kEventMouseWheel);
  EXPECT_EQ(seen.calls.size(), 2u);  // taking it runs no hook
  RemoveEmitHook(hooks_[1]);
  PostEvent(Make(kEventKeyUp));
  EXPECT_EQ(seen.calls.size(), 3u);
  EXPECT_EQ(seen.calls.back().first, 'a');
}

TEST_F(EventsTest, EventsFromOtherThreadsArriveAndWakeTheWait) {
  constexpr int kThreads = 4, kEach = 200;
  const uint32_t id = AllocUserEventId("ThreadTest");
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([=] {
      for (int i = 0; i < kEach; ++i) PostEvent(Make(id, t * 1000 + i));
    });
  }
  std::vector<int> last(kThreads, -1);
  for (int n = 0; n < kThreads * kEach; ++n) {
    ASSERT_EQ(WaitEvent(), id);
    int t = EventData() / 1000, i = EventData() % 1000;
    EXPECT_GT(i, last[size_t(t)]);  // each thread's events keep their order
    last[size_t(t)] = i;
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(PendingEvents(), 0);
}

TEST_F(EventsTest, BlockingWaitReturnsTheNextEventWhenItComes) {
  std::thread late([] {
    Delay(80);
    PostEvent(Make(kEventWindowClose));
  });
  uint32_t t0 = Millisecs();
  EXPECT_EQ(WaitEvent(), kEventWindowClose);
  EXPECT_GE(Millisecs() - t0, 60u);
  late.join();
}

// [SECTION] Periodic events, with no clock: ticks posted by hand as timer
// threads and the program could order them. Each row is a run of steps: 'p'
// posts an event, 't' takes the next one (which must be the one given), 's'
// stops a timer generation, and '0' finds nothing left to take.
int g_timer_a, g_timer_b, g_menu_item;  // the events' sources
uint64_t g_stopped = 0;                 // the generation a row has stopped
bool Running(uint64_t generation) { return generation != g_stopped; }

struct Step {
  char op;
  uint32_t id = 0;
  int* source = nullptr;
  int data = 0;
  bool periodic = false;
  uint64_t generation = 0;
};
// Timer A runs as generation 1 and, made again at the same place, as 3;
// timer B is generation 2.
Step TickA(char op, int n, uint64_t generation = 1) {
  return {op, kEventTimerTick, &g_timer_a, n, true, generation};
}
Step TickB(char op, int n) { return {op, kEventTimerTick, &g_timer_b, n, true, 2}; }
Step Key(char op, int code) { return {op, kEventKeyDown, nullptr, code}; }
Step Menu(char op, int tag) { return {op, kEventMenuAction, &g_menu_item, tag}; }
Step Stop(uint64_t generation) { return {'s', 0, nullptr, 0, false, generation}; }
const Step kNone{'0'};

TEST_F(EventsTest, PeriodicEventsWaitOncePerTimerAndKeepTheirPlace) {
  struct Row {
    const char* what;
    std::vector<Step> steps;
  };
  const Row rows[] = {
      {"one tick arrives alone, with its count", {TickA('p', 1), TickA('t', 1), kNone}},
      {"each tick posted after the last was taken arrives",
       {TickA('p', 1), TickA('t', 1), TickA('p', 2), TickA('t', 2), TickA('p', 3), TickA('t', 3), kNone}},
      {"three untaken arrive once, with the newest count",
       {TickA('p', 1), TickA('p', 2), TickA('p', 3), TickA('t', 3), kNone}},
      {"two timers' ticks wait as two",
       {TickA('p', 1), TickB('p', 1), TickA('p', 2), TickB('p', 2), TickA('t', 2), TickB('t', 2), kNone}},
      {"an event posted between keeps its place behind the renewed tick",
       {Key('p', 1), TickA('p', 1), Key('p', 2), TickA('p', 2), Key('t', 1), TickA('t', 2), Key('t', 2), kNone}},
      {"events not periodic are never joined, whatever their id and source",
       {Menu('p', 7), Menu('p', 7), Menu('t', 7), Menu('t', 7), kNone}},
      {"after one timer stops, the other's waiting tick is the first taken",
       {TickA('p', 1), TickB('p', 1), TickA('p', 2), Stop(1), TickB('t', 1), kNone}},
      {"a timer made again in the old one's place waits apart from it",
       {TickA('p', 5), TickA('p', 1, 3), TickA('p', 6), Stop(1), TickA('t', 1, 3), kNone}},
  };
  SetTimerGenerationFilter(&Running);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FlushEvents();
    g_stopped = 0;
    for (size_t i = 0; i < row.steps.size(); ++i) {
      const Step& s = row.steps[i];
      SCOPED_TRACE(testing::Message() << "step " << i);
      if (s.op == 'p') {
        Event e = Make(s.id, s.data);
        e.source = s.source;
        e.periodic = s.periodic;
        e.timer_generation = s.generation;
        PostEvent(e);
      } else if (s.op == 's') {
        g_stopped = s.generation;
      } else if (s.op == '0') {
        EXPECT_EQ(PollEvent(), 0u);
      } else {
        ASSERT_EQ(PollEvent(), s.id);
        EXPECT_EQ(EventSource(), s.source);
        EXPECT_EQ(EventData(), s.data);
        EXPECT_EQ(CurrentEvent().timer_generation, s.generation);
      }
    }
  }
  // Timers put their own filter back when the next one is made.
  SetTimerGenerationFilter(nullptr);
}

// The system holds a quit (SIGTERM, the window's close) that came after the
// input already queued: it is asked before each event is taken, so the quit
// is queued behind that input at once, not once the input has been handled.
std::vector<Event>* g_system = nullptr;
int g_pumps = 0;
void SystemHolds(int) {
  ++g_pumps;
  if (!g_system) return;
  for (const Event& e : *g_system) PostEvent(e);
  g_system->clear();
}

TEST_F(EventsTest, AQuitTheSystemHoldsJoinsTheQueueBehindWaitingInput) {
  for (uint32_t quit : {kEventAppTerminate, kEventWindowClose}) {
    SCOPED_TRACE(quit);
    FlushEvents();
    std::vector<Event> system{Make(quit)};
    g_system = &system;
    g_pumps = 0;
    SetSystemEventPump({&SystemHolds, nullptr});
    for (int k = 1; k <= 3; ++k) PostEvent(Make(kEventKeyDown, k));
    EXPECT_FALSE(QuitWaiting());
    ASSERT_EQ(WaitEvent(), kEventKeyDown);
    EXPECT_EQ(EventData(), 1);
    EXPECT_TRUE(QuitWaiting());
    ASSERT_EQ(PollEvent(), kEventKeyDown);
    ASSERT_EQ(WaitEvent(), kEventKeyDown);
    EXPECT_EQ(EventData(), 3);
    EXPECT_TRUE(QuitWaiting());
    EXPECT_EQ(WaitEvent(), quit);
    EXPECT_FALSE(QuitWaiting());
    EXPECT_EQ(g_pumps, 4);
    PostEvent(Make(quit));
    FlushEvents();
    EXPECT_FALSE(QuitWaiting());
    SetSystemEventPump({});
    g_system = nullptr;
  }
}

TEST_F(EventsTest, UserEventIdsByName) {
  uint32_t a = AllocUserEventId("CustomEvent");
  uint32_t b = AllocUserEventId("OtherEvent");
  EXPECT_NE(a, b);
  EXPECT_EQ(AllocUserEventId("CustomEvent"), a);
  EXPECT_EQ(EventName(a), "CustomEvent");
  for (uint32_t id : {a, b}) {
    EXPECT_GE(id, 0x80000000u);
    EXPECT_TRUE(id < kEventGestureBegin || id > kEventGestureRotate);
  }
  EXPECT_EQ(EventName(4242), "");
}

}  // namespace
