// The pointer shape: which code the pointer hook (mouse_cursor.cpp) chooses
// for the control under the pointer, the point in it, the tool and the keys
// and button held, and how a code is applied (through the seam of
// pointer_seam.h).
//
//   PointerCodeFor(core, ctrl, shift, down, control, at)
//                                  the code, table below; at: the pointer's
//                                  point in control (window pixels with none)
//   ApplyPointerCode(core, code)   nothing when code is CurrentCursor; else
//                                  below -700 the platform cursor, -700..-601
//                                  the image cursor, from -600 up the toolkit
//                                  shape, after the platform arrow
//                                  (SetExPointer 1) when CurrentCursor was
//                                  below -600; CurrentCursor = code
//   KeyPointerRefresh(core, x, y, ctrl, shift)
//                                  the key hooks' refresh at the pointer's
//                                  last point (x, y: window pixels, as the
//                                  key hooks get them), through the pointer
//                                  hook (MouseCursor) as a move there: while
//                                  a view drag is held (HeldView,
//                                  view_tools.h: a handle drag, a band, a
//                                  pan, an orbit) for the held view with
//                                  down 1, so the pointer keeps the drag's
//                                  tool and handle; else for the control the
//                                  move there belongs to (TOstrel2::
//                                  MoveControl: the one under the point, the
//                                  pressed one while the button is held),
//                                  never the focused one, with the button as
//                                  it is (AppMouseDown); then the gizmo
//                                  hover (GizmoHover) with the same
//                                  control, point and button (no control
//                                  while the pointer is out of the window:
//                                  AppMouseIn 0), so the handle under the
//                                  resting pointer is lit exactly when the
//                                  pointer takes its shape, and none
//                                  elsewhere (it acts only while no view
//                                  drag is held, and redraws only when the
//                                  light changes)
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
// Gizmo shape: the view's handle bits give 8 (horizontal), 9 (vertical) or
// 10 (both); other bits (0 where the view shows no gizmo) keep c.
//   view 101 front: 1 (x) -> 8, 2 (y) -> 9, 3 -> 10
//   view 103 left:  4 (z) -> 8, 2 (y) -> 9, 6 -> 10
//   view 102 top:   1 (x) -> 8, 4 (z) -> 9, 5 -> 10
// The view's handle bits, first row that applies:
//   a view drag held (ViewDragHeld)   in the held view the bits the press
//                                     stored (AxisFront, AxisLeft, AxisTop):
//                                     the handle it grabbed, judged against
//                                     the gizmo shown at the press, wherever
//                                     the pointer goes and whatever keys do
//                                     to the gizmo meanwhile; nothing asks
//                                     where the gizmo stands, so a move of
//                                     the drag walks no selection box; 0 in
//                                     any other view
//   else                              the handles under the point, judged by
//                                     the hover's own function
//                                     (GizmoHandlesAt, move_drags.h): after
//                                     any move the shape and the lit handle
//                                     agree, also after a single jump onto or
//                                     off a handle; after a key, the handle a
//                                     press there would grab, which the
//                                     key's hover lights
#pragma once

class T3dCore;
class TMControl;

namespace cmds {

struct PointerPoint {
  int x = 0, y = 0;  // in the control
};

int PointerCodeFor(const T3dCore& core, int ctrl, int shift, int down, const TMControl* control, PointerPoint at);
void ApplyPointerCode(T3dCore& core, int code);
void KeyPointerRefresh(T3dCore& core, int x, int y, int ctrl, int shift);

}  // namespace cmds
