/*
 * Prints a ring's half extents, then each entry's in-plane offsets and angle, and sorts the ring;
 * the listing shows the order before the sort because SortRing runs last.
 */
#include "core/ring_trace.h"

#include <cstdio>

#include "core/selected_ring.h"

void SortRingPrinting(TSelectedRing& ring) {
  switch (ring.Plane) {
    case RingPlane::Top: std::printf("top x,z %#.9g %#.9g\n", double(ring.HalfX), double(ring.HalfZ)); break;
    case RingPlane::Left: std::printf("side y,z %#.9g %#.9g\n", double(ring.HalfY), double(ring.HalfZ)); break;
    default: std::printf("front x,y %#.9g %#.9g\n", double(ring.HalfX), double(ring.HalfY)); break;
  }
  ring.GetRingAngles();
  const char* axes = ring.Plane == RingPlane::Top ? "xz" : ring.Plane == RingPlane::Left ? "yz" : "xy";
  for (int32_t k = 0; k < ring.Count; ++k) {
    const auto [a, b] = ring.PlaneOffsets(k);
    // Nine significant digits are enough to identify a float exactly.
    std::printf("%d %s %#.9g %#.9g  angle=%#.9g\n", k, axes, double(a), double(b), double(ring.Angle[k]));
  }
  ring.SortRing();
}
