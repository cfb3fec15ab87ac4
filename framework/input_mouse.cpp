// [SECTION] Mouse press, release and double click.
//
// Every button presses and clicks alike: the loop does not pass the button on.
// A press either ends in the framework (focus move, built-in action, consumed
// double click) or reaches MMouseDown; its release then decides between a
// click and a drag and always ends with MMouseUp.
//
// [SECTION] Behaviour table
//
// A push button B (kind 1) and a plain control C, event by event; the press
// translator's test walks these rows. "down" is CurrentDownCtrl and "prev"
// PrevDownCtrl after the event, "sel" is B's bSelected, "draw" a RedrawUI
// request, "-" none. Presses are timed from the clock (a real press from
// when the display server stamped it: platform/press_stamps.h); a press
// less than 250 ms after the previous press is a double click, wherever
// either landed.
//
//    ms  | event                          | down | prev | sel | calls, in order
//  ------+--------------------------------+------+------+-----+---------------------------------------
//   1000 | press B                        |  B   |  -   |  1  | draw, MMouseDown(B)
//   1100 | release on B, 3 px lower       |  -   |  B   |  0  | MMouseClicked(B), draw, MMouseUp(B)
//   1249 | press B (249 ms: double click) |  B   |  B   |  1  | draw, MDoubleClick(B), MMouseDown(B)
//   1300 | release on B, 4 px lower       |  -   |  B   |  0  | MMouseDragClicked(B), draw, MMouseUp(B)
//   1499 | press B (250 ms: single)       |  B   |  B   |  1  | draw, MMouseDown(B)
//   1600 | release on C                   |  -   |  B   |  0  | draw, MMouseUp(C)
//   2000 | press C                        |  C   |  B   |  0  | MMouseDown(C)
//   2100 | release on nothing             |  -   |  C   |  0  | MMouseUp(window x, y; no control)
//   2500 | press on nothing               |  -   |  C   |  0  |
//   2600 | release                        |  -   |  -   |  0  |
//   3000 | command-press B                |  -   |  -   |  0  | (B takes the keyboard focus)
//   3100 | release on B                   |  -   |  -   |  0  |
//   3500 | press B                        |  B   |  -   |  1  | draw, MMouseDown(B)
//   3600 | release made on B (its own     |  -   |  B   |  0  | draw, MMouseUp(B)
//        | went to another window)        |      |      |     |
//
// A release the platform made for one that went elsewhere (the event's
// `made`) ends the press like any other but is never a click: the user let
// go somewhere else.
//
// While MMouseClicked or MMouseDragClicked runs, down and prev both hold the
// pressed control and a push button still shows pressed; during MMouseUp
// down is already -1. A press whose built-in action consumed it (file list,
// places list, a nonzero MReturnDown) leaves down at -1, so its release calls
// nothing, like the presses on nothing above. A press on nothing, or any
// press at all, also ends text editing (EditControl 0, one draw).
#include "framework/browser_input.h"
#include "framework/control_codes.h"
#include "framework/input_common.h"
#include "framework/input_value_steps.h"
#include "platform/clock.h"
#include "platform/events.h"

namespace {

constexpr int kDropSelectedOnRelease = 0x100;  // bStyle bit

// The framework's own look of a pressed control, before any hook runs.
void PressLook(TOstrel2& app, TMControl& c) {
  if (c.nType == InputKinds::Knob) input::SetLive(app, c.nArrayPos);
  if (c.nType == ControlCodes::PushButton) {
    c.bSelected = 1;
    app.RedrawUI();
  }
}

}  // namespace

// A press is timed when the user made it, if the display server said so:
// presses handled late, back to back, keep their real spacing.
uint32_t TOstrel2::ClickClock() {
  const platform::Event& e = platform::CurrentEvent();
  return e.id == platform::kEventMouseDown && e.timed ? e.when : platform::Millisecs();
}

int TOstrel2::EventMouseDown(int x, int y, int ctrl, int cmd, int shift) {
  CurrentMoveCtrl = -1;
  PrevClickTime = ClickTime;
  ClickTime = int(ClickClock());
  const int i = GetControl(CurrentPage, x, y);
  TMControl* c = Control(i);
  if (c && cmd != 0) {
    input::SetLive(*this, i);  // a command press only moves the focus
    return 0;
  }
  CurrentDownCtrl = c ? i : -1;
  if (c) PressLook(*this, *c);
  if (EditControl != 0) {
    EditControl = 0;
    RedrawUI();
  }
  if (!c) return 0;
  // Unsigned, so the clock wrapping over does not break a double click.
  if (CatchDoubleClick != 0 && uint32_t(ClickTime) - uint32_t(PrevClickTime) < uint32_t(DoubleClickTime)) {
    if (EventMouseDoubleClick(x - c->nX, y, c) != 0) return 0;  // stays pressed
  }
  if (EventReturnPressed(x, y, c, ctrl, cmd, shift, 1) != 0) {
    RedrawUI();
    return 0;
  }
  CurrentDownCtrl = i;
  MouseDownX = x - c->nX;
  MouseDownY = y - c->nY;
  MMouseDown(x - c->nX, y - c->nY, ctrl, cmd, shift, c);
  return 0;
}

int TOstrel2::EventMouseDoubleClick(int x, int y, TMControl* control) {
  if (control && control->nType == ControlCodes::FileList && FileListOpen(*this, *control) == 1) {
    RedrawUI();
    return 1;
  }
  return MDoubleClick(x, y, control);
}

int TOstrel2::EventMouseUp(int x, int y, int ctrl, int cmd, int shift) {
  CurrentMoveCtrl = -1;
  PrevDownCtrl = CurrentDownCtrl;
  TMControl* p = Control(CurrentDownCtrl);
  if (!p) {
    CurrentDownCtrl = -1;
    return 0;
  }
  if ((p->bStyle & kDropSelectedOnRelease) != 0) {
    p->bSelected = 0;
    RedrawUI();
  }
  const int i = GetControl(CurrentPage, x, y);
  const platform::Event& release = platform::CurrentEvent();
  const bool made = release.id == platform::kEventMouseUp && release.made;
  if (i == CurrentDownCtrl && !made) {
    // Only vertical travel makes a drag.
    const int dy = (y - p->nY) - MouseDownY;
    if (dy > -4 && dy < 4) {
      MMouseClicked(x - p->nX, y - p->nY, ctrl, cmd, shift, p);
    } else {
      MMouseDragClicked(x - p->nX, y - p->nY, ctrl, cmd, shift, p);
    }
  }
  if (p->nType == ControlCodes::PushButton) {
    p->bSelected = 0;
    RedrawUI();
  }
  CurrentDownCtrl = -1;
  if (TMControl* c = Control(i)) {
    MMouseUp(x - c->nX, y - c->nY, ctrl, cmd, shift, c);
  } else {
    MMouseUp(x, y, ctrl, cmd, shift, nullptr);
  }
  return 0;
}
