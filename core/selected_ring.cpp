/*
 * Collects an object's selected vertices, measures their bounding box and sorts them by angle
 * around its centre, so that they can be walked as a closed ring. Each step fills what the next
 * one reads: gathering sets VertexIndex and Count, the box gives the centre and Plane, the angles
 * need both, and the sort moves indices and angles together. The record keeps indices, so
 * coordinates are read from the global Vertexes at every step.
 */
#include "core/selected_ring.h"

#include <utility>

#include "model/deg_math.h"
#include "model/store.h"

int32_t TSelectedRing::GatherSelected(int32_t model) {
  VertexIndex.clear();
  Angle.clear();
  if (const TModel* m = GeometryModel(model)) {
    for (int32_t v = m->VertexStart; v <= m->VertexEnd; ++v) {
      if (Vertexes[v].sel != 0) VertexIndex.push_back(v);
    }
  }
  // Sized here because GetRingAngles writes by index and does not grow the array.
  Angle.assign(VertexIndex.size(), 0.0f);
  Count = static_cast<int32_t>(VertexIndex.size());
  return Count;
}

void TSelectedRing::GetRingPlane() {
  float minX = 999, minY = 999, minZ = 999;
  float maxX = -999, maxY = -999, maxZ = -999;
  for (int32_t v : VertexIndex) {
    const TVertexSel& p = Vertexes[v];
    if (p.x > maxX) maxX = p.x;
    if (p.x < minX) minX = p.x;
    if (p.y > maxY) maxY = p.y;
    if (p.y < minY) minY = p.y;
    if (p.z > maxZ) maxZ = p.z;
    if (p.z < minZ) minZ = p.z;
  }
  HalfX = (maxX - minX) * 0.5f;
  HalfY = (maxY - minY) * 0.5f;
  HalfZ = (maxZ - minZ) * 0.5f;
  MidX = (minX + maxX) * 0.5f;
  MidY = (minY + maxY) * 0.5f;
  MidZ = (minZ + maxZ) * 0.5f;
  // Half extents 2, 0, 2 give Top. An empty ring leaves all three at -999 and the centre at 0,
  // which also ends as Top.
  if (HalfY <= HalfX && HalfY <= HalfZ) {
    Plane = RingPlane::Top;
  } else if (HalfX <= HalfY && HalfX <= HalfZ) {
    Plane = RingPlane::Left;
  } else {
    Plane = RingPlane::Front;
  }
}

std::pair<float, float> TSelectedRing::PlaneOffsets(int32_t k) const {
  const TVertexSel& p = Vertexes[VertexIndex[k]];
  switch (Plane) {
    case RingPlane::Top: return {p.x - MidX, p.z - MidZ};
    case RingPlane::Left: return {p.y - MidY, p.z - MidZ};
    default: return {p.x - MidX, p.y - MidY};
  }
}

void TSelectedRing::GetRingAngles() {
  for (int32_t k = 0; k < Count; ++k) {
    const auto [a, b] = PlaneOffsets(k);
    // The angle starts at the b axis and grows towards a: offsets (0, 1) give 0 degrees and (1, 0)
    // give 90.
    Angle[k] = static_cast<float>(ATan2D(a, b));
  }
}

void TSelectedRing::SortRing() {
  for (int32_t i = 0; i + 1 < Count; ++i) {
    for (int32_t j = i + 1; j < Count; ++j) {
      // After pass i, entry i holds the smallest remaining angle: 30, 10, 20 becomes 10, 30, 20
      // and then 10, 20, 30.
      if (Angle[j] < Angle[i]) {
        std::swap(Angle[i], Angle[j]);
        std::swap(VertexIndex[i], VertexIndex[j]);
      }
    }
  }
}

int32_t TSelectedRing::Local(int32_t k) const { return Vertexes[VertexIndex[k]].sel2; }

// Ascending atan2(a, b) turns the ring about +y in plane 102 and about -z
// and -x in planes 101 and 103; a face in ring order shows its front on the
// side its turn points away from.
bool TSelectedRing::FacesReversed() const {
  // A centre exactly on the coordinate plane counts as not reversed.
  return (Plane == RingPlane::Top && MidY > 0) || (Plane == RingPlane::Front && MidZ < 0) ||
         (Plane == RingPlane::Left && MidX < 0);
}

bool TSelectedRing::HasThinnestAxis() const {
  // A straight line of vertices with extents 0, 0, 3 gives false, although GetRingPlane still
  // picks Top for it.
  return (HalfX < HalfY && HalfX < HalfZ) || (HalfY < HalfX && HalfY < HalfZ) ||
         (HalfZ < HalfX && HalfZ < HalfY);
}
