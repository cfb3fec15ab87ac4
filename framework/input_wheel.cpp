// [SECTION] Mouse wheel: the step counter and the wheel translator.
//
// Every wheel event adds its steps to myMouseZ as it is emitted, before it is
// queued. The translator chooses each event's target by the event's own
// steps, never by that counter, which the events emitted before the loop got
// to this one have already raised: a single step (or none) aims the wheel at
// the control under the pointer, as the same step handled alone does; an
// event of several steps (a fast wheel's) keeps the control the wheel last
// acted on, wherever the pointer has gone since, while the user still sees
// that control (live, enabled, on a shown layer of the page shown and laid
// out inside the window: a layout may move a view out of it and leave it
// shown), else it too takes the control under the pointer. So steps
// queued behind a slow redraw act where the same steps one at a time act,
// each by its own step, in order with the moves and keys queued among them;
// none reaches a control the user no longer sees (one notch over a slider,
// the list page's tab, notches queued over the object list: the hidden
// slider stepped, taking the object's undo snapshot; a view the one-view
// layout moved out of the window panned unseen). The
// total the editor's hook is given is the wheel's total as the steps
// handled so far leave it (nOldMZ), which is the counter's value for steps
// handled one at a time.
#include <cstdint>

#include "framework/browser_input.h"
#include "framework/control_codes.h"
#include "framework/input_common.h"
#include "framework/input_value_steps.h"
#include "platform/events.h"

int myMouseZ = 0;

namespace {

void checkMouseZ(const platform::Event& e, void*) {
  if (e.id == platform::kEventMouseWheel) myMouseZ = int(uint32_t(myMouseZ) + uint32_t(e.data));
}

// Installed once, before any window exists, for the program's life.
const int kWheelHook = platform::AddEmitHook(checkMouseZ, nullptr, 0);

// The control the wheel last acted on can still take a fast wheel's steps:
// live, enabled and seen on the page shown.
bool StillShown(const TOstrel2& app, const TMControl* c) {
  return c && c->bPage == app.CurrentPage && input::Usable(app, *c) && input::Seen(app, *c);
}

}  // namespace

int TOstrel2::EventMouseWheel(int x, int y, int, int steps, int, int, int shift) {
  (void)kWheelHook;
  const int total = int(uint32_t(nOldMZ) + uint32_t(steps));
  const bool several = steps >= 2 || steps <= -2;
  if (!several || !StillShown(*this, Control(CurrentWheelCtrl))) {
    CurrentWheelCtrl = GetControl(CurrentPage, x, y);
    if (CurrentWheelCtrl != -1) CurrentWheelX = x, CurrentWheelY = y;
  }
  TMControl* w = Control(CurrentWheelCtrl);
  if (!w) {
    nOldMZ = total;
    return 0;
  }
  const int direction = steps > 0 ? 1 : (steps < 0 ? 0 : 2);
  // The file list steps from the state of its browser slot, which only the
  // browser's own handler works out.
  const bool stepped = w->nType == ControlCodes::FileList
                           ? direction != 2 && FileListWheel(*this, *w, direction == 1 ? 1 : -1) != 0
                           : WheelStep(*w, direction, WheelStepSize(*w, shift));
  if (stepped) RedrawUI();
  MMouseWheel(direction, x, y, total, w);
  nOldMZ = total;
  return 0;
}
