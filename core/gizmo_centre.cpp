#include "core/gizmo_centre.h"

#include <vector>

#include "core/core3d.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace {

constexpr int32_t kFacePick = 2;

class BoxBuilder {
 public:
  void Add(const TVertexSel& v) {
    const TVertex down(v.x, -v.y, v.z), stored(v.x, v.y, v.z);
    if (!box_.boxed) {
      min_ = max_ = down;
      rmin_ = rmax_ = stored;
      box_.boxed = true;
      return;
    }
    for (float TVertex::*f : {&TVertex::x, &TVertex::y, &TVertex::z}) {
      if (down.*f < min_.*f) min_.*f = down.*f, rmin_.*f = stored.*f;
      if (down.*f > max_.*f) max_.*f = down.*f, rmax_.*f = stored.*f;
    }
  }
  SelectionBox Box() const {
    SelectionBox b = box_;
    if (!b.boxed) return b;
    for (float TVertex::*f : {&TVertex::x, &TVertex::y, &TVertex::z}) {
      b.mid.*f = min_.*f + (max_.*f - min_.*f) / 2;
      b.stored.*f = rmin_.*f + (rmax_.*f - rmin_.*f) / 2;
    }
    return b;
  }

 private:
  SelectionBox box_;
  TVertex min_, max_, rmin_, rmax_;
};

void AddFlaggedFaces(const TModel& m, BoxBuilder& box) {
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    const TFaceVertex& flags = FaceSelect[f];
    if (flags.v1 == 0 || flags.v2 == 0 || flags.v3 == 0) continue;
    for (int32_t v : {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3}) box.Add(Vertexes[v]);
  }
}

}  // namespace

const std::vector<uint8_t>& FlaggedCorners(const TModel& m) {
  static std::vector<uint8_t> flagged;
  const int64_t first = m.VertexStart, count = m.VertexEnd >= m.VertexStart ? int64_t(m.VertexEnd) - first + 1 : 0;
  flagged.assign(size_t(count), 0);
  auto mark = [&](int32_t v, int32_t flag) {
    const int64_t k = int64_t(v) - first;
    if (flag != 0 && k >= 0 && k < count) flagged[size_t(k)] = 1;
  };
  // The face arrays walked in step, not indexed: see StoreArray::Walk.
  auto c = FaceVerts.Walk(m.FaceStart, m.FaceEnd);
  auto s = FaceSelect.Walk(m.FaceStart, m.FaceEnd);
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f, ++c, ++s) {
    mark(c->v1, s->v1), mark(c->v2, s->v2), mark(c->v3, s->v3);
  }
  return flagged;
}

namespace {

void AddMarkedVertices(const TModel& m, BoxBuilder& box) {
  const std::vector<uint8_t>& flagged = FlaggedCorners(m);
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) {
    const TVertexSel& p = Vertexes[v];
    const bool marked = p.weight > 0 ? p.weight > 0.9f : p.sel != 0 || flagged[size_t(v - m.VertexStart)] != 0;
    if (marked) box.Add(p);
  }
}

}  // namespace

SelectionBox SelectionBoxOf(int32_t model, int32_t pick) {
  const TModel* m = GeometryModel(model);
  BoxBuilder box;
  if (m && m->VertexEnd >= m->VertexStart) {
    if (pick == kFacePick) AddFlaggedFaces(*m, box);
    else AddMarkedVertices(*m, box);
  }
  return box.Box();
}

GizmoPlace GizmoOf(const T3dCore& core) {
  GizmoPlace g;
  const TModel* m = LiveModel(core.CurrentModel);
  if (!m) return g;
  const SelectionBox box = SelectionBoxOf(core.CurrentModel, CurrentPick);
  g.boxed = box.boxed;
  g.shown = core.MoveObjectAxis != 0 || (CurrentPick != kFacePick && box.boxed);
  const bool atPivot = (core.UseObjectAxis != 0 && core.CurrentModifier != 0) || !box.boxed;
  g.centre = atPivot ? TVertex(m->Axis.x, m->Axis.y, m->Axis.z) : box.mid;
  return g;
}
