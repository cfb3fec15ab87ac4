// The new object that both the ring and the outline extrusions build: a copy
// of the source, `layers` layers of the sorted ring, and walls. Local
// numbers: o(i) is the copy of ring position i, l(k, i) = S + k * Count + i
// the vertex of layer k at ring position i, S the source's vertex count.
//
//   BuildExtrusion(model, name, ring, layers, pairs, printSteps)
//     Layers: for k = 0..layers-1, for i in ring order, the ring vertex (the
//     source's own position every time) moved along the flattest axis by d,
//     d = 0.1 for layer 0 and + 0.1 after each layer (single precision);
//     towards + when the box centre on that axis is above 0, else towards -
//     (102 y, 101 z, 103 x).
//     Walls: band by band (b = 0..layers-1), pair by pair (i, j), two
//     triangles (p(i), l(b, i), p(j)) and (l(b, j), p(j), l(b, i)), with
//     p = o in band 0 and p = l(b - 1, .) after it; their last two corners
//     (and colours) exchanged when the layers move towards - in plane 102,
//     or towards + in 101 and 103, so that the walls always face away from
//     the ring's middle, as the source's own sides do. Every wall corner takes
//     the palette index of its ring vertex's first corner among the source
//     faces (0 when no face uses it) and the builder's default UVs.
//     printSteps prints "Add Vertexes count=N" before the vertices and
//     " Add Faces" before the faces. Clears the selection, takes the
//     source's parameters (CopyObjectParams) and returns the new slot.
//
// The caller has checked the source (DerivedSource) and sorted the ring.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TSelectedRing;

int32_t BuildExtrusion(int32_t model, const std::string& name, const TSelectedRing& ring, int32_t layers,
                       const std::vector<std::pair<int32_t, int32_t>>& pairs, bool printSteps);
