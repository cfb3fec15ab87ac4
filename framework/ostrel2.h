// TOstrel2: the event loop, the input translators, the timers and the
// application hooks of the application object.
//
// Hooks are the virtual operations whose names begin with M (and
// CustomInit): the framework calls them at fixed moments and an application
// class overrides the ones it needs. Every base version here does nothing and
// returns 0; results are read only where noted.
//
//   ProgMain()                 the event loop; returns 0 on quit or window close
//   ProgMainBegin()            what the loop does once before its first event
//   HandleEvent()              handle the current event; 1 when the loop must end
//   EventMenu(id, data, src)   the window menu commands, else MMenu (app_window.cpp)
//   SetTimer / EndTimer / GetTimer / EventTimer   the four numbered timers
//   SetSongTimer / EndSongTimer / EventSong       the interval thread
//   SetVersion / SetTitle / SetDocumentTitle      window and application titles
//   InitFileImages(...)        the file-type icon strips of the browser
//   ShowPrimitiveUI / ShowLeftHiddenUI            show, hide or shift runs of controls
//   Event... and Control...    input translators and focus moves (input_*.cpp)
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "framework/vuidraw2.h"
#include "platform/timers.h"

namespace platform {
struct Event;
}

// The user event the interval thread posts ("CustomEvent").
extern uint32_t EVENT_CUSTOMEVENT;
// Sum of the steps of every wheel event emitted so far; the wheel unit's emit
// hook keeps it (input_wheel.cpp), the event loop passes it to EventMouseWheel
// with the event's own steps.
extern int myMouseZ;
// Allocates EVENT_CUSTOMEVENT once; the application object's constructor runs it.
void InitOstrel2Unit();

// Collector nudge. Memory here is owned, not collected: Check keeps its call
// points and its 65,535-byte rule over the count AllocatedBytes gives, and a
// "collection" only renews nothing. Collections() counts the times it fired.
class TGarbage {
 public:
  TGarbage();
  int Check();
  int DebugPrint();
  int Collections() const { return collections_; }
  int64_t GarbageMem = 0;  // allocation count when made
  // The count Check compares; 0 while no allocation count is kept.
  static int64_t AllocatedBytes();

 private:
  int collections_ = 0;
};

// The interval thread: posts EVENT_CUSTOMEVENT every MilliSecTime ms while
// Working is 1. Made (and started) by the first SetSongTimer or EndSongTimer;
// stopped and joined when the application object goes.
class TThreadTimer {
 public:
  TThreadTimer();
  ~TThreadTimer();
  TThreadTimer(const TThreadTimer&) = delete;
  TThreadTimer& operator=(const TThreadTimer&) = delete;

  int ID = 999;
  std::atomic<int> Working{0};         // 1: post events
  std::atomic<int> MilliSecTime{300};  // period in milliseconds

 private:
  void ThreadMain();
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread;
};

class TOstrel2 : public TVUIDraw2 {
 public:
  static constexpr int DoubleClickTime = 250;  // ms between presses of a double click

  TOstrel2();
  ~TOstrel2() override;

  // [SECTION] State
  TGarbage garbage;
  std::array<std::unique_ptr<platform::Timer>, 4> Timer;  // system timers 0..3; a stopped one stays
  std::array<int, 4> TimerHertz{};                         // ticks per second, 0 stopped
  std::unique_ptr<TThreadTimer> threadTime;                // none until first needed
  int PrevClickTime = 0;       // clock of the press before the latest
  int ClickTime = 0;           // clock of the latest press
  int CatchDoubleClick = 0;    // double clicks recognised
  int CurrentWheelCtrl = -1;   // control the wheel last acted on, -1 none
  int CurrentWheelX = 0;       // where the wheel target was chosen
  int CurrentWheelY = 0;
  int SwipeTrip = 0;           // one-shot latches of swipe and pinch
  int MagTrip = 0;
  int UseTrackPadFile = 1;     // swipes and pinches page the file list
  int controlKeyDown = 0;      // modifier bits of the latest input event: 2, 1, 8 or 0
  int shiftKeyDown = 0;
  int commandKeyDown = 0;
  int oldKeyDown = -1;         // key code of the last press, -1 after a release
  int oldControlKeyDown = 0;   // 1 from a press with control held to a release without
  int nOldMZ = 0;              // the wheel's total as the steps handled so far leave it
  int nOldMX = 0;              // window position of the last delivered pointer move
  int nOldMY = 0;
  int PrevDownCtrl = -1;       // the pressed control during and after its release hooks
  int CurrentDownCtrl = -1;    // pressed control from press to release, -1 none
  int CurrentCursor = 0;       // pointer shape code kept by the pointer hook
  int CurrentTipControl = -1;  // control whose help text is shown, -1 none
  int ActivatePageButton = 0;
  int LastMainPage = -1;
  int KEY_MULTIPAGE = -1;      // key code that switches pages, -1 none
  std::array<int, 256> KeyState{};  // 1 while the key with that code is held

