#include "editor/input/view_drag_start.h"

#include <cstdint>

#include "core/core3d.h"
#include "core/gizmo_centre.h"
#include "framework/control.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/trunc_int.h"

namespace cmds {

namespace {
constexpr float kHomeHeight = 130;  // a new view looks at y = 130 pixels up
}  // namespace

ViewPans PansOf(T3dCore& core, int id) {
  switch (id) {
    case ID_VIEWS_FRONT: return {&core.nFront, &TTransform::x, &TTransform::y, kHomeHeight};
    case ID_VIEWS_TOP: return {&core.nTop, &TTransform::x, &TTransform::z, 0};
    case ID_VIEWS_LEFT: return {&core.nLeft, &TTransform::z, &TTransform::y, kHomeHeight};
    default: return {};
  }
}

void ResetPans(const ViewPans& p) {
  if (!p.view) return;
  p.view->*p.h = 0;
  p.view->*p.v = p.homeV;
}

void PanToRulerX(T3dCore& core, TMControl& c) {
  c.nThumbX = platform::TruncInt(core.RulerXPos);
  if (const ViewPans pans = PansOf(core, c.nID); pans.view) pans.view->*pans.h = core.RulerXPos;
}

void PanToRulerY(T3dCore& core, TMControl& c) {
  c.nThumbY = platform::TruncInt(core.RulerYPos);
  if (const ViewPans pans = PansOf(core, c.nID); pans.view) pans.view->*pans.v = core.RulerYPos;
}

PlanePoint PlaneAt(T3dCore& core, const TMControl& c, const ViewPans& p, int x, int y) {
  PlanePoint q;
  q.G = core.GetGrid(c, p.view->scale) * 10.0f;
  q.a = (float(x) - (float(c.nWidth) * 0.5f + p.view->*p.h)) / q.G;
  q.b = -(float(y) - (float(c.nHeight) * 0.5f + p.view->*p.v)) / q.G;
  return q;
}

int VoxelCell(float v) {
  // A pointer far outside a view (or a view too small for a grid) gives huge
  // or undefined coordinates: their cells stay within the integers.
  const int cell = platform::TruncInt(10.0f * v);
  return v < 0 && cell > INT32_MIN ? cell - 1 : cell;
}

bool ModifierCentre(T3dCore& core, const TModel* m) {
  if (m && core.UseObjectAxis != 0 && core.CurrentModifier != 0) {
    core.CurrentAxisMid = {m->Axis.x, -m->Axis.y, m->Axis.z};
    return true;
  }
  const SelectionBox box = SelectionBoxOf(core.CurrentModel, CurrentPick);
  if (box.boxed) core.CurrentAxisMid = box.stored;
  else core.CurrentAxisMid = m ? TVertex(m->Axis.x, -m->Axis.y, m->Axis.z) : TVertex(0, 0, 0);
  return false;
}

void TakeDragCentre(T3dCore& core, const TModel* m) {
  const bool pivotCentre = ModifierCentre(core, m);
  if (m && (pivotCentre || core.CurrentModifier == kPivotModifier)) RecordPivotBase(*m);
}

void RecordPivotBase(const TModel& m) {
  tempAxisX = m.Axis.x;
  tempAxisY = m.Axis.y;
  tempAxisZ = m.Axis.z;
}

}  // namespace cmds
