#include "core/subdivide_edges.h"

#include <array>
#include <unordered_map>

#include "core/core3d.h"
#include "core/derived_object.h"
#include "core/mid_vertex.h"
#include "core/primitive_rings.h"
#include "model/builder.h"
#include "model/store.h"

namespace {

// Split edges met so far: unordered pair of store vertex indices -> the
// local number of its midpoint.
class EdgeTable {
 public:
  int32_t Find(int32_t p, int32_t q) const {
    const auto it = mids_.find(Key(p, q));
    return it == mids_.end() ? -1 : it->second;
  }
  void Add(int32_t p, int32_t q, int32_t local) { mids_.emplace(Key(p, q), local); }

 private:
  static uint64_t Key(int32_t p, int32_t q) {
    if (p > q) std::swap(p, q);
    return (uint64_t(uint32_t(p)) << 32) | uint32_t(q);
  }
  std::unordered_map<uint64_t, int32_t> mids_;
};

bool Selected(int32_t v) { return Vertexes[v].sel != 0; }

// The face's edges in their fixed order v1-v2, v1-v3, v2-v3.
std::array<std::array<int32_t, 2>, 3> Edges(const TFaceVertex& fv) {
  return {{{fv.v1, fv.v2}, {fv.v1, fv.v3}, {fv.v2, fv.v3}}};
}

}  // namespace

int32_t SubdivideEdges(int32_t model) {
  const TModel* src = DerivedSource(model);
  if (!src) return -1;
  for (int32_t v = src->VertexStart; v <= src->VertexEnd; ++v) Vertexes[v].sel2 = -1;
  BeginDerived(DerivedName(src->name, "subln", " subln"));

  int32_t next = 0;  // local number of the next vertex added
  auto addVertex = [&](float x, float y, float z) {
    AppendVertex(x, y, z);
    return next++;
  };
  auto carried = [&](int32_t f) {
    const TFaceVertex& fv = FaceVerts[f];
    return FaceInSource(*src, f) && int(Selected(fv.v1)) + int(Selected(fv.v2)) + int(Selected(fv.v3)) >= 2;
  };

  for (int32_t f = src->FaceStart; f <= src->FaceEnd; ++f) {
    if (!carried(f)) continue;
    const TFaceVertex& fv = FaceVerts[f];
    for (int32_t v : {fv.v1, fv.v2, fv.v3}) {
      TVertexSel& p = Vertexes[v];
      if (p.sel2 == -1) p.sel2 = addVertex(p.x, p.y, p.z);
    }
  }
  EdgeTable edges;
  for (int32_t f = src->FaceStart; f <= src->FaceEnd; ++f) {
    if (!carried(f)) continue;
    for (const auto& [p, q] : Edges(FaceVerts[f])) {
      if (!Selected(p) || !Selected(q) || edges.Find(p, q) >= 0) continue;
      const TVertexSel &a = Vertexes[p], &b = Vertexes[q];
      const TVertex mid = GetMidVertex2(a.x, a.y, a.z, b.x, b.y, b.z);
      edges.Add(p, q, addVertex(mid.x, mid.y, mid.z));
    }
  }
  ModelData.VertexEnd();

  ModelData.FaceBegin();
  for (int32_t f = src->FaceStart; f <= src->FaceEnd; ++f) {
    if (!carried(f)) continue;
    const TFaceVertex& fv = FaceVerts[f];
    const TFaceColor& fc = FaceCols[f];
    auto face = [&](int32_t x, int32_t y, int32_t z) { AppendFace(x, y, z, fc.col1, fc.col2, fc.col3); };
    const int32_t a = Vertexes[fv.v1].sel2, b = Vertexes[fv.v2].sel2, c = Vertexes[fv.v3].sel2;
    const bool s1 = Selected(fv.v1), s2 = Selected(fv.v2), s3 = Selected(fv.v3);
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
      face(b, c, m13);
      face(b, m13, a);
    } else {
      const int32_t m23 = edges.Find(fv.v2, fv.v3);
      face(a, b, m23);
      face(a, m23, c);
    }
  }
  return FinishDerived(-1);
}

int T3dCore::ObjectSubDivideLine(int model) { return AdoptBuilt(CurrentModel, SubdivideEdges(model)); }
