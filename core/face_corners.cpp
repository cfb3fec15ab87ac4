/*
 * Decides whether a face counts as chosen and copies the corners of chosen faces. Flags belong to
 * one face's corners, while a selected vertex counts for every face that uses it.
 */
#include "core/face_corners.h"

#include "core/primitive_rings.h"
#include "model/editor_modes.h"
#include "model/store.h"

bool FaceFlagged(int32_t f, int32_t k) {
  const TFaceVertex& s = FaceSelect[f];
  return (k == 0 ? s.v1 : k == 1 ? s.v2 : s.v3) != 0;
}

bool CornerSelected(int32_t f, int32_t k) {
  const TFaceVertex& fv = FaceVerts[f];
  return Vertexes[k == 0 ? fv.v1 : k == 1 ? fv.v2 : fv.v3].sel != 0;
}

bool FaceTaken(int32_t f) {
  bool (*test)(int32_t, int32_t) = CurrentPick == kPickFace ? FaceFlagged : CornerSelected;
  return test(f, 0) && test(f, 1) && test(f, 2);
}

// Callers first set sel2 to -1 on the vertices to be copied. Faces (7, 8, 9) and (9, 8, 10) number
// them 0 to 3 and return 4.
int32_t CopyCornersOnce(const std::vector<int32_t>& faces, int32_t next) {
  for (int32_t f : faces) {
    for (int32_t v : {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3}) {
      TVertexSel& p = Vertexes[v];
      if (p.sel2 != -1) continue;
      AppendVertex(p.x, p.y, p.z);
      p.sel2 = next++;
    }
  }
  return next;
}
