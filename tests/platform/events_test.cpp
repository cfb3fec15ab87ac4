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
