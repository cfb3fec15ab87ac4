// Where the model renderers take corner positions from: the stored
// positions (Vertexes), or a displaced copy of one object's range held in
// the renderers' own buffers. The shared working arrays AVertexes,
// TVertexes and RVertexes are never written while drawing: AVertexes holds
// the 2D views' screen positions and TVertexes a drag's base positions, so
// a frame drawn during a drag would otherwise corrupt the dragged object.
//
//   TPositions              a source of positions by absolute vertex index
//   TPositions()            the stored positions
//   TPositions(buf, first)  buf[k] stands for vertex first + k; other indices read the stored ones
//   Stored()                whether this is the stored positions
//   At(v)                   the position of vertex v, z as stored (the emitter negates it)
//   CopyStoredRange(m, buf) buf = the stored positions of m's vertex range, capacity reused
//   StoredCopyOf(m)         m's stored positions (the part of its range inside the store)
//                           copied into a buffer of the emitter's: read in face order, the
//                           store costs far more per index than a vector does
//   BentPositions()         the buffer the wind bend fills (wind_bend.h)
//   MorphedPositions()      the buffer the bold morph fills (glyph_renderers.h)
//   GrownPositions()        the buffer a plant part's instances are grown in (plant_shape.h)
//
// The buffers are the main thread's, refilled by every draw that uses them;
// nothing reads them after that draw.
#pragma once

#include <cstdint>
#include <vector>

#include "gltoolkit/gl_matrix.h"
#include "model/store.h"

namespace render {

class TPositions {
 public:
  TPositions() = default;
  TPositions(const std::vector<gltk::Vec3>& buffer, int32_t first) : buffer_(&buffer), first_(first) {}

  bool Stored() const { return buffer_ == nullptr; }
  gltk::Vec3 At(int32_t v) const {  // inline: the emitter asks three times per face
    if (buffer_) {
      const int64_t k = int64_t(v) - first_;
      if (k >= 0 && k < int64_t(buffer_->size())) return (*buffer_)[size_t(k)];
    }
    const TVertexSel& p = Vertexes[v];
    return {p.x, p.y, p.z};
  }

 private:
  const std::vector<gltk::Vec3>* buffer_ = nullptr;
  int32_t first_ = 0;
};

void CopyStoredRange(const TModel& m, std::vector<gltk::Vec3>& buffer);
TPositions StoredCopyOf(const TModel& m);
std::vector<gltk::Vec3>& BentPositions();
std::vector<gltk::Vec3>& MorphedPositions();
std::vector<gltk::Vec3>& GrownPositions();

}  // namespace render
