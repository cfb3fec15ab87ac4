// What every press handler of the editor gets: the press as the hook got it
// and the way a command tells the press frame how it ended. The handlers
// themselves are declared by control group (press_*.h) and dispatched by the
// frame (press_frame.h).
#pragma once

#include "framework/control.h"

namespace cmds {

// One press: the point relative to the pressed control's top-left corner
// (during a drag it may lie outside the control), the modifier values as the
// platform gave them (ctrl 0 or 2, cmd 0 or 8, shift 0 or 1; handlers test
// them for non-zero only) and the pressed control.
struct Press {
  int x = 0, y = 0;
  int ctrl = 0, cmd = 0, shift = 0;
  TMControl& control;
};

// How a press command ends (the frame acts on it):
//   Return    the hook returns at once; the command made its own redraw, if any
//   Handled   the join redraws once and the hook returns
//   Through   the per-kind stage runs for the same control
enum class Ending { Return, Handled, Through };

}  // namespace cmds
