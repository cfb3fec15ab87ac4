// What presses in the views share: the pans of the three 2D views, the
// pointer in a view's plane, voxel cells, and the centre and pivot base that
// a press records for the modifier drag that may follow.
//
//   PansOf(core, id)        view 101 nFront (x, y), 102 nTop (x, z), 103
//                           nLeft (z, y): the transform, its horizontal and
//                           vertical pan and the vertical pan's home value
//                           (130, 0 for the top view); no transform for any
//                           other number
//   PanOffsetsOf(core, id)  the same view's horizontal and vertical pan now,
//                           read only; 0, 0 for any other number
//   ResetPans(p)            both pans to their home values
//   PanToRulerX(core, c)    c's nThumbX = RulerXPos truncated, then the
//                           horizontal pan of c's view (if c is one) =
//                           RulerXPos; no redraw
//   PanToRulerY(core, c)    the same for nThumbY, RulerYPos and the
//                           vertical pan
//   PlaneAt(core, c, p, x, y)   the pointer (x, y in the control, y down) in
//                           the view's plane: G = GetGrid(c, scale) x 10
//                           pixels per unit, a = (x - (w/2 + h pan)) / G,
//                           b = -(y - (h/2 + v pan)) / G, b upward; single
//                           precision
//   VoxelCell(v)            trunc(10 v), minus 1 below 0: 0.04 -> 0,
//                           -0.04 -> -1, 0.5 -> 5, -0.5 -> -6
//   ModifierCentre(core, m) CurrentAxisMid: m's pivot with y negated while
//                           UseObjectAxis and CurrentModifier are nonzero
//                           (returns true), else (false) the stored centre of
//                           the selection box as the state has it now
//                           (SelectionBoxOf, core/gizmo_centre.h; the box the
//                           views draw the gizmo from), or m's pivot with y
//                           negated when nothing is in the box (the gizmo then
//                           stands at the pivot); m may be null (no current
//                           object): zero
//   TakeDragCentre(core, m) what a press takes for the drag that may follow:
//                           ModifierCentre, and the pivot base (RecordPivotBase)
//                           when the pivot is the centre or the modifier is the
//                           pivot move; an arrow that re-bases a drag takes it
//                           again
//   RecordPivotBase(m)      tempAxisX..Z = m's pivot: the base of a pivot drag
//
// Pivot drags: a press in any view while the modifier is the pivot move
// (kPivotModifier) records the base from the object's pivot, whether or not
// the "axis" toggle is on, so the drag starts from the pivot the object has.
#pragma once

#include "core/view_state.h"

class T3dCore;
class TMControl;
class TModel;

namespace cmds {

constexpr int kPivotModifier = 10;  // CurrentModifier of the "maxis" tool

struct ViewPans {
  TTransform* view = nullptr;
  float TTransform::*h = nullptr;  // horizontal pan
  float TTransform::*v = nullptr;  // vertical pan
  float homeV = 0;                 // the vertical pan of a reset view
};

struct PanOffsets {
  float h = 0, v = 0;
};

struct PlanePoint {
  float G = 0;     // pixels per model unit
  float a = 0, b = 0;  // horizontal and vertical plane coordinate
};

ViewPans PansOf(T3dCore& core, int id);
PanOffsets PanOffsetsOf(const T3dCore& core, int id);
void ResetPans(const ViewPans& p);
void PanToRulerX(T3dCore& core, TMControl& c);
void PanToRulerY(T3dCore& core, TMControl& c);
PlanePoint PlaneAt(T3dCore& core, const TMControl& c, const ViewPans& p, int x, int y);
int VoxelCell(float v);
bool ModifierCentre(T3dCore& core, const TModel* m);
void TakeDragCentre(T3dCore& core, const TModel* m);
void RecordPivotBase(const TModel& m);

}  // namespace cmds
