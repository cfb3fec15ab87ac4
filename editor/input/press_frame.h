// The press hook's frame: what every press on a control runs, and in which
// order, before and around the commands and handlers of the control groups.
// T3dEditor::MMouseDown forwards here; the pointer-move hook calls it again
// on every move of the drags that repeat presses (mouse_move.cpp).
//
// [SECTION] Stages of one call (the result is always 0)
//   1. Head: PrevDownCtrl -1; SelectEnd.col 0 (a selection band ends);
//      PivotDragModel -1 (no pivot drag yet); a push button (nType 1,
//      100119, 100120) shown pressed, one RedrawUI.
//   2. Command stage: the control's nID against the command numbers, in
//      the order below, whatever the control's kind. The command ends
//        Return   the hook returns at once (the command redraws, if at all);
//        Handled  go to the join with the handled flag set;
//        Through  go to the join with the flag clear.
//      A number without a command goes to the join with the flag clear.
//   3. Join: handled flag set -> one RedrawUI, return.
//   4. Common steps: CustomPrimitive, CustomGrid, GroupModifierActive 0;
//      for draw kind 48 (3D view) or 100100 (2D view) the undo snapshot of
//      the current object, and with the noise modifier (6) one draw k of
//      0..100 per vertex of weight > 0, in ascending order: xtra = k/50 - 1.
//   5. Kind stage: the control's nDrawType picks one handler, which ends the
//      hook; a kind without a handler returns with no redraw.
//
// [SECTION] Command numbers, in the order tested, and how each ends
//   840 841 842 843 819 844 845 846 847 848  storm editor mode      Through (after its redraw)
//   975 texture rectangles copy   Through    976 paste              Return
//   965 material copy             Through    966 material paste     Return
//   977 apply the chosen colour   Return
//   970 971 972 material browser slot add, clear, load              Through
//   465 466 vertex tool add vertex, add face (no control)           Through
//   788 964 825 1138 playback on or off                             Return
//   810 811 812 813 814 815 outline, grid, bg, select, rotate, fade Return
//   499 object axis   422 hide faces   421 show all   513 maxis     Handled
//   552..556 primitive panel page (then the 100109 handler)         Through
//   570 lights   571 deferred light shadows (after their redraw)    Through
//   580 581 582 view layout   585..591 current view                 Handled
//   700 vertex numbers   701..704 3D view drawing mode              Handled
//   960 961 962 material, UV texture, object list panels            Through
//   600 601 631 632 635 colour panel                                Handled
//   642 voxel colour: Handled when a voxel is in the snap cell, else Through
//   636 spread to current: Through, or Return without a redraw when there is
//       no start or current colour, both are one entry, or either was not
//       picked in the user group shown
//
// [SECTION] Draw kinds with a handler, in the order of the spec's list
//   100227 100226 100225 100221 100216 100178 100179 100231 100208 100209
//   100210 100206 100202 100199 100177 100150 100146 100145 48 100122
//   100139 100140 100212 100138 100100 100159 100142 100162 100130 100129
//   100114 100115 100116 100160 100141 100118 100158 100117 100198 100112
//   100124 100110 100188 100191 100107 100108 100109 100104 100134 100128
//   100102 100103 100101
// The kinds no control carries (100204, 100205, 100152, 100137, 100163,
// 100164, 5, 100106) have none. 100124 is never reached: its controls 702
// to 704 end Handled in the command stage, as 513 never reaches 100104.
//
// [SECTION] Behaviour table: presses on the table's controls, from the start
// state ("cmd" is the command that ran and its ending, "kind" the handler
// entered; "join" the redraws after the command; flags the three preview
// flags of step 4)
//   press on                    | stages run                    | join | flags
//   534 "extrude1" push button  | head (shown pressed, 1 redraw) |  -   | cleared
//   700 "numbers"               | cmd 700 Handled               |  1   | kept
//   810 "outline"               | cmd 810 Return                |  0   | kept
//   846 "xmov" slider           | cmd 846 Through, kind 100138  |  -   | cleared
//   553 "prim2"                 | cmd 553 Through, kind 100109  |  -   | cleared
//   513 "maxis"                 | cmd 513 Handled (no 100104)   |  1   | kept
//   703 "face view"             | cmd 703 Handled (no 100124)   |  1   | kept
//   636 "To Current", no start  | cmd 636 Return                |  0   | kept
//   279 " TextureB"             | kind 100179: TextureAB 1      |  -   | cleared
// tests/editor/input/press_frame_test.cpp walks these rows.
//
// [SECTION] Trace for tests
//   SetPressTrace(t)   t's callbacks hear of each command run (its number and
//                      ending) and each kind handler entered; nullptr: none.
//                      Main thread only.
#pragma once

#include <functional>

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

int MouseDown(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, TMControl* control);

struct PressTrace {
  std::function<void(int id, Ending ending)> command;  // after a command returned
  std::function<void(int kind)> kind;                  // before a kind handler runs
};
void SetPressTrace(const PressTrace* trace);

}  // namespace cmds
