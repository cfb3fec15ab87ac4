// CloseFan(model): the "close" button. With at least 3 selected vertices on
// a live source that owns its geometry it prints
//   "vCount=n newFaces=n-2", the ring's plane line and one line per vertex
//   (ring_trace.h),
// then builds DerivedName(name, " close", " close"): a copy of the whole
// source and a fan of n - 2 triangles over the sorted ring r0..r(n-1),
// (r0, rk, r(k+1)) for k = 1..n-2, with the last two corners exchanged
// when the plane is 102 and MidY > 0, 101 and MidZ < 0, or 103 and
// MidX < 0 (so the fan faces the coordinate plane through the origin).
// Every corner takes its ring vertex's first palette index among the source
// faces (0 when none) and the builder's default UVs. Parameters as
// CopyObjectParams; nothing selected in objects 5 and up afterwards.
// Returns the new slot, or -1 when nothing was built (nothing printed then).
#pragma once

#include <cstdint>

int32_t CloseFan(int32_t model);
