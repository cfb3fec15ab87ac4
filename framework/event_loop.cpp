// [SECTION] The event loop: one event at a time, each handled completely,
// then a 2 ms pause. Nothing is drawn per turn; handlers ask for redraws.
// A run: pointer moves, keys (presses, repeats, releases and the characters
// they type) and the buttons' presses and releases queued behind one
// another: a held key's repeats come between a drag's moves, as Space's do
// under the hand, and a typist's keys pile up behind a slow redraw, as do a
// hand's wheel steps (with the gesture start and the sideways swipes the
// platform makes of the wheel) and clicks. Every event of a run is handled,
// with the redraws it asks for held; they are drawn once, after the last
// event of the run, so the picture follows the hand one redraw behind,
// however slow a redraw is. An event of a run that comes after an input
// that asked for the page's redraw first finds the controls as that redraw
// would have left them (the page's pre-draw pass and what its painters
// work out, no painting: PreDrawPage): it acts on the same values, list
// rows and swatches as one handled after a redraw, a move hovers what that
// redraw enabled, and when nothing asks for the page again the one redraw
// is drawn as that one would have been. A run whose handling has taken longer than
// drawing what it owes took last time draws it there and goes on: when
// handling falls behind the hand the queue never runs empty, and the
// picture must still move. Any other event (a menu's choice, a timer's
// tick, the window's own) finds the picture drawn. Nothing is drawn while a
// quit waits in the queue (the system is asked for one before each event
// is taken), nor at the quit: that picture would never be seen. The events
// before it are still handled, in order, each finding the controls read
// back as after a redraw: a save clicked before the window's close still
// saves. When every event between the one handled and the quit is one the
// application says can show and save nothing (MUnseenBeforeQuit: a press
// on a view, say), the handler may leave undone what only a picture or a
// file would carry (QuitHidesWork): a pick render per queued press held
// the quit up for minutes. A press keeps the time the display server
// stamped it with, however late it is handled: queued clicks are double
// clicks exactly when the hand's were.
//
// Each move carries the buttons held when it was made (the translator's
// data), not those held when the program gets to it: the move that brings
// the pointer to a press, taken in one pump with the press, is a hover. A
// drag whose release went to another window is ended by the platform's
// translator, with a release of its own making.
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "framework/ostrel2.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/events.h"
#include "platform/key_state.h"
#include "platform/window.h"

namespace {

// The section sign: the one character the loop acts on (the plus-minus key
// of keyboards that have it).
constexpr int kSectionSign = 167;

}  // namespace

// [SECTION] Collector nudge

int64_t TGarbage::AllocatedBytes() { return 0; }

TGarbage::TGarbage() : GarbageMem(AllocatedBytes()) {}

int TGarbage::Check() {
  if (AllocatedBytes() - GarbageMem > 65535) ++collections_;
  return 0;
}

int TGarbage::DebugPrint() {
  std::printf("memory growth %lld\n", static_cast<long long>(AllocatedBytes() - GarbageMem));
  return 0;
}

// [SECTION] Loop

int TOstrel2::ProgMainBegin() {
  KeyState.fill(0);
  StatusRed = StatusGreen = StatusBlue = 120;
  InitTrackpad();
  ResetGraphics();
  platform::SetBlend(platform::ALPHABLEND);
  AppRedrawingUI = 0;
  RedrawUI();
  loop_x_ = loop_y_ = 0;
  return 0;
}

int TOstrel2::ProgMain() {
  ProgMainBegin();
  for (;;) {
    platform::WaitEvent();
    const int end = HandleEvent();
    std::fflush(stdout);
    platform::Delay(2);
    if (end != 0) break;
  }
  return 0;
}

void TOstrel2::TakeModifiers(int mods) {
  controlKeyDown = mods & platform::kModControl;
  commandKeyDown = mods & platform::kModCommand;
  shiftKeyDown = mods & platform::kModShift;
}

