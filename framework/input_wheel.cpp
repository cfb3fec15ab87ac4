// [SECTION] Mouse wheel: the step counter and the wheel translator.
//
// Every wheel event adds its steps to myMouseZ as it is emitted, before it is
// queued. The translator compares the counter with the value it saw last, so
// several events queued before the loop got to them act as one larger jump,
// and the later events of such a burst find no change.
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

int TOstrel2::EventMouseWheel(int x, int y, int z, int, int, int shift) {
  (void)kWheelHook;
  const int d = int(uint32_t(z) - uint32_t(nOldMZ));
  // A single step chooses the target under the pointer; a jump (or no change)
  // keeps the previous one, wherever the pointer has gone since.
  if (d == 1 || d == -1) {
    CurrentWheelCtrl = GetControl(CurrentPage, x, y);
    if (CurrentWheelCtrl != -1) CurrentWheelX = x, CurrentWheelY = y;
  }
  TMControl* w = Control(CurrentWheelCtrl);
  if (!w) {
    nOldMZ = z;
    return 0;
  }
  const int direction = d > 0 ? 1 : (d < 0 ? 0 : 2);
  // The file list steps from the state of its browser slot, which only the
  // browser's own handler works out.
  const bool stepped = w->nType == ControlCodes::FileList
                           ? direction != 2 && FileListWheel(*this, *w, direction == 1 ? 1 : -1) != 0
                           : WheelStep(*w, direction, WheelStepSize(*w, shift));
  if (stepped) RedrawUI();
  MMouseWheel(direction, x, y, z, w);
  nOldMZ = z;
  return 0;
}
