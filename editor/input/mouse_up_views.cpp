// The release of a press in a 2D view (mouse_up.h): pivot commit, the
// selection band, the vertex tool's trace and the gizmo handles.
#include <cstdio>
#include <optional>

#include "core/core3d.h"
#include "editor/input/mouse_up.h"
#include "editor/input/press_colour.h"
#include "editor/input/view_tools.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"
#include "platform/trunc_int.h"

namespace cmds {
namespace {

constexpr int kPivotModifier = 10;

// A 2D view's plane as the band sees it: its centre in window pixels and
// its pixels per grid step (a tenth of a model unit).
struct Plane {
  float cx, cy, grid;
  // A window point in grid steps: a rightward, b upward.
  float A(float px) const { return (px - cx) / grid; }
  float B(float py) const { return (cy - py) / grid; }
};

using BandSelect = int32_t (*)(int32_t, float, float, float, float, int32_t, int32_t);

struct ViewMapping {
  int id;
  BandSelect select;
  float TTransform::*across;
  float TTransform::*up;
  TTransform T3dCore::*transform;
};
constexpr ViewMapping kViews[] = {
    {ID_VIEWS_FRONT, SelectFrontVertex, &TTransform::x, &TTransform::y, &T3dCore::nFront},
    {ID_VIEWS_LEFT, SelectSideVertex, &TTransform::z, &TTransform::y, &T3dCore::nLeft},
    {ID_VIEWS_TOP, SelectTopVertex, &TTransform::x, &TTransform::z, &T3dCore::nTop},
};

const ViewMapping* MappingOf(int id) {
  for (const ViewMapping& v : kViews) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

// The view's plane; none for a number that is no view, or a view too small
// to have a grid.
std::optional<Plane> PlaneOf(T3dCore& core, const TMControl& view) {
  const ViewMapping* v = MappingOf(view.nID);
  if (!v) return std::nullopt;
  const TTransform& t = core.*v->transform;
  const float grid = core.GetGrid(view, t.scale);
  if (!(grid > 0)) return std::nullopt;
  // The centre is cut to whole pixels toward zero.
  const auto whole = [](float pan, int mid) { return float(platform::TruncInt(double(pan) + mid)); };
  return Plane{whole(t.*v->across, view.nXMid), whole(t.*v->up, view.nYMid), grid};
}

void CommitPivot(const T3dCore& core) {
  if (core.CurrentModifier != kPivotModifier || PivotDragModel != core.CurrentModel) return;
  if (TModel* m = LiveModel(core.CurrentModel)) m->Axis = TVertex(tempAxisX2, tempAxisY2, tempAxisZ2);
}

void SelectBand(T3dCore& core, const TMControl& view, const Release& r) {
  const ViewMapping* v = MappingOf(view.nID);
  const std::optional<Plane> plane = PlaneOf(core, view);
  if (!v || !plane || !LiveModel(core.CurrentModel)) return;
  const Plane& p = *plane;
  v->select(core.CurrentModel, p.A(core.SelectStart.x), p.B(core.SelectStart.y), p.A(core.SelectEnd.x),
            p.B(core.SelectEnd.y), r.shift, r.ctrl);
}

void EndBand(T3dCore& core, const TMControl& view, const Release& r) {
  core.SelectEnd.col = 0;
  // The band's tool is its press's (a key may have changed CurrentSelector since).
  if (core.Drag.tool == kSelectTool || core.Drag.tool == kRotateTool) {
    SelectBand(core, view, r);
    KeepSelectionColour(core, LiveModel(core.CurrentModel) && VertexSelected(core.CurrentModel) != 0);
  }
  core.GetVertexWeight(core.CurrentModel);
  core.RedrawUI();
}

// The press point, where a vertex or a face corner would be made.
void TraceVertex(T3dCore& core, const TMControl& view) {
  std::printf("create vertex\n");
  const std::optional<Plane> plane = PlaneOf(core, view);
  if (!plane) return;
  const double a = plane->A(core.SelectStart.x), b = plane->B(core.SelectStart.y);
  if (view.nID == ID_VIEWS_FRONT) {
    std::printf("%#.9g %#.9g 0\n", a, b);
    std::printf("currentModel=%d\n", core.CurrentModel);
  } else {
    std::printf("%#.9g %#.9g\n", a, b);
  }
}

}  // namespace

void ViewRelease(T3dCore& core, const TMControl& view, const Release& r) {
  CommitPivot(core);
  if (core.SelectEnd.col != 0) EndBand(core, view, r);
  if (core.createVertexFace == 0) TraceVertex(core, view);
  core.AxisFront = core.AxisLeft = core.AxisTop = 0;
}

}  // namespace cmds
