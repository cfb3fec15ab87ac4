// SwapFaceEdge(model): turns the shared edge of two selected triangles of a
// polygon object to the quadrilateral's other diagonal, in place.
//
//   1  kind not 0, or no geometry of its own: nothing
//   2  walk FaceStart..FaceEnd; the first two faces found (all three corner
//      vertices sel != 0, or all three FaceSelect flags set; both: by flags)
//   3  both must be found by their flags, else nothing
//   4  the pair must share exactly one edge (two corner vertices, and each
//      face one corner of its own), else nothing: the faces stay valid
//      triangles
//   5  p = first face's unshared vertex, q = second's, e1, e2 = the first
//      face's shared vertices in corner order; first = (p, e1, q),
//      second = (q, e2, p)
// Only v1..v3 of the two faces change: UVs, palette indices and face flags
// stay with the corner positions. Returns 0.
#pragma once

#include <cstdint>

int32_t SwapFaceEdge(int32_t model);
