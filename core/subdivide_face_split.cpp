/*
 * Splits the marked edges into a new object and logs the work on standard output. The pick mode,
 * read once at the start, chooses the corner test and decides whether the face pass runs at all.
 * The edge table must be filled before the listing and the faces, since both read it.
 */
#include "core/subdivide_face_split.h"

#include <cstdio>

#include "core/core3d.h"
#include "core/derived_object.h"
#include "core/edge_split.h"
#include "core/face_corners.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace {

// Indexed by the callback's edge number, so edge 1 prints as "addv 13".
constexpr const char* kEdgeNames[3] = {"12", "13", "23"};

}  // namespace

int32_t SplitMarkedEdges(int32_t model) {
  const TModel* src = DerivedSource(model);
  if (!src) return -1;
  const bool facePick = CurrentPick == kPickFace;
  EdgeTable edges;
  BeginEdgeSplit(*src, DerivedName(src->name, "subln", " subln"), facePick ? FaceFlagged : CornerSelected, edges,
                 [&](int32_t e) {
                   if (!facePick) std::printf("addv %s\n", kEdgeNames[e]);
                 });
  int32_t k = 0;
  for (const EdgeTable::Entry& e : edges.Entries()) {
    // The values are converted to double to suit the format, so 7 prints as 7.00000000.
    std::printf("%d s=%#.9g e=%#.9g m=%#.9g\n", k++, double(e.first), double(e.second), double(e.mid));
  }
  if (!facePick) {
    for (int32_t f = src->FaceStart; f <= src->FaceEnd; ++f) {
      if (!FaceInSource(*src, f)) continue;
      const CornerMarks marks = {CornerSelected(f, 0), CornerSelected(f, 1), CornerSelected(f, 2)};
      // With three marked corners all three edges were split, so each lookup below has an entry to
      // find.
      if (marks[0] && marks[1] && marks[2]) {
        const TFaceVertex& fv = FaceVerts[f];
        std::printf("v4=%d v5=%d v6=%d\n", edges.Find(fv.v1, fv.v2), edges.Find(fv.v1, fv.v3),
                    edges.Find(fv.v2, fv.v3));
      }
      AddSplitFaces(f, marks, edges, OneThree::MidFirst);
    }
  }
  return FinishDerived(-1);
}

int T3dCore::ObjectSubDivideLineFace(int model) { return AdoptBuilt(CurrentModel, SplitMarkedEdges(model)); }
