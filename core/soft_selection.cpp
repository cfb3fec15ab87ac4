#include "core/soft_selection.h"

#include <array>

#include "core/core3d.h"
#include "model/deg_math.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"

namespace {

// The three corners of face f: their vertices and whether each is picked.
struct Corners {
  std::array<int32_t, 3> v;
  std::array<bool, 3> picked;
};

Corners CornersOf(int32_t f) {
  const TFaceVertex& fv = FaceVerts[f];
  const TFaceVertex& flags = FaceSelect[f];
  Corners c{{fv.v1, fv.v2, fv.v3}, {}};
  const std::array<int32_t, 3> flag = {flags.v1, flags.v2, flags.v3};
  for (size_t k = 0; k < 3; ++k) c.picked[k] = Vertexes[c.v[k]].sel != 0 || flag[k] != 0;
  return c;
}

// One ring: every vertex that shares a face with an inside corner gains 1,
// once however many such faces it has. The marks read only earlier rings'
// weights, so the result does not depend on the face order.
void GrowRing(const TModel& m) {
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) Vertexes[i].sel2 = 0;
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    const Corners c = CornersOf(f);
    for (size_t k = 0; k < 3; ++k) {
      if (!c.picked[k] && !(Vertexes[c.v[k]].weight > 0)) continue;
      for (size_t o = 0; o < 3; ++o) {
        if (o != k) Vertexes[c.v[o]].sel2 = 1;
      }
    }
  }
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    for (int32_t v : CornersOf(f).v) {
      TVertexSel& vertex = Vertexes[v];
      if (vertex.sel2 == 0) continue;
      vertex.weight += 1;
      vertex.sel2 = 0;
    }
  }
}

}  // namespace

int32_t SoftSelectionWeights(int32_t model, int32_t rings) {
  if (!ModelOwnsGeometry(model)) return 0;
  const TModel& m = *Models[model];
  MarkSelectionChanged();
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) Vertexes[i].weight = 0;
  if (rings > 0) {
    for (int32_t r = 1; r <= rings; ++r) GrowRing(m);
    // A vertex first reached in ring d holds the count rings + 1 - d.
    for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) {
      TVertexSel& v = Vertexes[i];
      if (!(v.weight > 0)) continue;
      const float share = v.weight / float(rings + 1);
      v.weight = 0.1f + 0.8f * float(CosD((1.0f - share) * 180.0f));
    }
  }
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    const Corners c = CornersOf(f);
    for (size_t k = 0; k < 3; ++k) {
      if (c.picked[k]) Vertexes[c.v[k]].weight = 1.0f;
    }
  }
  return 0;
}

int T3dCore::GetVertexWeight(int index) { return SoftSelectionWeights(index, CurrentVertexWeight); }
