/*
 * Flips the diagonal between two selected triangles by rewriting their corner indices in place.
 * The checks all come before the first write, so a refused request leaves the object as it was.
 */
#include "core/face_edge_swap.h"

#include <algorithm>
#include <array>

#include "core/core3d.h"
#include "model/store.h"
#include "model/store_marks.h"

namespace {

enum class Found { No, ByVertices, ByFlags };

Found HowFound(int32_t f) {
  const TFaceVertex& flags = FaceSelect[f];
  // Flags are tested first, so a face that is marked both ways counts as found by its flags.
  if (flags.v1 != 0 && flags.v2 != 0 && flags.v3 != 0) return Found::ByFlags;
  const TFaceVertex& fv = FaceVerts[f];
  if (Vertexes[fv.v1].sel != 0 && Vertexes[fv.v2].sel != 0 && Vertexes[fv.v3].sel != 0) return Found::ByVertices;
  return Found::No;
}

std::array<int32_t, 3> CornersOf(int32_t f) { return {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3}; }

bool Holds(const std::array<int32_t, 3>& corners, int32_t v) {
  return std::find(corners.begin(), corners.end(), v) != corners.end();
}

}  // namespace

int32_t SwapFaceEdge(int32_t model) {
  const TModel* m = GeometryModel(model);
  if (!m || m->nType != ModelType::Polygon) return 0;

  std::array<int32_t, 2> faces{-1, -1};
  int found = 0;
  for (int32_t f = m->FaceStart, end = m->FaceEnd; f <= end && found < 2; ++f) {
    const Found how = HowFound(f);
    if (how == Found::No) continue;
    // A face chosen only through its vertices ends the search if it comes before the second
    // flagged face; after that it is never reached.
    if (how != Found::ByFlags) return 0;
    faces[size_t(found++)] = f;
  }
  if (found < 2) return 0;

  const auto first = CornersOf(faces[0]), second = CornersOf(faces[1]);
  std::array<int32_t, 2> shared{};
  int sharedCount = 0, p = -1, q = -1, unsharedSecond = 0;
  // Two faces over the same three vertices give three shared corners and leave p at -1. The count
  // may pass two, but the array is never written beyond its second entry.
  for (int32_t v : first) {
    if (!Holds(second, v)) p = v;
    else if (sharedCount < 2) shared[size_t(sharedCount++)] = v;
    else ++sharedCount;
  }
  for (int32_t v : second) {
    if (!Holds(first, v)) q = v, ++unsharedSecond;
  }
  // Exactly one edge in common: two shared corners and one of each face's own
  // (a face that repeats a vertex fails one of these counts).
  if (sharedCount != 2 || p < 0 || unsharedSecond != 1 || shared[0] == shared[1]) return 0;

  // Reached only when the swap will happen, so refused requests do not mark the object.
  MarkObjectChanged(model);
  TFaceVertex& a = FaceVerts[faces[0]];
  TFaceVertex& b = FaceVerts[faces[1]];
  // Faces (1, 2, 3) and (3, 2, 4) give p = 1, q = 4 and shared 2, 3. They become (1, 2, 4) and (4,
  // 3, 1): the edge 2-3 is replaced by 1-4.
  a.v1 = p, a.v2 = shared[0], a.v3 = q;
  b.v1 = q, b.v2 = shared[1], b.v3 = p;
  return 0;
}

int T3dCore::ObjectSwapFaceEdge(int model) { return SwapFaceEdge(model); }
