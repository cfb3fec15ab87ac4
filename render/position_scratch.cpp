#include "render/position_scratch.h"

#include "model/store.h"

namespace render {

gltk::Vec3 TPositions::At(int32_t v) const {
  if (buffer_) {
    const int64_t k = int64_t(v) - first_;
    if (k >= 0 && k < int64_t(buffer_->size())) return (*buffer_)[size_t(k)];
  }
  const TVertexSel& p = Vertexes[v];
  return {p.x, p.y, p.z};
}

void CopyStoredRange(const TModel& m, std::vector<gltk::Vec3>& buffer) {
  buffer.clear();
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) {
    const TVertexSel& p = Vertexes[i];
    buffer.push_back({p.x, p.y, p.z});
  }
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
