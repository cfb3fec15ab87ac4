#include "core/close_centre.h"

#include <cstdio>

#include "core/core3d.h"
#include "core/derived_object.h"
#include "core/primitive_rings.h"
#include "core/ring_trace.h"
#include "core/selected_ring.h"
#include "model/builder.h"
#include "model/store.h"

int32_t CloseCentre(int32_t model) {
  TSelectedRing ring;
  const TModel* src = RingSource(model, 3, ring);
  if (!src) return -1;
  const int32_t n = ring.Count;
  std::printf("vCount=%d newFaces=%d\n", n, n);
  ring.GetRingPlane();
  if (!ring.HasThinnestAxis()) return -1;
  SortRingPrinting(ring);

  BeginDerived(DerivedName(src->name, " close", " close"));
  CopySourceVertices(*src);
  const int32_t centre = src->VertexEnd - src->VertexStart + 1;
  AppendVertex(ring.MidX, ring.MidY, ring.MidZ);
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  CopySourceFaces(*src);
  // Wound as the fan close winds: facing away from the coordinate plane
  // through the origin, so a cap over a bottom opening shows from below.
  const bool reversed = ring.FacesReversed();
  for (int32_t i = 0; i < n; ++i) {
    const int32_t a = ring.Local(i), b = ring.Local((i + 1) % n);
    AppendFace(centre, reversed ? b : a, reversed ? a : b, 0, 0, 1);
  }
  return FinishDerived(model);
}

int T3dCore::ObjectVertexClose2(int model) { return AdoptBuilt(CurrentModel, CloseCentre(model)); }
