/*
 * Builds a new object from the faces that have split edges, in two passes. BeginEdgeSplit first
 * fills the edge table for the whole source, then AddSplitFaces takes each face's midpoints from
 * it.
 */
#include "core/subdivide_edges.h"

#include "core/core3d.h"
#include "core/derived_object.h"
#include "core/edge_split.h"
#include "core/face_corners.h"
#include "model/store.h"

namespace {

// Uses the same test that BeginEdgeSplit receives, so a face's marks agree with the edges in the
// table.
CornerMarks SelectedCorners(int32_t f) { return {CornerSelected(f, 0), CornerSelected(f, 1), CornerSelected(f, 2)}; }

}  // namespace

int32_t SubdivideEdges(int32_t model) {
  const TModel* src = DerivedSource(model);
  if (!src) return -1;
  EdgeTable edges;
  BeginEdgeSplit(*src, DerivedName(src->name, "subln", " subln"),
                 CornerSelected, edges, nullptr);
  for (int32_t f = src->FaceStart; f <= src->FaceEnd; ++f) {
    if (FaceInSource(*src, f)) AddSplitFaces(f, SelectedCorners(f), edges, OneThree::CornerFirst);
  }
  return FinishDerived(-1);
}

int T3dCore::ObjectSubDivideLine(int model) { return AdoptBuilt(CurrentModel, SubdivideEdges(model)); }
