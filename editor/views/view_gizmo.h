// The transform gizmo and the pivot marker of one 2D view, drawn after the
// current object and its selection overlay. (cx, cy) is the view origin, G
// the pixels per model unit.
//
// DrawViewGizmo:
//   1. face pick: the box of the wholly selected faces, then VertexSelect 0
//   2. only while VertexSelect (as the box left it) or MoveObjectAxis:
//      centre = the pivot Axis when UseObjectAxis and CurrentModifier, or when
//      nothing is in the box; else the box's centre: GizmoOf (core/gizmo_centre.h),
//      the answer the input reads too. VertexMid keeps it (down-y model units).
//      modifiers 2, 7, 8: circle of radius 75 in the plane's colour; with both
//      in-plane ModifierAxis components 2 also the arc of radius 80 from the
//      start angle (RotateStart, negated in the left view) to RotateEnd and
//      the 100-pixel angle line, at width 3
//      the plane's two handles, 100 pixels per unit, filled while hot
//      the plane's modifier point = the centre's offset from the origin
// DrawPivotMarker: handle object 4 at the pivot, 150 pixels per unit, alpha 0.5.
//
// GizmoInView(core, view): the gizmo of a 2D view control as the state places
// it now, for the input that grabs its handles: shown when the view draws it
// (the front, left or top view showing its own side, with a usable grid, and
// GizmoOf shown); point: the view's modifier point, the centre's offset from
// the view origin in pixels (x the plane's right, y its up component times G),
// which the drawing stores in ModifierFront, ModifierLeft or ModifierTop.
#pragma once

#include "model/records.h"

class T3dCore;
class TMControl;

namespace views {

struct ViewPlane;

struct ViewGizmo {
  bool shown = false;
  TVertex point;
};

ViewGizmo GizmoInView(T3dCore& core, const TMControl& view);

void DrawViewGizmo(T3dCore& core, const ViewPlane& plane, float cx, float cy, float G);
void DrawPivotMarker(T3dCore& core, const ViewPlane& plane, float cx, float cy, float G);

}  // namespace views
