#include "render/position_scratch.h"

#include <algorithm>

#include "model/store.h"

namespace render {

namespace {

// buffer = the stored positions of first..last, a range the store holds.
void CopyPositions(int32_t first, int32_t last, std::vector<gltk::Vec3>& buffer) {
  buffer.clear();
  if (last < first) return;
  buffer.reserve(size_t(last - first) + 1);
  auto p = Vertexes.Walk(first, last);
  for (int32_t i = first; i <= last; ++i, ++p) buffer.push_back({p->x, p->y, p->z});
}

}  // namespace

void CopyStoredRange(const TModel& m, std::vector<gltk::Vec3>& buffer) {
  CopyPositions(m.VertexStart, m.VertexEnd, buffer);
}

TPositions StoredCopyOf(const TModel& m) {
  static std::vector<gltk::Vec3> buffer;
  // Only the part of the range inside the store: an index outside it still
  // reaches the store (and its fault) as before, and only if a face names it.
  const int32_t first = std::max<int32_t>(m.VertexStart, 0);
  const int32_t last = std::min<int32_t>(m.VertexEnd, Vertexes.Length() - 1);
  CopyPositions(first, last, buffer);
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
