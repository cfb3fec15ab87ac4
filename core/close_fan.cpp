/*
 * Caps a selected vertex ring without adding a vertex: the ring is gathered and sorted, the source
 * copied into a new object, and triangles over the copied vertices appended after its faces.
 */
#include "core/close_fan.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "core/core3d.h"
#include "core/derived_object.h"
#include "core/primitive_rings.h"
#include "core/ring_trace.h"
#include "core/selected_ring.h"
#include "model/builder.h"
#include "model/store.h"

int32_t CloseFan(int32_t model) {
  TSelectedRing ring;
  const TModel* src = RingSource(model, 3, ring);
  // Leaving here, before BeginDerived, means a refused selection starts no new object.
  if (!src) return -1;
  const int32_t n = ring.Count;
  std::printf("vCount=%d newFaces=%d\n", n, n - 2);
  ring.GetRingPlane();
  SortRingPrinting(ring);

  BeginDerived(DerivedName(src->name, " close", " close"));
  CopySourceVertices(*src);
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  CopySourceFaces(*src);
  const std::vector<int32_t> colors = SourceCornerColors(*src);
  const bool reversed = ring.FacesReversed();
  const int32_t first = ring.Local(0);
  // With n = 5, k runs 1 to 3: (r0, r1, r2), (r0, r2, r3), (r0, r3, r4); n = 3 gives one triangle.
  for (int32_t k = 1; k + 1 < n; ++k) {
    int32_t b = ring.Local(k), c = ring.Local(k + 1);
    if (reversed) std::swap(b, c);
    AppendFace(first, b, c, colors[size_t(first)], colors[size_t(b)], colors[size_t(c)]);
  }
  return FinishDerived(model);
}

int T3dCore::ObjectVertexClose(int model) { return AdoptBuilt(CurrentModel, CloseFan(model)); }
