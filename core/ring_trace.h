// Progress lines the two closes print about their ring, on standard output.
// Floats print as printf "%#.9g" (1 prints as 1.00000000).
//
//   SortRingPrinting(ring) for a ring whose plane is set: prints
//                          "top x,z HalfX HalfZ" (102), "side y,z HalfY HalfZ"
//                          (103) or "front x,y HalfX HalfY" (101); takes the
//                          angles and prints one line per entry k in
//                          gathering order, "k xz a b  angle=A" (xz, yz or xy
//                          by the plane; a and b the offsets from the centre
//                          the angle was taken from); then sorts the ring
#pragma once

class TSelectedRing;

void SortRingPrinting(TSelectedRing& ring);
