/*
 * Extrudes the selected vertices as an open strip rather than a closed ring. Store vertices are
 * gathered, put in angle order around their flattest plane, and neighbours that lie on a common
 * face become the wall pairs handed to BuildExtrusion.
 */
#include "core/extrude_outline.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "core/core3d.h"
#include "core/derived_object.h"
#include "core/extrusion.h"
#include "core/selected_ring.h"
#include "model/store.h"

int32_t VerticesShareFace(int32_t model, int32_t a, int32_t b) {
  const TModel* m = GeometryModel(model);
  if (!m) return 0;
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    const TFaceVertex& fv = FaceVerts[f];
    const int32_t corners[3] = {fv.v1, fv.v2, fv.v3};
    for (int32_t i = 0; i < 3; ++i) {
      for (int32_t j = 0; j < 3; ++j) {
        // Requiring i != j means a vertex paired with itself matches only in a face that repeats
        // it.
        if (i != j && corners[i] == a && corners[j] == b) return 1;
      }
    }
  }
  return 0;
}

int32_t ExtrudeOutline(int32_t model, int32_t layers) {
  const TModel* src = DerivedSource(model);
  if (!src || layers < 1) return -1;
  TSelectedRing ring;
  const int32_t n = ring.GatherSelected(model);
  std::printf(" lineextrude vCount=%d newFaces=%d\n", n, n - 2);
  if (n < 2) return -1;
  ring.GetRingPlane();
  std::printf(" Get View\n");
  ring.GetRingAngles();
  std::printf(" Reorder\n");
  ring.SortRing();

  std::vector<std::pair<int32_t, int32_t>> pairs;
  // Pairs hold ring positions, so they can only be formed after SortRing. With four vertices the
  // candidates are (0, 1), (1, 2) and (2, 3); if none shares a face, layers are still added,
  // without walls.
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (VerticesShareFace(model, ring.VertexIndex[i], ring.VertexIndex[i + 1])) pairs.emplace_back(i, i + 1);
  }

  return BuildExtrusion(model, DerivedName(src->name, " lxtrude", " lxtrude"), ring, layers, pairs, true);
}

int T3dCore::CheckLine(int model, int a, int b) { return VerticesShareFace(model, a, b); }
int T3dCore::ObjectLineExtrude(int model, int layers) { return AdoptBuilt(CurrentModel, ExtrudeOutline(model, layers)); }
