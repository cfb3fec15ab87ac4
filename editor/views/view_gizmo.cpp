#include "editor/views/view_gizmo.h"

#include <cmath>

#include "core/core3d.h"
#include "core/selection_box.h"
#include "editor/views/view_plane.h"
#include "framework/kit_shapes.h"
#include "model/draw_transforms.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace views {

namespace {
// The on-screen point of a down-y position in this plane.
int ScreenX(const ViewPlane& p, const TVertex& v, float cx, float G) { return int(std::trunc(cx + v.*p.right * G)); }
int ScreenY(const ViewPlane& p, const TVertex& v, float cy, float G) {
  return int(std::trunc(p.upTurned ? cy - v.*p.up * G : cy + v.*p.up * G));
}
// The ModifierAxis component of a handle object: 1 z, 2 y, 3 x.
float HandleAxis(const T3dCore& core, int handle) {
  return handle == 1 ? core.ModifierAxis.z : handle == 2 ? core.ModifierAxis.y : core.ModifierAxis.x;
}
}  // namespace

void DrawViewGizmo(T3dCore& core, const ViewPlane& p, float cx, float cy, float G) {
  const TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  int boxed = VertexSelect;
  if (CurrentPick == 2) {
    core.ResetMidFaces(core.CurrentModel);
    boxed = VertexSelect;
    VertexSelect = 0;
  }
  if (!VertexSelect && !core.MoveObjectAxis) return;

  // Without anything in the box VertexMid holds no transformed position, so
  // the gizmo stands at the pivot as it does while the pivot is in use.
  if ((core.UseObjectAxis && core.CurrentModifier) || !boxed) {
    VertexMid = m->Axis;
  } else {
    VertexMid.x /= G, VertexMid.y /= G, VertexMid.z /= G;
  }
  const int px = ScreenX(p, VertexMid, cx, G), py = ScreenY(p, VertexMid, cy, G);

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
  for (int handle : {p.firstHandle, p.secondHandle}) {
    TransformModel(handle, VertexMid.x, VertexMid.y, VertexMid.z, 100, G);
    p.drawer(handle, int(std::trunc(cx)), int(std::trunc(cy)), 0, int(HandleAxis(core, handle)), G);
  }
  TVertex& point = core.*p.modifier;
  point.x = VertexMid.*p.right * G;
  point.y = VertexMid.*p.up * G;
}

void DrawPivotMarker(T3dCore& core, const ViewPlane& p, float cx, float cy, float G) {
  const TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  platform::SetAlpha(0.5f);
  TransformModel(4, m->Axis.x, m->Axis.y, m->Axis.z, 150, G);
  p.drawer(4, int(std::trunc(cx)), int(std::trunc(cy)), 0, 1, G);
  platform::SetAlpha(1.0f);
}

}  // namespace views
