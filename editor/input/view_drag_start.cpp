/*
 * Maps a 2D view's control number to the transform fields it pans, and works out the plane
 * coordinates and the centre a modifier drag starts from. Reading, writing and resetting a pan go
 * through one table of member pointers, so they agree on the fields. The centre goes to
 * CurrentAxisMid and the pivot base to the tempAxis globals, where both outlast the press.
 */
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

// One table for the pans a drag writes and the pans a reader only looks at.
struct PanRow {
  int id;
  TTransform T3dCore::*view;
  float TTransform::*h, TTransform::*v;
  float homeV;
};

constexpr PanRow kPanRows[] = {
    {ID_VIEWS_FRONT, &T3dCore::nFront, &TTransform::x, &TTransform::y, kHomeHeight},
    {ID_VIEWS_TOP, &T3dCore::nTop, &TTransform::x, &TTransform::z, 0},
    {ID_VIEWS_LEFT, &T3dCore::nLeft, &TTransform::z, &TTransform::y, kHomeHeight},
};

const PanRow* PanRowOf(int id) {
  for (const PanRow& r : kPanRows)
    if (r.id == id) return &r;
  return nullptr;
}

}  // namespace

ViewPans PansOf(T3dCore& core, int id) {
  const PanRow* r = PanRowOf(id);
  return r ? ViewPans{&(core.*r->view), r->h, r->v, r->homeV} : ViewPans{};
}

PanOffsets PanOffsetsOf(const T3dCore& core, int id) {
  const PanRow* r = PanRowOf(id);
  if (!r) return {};
  const TTransform& t = core.*r->view;
  return {t.*r->h, t.*r->v};
}

void ResetPans(const ViewPans& p) {
  if (!p.view) return;
  p.view->*p.h = 0;
  p.view->*p.v = p.homeV;
}

void PanToRulerX(T3dCore& core, TMControl& c) {
  c.nThumbX = platform::TruncInt(core.RulerXPos);
  // The view takes the untruncated value, so a fraction that nThumbX drops is kept in the pan.
  if (const ViewPans pans = PansOf(core, c.nID); pans.view) pans.view->*pans.h = core.RulerXPos;
}

void PanToRulerY(T3dCore& core, TMControl& c) {
  c.nThumbY = platform::TruncInt(core.RulerYPos);
  if (const ViewPans pans = PansOf(core, c.nID); pans.view) pans.view->*pans.v = core.RulerYPos;
}

// p.view must not be null, as its scale and pans are read unchecked. With a width of 200, a
// horizontal pan of 10 and G = 50, x = 160 gives a = (160 - 110) / 50 = 1.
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
  // Truncation goes towards zero, so without the step down the cells on both sides of 0 would
  // share one number. INT32_MIN is left alone because subtracting from it would overflow.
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
  // Also false when the pivot stood in for an empty box, so TakeDragCentre then records a pivot
  // base for the pivot move alone.
  return false;
}

void TakeDragCentre(T3dCore& core, const TModel* m) {
  // Called even for a null m, because it also sets CurrentAxisMid; only the pivot base needs an
  // object.
  const bool pivotCentre = ModifierCentre(core, m);
  if (m && (pivotCentre || core.CurrentModifier == kPivotModifier)) RecordPivotBase(*m);
}

void RecordPivotBase(const TModel& m) {
  tempAxisX = m.Axis.x;
  tempAxisY = m.Axis.y;
  tempAxisZ = m.Axis.z;
}

}  // namespace cmds
