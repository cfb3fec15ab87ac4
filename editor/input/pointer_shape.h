// The pointer shape: which code the pointer hook (mouse_cursor.cpp) chooses
// for the control under the pointer, the tool and the keys and button held,
// and how a code is applied (through the seam of pointer_seam.h).
//
//   PointerCodeFor(core, ctrl, shift, down, control)  the code, table below
//   ApplyPointerCode(core, code)   nothing when code is CurrentCursor; else
//                                  below -700 the platform cursor, -700..-601
//                                  the image cursor, from -600 up the toolkit
//                                  shape followed, when CurrentCursor was
//                                  below -600, by the platform arrow
//                                  (SetExPointer 1); CurrentCursor = code
//   KeyPointerRefresh(core, ctrl, shift, control)
//                                  the key hooks' refresh: while a view drag
//                                  is held (HeldView, view_tools.h: a handle
//                                  drag, a band, a pan, an orbit), or with a
//                                  band drawn (SelectEnd.col) and a control
//                                  pressed, the pointer hook for the pressed
//                                  control with down 1, so the pointer keeps
//                                  the drag's tool; else for `control` (the
//                                  focused one) with down 0
//
// [SECTION] Behaviour table: the code, first row that applies
//   the space bar held, the pointer over a 2D view     -805 button held, else -804
//     (CurrentMoveCtrl; whatever tool, control, keys)
//   no control                                         0
//   text field (49)                                    -806
//   GL view (48)   rotate tool (3)                     -608 shift, else -609 ctrl, else -607
//                  hand (1)                            -805 down, else -804
//                  zoom (2)                            -601
//                  other (select, temporary hand)      0
//   2D view        select or rotate (0, 3)             modifier shape, then gizmo shape
//                  hand, or temporary hand (16..19)    -805 down, else -804
//                  zoom (2)                            -601
//   any other control or tool                          0
// Modifier shape (down, shift, ctrl): up: 0, ctrl -603, shift -602 (shift wins);
// down: -604, ctrl -606, shift -605 (shift wins).
// Gizmo shape, only where the view shows the gizmo as the state places it
// now (views::GizmoInView): the view's handle bits give 8 (horizontal),
// 9 (vertical) or 10 (both); other bits keep c.
//   view 101 AxisFront: 1 -> 8, 2 -> 9, 3 -> 10
//   view 103 AxisLeft:  4 -> 8, 2 -> 9, 6 -> 10
//   view 102 AxisTop:   1 -> 8, 4 -> 9, 5 -> 10
#pragma once

class T3dCore;
class TMControl;

namespace cmds {

int PointerCodeFor(const T3dCore& core, int ctrl, int shift, int down, const TMControl* control);
void ApplyPointerCode(T3dCore& core, int code);
void KeyPointerRefresh(T3dCore& core, int ctrl, int shift, TMControl* control);

}  // namespace cmds
