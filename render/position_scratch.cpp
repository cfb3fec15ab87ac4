#include "render/position_scratch.h"

#include <algorithm>

#include "model/store.h"

namespace render {

void CopyStoredRange(const TModel& m, std::vector<gltk::Vec3>& buffer) {
  buffer.clear();
  if (m.VertexEnd < m.VertexStart) return;
  buffer.reserve(size_t(m.VertexEnd - m.VertexStart) + 1);
  auto p = Vertexes.Walk(m.VertexStart, m.VertexEnd);
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i, ++p) buffer.push_back({p->x, p->y, p->z});
}

TPositions StoredCopyOf(const TModel& m) {
  static std::vector<gltk::Vec3> buffer;
  buffer.clear();
  // Only the part of the range inside the store: an index outside it still
  // reaches the store (and its fault) as before, and only if a face names it.
  const int32_t first = std::max<int32_t>(m.VertexStart, 0);
  const int32_t last = std::min<int32_t>(m.VertexEnd, Vertexes.Length() - 1);
  if (first <= last) {
    buffer.reserve(size_t(last - first) + 1);
    auto p = Vertexes.Walk(first, last);
    for (int32_t i = first; i <= last; ++i, ++p) buffer.push_back({p->x, p->y, p->z});
  }
  return {buffer, first};
}

std::vector<gltk::Vec3>& BentPositions() {
  static std::vector<gltk::Vec3> buffer;
  return buffer;
}

std::vector<gltk::Vec3>& MorphedPositions() {
  static std::vector<gltk::Vec3> buffer;
  return buffer;
}

std::vector<gltk::Vec3>& GrownPositions() {
  static std::vector<gltk::Vec3> buffer;
  return buffer;
}

}  // namespace render