  // [SECTION] Hooks (all return 0 here)
  virtual int MMouseClicked(int x, int y, int ctrl, int cmd, int shift, TMControl* control);
  virtual int MMouseDragClicked(int x, int y, int ctrl, int cmd, int shift, TMControl* control);
  virtual int MMouseDown(int x, int y, int ctrl, int cmd, int shift, TMControl* control);
  virtual int MEditChanged(TMControl* control);
  virtual int MMouseUp(int x, int y, int ctrl, int cmd, int shift, TMControl* control);
  // Nonzero: the press is consumed and MMouseDown is not called.
  virtual int MDoubleClick(int x, int y, TMControl* control);
  virtual int MMouseMove(int x, int y, int ctrl, int cmd, int shift, int down, TMControl* control);
  virtual int MMouseCursor(int x, int y, int ctrl, int cmd, int shift, int down, TMControl* control);
  // The pointer is over none of the controls: after the hooks of a move to a
  // point no control holds, when it leaves the window (onto the menu strip
  // too), and when the window loses the focus (another program's grab may
  // take the pointer away without the window hearing it leave).
  virtual int MPointerGone();
  virtual int MMouseWheel(int direction, int x, int y, int z, TMControl* control);
  virtual int MKeyUp(int x, int y, int key, int ctrl, int cmd, int shift, TMControl* control);
  virtual int MKeyPlusMinus(int x, int y, int ctrl, int cmd, int shift, int extra, TMControl* control);
  virtual int MKeyDown(int x, int y, int key, int ctrl, int cmd, int shift, int repeat, TMControl* control);
  // Nonzero: the press (mouse or Enter) is consumed.
  virtual int MReturnDown(int x, int y, int ctrl, int cmd, int shift, TMControl* control);
  virtual int MMenu(int id, int data, void* source);
  virtual int MSongTimer();
  virtual int MStopSongTimer();
  virtual int MTimer(int n);
  // The application's word on one queued event, located at x, y (a move at
  // its own point, any other event at the last move's, as the loop locates
  // them): handling it can neither show nor save anything that work left
  // undone before it would have changed (a pointer move, a press on a
  // view). Here: none can.
  virtual bool MUnseenBeforeQuit(const platform::Event& e, int x, int y);
  virtual int MFullSwipe(int dx, TMControl* control);
  virtual int MSwipe(int direction, int dx, TMControl* control);
  virtual int MRotate(int direction, TMControl* control);
  virtual int MMagnify(int direction, TMControl* control);
  virtual int MTrueMagnify(float m, TMControl* control);
  virtual int MGestureStart(TMControl* control);
  virtual int MTransport();
  virtual int MFullScreen();
  virtual int CustomInit(TMControl* control);

  // [SECTION] Settings and titles
  virtual int InitFileImages(const std::string& file, int frames, const std::string& monoFile, int monoFrames,
                             const std::string& bigFile);
  virtual int ShowPrimitiveUI(int firstID, int lastID, int mask);
  virtual int ShowLeftHiddenUI(int firstID, int lastID, int show);
  virtual int SetUsePersistantCtrls(int on);
  virtual int SetUseDoubleClick(int on);
  virtual int SetVersion(const std::string& text);
  virtual int SetTitle(const std::string& name);
  virtual int SetDocumentTitle(const std::string& path);

  // [SECTION] Timers
  virtual int EventSong();
  virtual int EventTimer();
  virtual int GetTimer(int n);
  virtual int SetSongTimer(float rate);
  virtual int EndSongTimer();
  virtual int SetTimer(int n, int hz);
  virtual int EndTimer(int n);

  // [SECTION] Window menu
  virtual int EventMenu(int id, int data, void* source);

