#include "core/mirror.h"

#include "core/core3d.h"
#include "core/gizmo_centre.h"
#include "model/selection.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"

namespace {

// The coordinate the mirror changes, as a member of the vertex and the box.
using Coord = float TVertex::*;
using VertexCoord = float TVertexSel::*;

struct Axis {
  VertexCoord vertex = nullptr;
  Coord box = nullptr;
};

Axis AxisOf(int32_t view, bool vertical) {
  switch (view) {
    case 101: return vertical ? Axis{&TVertexSel::y, &TVertex::y} : Axis{&TVertexSel::x, &TVertex::x};
    case 102: return vertical ? Axis{&TVertexSel::z, &TVertex::z} : Axis{&TVertexSel::x, &TVertex::x};
    case 103: return vertical ? Axis{&TVertexSel::y, &TVertex::y} : Axis{&TVertexSel::z, &TVertex::z};
    default: return {};
  }
}

}  // namespace

int32_t MirrorSelection(int32_t model, int32_t view, int32_t vertical) {
  if (!ModelOwnsGeometry(model)) return 0;
  if (FaceSelected(model) == 0 && VertexSelected(model) == 0) return 0;
  const Axis axis = AxisOf(view, vertical != 0);
  if (!axis.vertex) return 0;
  // The box the views mark, as the state has it now, whether or not a view
  // was drawn since the selection or the vertices last changed.
  const SelectionBox box = SelectionBoxOf(model, CurrentPick);
  if (!box.boxed) return 0;  // nothing to mirror inside
  const float sum = box.storedAtMin.*axis.box + box.storedAtMax.*axis.box;
  MarkObjectChanged(model);
  const TModel& m = *Models[model];
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) {
    TVertexSel& v = Vertexes[i];
    if (v.sel != 0) v.*axis.vertex = sum - v.*axis.vertex;
  }
  return 0;
}

int T3dCore::ObjectMirror(int model, int view, int vertical) { return MirrorSelection(model, view, vertical); }