int TOstrel2::HandleEvent() {
  const uint32_t id = platform::EventID();
  const int mods = platform::EventMods();
  const int ctrl = mods & platform::kModControl;
  const int cmd = mods & platform::kModCommand;
  const int shift = mods & platform::kModShift;
  auto asFloat = [](int bits) { return std::bit_cast<float>(bits); };
  if (IsQuit(id)) {
    ForgetHeld();  // that picture would not be seen
    quitHides_ = false;
    return 1;
  }
  if (quitVisibleFor_ > 0) --quitVisibleFor_;
  const bool run = InRun(platform::CurrentEvent());
  // With a quit behind it, an event is handled and nothing is drawn.
  const bool quitting = platform::QuitWaiting();
  if (run || quitting) {
    // Every event of a run (a move too: it hovers what the redraw
    // enabled), and with a quit waiting any event that would have found the
    // picture drawn, finds the controls as the held redraw would have left
    // them (read back, not painted). Only an input that asked for the
    // page's redraw costs a pass: a drag whose moves ask for the 3D view
    // alone makes none.
    if (PreDrawOwed()) PreDrawPage(CurrentPage);
    HoldRedraws();
  } else {
    DrawHeld();
  }
  CheckUnseen(platform::CurrentEvent());
  switch (id) {
    case platform::kEventMenuAction:
      EventMenu(int(id), platform::EventData(), platform::EventSource());
      break;
    case platform::kEventGestureBegin:
      EventGestureStart(nOldMX, nOldMY);
      break;
    case platform::kEventGestureMagnify:
      EventMagnify(nOldMX, nOldMY, asFloat(platform::EventData()));
      break;
    case platform::kEventGestureSwipe:
      EventSwipe(nOldMX, nOldMY, platform::EventX(), platform::EventY());
      break;
    case platform::kEventGestureRotate:
      EventRotate(nOldMX, nOldMY, asFloat(platform::EventData()));
      break;
    case platform::kEventMouseLeave:
      AppMouseIn = 0;
      MPointerGone();
      break;
    case platform::kEventMouseEnter:
      garbage.Check();
      AppMouseIn = 1;
      break;
    case platform::kEventMouseDown:
      AppMouseDown = 1;
      AppMouseDownX = loop_x_;
      AppMouseDownY = loop_y_;
      AppMouseIn = 1;
      TakeModifiers(mods);
      EventMouseDown(loop_x_, loop_y_, ctrl, cmd, shift);
      break;
    case platform::kEventMouseUp:
      AppMouseDown = 0;
      AppMouseIn = 1;
      TakeModifiers(mods);
      EventMouseUp(loop_x_, loop_y_, ctrl, cmd, shift);
      break;
    case platform::kEventMouseWheel:
      TakeModifiers(mods);
      EventMouseWheel(loop_x_, loop_y_, myMouseZ, platform::EventData(), ctrl, cmd, shift);
      break;
    case platform::kEventMouseMove:
      HandleMouseMove();
      break;
    case platform::kEventKeyChar:
      if (platform::EventData() == kSectionSign) {
        TakeModifiers(mods);
        EventKeyPlusMinus(loop_x_, loop_y_, ctrl, cmd, shift, 0);
      }
      break;
    case platform::kEventKeyUp: {
      TakeModifiers(mods);
      const int key = platform::EventData();
      if (key >= 0 && key < 256) KeyState[size_t(key)] = 0;
      EventKeyUp(loop_x_, loop_y_, key, ctrl, cmd, shift);
      if (ctrl == 0) oldControlKeyDown = 0;
      oldKeyDown = -1;
      break;
    }
    case platform::kEventKeyRepeat:
      TakeModifiers(mods);
      EventKeyDown(loop_x_, loop_y_, platform::EventData(), ctrl, cmd, shift, 1);
      break;
    case platform::kEventKeyDown: {
      TakeModifiers(mods);
      if (ctrl != 0) oldControlKeyDown = 1;
      const int key = platform::EventData();
      if (key >= 0 && key < 256) KeyState[size_t(key)] = 1;
      EventKeyDown(loop_x_, loop_y_, key, ctrl, cmd, shift, 0);
      oldKeyDown = key;
      break;
    }
    case platform::kEventTimerTick:
      garbage.Check();
      EventTimer();
      break;
    case platform::kEventWindowMove:
      AppXPos = platform::WindowX();
      AppYPos = platform::WindowY();
      std::printf("app move x=%d y=%d\n", AppXPos, AppYPos);
      break;
    case platform::kEventWindowSize:
      ResetGraphics();
      MResize();
      RedrawUI();
      break;
    case platform::kEventAppSuspend:
      std::printf("app suspend\n");
      AppActive = 0;
      MPointerGone();
      RedrawUI();
      break;
    case platform::kEventAppResume:
      garbage.Check();
      // Keys released while another application had the focus never sent
      // their release here: forget what the polled state still holds.
      platform::ReleaseAllKeys();
      std::printf("app resume\n");
      AppActive = 1;
      // Activating the canvas after Restore To Default (AppResize) needs
      // nothing here: the one window takes the input whole.
      RedrawUI();
      break;
    default:
      if (id != 0 && id == EVENT_CUSTOMEVENT) EventSong();
      break;
  }
  if (quitting) return 0;
  if (run) {
    const platform::Event next = platform::PeekEvent();
    if (IsQuit(next.id)) return 0;  // the run's picture would not be seen
    if (!InRun(next) || HeldPastARedraw()) DrawHeld();
  }
  return 0;
}

