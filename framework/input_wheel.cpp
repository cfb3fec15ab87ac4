// [SECTION] Mouse wheel: the step counter and the wheel translator.
//
// Every wheel event adds its steps to myMouseZ as it is emitted, before it is
// queued. The translator compares the counter with the value it saw at the
// last wheel event: a single step (the counter moved by one) aims the wheel
// at the control under the pointer; a jump (several events emitted before
// the loop got to them, or one event of several steps) and the events queued
// with it keep the control the wheel last acted on. Each event then steps
// that control by its own steps, in order with the moves and keys queued
// among them, so that wheel steps queued behind a slow redraw end where the
// same steps handled one at a time end (a jump that stepped once for all its
// events lost the others' steps: five steps queued over the object list
// scrolled it one row). The total the editor's hook is given is the wheel's
// total as the steps handled so far leave it (nOldMZ), which is the
// counter's value for steps handled one at a time.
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

}  // namespace

int TOstrel2::EventMouseWheel(int x, int y, int z, int steps, int, int, int shift) {
  (void)kWheelHook;
  const int emitted = int(uint32_t(z) - uint32_t(nCountedMZ));  // since the last wheel event
  nCountedMZ = z;
  const int total = int(uint32_t(nOldMZ) + uint32_t(steps));
  // A single step chooses the target under the pointer; a jump (or no change)
  // keeps the previous one, wherever the pointer has gone since.
  if (emitted == 1 || emitted == -1) {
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
