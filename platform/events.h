// Numbered event queue: the one road by which input, window changes, menu
// choices, timer ticks and trackpad gestures reach the program.
//
//   Event                      one record: id, source, data, mods, x, y
//   kEvent...                  the fixed event ids and modifier bits
//   EmitEvent(e)               run the emit hooks on e, then queue it (any thread)
//   PostEvent(e)               the same; the name the program uses for its own events
//   WaitEvent()                block until the next event, make it current, return its id
//   PollEvent()                the next event if one is pending, else 0
//   PeekEvent()                the next queued event, left queued; id 0 when none
//   CurrentEvent(), EventID(), EventSource(), EventData(), EventMods(), EventX(), EventY()
//   AddEmitHook(fn, ctx, pri)  hook run for every emitted event, higher priority first
//   RemoveEmitHook(id)         take a hook out again
//   AllocUserEventId(name)     a user event id for a name (the same name gives the same id)
//   EventName(id)              the registered name of an id, "" when none
//   FlushEvents()              drop everything queued
//   QuitWaiting()              a quit (AppTerminate, WindowClose) waits in the queue
//   ScanBeforeQuit(f)          each event queued before the first quit given to f, in
//                              order, while f accepts them: how many it accepted and
//                              whether the quit followed them
//   SetSystemEventPump(p)      where WaitEvent fetches system events (the window installs SDL)
//
// Events may be posted from any thread. Ticks of a stopped timer are dropped
// when they are taken from the queue, so none reaches the program after the
// timer has stopped. Before any event is taken the system is asked for what
// it holds, so a quit is queued as soon as the system has it, also behind
// input that still waits. A periodic event (Event::periodic) waits in the
// queue once at most: however slow its handler, input and a quit still come
// through, one tick behind at most.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// ---- Event ids ------------------------------------------------------------
constexpr uint32_t kEventAppSuspend = 257;
constexpr uint32_t kEventAppResume = 258;
constexpr uint32_t kEventAppTerminate = 259;
constexpr uint32_t kEventKeyDown = 513;
constexpr uint32_t kEventKeyUp = 514;
constexpr uint32_t kEventKeyChar = 515;
constexpr uint32_t kEventKeyRepeat = 516;
constexpr uint32_t kEventMouseDown = 1025;
constexpr uint32_t kEventMouseUp = 1026;
constexpr uint32_t kEventMouseMove = 1027;
constexpr uint32_t kEventMouseWheel = 1028;
constexpr uint32_t kEventMouseEnter = 1029;
constexpr uint32_t kEventMouseLeave = 1030;
constexpr uint32_t kEventTimerTick = 2049;
constexpr uint32_t kEventWindowMove = 16385;
constexpr uint32_t kEventWindowSize = 16386;
constexpr uint32_t kEventWindowClose = 16387;
constexpr uint32_t kEventMenuAction = 32769;

// Trackpad gestures (data, x, y as in gestures.h).
constexpr uint32_t kEventGestureBegin = 0x80000058;
constexpr uint32_t kEventGestureMagnify = 0x80000059;
constexpr uint32_t kEventGestureSwipe = 0x8000005A;
constexpr uint32_t kEventGestureRotate = 0x8000005B;

// ---- Modifier bits of Event::mods ------------------------------------------
// On Linux the Ctrl key is the command key; Alt and Super give control.
constexpr int kModShift = 1;
constexpr int kModControl = 2;
constexpr int kModCommand = 8;

// ---- Mouse buttons in Event::data ------------------------------------------
constexpr int kMouseLeft = 1;
constexpr int kMouseRight = 2;
constexpr int kMouseMiddle = 3;

struct Event {
  uint32_t id = 0;
  void* source = nullptr;  // timer, menu item or canvas that sent it; none for most
  int32_t data = 0;        // key code, button, wheel steps, tag, tick count, float bits...
  int32_t mods = 0;        // kMod... bits
  int32_t x = 0;           // pointer events: pixels of the source canvas
  int32_t y = 0;
  uint64_t timer_generation = 0;  // set by timers; 0 for every other event
  // Presses and keys: when the user made it, on Millisecs' clock, as the
  // display server stamped it; only when timed (the program may handle it
  // late, and a key may reach it before a press made earlier).
  uint32_t when = 0;
  bool timed = false;
  // Periodic events (timer ticks, the interval thread's beat): at most one
  // waits in the queue per id, source and timer generation. A later one only
  // renews the waiting one's data and keeps its place, so a handler slower
  // than its timer never piles ticks up in front of input.
  bool periodic = false;
  // A release the program makes for one it never got (its button went up
  // where the window could not see it): it ends a drag but never clicks.
  bool made = false;
  // Pointer events: where the source canvas lay in the UI canvas when the
  // event was made (0, 0 for the UI canvas): x, y plus these are UI canvas
  // pixels, whatever became of the child canvas before the program got to
  // the event (a tab or a layout drops the 3D view's and makes another).
  int32_t origin_x = 0;
  int32_t origin_y = 0;
};

// Runs the emit hooks on the event, then queues it. Safe from any thread.
void EmitEvent(const Event& e);
inline void PostEvent(const Event& e) { EmitEvent(e); }

// Blocks until an event is available, makes it the current event and returns
// its id.
uint32_t WaitEvent();
// Like WaitEvent but returns 0 at once when nothing is pending.
uint32_t PollEvent();
// The event WaitEvent would take next, without taking it; id 0 when the
// queue is empty. The system is not asked for events.
Event PeekEvent();

const Event& CurrentEvent();
inline uint32_t EventID() { return CurrentEvent().id; }
inline void* EventSource() { return CurrentEvent().source; }
inline int EventData() { return CurrentEvent().data; }
inline int EventMods() { return CurrentEvent().mods; }
inline int EventX() { return CurrentEvent().x; }
inline int EventY() { return CurrentEvent().y; }

// Emit hooks: fn(event, context) sees every event as it is emitted, on the
// emitting thread, before it is queued; higher priority runs first, equal
// priorities in the order added. Returns an id for RemoveEmitHook.
using EmitHook = void (*)(const Event& e, void* context);
int AddEmitHook(EmitHook fn, void* context = nullptr, int priority = 0);
void RemoveEmitHook(int hook_id);

uint32_t AllocUserEventId(const std::string& name);
std::string EventName(uint32_t id);

void FlushEvents();
// Whether a quit (AppTerminate or WindowClose) waits in the queue.
bool QuitWaiting();
// The events queued in front of the first quit, given to f one by one from
// the front until f refuses one. `quit` is true when f accepted every one of
// them and a quit follows; false when none waits or f refused one
// (`accepted` then counts the events before the refused one). f runs with
// the queue locked: it only reads the event, and posts nothing.
struct QuitScan {
  int accepted = 0;
  bool quit = false;
};
QuitScan ScanBeforeQuit(const std::function<bool(const Event&)>& f);
// Number of events queued (for tests and diagnostics).
int PendingEvents();

// The system event source. pump(wait_ms) moves system events into the queue
// (through EmitEvent), waiting at most wait_ms (-1: until one arrives);
// wake() makes a waiting pump return. With none installed, WaitEvent waits on
// the queue alone. The window installs its SDL source when it opens.
struct SystemEventPump {
  void (*pump)(int wait_ms) = nullptr;
  void (*wake)() = nullptr;
};
void SetSystemEventPump(const SystemEventPump& pump);

// Timers report which generations are still running, so that ticks queued
// before a timer stopped are dropped at dequeue time.
void SetTimerGenerationFilter(bool (*is_running)(uint64_t generation));

}  // namespace platform
