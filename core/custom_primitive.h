// The custom primitive: a solid of revolution about the y axis from the
// custom page's sides, height sections, taper, bulge, star factor and caps.
//
//   CustomPrimitiveInput        the seven page values (see the fields)
//   BuildCustomPrimitive(in, currentModel)
//     appends "custom" (kind 0) and makes it current, after clearing the
//     selection of the object that was current. Height 0 without caps
//     builds nothing; so do sides below 1 or a negative height, which the
//     page never gives. Returns 0.
//   CustomRingBulge(row, half, radius, bulge, height)
//     the bulge offset of ring row: 0 for rows 0 and height and for bulge 0,
//     else sin(m / half * 90 deg) * bulge / 50 * radius with m the row
//     mirrored about the middle (rows above height * 0.5 use height - row).
//
// Layout: the bottom vertex (when it exists), rings 0..H of n vertices each
// (n = S, or S + 1 for 1 and 2 sides), then the top vertex. A cap vertex
// exists for a pointed cap (2) and for a flat one (1) with star other than
// 10; a flat cap with star 10 is a fan from the ring's first vertex.
// Faces: bottom cap, bands 1..H, top cap. For S >= 3 the object has
// (H + 1) * S ring vertices and 2 * S * H band faces, plus S faces per cap
// with a vertex or S - 2 per flat cap without one.
#pragma once

#include <cstdint>

struct CustomPrimitiveInput {
  int32_t sides = 4;   // S, 1..64
  int32_t height = 0;  // H, height sections; H + 1 rings
  int32_t taper = 0;   // each ring's radius grows by taper / (200 * (H + 1))
  int32_t bulge = 0;   // -50..50; 50 adds a whole radius at the widest ring
  int32_t star = 10;   // odd ring vertices at star / 10 of the radius
  int32_t top = 0;     // cap: 0 none, 1 flat, 2 point
  int32_t bottom = 0;
};

int32_t BuildCustomPrimitive(const CustomPrimitiveInput& in, int32_t& currentModel);
float CustomRingBulge(int32_t row, float half, float radius, int32_t bulge, int32_t height);
