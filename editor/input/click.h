// The click hook: what a completed click on a control runs. The framework
// calls T3dEditor::MMouseClicked when the button comes up over the pressed
// control with less than 4 pixels of vertical travel since the press
// (|release y - press y| <= 3, local coordinates); horizontal travel within
// the control does not matter. The press (its built-in behaviour and
// MMouseDown) has run before: a toggle is already flipped, a radio member
// already lit. After the hook the framework releases a pressed push button
// and redraws, whatever the hook did.
//
// [SECTION] Stages of one call (mouse_clicked.cpp; the result is always 0)
//   1. Kind stage, by the control's behaviour kind nType:
//        100224 voxel-row switch "Show" (997)        then the number stage
//        100216 storm colour bar (849)               then the number stage
//        100178 " TextureA" (278)                    the hook ends
//        100179 " TextureB" (279)                    the hook ends
//   2. Number stage: at most one command, chosen by nID alone, whatever the
//      control's kind (click_dispatch.cpp). Several controls may carry one
//      number; all run its command. A number without a command does nothing.
//   3. List stage: for an object list (nType 100133) the list click.
//   Object lists carry 0, -999 and 974 (no command); no command control is
//   an object list; 997 and 849 have no command: so a click runs at most one
//   of the three.
//
// [SECTION] Behaviour table: clicks from the start state
//   click on                        | stages run
//   278 " TextureA"                 | kind 100178, then the hook ends
//   849 storm editor                | kind 100216 (no number command follows)
//   997 "Show"                      | kind 100224 (no number command follows)
//   611 "sel"                       | cmd 611
//   567 "Create" (push button)      | cmd 567
//   1136 "Pose"                     | nothing: no command
//   580 layout button (press-only)  | nothing
//   an object list (-999)           | list
// tests/editor/input/click_frame_test.cpp walks these rows.
//
// [SECTION] Command conventions
//   A command meant for one kind of object looks the current object up
//   through LiveModel and does nothing (no message, no redraw) when it is
//   missing or of another kind. Commands on push buttons ask for no redraw
//   of their own; toggles, radio members and kind-100111 buttons redraw
//   themselves where they need to. Only 531 reads the modifier flags.
//
// [SECTION] Trace for tests
//   SetClickTrace(t)   t's callbacks hear of each kind action run, each
//                      command run (its number) and each list click.
//                      Main thread only.
#pragma once

#include <functional>

#include "editor/input/press.h"

class T3dCore;
class TModel;

namespace cmds {

// One click: the release point relative to the control's top-left corner,
// the modifier values as the platform gave them (ctrl 0 or 2, cmd 0 or 8,
// shift 0 or 1) and the clicked control.
struct Click {
  int x = 0, y = 0;
  int ctrl = 0, cmd = 0, shift = 0;
  TMControl& control;
};

using ClickCommand = void (*)(T3dCore&, const Click&);

// The command of a control number, nullptr for a number without one.
ClickCommand ClickCommandFor(int id);

// What the commands share (click_common.cpp).
// The current object through LiveModel: null for -1, an empty slot or a
// deleted object.
TModel* CurrentObject(T3dCore& core);
// The current object when it is of that kind, else null.
TModel* CurrentOfKind(T3dCore& core, int kind);
// SetGuid on the current object; nothing without one (a locked one keeps
// its identity).
void RenewCurrent(T3dCore& core);
// The picked colour takes swatch i's r, g, b with lightness and saturation
// neutral (255), so the swatch keeps its colour when it is next drawn; the
// picked alpha stays. GetLCol follows.
void PickSwatchColour(T3dCore& core, int i);
// A new object that owns no geometry (a group, a plant): begun and ended on
// the builder with nothing between, so its ranges read 0..0. It becomes
// current.
TModel& NewEmptyObject(T3dCore& core, const std::string& name, int kind);
// A new object whose only geometry marks it: two vertices at the origin and
// one face on corners 0, 1, 0 with the palette entries c1, c2, c3. It
// becomes current.
TModel& BuildMarkerObject(T3dCore& core, const char* name, int kind, int32_t c1, int32_t c2, int32_t c3);
// A marker object in the palette entry (0, 200, 200, 255), which new storms
// and text objects share.
TModel& NewMarkerObject(T3dCore& core, const char* name, int type);

struct ClickTrace {
  std::function<void(int kind)> kind;   // before a kind-stage action runs
  std::function<void(int id)> command;  // after a command returned
  std::function<void()> list;           // before the list click runs
};
void SetClickTrace(const ClickTrace* trace);

}  // namespace cmds
