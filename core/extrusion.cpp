#include "core/extrusion.h"

#include <cstdio>

#include "core/derived_object.h"
#include "core/primitive_rings.h"
#include "core/selected_ring.h"
#include "model/builder.h"
#include "model/store.h"

namespace {

// The layers move towards + on the flattest axis when the box centre on it
// is above 0, else towards -.
bool TowardsPlus(const TSelectedRing& ring) {
  switch (ring.Plane) {
    case RingPlane::Top: return ring.MidY > 0;
    case RingPlane::Front: return ring.MidZ > 0;
    default: return ring.MidX > 0;
  }
}

// Walls in ring order face away from the ring's middle when the layers move
// the way the ring turns (+y in plane 102, -z and -x in 101 and 103; see
// TSelectedRing::FacesReversed); moving the other way they would face in,
// and vanish when seen from outside: their corners are exchanged then.
bool WallsReversed(const TSelectedRing& ring) {
  return TowardsPlus(ring) != (ring.Plane == RingPlane::Top);
}

void AddLayers(const TSelectedRing& ring, int32_t layers) {
  const bool plus = TowardsPlus(ring);
  float d = 0.1f;
  for (int32_t k = 0; k < layers; ++k) {
    for (int32_t i = 0; i < ring.Count; ++i) {
      const TVertexSel& p = Vertexes[ring.VertexIndex[i]];
      float x = p.x, y = p.y, z = p.z;
      switch (ring.Plane) {
        case RingPlane::Top: y = plus ? y + d : y - d; break;
        case RingPlane::Front: z = plus ? z + d : z - d; break;
        default: x = plus ? x + d : x - d; break;
      }
      AppendVertex(x, y, z);
    }
    d += 0.1f;
  }
}

void AddWalls(const TSelectedRing& ring, const TModel& src, int32_t layers,
              const std::vector<std::pair<int32_t, int32_t>>& pairs) {
  const int32_t s = src.VertexEnd - src.VertexStart + 1;
  const std::vector<int32_t> colors = SourceCornerColors(src);
  auto color = [&](int32_t i) { return colors[size_t(ring.Local(i))]; };
  auto layer = [&](int32_t k, int32_t i) { return k < 0 ? ring.Local(i) : s + k * ring.Count + i; };
  const bool reversed = WallsReversed(ring);
  auto face = [&](int32_t a, int32_t b, int32_t c, int32_t ca, int32_t cb, int32_t cc) {
    if (reversed) {
      AppendFace(a, c, b, ca, cc, cb);
    } else {
      AppendFace(a, b, c, ca, cb, cc);
    }
  };
  for (int32_t b = 0; b < layers; ++b) {
    for (const auto& [i, j] : pairs) {
      face(layer(b - 1, i), layer(b, i), layer(b - 1, j), color(i), color(i), color(j));
      face(layer(b, j), layer(b - 1, j), layer(b, i), color(j), color(j), color(i));
    }
  }
}

}  // namespace

int32_t BuildExtrusion(int32_t model, const std::string& name, const TSelectedRing& ring, int32_t layers,
                       const std::vector<std::pair<int32_t, int32_t>>& pairs, bool printSteps) {
  const TModel& src = *GeometryModel(model);
  BeginDerived(name);
  if (printSteps) std::printf("Add Vertexes count=%d\n", ring.Count);
  CopySourceVertices(src);
  AddLayers(ring, layers);
  ModelData.VertexEnd();
  if (printSteps) std::printf(" Add Faces\n");
  ModelData.FaceBegin();
  CopySourceFaces(src);
  AddWalls(ring, src, layers, pairs);
  return FinishDerived(model);
}
