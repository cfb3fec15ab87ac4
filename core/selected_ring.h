// TSelectedRing: the selected vertices of one object as a ring ordered by
// angle around the centre of their box, in the plane across the axis on
// which that box is flattest. The extrusions and the two closes start here.
//
// Run the steps in this order on one fresh record; the caller may test Count
// or the half extents between them:
//   GatherSelected(model)  store indices of the object's vertices with sel != 0,
//                          in store order; returns Count (0 for an object that
//                          is missing or owns no geometry)
//   GetRingPlane()         box (started at 999 / -999, strict updates), half
//                          extents, centre, and Plane: the smallest half extent
//                          picks it, ties going to y, then x, then z
//   GetRingAngles()        per entry atan2(a, b) in degrees, in the entries'
//                          current order:  102: a = x - MidX, b = z - MidZ
//                                          103: a = y - MidY, b = z - MidZ
//                                          101: a = x - MidX, b = y - MidY
//   SortRing()             exchange sort, ascending, strict compare: equal
//                          angles are never swapped with each other, yet their
//                          order can change through a smaller third (5, 5, 3
//                          ends third, second, first)
//
// The record grows with the selection; it has no fixed capacity. The sort is
// quadratic, as its exact result is what the operations promise.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The plane that holds a ring, as the view that shows it flat.
namespace RingPlane {
constexpr int32_t Front = 101;  // x-y plane, flattest along z
constexpr int32_t Top = 102;    // x-z plane, flattest along y
constexpr int32_t Left = 103;   // z-y plane, flattest along x
}  // namespace RingPlane

class TSelectedRing {
 public:
  std::vector<int32_t> VertexIndex;  // store vertex indices: gathering order, ring order after SortRing
  std::vector<float> Angle;          // degrees, -180..180, parallel to VertexIndex
  int32_t Count = 0;                 // entries in use
  float HalfX = 0, HalfY = 0, HalfZ = 0;  // half the box extent per axis
  float MidX = 0, MidY = 0, MidZ = 0;     // box centre (not the mean)
  int32_t Plane = 0;                 // RingPlane value after GetRingPlane

  int32_t GatherSelected(int32_t model);
  void GetRingPlane();
  void GetRingAngles();
  void SortRing();

  // Entry k's offsets (a, b) from the centre in the ring's plane, as above.
  std::pair<float, float> PlaneOffsets(int32_t k) const;
  // Local number of the copy of position k in the object being built: the
  // sel2 mark that CopySourceVertices left on the source vertex.
  int32_t Local(int32_t k) const;
  // True when one half extent is strictly smaller than both others.
  bool HasThinnestAxis() const;
  // After SortRing: true when triangles taken in ring order, (r0, rk,
  // r(k+1)), would face the coordinate plane through the origin, so that
  // the closes exchange two corners to make them face away from it: plane
  // 102 with MidY > 0, 101 with MidZ < 0, 103 with MidX < 0.
  bool FacesReversed() const;
};
