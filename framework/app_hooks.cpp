// [SECTION] Base versions of the application hooks: each does nothing and
// returns 0, so an application overrides only what it needs.
#include "framework/ostrel2.h"
#include "platform/events.h"

// Stays 0 until InitOstrel2Unit runs. The interval thread stamps this id on each event it posts,
// so the id must be allocated before that thread starts.
uint32_t EVENT_CUSTOMEVENT = 0;

// The static local runs its lambda on the first call only, so later calls keep the same id however
// many objects are built.
void InitOstrel2Unit() {
  static const bool done = [] {
    EVENT_CUSTOMEVENT = platform::AllocUserEventId("CustomEvent");
    return true;
  }();
  (void)done;
}

TOstrel2::TOstrel2() { InitOstrel2Unit(); }

// Timers and the interval thread post from their own threads; stop them
// before the object they would reach goes.
TOstrel2::~TOstrel2() {
  // A slot is null until SetTimer fills it, and EndTimer leaves its stopped timer in place, so
  // Stop can reach a timer that was already stopped.
  for (auto& t : Timer) {
    if (t) t->Stop();
  }
  // Destroying the TThreadTimer sets its stop flag, wakes it and joins, so this line blocks until
  // the thread has ended.
  threadTime.reset();
}

int TVUIDraw2::MGLDraw(TMControl*) { return 0; }
// SetPage calls this only when the page number changes; choosing the current page again skips it.
int TVUIDraw2::MPageInit(int) { return 0; }
int TVUIDraw2::MResize() { return 0; }
int TVUIDraw2::MPageRedraw(int) { return 0; }
int TVUIDraw2::FontInit(int) { return 0; }

int TOstrel2::MMouseClicked(int, int, int, int, int, TMControl*) { return 0; }
int TOstrel2::MMouseDragClicked(int, int, int, int, int, TMControl*) { return 0; }
int TOstrel2::MMouseDown(int, int, int, int, int, TMControl*) { return 0; }
int TOstrel2::MEditChanged(TMControl*) { return 0; }
int TOstrel2::MMouseUp(int, int, int, int, int, TMControl*) { return 0; }
int TOstrel2::MDoubleClick(int, int, TMControl*) { return 0; }
int TOstrel2::MMouseMove(int, int, int, int, int, int, TMControl*) { return 0; }
int TOstrel2::MMouseCursor(int, int, int, int, int, int, TMControl*) { return 0; }
int TOstrel2::MPointerGone() { return 0; }
int TOstrel2::MMouseWheel(int, int, int, int, TMControl*) { return 0; }
int TOstrel2::MKeyUp(int, int, int, int, int, int, TMControl*) { return 0; }
int TOstrel2::MKeyPlusMinus(int, int, int, int, int, int, TMControl*) { return 0; }
int TOstrel2::MKeyDown(int, int, int, int, int, int, int, TMControl*) { return 0; }
int TOstrel2::MReturnDown(int, int, int, int, int, TMControl*) { return 0; }
// EventMenu passes on only the tags it has no case for: 1003 (full screen) is handled there, while
// 1020 (help) arrives here.
int TOstrel2::MMenu(int, int, void*) { return 0; }
int TOstrel2::MSongTimer() { return 0; }
// EndSongTimer calls this even if no song timer was ever started.
int TOstrel2::MStopSongTimer() { return 0; }
int TOstrel2::MTimer(int) { return 0; }
bool TOstrel2::MUnseenBeforeQuit(const platform::Event&, int, int) { return false; }
int TOstrel2::MFullSwipe(int, TMControl*) { return 0; }
int TOstrel2::MSwipe(int, int, TMControl*) { return 0; }
int TOstrel2::MRotate(int, TMControl*) { return 0; }
int TOstrel2::MMagnify(int, TMControl*) { return 0; }
int TOstrel2::MTrueMagnify(float, TMControl*) { return 0; }
int TOstrel2::MGestureStart(TMControl*) { return 0; }
int TOstrel2::MTransport() { return 0; }
int TOstrel2::MFullScreen() { return 0; }
int TOstrel2::CustomInit(TMControl*) { return 0; }

int TOstrel2::MGLDraw(TMControl*) { return 0; }
// PassPage calls this for the shown controls without painting them, and one PreDrawPage can make
// two passes, so an override may run twice.
int TOstrel2::MPreDraw(TMControl*) { return 0; }
int TOstrel2::MCustomDraw(TMControl*, int) { return 0; }
int TOstrel2::MResize() { return 0; }

int TOstrel2::SetUsePersistantCtrls(int on) {
  AppPersistantCtrls = on;
  return 0;
}

int TOstrel2::SetUseDoubleClick(int on) {
  CatchDoubleClick = on;
  return 0;
}
