#include "platform/events.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

namespace {

struct HookEntry {
  int id;
  EmitHook fn;
  void* context;
  int priority;
};

// [SECTION] Process-wide queue state. The mutex guards the queue and the
// hook list; hooks themselves run outside it so that they may post.
struct QueueState {
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<Event> queue;
  std::vector<HookEntry> hooks;  // sorted: priority high to low, then insertion
  int next_hook_id = 1;
  SystemEventPump pump;
  bool (*timer_running)(uint64_t) = nullptr;
  Event current;
  int quits = 0;  // quit events in the queue
};

QueueState& State() {
  static QueueState* s = new QueueState;  // lives to the end: timer threads may post late
  return *s;
}

// User ids start well above the fixed trackpad ids.
constexpr uint32_t kFirstUserEventId = 0x80001000;

struct NameTable {
  std::mutex mutex;
  std::map<uint32_t, std::string> names{
      {kEventAppSuspend, "AppSuspend"},   {kEventAppResume, "AppResume"},
      {kEventAppTerminate, "AppTerminate"}, {kEventKeyDown, "KeyDown"},
      {kEventKeyUp, "KeyUp"},             {kEventKeyChar, "KeyChar"},
      {kEventKeyRepeat, "KeyRepeat"},     {kEventMouseDown, "MouseDown"},
      {kEventMouseUp, "MouseUp"},         {kEventMouseMove, "MouseMove"},
      {kEventMouseWheel, "MouseWheel"},   {kEventMouseEnter, "MouseEnter"},
      {kEventMouseLeave, "MouseLeave"},   {kEventTimerTick, "TimerTick"},
      {kEventWindowMove, "WindowMove"},   {kEventWindowSize, "WindowSize"},
      {kEventWindowClose, "WindowClose"}, {kEventMenuAction, "MenuAction"},
      {kEventGestureBegin, "GestureBegin"}, {kEventGestureMagnify, "GestureMagnify"},
      {kEventGestureSwipe, "GestureSwipe"}, {kEventGestureRotate, "GestureRotate"},
  };
  uint32_t next_user_id = kFirstUserEventId;
};

NameTable& Names() {
  static NameTable* t = new NameTable;
  return *t;
}

bool IsQuitId(uint32_t id) { return id == kEventAppTerminate || id == kEventWindowClose; }

// Takes the next event that may reach the program; stale timer ticks are
// dropped here, so stopping a timer also cancels its queued ticks.
bool TakeLocked(QueueState& s, Event& out) {
  while (!s.queue.empty()) {
    Event e = s.queue.front();
    s.queue.pop_front();
    if (IsQuitId(e.id)) --s.quits;
    if (e.id == kEventTimerTick && e.timer_generation != 0 && s.timer_running &&
        !s.timer_running(e.timer_generation)) {
      continue;
    }
    out = e;
    return true;
  }
  return false;
}

// A periodic event already waiting takes the new one's data in its place.
bool RenewWaitingLocked(QueueState& s, const Event& e) {
  if (!e.periodic) return false;
  for (Event& q : s.queue) {
    if (q.periodic && q.id == e.id && q.source == e.source && q.timer_generation == e.timer_generation) {
      q.data = e.data;
      return true;
    }
  }
  return false;
}

bool Take(Event& out) {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return TakeLocked(s, out);
}

// Asks the system for what it holds before an event is taken, not only when
// the queue has run dry: a quit (SIGTERM, the window's close) then joins the
// queue while input still waits in it, and a handler slower than its timer
// does not keep the system's events out.
void PumpBeforeTaking(QueueState& s) {
  void (*pump)(int) = nullptr;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    pump = s.pump.pump;
  }
  if (pump) pump(0);
}

}  // namespace

void EmitEvent(const Event& e) {
  QueueState& s = State();
  std::vector<HookEntry> hooks;
  void (*wake)() = nullptr;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    hooks = s.hooks;
    wake = s.pump.wake;
  }
  for (const HookEntry& h : hooks) h.fn(e, h.context);
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!RenewWaitingLocked(s, e)) {
      s.queue.push_back(e);
      if (IsQuitId(e.id)) ++s.quits;
    }
  }
  s.ready.notify_all();
  if (wake) wake();
}

uint32_t WaitEvent() {
  QueueState& s = State();
  for (;;) {
    PumpBeforeTaking(s);
    Event e;
    if (Take(e)) {
      std::lock_guard<std::mutex> lock(s.mutex);
      s.current = e;
      return e.id;
    }
    void (*pump)(int) = nullptr;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      pump = s.pump.pump;
    }
    if (pump) {
      // Posts from other threads wake the pump, so this never sleeps past one.
      pump(-1);
    } else {
      std::unique_lock<std::mutex> lock(s.mutex);
      s.ready.wait(lock, [&] { return !s.queue.empty(); });
    }
  }
}

uint32_t PollEvent() {
  QueueState& s = State();
  PumpBeforeTaking(s);
  Event e;
  if (!Take(e)) return 0;
  std::lock_guard<std::mutex> lock(s.mutex);
  s.current = e;
  return e.id;
}

Event PeekEvent() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.queue.empty() ? Event{} : s.queue.front();
}

const Event& CurrentEvent() {
  // Only the main thread changes the current event, and only it reads it.
  return State().current;
}

int AddEmitHook(EmitHook fn, void* context, int priority) {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  HookEntry entry{s.next_hook_id++, fn, context, priority};
  auto at = std::find_if(s.hooks.begin(), s.hooks.end(),
                         [&](const HookEntry& h) { return h.priority < priority; });
  s.hooks.insert(at, entry);
  return entry.id;
}

void RemoveEmitHook(int hook_id) {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::erase_if(s.hooks, [&](const HookEntry& h) { return h.id == hook_id; });
}

uint32_t AllocUserEventId(const std::string& name) {
  NameTable& t = Names();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (const auto& [id, n] : t.names) {
    if (id >= kFirstUserEventId && n == name) return id;
  }
  uint32_t id = t.next_user_id++;
  t.names[id] = name;
  return id;
}

std::string EventName(uint32_t id) {
  NameTable& t = Names();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.names.find(id);
  return it == t.names.end() ? std::string() : it->second;
}

void FlushEvents() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.queue.clear();
  s.quits = 0;
}

bool QuitWaiting() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.quits > 0;
}

QuitScan ScanBeforeQuit(const std::function<bool(const Event&)>& f) {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  QuitScan scan;
  if (s.quits == 0) return scan;
  for (const Event& e : s.queue) {
    if (IsQuitId(e.id)) {
      scan.quit = true;
      break;
    }
    if (!f(e)) break;
    ++scan.accepted;
  }
  return scan;
}

int PendingEvents() {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return static_cast<int>(s.queue.size());
}

void SetSystemEventPump(const SystemEventPump& pump) {
  QueueState& s = State();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.pump = pump;
  }
  s.ready.notify_all();
}

void SetTimerGenerationFilter(bool (*is_running)(uint64_t generation)) {
  QueueState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.timer_running = is_running;
}

}  // namespace platform