  // [SECTION] Input translators (input_*.cpp)
  // Positions are window pixels; ctrl, cmd, shift the bits 2, 8, 1 or 0.
  virtual int EventRotate(int x, int y, float r);
  virtual int EventGestureStart(int x, int y);
  virtual int EventMagnify(int x, int y, float m);
  virtual int EventSwipe(int x, int y, int dx, int dy);
  virtual int EventKeyDown(int x, int y, int key, int ctrl, int cmd, int shift, int repeat);
  virtual int EventKeyUp(int x, int y, int key, int ctrl, int cmd, int shift);
  virtual int EventKeyPlusMinus(int x, int y, int ctrl, int cmd, int shift, int extra);
  // Built-in press action of the control's kind; nonzero when consumed.
  virtual int EventReturnPressed(int x, int y, TMControl* control, int ctrl, int cmd, int shift, int mouse);
  virtual int EventMouseMove(int x, int y, int ctrl, int cmd, int shift, int down);
  // The control a move to (x, y) with the button as `down` belongs to, -1
  // none: the pressed control while held (persistent controls on), else the
  // one under the point. Also what a key at rest judges the pointer's shape by.
  int MoveControl(int x, int y, int down);
  // Nonzero when the double click is consumed.
  virtual int EventMouseDoubleClick(int x, int y, TMControl* control);
  virtual int EventMouseUp(int x, int y, int ctrl, int cmd, int shift);
  virtual int EventMouseDown(int x, int y, int ctrl, int cmd, int shift);
  // z: myMouseZ; steps: the event's own (up positive).
  virtual int EventMouseWheel(int x, int y, int z, int steps, int ctrl, int cmd, int shift);
  // The millisecond clock presses are timed by; tests replace it.
  virtual uint32_t ClickClock();

  // [SECTION] Keyboard focus moves (input_*.cpp)
  virtual int ControlDown(int x, int y, int ctrl, int cmd, int shift);
  virtual int ControlLive(int index);
  virtual float GetAngle2D(float x1, float y1, float x2, float y2);
  virtual float GetDistance2D(float x1, float y1, float x2, float y2);
  virtual int ControlFromAngle(int angle, int spread);
  virtual int ControlNextLeft();
  virtual int ControlNextRight();
  virtual int ControlNextUp();
  virtual int ControlNextDown();
  virtual int ControlPrev();
  virtual int ControlNext();

  // [SECTION] Event loop (event_loop.cpp)
  virtual int ProgMain();
  int ProgMainBegin();
  int HandleEvent();
  // Whether the event being handled has a quit behind it with nothing in
  // between that could show or save its work (each queued event one
  // MUnseenBeforeQuit accepts): nothing is drawn while a quit waits, so
  // work whose result only a picture or a saved file would carry may be
  // left undone. Once true it stays true until the quit. The test build
  // checks every event handled after such an answer against
  // MUnseenBeforeQuit and stops, naming the event, on one it refuses.
  bool QuitHidesWork();

  int MGLDraw(TMControl* control) override;
  int MPreDraw(TMControl* control) override;
  int MCustomDraw(TMControl* control, int focused) override;
  int MResize() override;
  int FontInit(int level) override;

 private:
  int HandleMouseMove();
  // Events like this make up a run, whose redraws wait for its end.
  static bool InRun(const platform::Event& e);
  static bool IsKey(uint32_t id);
  // The events the wheel makes: its steps, the gesture start before a
  // burst of them and the swipes of its sideways steps.
  static bool IsWheel(uint32_t id);
  static bool IsButton(uint32_t id);  // a press or a release
  // A key, a wheel event, a press or a release: with the pointer's moves
  // and the characters, the events a run holds (InRun).
  static bool FindsControls(uint32_t id);
  static bool IsQuit(uint32_t id);
  void TakeModifiers(int mods);
  // QuitHidesWork's answer: true until the quit; else how many events
  // more it stays false without looking at the queue again.
  bool quitHides_ = false;
  int quitVisibleFor_ = 0;
  void CheckUnseen(const platform::Event& e);
  // Where the loop locates an event: a move at its own point (in the UI
  // canvas's pixels); any other event where x, y stand (the last move's).
  static void Locate(const platform::Event& e, int& x, int& y);
  // The loop's own pointer position: presses, wheel steps and keys are located here.
  int loop_x_ = 0;
  int loop_y_ = 0;
};
