// The key hook: every key press and repeat (the repeat flag is read for
// Space alone, so another held key repeats its command). Commands in
// key_commands.h, arrows in key_arrows.h, the layout keys W and Ctrl+P in
// editor/views/view_layouts.h.
//
// [SECTION] Behaviour table: one key press, in order
//   1. an arrow (37..40) on a page that shows a view of the current object
//      (NudgeSeen, key_arrows.h): UndoStore of the current object (with
//      one), also when a text field is being edited or the arrow then does
//      nothing else. On a page with no view (load, save) an arrow, with any
//      modifier, is the focused list's or field's alone: it nudges nothing
//      and takes no snapshot, whatever control it reached this hook with (a
//      shifted key comes with none)
//   2. a text field being edited (EditControl): RedrawUI, return; no command
//   3. the key's command (key_commands.h), or the arrow's (key_arrows.h), or
//      the layout key's; any other key nothing
//   4. common end: the pointer refreshed (KeyPointerRefresh: its shape and
//      the handles lit under it), RedrawUI once
// Ended early, without the common end: Cmd+Z (its own redraw), an arrow on
// the voxel box, a slider or a colour bar (their own redraw), and a repeat
// of Space while the hand is on (it changes nothing, and repeats come
// between the moves of a pan, where each would redraw). A repeat with the
// hand off (a pan's release ended it, Space still held) starts it again,
// so the next press pans too; Space's release always reaches the key-up
// hook, which ends it. Every other
// key, one that does nothing included, redraws once, at the common end: the
// commands make no redraw of their own, so a layout key, a pick key or
// select-all is drawn once, not twice.
#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "editor/input/key_arrows.h"
#include "editor/input/key_commands.h"
#include "editor/input/pointer_shape.h"
#include "editor/input/view_tools.h"
#include "editor/views/view_layouts.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/undo.h"
#include "render/render_state.h"

namespace cmds {

namespace {

constexpr int kPickVertex = 0, kPickFace = 2;
constexpr int kMove = 0, kRotate = 2;

// Step 3; false when the key ended the hook.
bool KeyCommand(T3dCore& core, const KeyPress& k) {
  switch (k.key) {
    case keys::kSpace: TemporaryHandKey(core); return true;
    case keys::kEscape: EscapeKey(core); return true;
    case keys::kV: PickKey(core, kPickVertex); return true;
    case keys::kF: PickKey(core, kPickFace); return true;
    case keys::kM: ModifierKey(core, kMove); return true;
    case keys::kS: SKey(core, k); return true;
    case keys::kR: ModifierKey(core, kRotate); return true;
    case keys::kA: AKey(core, k); return true;
    case keys::kZ: return ZKey(core, k);
    case keys::k8: FlipToggleKey(core, ID_VIEWS_FADE); return true;
    case keys::k9: FlipToggleKey(core, ID_VIEWS_OUTLINE); return true;
    case keys::k0: ZeroKey(core, k); return true;
    case keys::kG: FlipFlagKey(core, BackgroundGrid, ID_VIEWS_GRID); return true;
    case keys::kL: FlipFlagKey(core, GLLightOn, ID_VIEWS_LIGHT); return true;
    case keys::kD: DKey(core, k); return true;
    case keys::kI: InvertKey(core); return true;
    case keys::kMinus: StepKey(core, k, -1); return true;
    case keys::kEquals: StepKey(core, k, +1); return true;
    case keys::kN: NKey(core, k); return true;
    case keys::kLeft: case keys::kUp: case keys::kRight: case keys::kDown: return !ArrowKey(core, k);
    default: LayoutKey(core, k.key, k.ctrl); return true;
  }
}

}  // namespace

int KeyDown(T3dCore& core, int x, int y, int key, int ctrl, int cmd, int shift, int repeat, TMControl*) {
  if (IsArrowKey(key) && LiveModel(core.CurrentModel) && NudgeSeen(core)) UndoStore(core.CurrentModel);
  if (core.EditControl != 0) {
    core.RedrawUI();
    return 0;
  }
  if (repeat != 0 && key == keys::kSpace && (core.CurrentSelector & kTemporaryHandBit) != 0) return 0;
  if (!KeyCommand(core, KeyPress{x, y, key, ctrl, cmd, shift})) return 0;
  KeyPointerRefresh(core, x, y, ctrl, shift);
  core.RedrawUI();
  return 0;
}

}  // namespace cmds
