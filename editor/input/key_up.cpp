// The key-release hook: any key's release ends the temporary hand (bit 16 of
// CurrentSelector, set by Space), then the pointer is refreshed as after a
// key press (pointer_shape.h). No redraw of its own: the refresh's hover
// redraws when the release changes the handles lit under the pointer (the
// temporary hand's end gives the select tool's hover back). The hand's end
// keeps the key's stamp (hand_at_press.h).
#include "core/core3d.h"
#include "editor/input/hand_at_press.h"
#include "editor/input/input_hooks.h"
#include "editor/input/pointer_shape.h"

namespace cmds {

namespace {
constexpr int kTools = 15;  // CurrentSelector without the temporary hand
}  // namespace

int KeyUp(T3dCore& core, int x, int y, int, int ctrl, int, int shift, TMControl*) {
  if (core.CurrentSelector != (core.CurrentSelector & kTools)) NoteHandKey(core, false);
  core.CurrentSelector &= kTools;
  KeyPointerRefresh(core, x, y, ctrl, shift);
  return 0;
}

}  // namespace cmds
