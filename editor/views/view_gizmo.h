// The transform gizmo and the pivot marker of one 2D view, drawn after the
// current object and its selection overlay. (cx, cy) is the view origin, G
// the pixels per model unit.
//
// DrawViewGizmo: only while the gizmo is shown, at its centre (down-y model
//   units), both as GizmoOf (core/gizmo_centre.h) works them out from the
//   selection and the pivot settings, the answer the input reads too:
//      modifiers 2, 7, 8: circle of radius 75 in the plane's colour; with both
//      in-plane ModifierAxis components 2 also the arc of radius 80 from the
//      start angle (RotateStart, negated in the left view) to RotateEnd and
//      the 100-pixel angle line, at width 3
//      the plane's two handles, 100 pixels per unit, filled while hot
// DrawPivotMarker: handle object 4 at the pivot, 150 pixels per unit, alpha 0.5.
//
// GizmoInView(core, view): the gizmo of a 2D view control as the state places
// it now, for the input that lights and grabs its handles and shapes the
// pointer over them: shown when the view draws it (the front, left or top
// view showing its own side, with a usable grid, and GizmoOf shown); point:
// the view's modifier point, the centre's offset from the view origin in
// pixels (x the plane's right, y its up component times G). Nothing keeps it:
// it is worked out whenever it is asked, as the drawing works it out.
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

ViewGizmo GizmoInView(const T3dCore& core, const TMControl& view);

void DrawViewGizmo(const T3dCore& core, const ViewPlane& plane, float cx, float cy, float G);
void DrawPivotMarker(const T3dCore& core, const ViewPlane& plane, float cx, float cy, float G);

}  // namespace views
