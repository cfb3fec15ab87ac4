/*
 * Edits selection flags, weights, bend amounts and face winding in place in the global arrays.
 * Inverting and bending act on the object the caller names, while the winding tool walks the scene
 * and ignores the model passed to its T3dCore method. Corner flags belong to one face but sel
 * belongs to a vertex that faces may share, so the face branch derives sel from the flags.
 */
#include "core/selection_tools.h"

#include <utility>

#include "core/core3d.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"

namespace {

constexpr int32_t kPickFace = 2;

// The deleted flag is not looked at: the tools work on what the caller names.
const TModel* OwnGeometry(int32_t model) { return GeometryModel(model, WithDeleted::Yes); }

// Any nonzero flag counts as set, so flipping twice turns a 2 into 1.
int32_t Flip(int32_t flag) { return flag == 0 ? 1 : 0; }

void InvertFaces(const TModel& m) {
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    TFaceVertex& flags = FaceSelect[f];
    flags.v1 = Flip(flags.v1);
    flags.v2 = Flip(flags.v2);
    flags.v3 = Flip(flags.v3);
    // Flags 1, 0, 0 become 0, 1, 1, which is not a full face, so its corners get sel 0.
    const int32_t sel = flags.v1 != 0 && flags.v2 != 0 && flags.v3 != 0 ? 1 : 0;
    const TFaceVertex& fv = FaceVerts[f];
    for (int32_t v : {fv.v1, fv.v2, fv.v3}) Vertexes[v].sel = sel;
  }
}

void InvertVertices(const TModel& m) {
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) {
    TVertexSel& p = Vertexes[v];
    p.sel = Flip(p.sel);
    // A weight of 0.25 becomes 0.75, and a second inversion brings it back, within rounding.
    p.weight = 1.0f - p.weight;
  }
}

bool AnyCornerSelected(int32_t f) {
  const TFaceVertex& fv = FaceVerts[f];
  const TFaceVertex& flags = FaceSelect[f];
  return Vertexes[fv.v1].sel != 0 || Vertexes[fv.v2].sel != 0 || Vertexes[fv.v3].sel != 0 || flags.v1 != 0 ||
         flags.v2 != 0 || flags.v3 != 0;
}

}  // namespace

int32_t InvertSelection(int32_t model) {
  const TModel* m = OwnGeometry(model);
  if (!m) return 0;
  MarkSelectionChanged();
  if (CurrentPick == kPickFace) InvertFaces(*m);
  else InvertVertices(*m);
  return 0;
}

int32_t BendWeighted(int32_t model, int32_t mode, float amount) {
  const TModel* m = OwnGeometry(model);
  if (!m || mode < 0 || mode > 3) return 0;
  for (int32_t v = m->VertexStart; v <= m->VertexEnd; ++v) {
    const float weight = Vertexes[v].weight;
    // Written as a negated comparison so that a NaN weight is skipped along with zero and negative
    // ones.
    if (!(weight > 0.0f)) continue;
    // Amount 49 and weight 0.5 give a step of 0.25. Adding it twice to 0 gives 0.5, and removing
    // it from 0.1 gives 0.
    const float step = (amount + 1.0f) / 100.0f * weight;
    float& b = BendVertexes[v];
    switch (mode) {
      case 0: b = step; break;
      case 1: b = b + step; break;
      case 2: b = b - step >= 0.0f ? b - step : 0.0f; break;
      default: b = 0.0f; break;
    }
  }
  return 0;
}

int32_t FlipSelectedWinding() {
  const int32_t count = ObjectCount;
  // Slots below 5 keep their winding, whatever is selected in them.
  for (int32_t o = 5; o < count; ++o) {
    const TModel* m = GeometryModel(o);
    if (!m || m->nType != ModelType::Polygon) continue;
    for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
      if (!AnyCornerSelected(f)) continue;
      // Exchanging two corners reverses the direction the face is wound, and a second call with
      // the same selection restores it. Only objects with a flipped face are marked as changed.
      std::swap(FaceVerts[f].v2, FaceVerts[f].v3);
      MarkObjectChanged(o);
    }
  }
  return 0;
}

int T3dCore::ObjectVertexInvert(int model) { return InvertSelection(model); }
int T3dCore::ObjectVertexBend(int model, int mode, float amount) { return BendWeighted(model, mode, amount); }
int T3dCore::ObjectNormalInvert(int /*model*/) { return FlipSelectedWinding(); }
