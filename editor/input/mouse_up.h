// The release hook (cmds::MouseUp, input_hooks.h): ends what the press and
// the drag began. It acts on the pressed control (PrevDownCtrl), whatever
// control, if any, the pointer lands on; that one only shapes the pointer
// and has its gizmo handles under the release lit.
// The current object is read through LiveModel; without one no object is
// read or written.
//
// [SECTION] Steps of one call (the result is always 0)
//   1. CurrentStartModifier -1.
//   2. Bit 16 of CurrentSelector set (the temporary hand): pointer refresh
//      (down 1) and one RedrawUI, both still seeing the bit.
//   3. CurrentSelector &= 15.
//   4. PrevDownCtrl -1 (or naming no control): the view drag dropped
//      (DropViewDrag), the gizmo hover at the release's point (GizmoHover,
//      as in 6); return; nothing below runs.
//   5. The pressed control's nType:
//        100231 pose map      the pose's rig's current bone stops moving;
//                             RedrawUI (nothing without a pose)
//        100208 bone map      the current bone stops moving; RedrawUI
//        48     3D view       ModifierAxis (1, 1, 1), soft-selection weights
//                             (not while a quit hides the work: QuitHidesWork);
//                             a group: GroupModifierActive 0 and RedrawUI;
//                             a polygon or a rig: RedrawUI
//        1, 100119, 100120    push button: bSelected 0, RedrawUI
//        100100 2D view       the view release (mouse_up_views.cpp)
//        100102 view corner   RedrawUI
//        any other (100177 the atlas among them): nothing
//   6. The view drag dropped (the band's release above still read its
//      tool); pointer refresh (down 0); the gizmo hover at the release's
//      point over the control there (GizmoHover, down 0): the handles under
//      the pointer lit and no others, so a drag's handle released off it is
//      unlit; PrevDownCtrl -1.
//
// [SECTION] Behaviour table: the 2D-view release, in order
//   pivot     CurrentModifier 10 and the press's drag moved the current
//             object's pivot (PivotDragModel): Axis = tempAxis2; a plain
//             click or a band leaves the pivot
//   band      SelectEnd.col set: cleared; with tool 0 or 3 both corners
//             to grid steps of the pressed view and its band selection
//             (shift adds, ctrl removes); GotVertexColor and ColVertexRGBA
//             from the selection; with any tool the weights and a RedrawUI
//   trace     createVertexFace 0: "create vertex" and the press point in
//             grid steps, "%#.9g" (12.0000000); the front view adds " 0"
//             and "currentModel=" with the current object's number
//   handles   AxisFront, AxisLeft, AxisTop 0 (step 6's hover then stores
//             those under the pointer)
// A click (no move) made no band: it selects nothing and does not redraw.
#pragma once

class T3dCore;
class TMControl;

namespace cmds {

// The release arguments the steps pass on to the pointer hook.
struct Release {
  int x = 0, y = 0;
  int ctrl = 0, cmd = 0, shift = 0;
  TMControl* control = nullptr;  // under the pointer, null for none
};

void ViewRelease(T3dCore& core, const TMControl& view, const Release& r);

}  // namespace cmds
