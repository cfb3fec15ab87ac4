// The primitive catalogue: one new polygon object from an outline (shape
// 0 "Tri", 1 "Quad", 2 "Penta", 3 "Star", 4 "Circle", 5 "Cog") and a body
// (0 Plane, 1 holoPyra, 2 Pyra, 3 Diamond, 4 tube, 5 topbot, 6 Box, 7 Cube,
// 8 barrel, 9 sphere, 11 bowl), built from the ring and fan builders.
//
//   BuildCataloguePrimitive(shape, body, heights, currentModel)
//     resets the three heights to 0, appends the object named after the
//     shape, sets reflect 99 (not on the Cog plane, the Cog with body 0),
//     makes it current. Faces wind so their normals point into the body,
//     to -y in the two flat ones. A shape or body outside the tables builds
//     nothing and changes nothing. Returns 0.
//
// Vertex and face counts, n the outline's ring size (3, 4, 5, 10, 14, 24):
//   Plane n / n-2 (Cog plane 25 / 24), holoPyra n+1 / n, Pyra and Diamond
//   n+2 / 2n, tube 2n / 2n, topbot 2n+2 / 2n, Box 2n+1 / 3n, Cube 2n+2 / 4n,
//   barrel 6n+2 / 11n, sphere 6n+2 / 12n, bowl 4n+1 / 7n.
#pragma once

#include <cstdint>

#include "core/primitive_rings.h"

int32_t BuildCataloguePrimitive(int32_t shape, int32_t body, const RingHeights& heights, int32_t& currentModel);
