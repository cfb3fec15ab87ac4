/*
 * Places and draws the transform gizmo and the pivot marker in a 2D view. The plane's table row
 * picks the components and handles, so one body of code serves all three planes. Drawing and the
 * query for input both take the centre from GizmoOf, so a change to placement has to reach both
 * paths.
 */
#include "editor/views/view_gizmo.h"

#include <cmath>

#include "core/core3d.h"
#include "core/gizmo_centre.h"
#include "editor/views/draw_view.h"
#include "editor/views/view_grid.h"
#include "editor/views/view_plane.h"
#include "framework/control.h"
#include "framework/kit_shapes.h"
#include "model/draw_transforms.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace views {

namespace {
// The on-screen point of a down-y position in this plane.
int ScreenX(const ViewPlane& p, const TVertex& v, float cx, float G) { return int(std::trunc(cx + v.*p.right * G)); }
// Only the top view subtracts: with cy 300, a component of 2 and G 10, it gives 280 and the other
// views 320.
int ScreenY(const ViewPlane& p, const TVertex& v, float cy, float G) {
  return int(std::trunc(p.upTurned ? cy - v.*p.up * G : cy + v.*p.up * G));
}
// The ModifierAxis component of a handle object: 1 z, 2 y, 3 x.
float HandleAxis(const T3dCore& core, int handle) {
  return handle == 1 ? core.ModifierAxis.z : handle == 2 ? core.ModifierAxis.y : core.ModifierAxis.x;
}
// The modifier point of a centre in a plane drawn at G pixels per unit.
TVertex ModifierPoint(const ViewPlane& p, const TVertex& centre, float G) {
  // The up component keeps its sign here even in the top view, unlike in ScreenY, so this is not a
  // plain screen offset.
  return TVertex(centre.*p.right * G, centre.*p.up * G, 0);
}

const TTransform* ShownTransform(const T3dCore& core, int id) {
  switch (id) {
    case 101: return &core.nFront;
    case 103: return &core.nLeft;
    case 102: return &core.nTop;
    default: return nullptr;
  }
}

}  // namespace

ViewGizmo GizmoInView(const T3dCore& core, const TMControl& view) {
  ViewGizmo v;
  const ViewPlane* p = PlaneOf(view.nID);
  const TTransform* t = ShownTransform(core, view.nID);
  if (!p || !t || ShownView(core, view.nID) != view.nID) return v;
  const float G = DrawnScale(core, view, t->scale);
  // DrawnScale returns ten times the base step, so the division recovers the step that DrawGrid
  // tests: G 80 means a step of 8.
  if (!UsableStep(G / 10.0f)) return v;
  const GizmoPlace g = GizmoOf(core);
  if (!g.shown) return v;
  v.shown = true;
  v.point = ModifierPoint(*p, g.centre, G);
  return v;
}

void DrawViewGizmo(const T3dCore& core, const ViewPlane& p, float cx, float cy, float G) {
  const GizmoPlace g = GizmoOf(core);
  if (!g.shown) return;
  const TVertex& centre = g.centre;
  const int px = ScreenX(p, centre, cx, G), py = ScreenY(p, centre, cy, G);

  const int mod = core.CurrentModifier;
  if (mod == 2 || mod == 7 || mod == 8) {
    platform::SetColor(p.circle[0], p.circle[1], p.circle[2]);
    MCircle(px, py, 75, 0, 360);
    if (core.ModifierAxis.*p.right == 2.0f && core.ModifierAxis.*p.up == 2.0f) {
      const int a = p.id == 103 ? -core.RotateStart : core.RotateStart;
      platform::SetLineWidth(3);
      MCircle(px, py, 80, a, core.RotateEnd);
      MAngleLine(px, py, 100, a);
      platform::SetLineWidth(1);
    }
  }
  // Each handle number serves two planes, so it is transformed for this view's centre and scale
  // right before it is drawn.
  for (int handle : {p.firstHandle, p.secondHandle}) {
    TransformModel(handle, centre.x, centre.y, centre.z, 100, G);
    p.drawer(handle, int(std::trunc(cx)), int(std::trunc(cy)), 0, int(HandleAxis(core, handle)), G);
  }
}

// Follows the model's own Axis and does not ask GizmoOf, so the marker appears even while the
// gizmo is hidden.
void DrawPivotMarker(const T3dCore& core, const ViewPlane& p, float cx, float cy, float G) {
  const TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  platform::SetAlpha(0.5f);
  TransformModel(4, m->Axis.x, m->Axis.y, m->Axis.z, 150, G);
  p.drawer(4, int(std::trunc(cx)), int(std::trunc(cy)), 0, 1, G);
  platform::SetAlpha(1.0f);
}

}  // namespace views
