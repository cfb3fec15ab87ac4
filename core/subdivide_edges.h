// SubdivideEdges(model): the "subdivide" and "linedivide" buttons. Splits
// every edge whose two ends are selected at its midpoint, into a new object
// named DerivedName(name, "subln", " subln") that holds only the faces with
// at least two selected corners, each re-triangulated:
//
//   split edges     triangles (a, b, c the copies of v1, v2, v3;
//                   m12, m13, m23 the midpoints of v1-v2, v1-v3, v2-v3)
//   none            the face is left out
//   v1-v2 only      (c, a, m12), (c, m12, b)
//   v1-v3 only      (b, c, m13), (b, m13, a)
//   v2-v3 only      (a, b, m23), (a, m23, c)
//   all three       (a, m12, m13), (m12, b, m23), (m23, c, m13), (m13, m12, m23)
//
// Vertices: first the copies of the carried faces' corners in order of first
// appearance (faces in store order, corners v1, v2, v3), then the
// midpoints in order of first appearance (edges v1-v2, v1-v3, v2-v3); a
// shared edge gets one midpoint, GetMidVertex2 of its ends in the order of
// the face that met it first. Each triangle keeps its face's winding and
// its col1, col2, col3, with the builder's default UVs. The source vertices'
// sel2 ends as their copy's local number, -1 when not copied. There is no
// limit on the number of split edges. The new object is built even when
// nothing is split (empty), and objects 5 and up end with nothing selected.
// Nothing else of the source is copied; nothing is printed. Returns the new
// slot, or -1 for a source that is missing or owns no geometry.
#pragma once

#include <cstdint>

int32_t SubdivideEdges(int32_t model);
