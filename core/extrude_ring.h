// ExtrudeRing(model, layers): the extrude buttons. In edge pick mode
// (CurrentPick 1) it hands the request whole to ExtrudeOutline. Otherwise,
// with at least 3 selected vertices on a live source that owns its
// geometry and at least one layer, it builds a new object named
// DerivedName(name, " xtrude", " xtrude"): a copy of the whole source, then
// `layers` layers of the sorted ring (extrusion.h), then walls joining
// every ring position i to i + 1, the last back to the first. The new object
// has S + C * layers vertices and F + 2 * C * layers faces, takes the
// source's parameters (CopyObjectParams) and nothing else of it, and
// nothing in objects 5 and up stays selected. Returns the new slot, or -1
// when nothing was built (then nothing changed). Prints nothing.
#pragma once

#include <cstdint>

int32_t ExtrudeRing(int32_t model, int32_t layers);
