#include "core/vertex_weld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/core3d.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/store_marks.h"

namespace {

constexpr float kTolerance = 0.005f;

bool Close(const TVertexSel& i, const TVertexSel& j) {
  return j.x - kTolerance < i.x && i.x < j.x + kTolerance && j.y - kTolerance < i.y && i.y < j.y + kTolerance &&
         j.z - kTolerance < i.z && i.z < j.z + kTolerance;
}

// Grid cell of one coordinate: cells of 0.01, so two close values lie in the
// same or neighbouring cells. Far-out values share the end cells, which
// only costs time.
int64_t Cell(float v) {
  const double c = std::floor(double(v) * 100.0);
  return int64_t(std::clamp(c, -1e12, 1e12));
}

uint64_t CellKey(int64_t x, int64_t y, int64_t z) {
  // 21 bits per axis after folding; collisions only add candidates.
  auto fold = [](int64_t c) { return uint64_t(c) & 0x1FFFFF; };
  return fold(x) | (fold(y) << 21) | (fold(z) << 42);
}

class Grid {
 public:
  void Add(int32_t v) {
    const TVertexSel& p = Vertexes[v];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;  // never close to anything
    cells_[CellKey(Cell(p.x), Cell(p.y), Cell(p.z))].push_back(v);
  }
  // The lowest vertex above i (up to last) close to i, else -1.
  int32_t FirstCloseAfter(int32_t i, int32_t last) const {
    const TVertexSel& p = Vertexes[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return -1;
    const int64_t cx = Cell(p.x), cy = Cell(p.y), cz = Cell(p.z);
    int32_t best = -1;
    for (int64_t dx = -1; dx <= 1; ++dx) {
      for (int64_t dy = -1; dy <= 1; ++dy) {
        for (int64_t dz = -1; dz <= 1; ++dz) {
          const auto it = cells_.find(CellKey(cx + dx, cy + dy, cz + dz));
          if (it == cells_.end()) continue;
          const std::vector<int32_t>& list = it->second;  // ascending
          for (auto j = std::upper_bound(list.begin(), list.end(), i); j != list.end(); ++j) {
            if (*j > last || (best >= 0 && *j >= best)) break;
            if (Close(p, Vertexes[*j])) {
              best = *j;
              break;
            }
          }
        }
      }
    }
    return best;
  }

 private:
  std::unordered_map<uint64_t, std::vector<int32_t>> cells_;
};

}  // namespace

int32_t WeldVertices(int32_t model) {
  const TModel* m = GeometryModel(model);
  if (!m) return 0;
  if (FaceSelected(model) == 0 && VertexSelected(model) == 0) return 0;
  const int32_t first = m->VertexStart, last = m->VertexEnd;
  if (last - first < 1) return 0;

  MarkObjectChanged(model);
  Grid grid;
  for (int32_t v = first; v <= last; ++v) grid.Add(v);
  // The faces that have a corner on each vertex, each face listed once per vertex.
  std::vector<std::vector<int32_t>> facesOf(size_t(last - first + 1));
  auto listed = [&](int32_t f, int32_t v) {
    const TFaceVertex& fv = FaceVerts[f];
    return fv.v1 == v || fv.v2 == v || fv.v3 == v;
  };
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    const TFaceVertex& fv = FaceVerts[f];
    const int32_t corners[3] = {fv.v1, fv.v2, fv.v3};
    for (int32_t k = 0; k < 3; ++k) {
      const int32_t v = corners[k];
      if (v < first || v > last) continue;  // not one of the object's own vertices
      if ((k >= 1 && corners[0] == v) || (k == 2 && corners[1] == v)) continue;
      facesOf[size_t(v - first)].push_back(f);
    }
  }
  for (int32_t i = first; i < last; ++i) {
    const int32_t j = grid.FirstCloseAfter(i, last);
    if (j < 0) continue;
    for (int32_t f : facesOf[size_t(i - first)]) {
      TFaceVertex& fv = FaceVerts[f];
      const bool hadJ = listed(f, j);
      if (fv.v1 == i) {
        fv.v1 = j;
      } else if (fv.v2 == i) {
        fv.v2 = j;
      } else if (fv.v3 == i) {
        fv.v3 = j;
      } else {
        continue;
      }
      if (!hadJ) facesOf[size_t(j - first)].push_back(f);
    }
  }
  return 0;
}

int T3dCore::ObjectMinimize(int model) { return WeldVertices(model); }
