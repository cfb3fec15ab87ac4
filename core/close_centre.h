// CloseCentre(model): the "close2" button. With at least 3 selected
// vertices on a live source that owns its geometry it prints
// "vCount=n newFaces=n"; it goes on only when one half extent of the ring's
// box is strictly the smallest (else nothing more is printed or changed).
// Then it prints the plane line and one line per vertex (ring_trace.h) and
// builds DerivedName(name, " close", " close"): a copy of the whole source,
// one more vertex m at the box centre, and n triangles (m, ri, r(i+1))
// for i = 0..n-1 over the sorted ring, the last closing back to r0; the
// last two corners exchanged as the fan close exchanges them
// (TSelectedRing::FacesReversed), so both closes face away from the
// coordinate plane through the origin. Corner palette indices 0, 0, 1; the
// builder's default UVs. Parameters as CopyObjectParams; nothing selected in
// objects 5 and up afterwards. Returns the new slot, or -1.
#pragma once

#include <cstdint>

int32_t CloseCentre(int32_t model);
