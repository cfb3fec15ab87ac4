// The pointer-move hook's pieces (mouse_move.cpp dispatches to them), one
// file per group of controls or drag tool. Each takes the move as the hook
// got it; none returns anything (the hook always returns 0).
//
//   move_view_3d.cpp    View3dMove      3D view: orbit, pan, zoom, or the edit drags
//   move_view_2d.cpp    View2dMove      2D view: voxel box, bone repeats, hover, pan, zoom, band
//   move_rulers.cpp     LeftRulerMove, TopRulerMove   rulers and the two list strips
//   move_panels.cpp     ObjectListMove, BoneBoxMove, StormHover, PaletteHover
//   gizmo_hover.cpp     GizmoHover      the 2D gizmo's handles under the pointer, lit
//   drag_band.cpp       BandOrEditDrag  2D rubber band, or the deformer through a handle
//   drag_deformer.cpp   DeformerStep, DeformerDrag3d   the drag modifiers, by CurrentModifier
//   drag_group.cpp      GroupDrag3d     move, scale, rotate a group's selected member
//   drag_voxel_box.cpp  VoxelBoxDrag    the voxel box's far corner
//
// The drags begin at the press (press_view_2d.cpp, press_view_3d.cpp,
// press_views.cpp: the snapshots, and the press frame's undo snapshot of the
// current object) and end at the release (mouse_up.cpp, mouse_up_views.cpp).
#pragma once

#include "editor/input/view_tools.h"

class T3dCore;
class TMControl;

namespace cmds {

// One pointer move: the point relative to ctl's top-left corner (outside it
// while a drag goes on), the modifiers as the platform gave them (ctrl 0 or
// 2, cmd 0 or 8, shift 0 or 1), down 1 while the button is held, and the
// control the move concerns (the pressed one during a drag).
struct Move {
  int x = 0, y = 0;
  int ctrl = 0, cmd = 0, shift = 0, down = 0;
  TMControl& control;
};

// The press hook again with the move's point, keys and control.
void RepeatPress(T3dCore& core, const Move& m);

// One row of the material browser or of the object list (list the list or
// its strip, whose height says how many rows show), shared by the strips'
// drags and the wheel: step +1 on (the wheel down; while the browser is
// below its last first slot 52, while the list has rows past the shown
// ones), -1 back (not below 0), 0 nothing. Neither redraws. Defined in
// move_rulers.cpp.
void StepMaterialBrowser(T3dCore& core, int step);
void StepObjectList(T3dCore& core, const TMControl& list, int step);

void View3dMove(T3dCore& core, const Move& m);
void View2dMove(T3dCore& core, const Move& m);
void LeftRulerMove(T3dCore& core, const Move& m);
void TopRulerMove(T3dCore& core, const Move& m);
void ObjectListMove(T3dCore& core, const Move& m);
void BoneBoxMove(T3dCore& core, const Move& m);
void StormHover(T3dCore& core, const Move& m);
void PaletteHover(T3dCore& core, const Move& m);

// The handles under the pointer lit, and no others (gizmo_hover.cpp): over
// is the control under the pointer (x, y in it), null for none, out of the
// window or with the focus gone; down 1 while the button is held (no
// redraw then). Nothing while a view drag is held.
void GizmoHover(T3dCore& core, const TMControl* over, int x, int y, int down);
// The handle bits (1 x, 2 y, 4 z) under (x, y in the control) of the gizmo
// the state places in 2D view c now: what the hover lights and the pointer
// hook shapes; 0 where c is none of the three views or shows no gizmo.
int GizmoHandlesAt(const T3dCore& core, const TMControl& c, int x, int y);
// The bits the hover (or a press) last stored for view id (AxisFront,
// AxisLeft, AxisTop); 0 for another number.
int GizmoHandlesLit(const T3dCore& core, int id);
// At a press in a 2D view (x, y in the control) with the select or rotate
// tool: the handles under it against the gizmo as the state places it now (0
// where the view shows none), stored as the hover stores them, ModifierAxis
// set from them; 0 and nothing changed for another tool.
int GizmoHandlesAtPress(T3dCore& core, const TMControl& c, int x, int y);
void BandOrEditDrag(T3dCore& core, const Move& m);
void VoxelBoxDrag(T3dCore& core, const Move& m);
// The deformer of CurrentModifier on the current object, v the view number
// (101 to 104); false when none was called (no object, or a modifier
// without a deformer).
bool DeformerStep(T3dCore& core, const Move& m, int v);
void DeformerDrag3d(T3dCore& core, const Move& m);
void GroupDrag3d(T3dCore& core, const Move& m);

// Zoom values never go below this, and a zoom that is not a number
// becomes it.
constexpr float kMinZoom = 0.0001f;
inline float ClampZoom(float s) { return s >= kMinZoom ? s : kMinZoom; }  // NaN fails the test too

}  // namespace cmds
