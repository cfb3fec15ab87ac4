/*
 * Splits marked edges at their midpoints and builds the resulting triangles as a new object.
 * BeginEdgeSplit copies the needed corners, adds one midpoint per distinct edge and records it in
 * the EdgeTable; AddSplitFaces then turns one source face at a time into triangles, using the
 * corners' sel2 and the table. The caller finishes the object after the last face.
 */
#include "core/edge_split.h"

#include <utility>

#include "core/derived_object.h"
#include "core/face_corners.h"
#include "core/mid_vertex.h"
#include "core/primitive_rings.h"
#include "model/builder.h"
#include "model/store.h"

int32_t EdgeTable::Find(int32_t p, int32_t q) const {
  const auto it = index_.find(Key(p, q));
  return it == index_.end() ? -1 : entries_[size_t(it->second)].mid;
}

// Look the edge up before adding it: emplace leaves an existing key alone, while entries_ would
// still grow.
void EdgeTable::Add(int32_t p, int32_t q, int32_t mid) {
  index_.emplace(Key(p, q), int32_t(entries_.size()));
  entries_.push_back({p, q, mid});
}

// Sorting the ends lets neighbouring faces that run along an edge in opposite directions share one
// midpoint: (7, 3) and (3, 7) both give 3 in the high half and 7 in the low half.
uint64_t EdgeTable::Key(int32_t p, int32_t q) {
  if (p > q) std::swap(p, q);
  return (uint64_t(uint32_t(p)) << 32) | uint32_t(q);
}

namespace {

constexpr int32_t kEdgeEnds[3][2] = {{0, 1}, {0, 2}, {1, 2}};

std::array<int32_t, 3> Corners(int32_t f) { return {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3}; }

}  // namespace

void BeginEdgeSplit(const TModel& src, const std::string& name, const CornerMarked& marked, EdgeTable& edges,
                    const std::function<void(int32_t edge)>& onSplitEdge) {
  for (int32_t v = src.VertexStart; v <= src.VertexEnd; ++v) Vertexes[v].sel2 = -1;
  BeginDerived(name);

  std::vector<int32_t> carried;
  for (int32_t f = src.FaceStart; f <= src.FaceEnd; ++f) {
    if (FaceInSource(src, f) && int(marked(f, 0)) + int(marked(f, 1)) + int(marked(f, 2)) >= 2) carried.push_back(f);
  }
  // All corners are copied before any midpoint, so midpoint numbers simply continue from here. Two
  // fully marked triangles sharing an edge have 4 corners, numbered 0 to 3, and 5 edges, whose
  // midpoints become 4 to 8.
  int32_t next = CopyCornersOnce(carried);
  for (int32_t f : carried) {
    const std::array<int32_t, 3> corners = Corners(f);
    for (int32_t e = 0; e < 3; ++e) {
      const int32_t i = kEdgeEnds[e][0], j = kEdgeEnds[e][1];
      if (!marked(f, i) || !marked(f, j)) continue;
      // A shared edge is reported once per face that has it, although it gets only one midpoint.
      if (onSplitEdge) onSplitEdge(e);
      const int32_t p = corners[size_t(i)], q = corners[size_t(j)];
      if (edges.Find(p, q) >= 0) continue;
      const TVertexSel &a = Vertexes[p], &b = Vertexes[q];
      const TVertex mid = GetMidVertex2(a.x, a.y, a.z, b.x, b.y, b.z);
      AppendVertex(mid.x, mid.y, mid.z);
      edges.Add(p, q, next++);
    }
  }
  ModelData.VertexEnd();
  ModelData.FaceBegin();
}

// The marks must follow the same rule as in BeginEdgeSplit; otherwise Find can return -1, which
// would end up as a corner. Colours go by position in the new triangle, so rotating its corners
// would change its shading.
void AddSplitFaces(int32_t f, const CornerMarks& marks, const EdgeTable& edges, OneThree oneThree) {
  const TFaceVertex& fv = FaceVerts[f];
  const TFaceColor& fc = FaceCols[f];
  auto face = [&](int32_t x, int32_t y, int32_t z) { AppendFace(x, y, z, fc.col1, fc.col2, fc.col3); };
  const int32_t a = Vertexes[fv.v1].sel2, b = Vertexes[fv.v2].sel2, c = Vertexes[fv.v3].sel2;
  const auto [s1, s2, s3] = marks;
  // Tested first, because a face with three marks would also satisfy the two-mark cases below.
  if (s1 && s2 && s3) {
    const int32_t m12 = edges.Find(fv.v1, fv.v2), m13 = edges.Find(fv.v1, fv.v3), m23 = edges.Find(fv.v2, fv.v3);
    face(a, m12, m13);
    face(m12, b, m23);
    face(m23, c, m13);
    face(m13, m12, m23);
  } else if (s1 && s2) {
    const int32_t m12 = edges.Find(fv.v1, fv.v2);
    face(c, a, m12);
    face(c, m12, b);
  } else if (s1 && s3) {
    const int32_t m13 = edges.Find(fv.v1, fv.v3);
    if (oneThree == OneThree::CornerFirst) {
      face(b, c, m13);
      face(b, m13, a);
    } else {
      face(b, m13, a);
      face(b, c, m13);
    }
  } else if (s2 && s3) {
    const int32_t m23 = edges.Find(fv.v2, fv.v3);
    face(a, b, m23);
    face(a, m23, c);
  }
}