bool TOstrel2::QuitHidesWork() {
  if (quitHides_) return true;
  if (quitVisibleFor_ > 0 || !platform::QuitWaiting()) return false;
  int x = loop_x_, y = loop_y_;
  const platform::QuitScan scan = platform::ScanBeforeQuit([this, &x, &y](const platform::Event& e) {
    Locate(e, x, y);
    return MUnseenBeforeQuit(e, x, y);
  });
  quitHides_ = scan.quit;
  // The events before the one refused find it still in front of the quit.
  if (!scan.quit) quitVisibleFor_ = scan.accepted;
  return quitHides_;
}

// A handler that left work undone relied on every event up to the quit
// being one of these, as the page stands when it is handled.
void TOstrel2::CheckUnseen(const platform::Event& e) {
#ifndef NDEBUG
  int x = loop_x_, y = loop_y_;
  Locate(e, x, y);
  if (quitHides_ && !MUnseenBeforeQuit(e, x, y)) {
    std::fprintf(stderr,
                 "event %u (%s) at %d,%d came before the quit after work was left undone for it: "
                 "MUnseenBeforeQuit had accepted what stood in front of the quit\n",
                 e.id, platform::EventName(e.id).c_str(), x, y);
    std::abort();
  }
#else
  (void)e;
#endif
}

void TOstrel2::Locate(const platform::Event& e, int& x, int& y) {
  if (e.id != platform::kEventMouseMove) return;
  x = e.x + e.origin_x;
  y = e.y + e.origin_y;
}

bool TOstrel2::IsQuit(uint32_t id) {
  return id == platform::kEventAppTerminate || id == platform::kEventWindowClose;
}

bool TOstrel2::IsKey(uint32_t id) {
  return id == platform::kEventKeyDown || id == platform::kEventKeyRepeat || id == platform::kEventKeyUp;
}

bool TOstrel2::IsWheel(uint32_t id) {
  return id == platform::kEventMouseWheel || id == platform::kEventGestureBegin ||
         id == platform::kEventGestureSwipe;
}

bool TOstrel2::IsButton(uint32_t id) { return id == platform::kEventMouseDown || id == platform::kEventMouseUp; }

bool TOstrel2::FindsControls(uint32_t id) { return IsKey(id) || IsWheel(id) || IsButton(id); }

bool TOstrel2::InRun(const platform::Event& e) {
  // Any character but the section sign reaches nothing here.
  return e.id == platform::kEventMouseMove || FindsControls(e.id) ||
         (e.id == platform::kEventKeyChar && e.data != kSectionSign);
}

int TOstrel2::HandleMouseMove() {
  // In the window's pixels by where the sending canvas lay when the move
  // was made: a 3D view's canvas may have gone since (a queued tab).
  int x = loop_x_, y = loop_y_;
  Locate(platform::CurrentEvent(), x, y);
  loop_x_ = x;
  loop_y_ = y;
  // Jitter of one pixel reaches no translator.
  if (!(x < nOldMX - 1 || x > nOldMX + 1 || y < nOldMY - 1 || y > nOldMY + 1)) return 0;
  AppMouseX = platform::EventX();
  AppMouseY = platform::EventY();
  AppMouseIn = 1;
  // The move's own buttons, as they were when it was made.
  if (platform::EventData() == platform::kMouseLeft) AppMouseDown = 1;
  TakeModifiers(platform::EventMods());
  EventMouseMove(x, y, controlKeyDown, commandKeyDown, shiftKeyDown, AppMouseDown);
  nOldMX = x;
  nOldMY = y;
  return 0;
}
