// SplitMarkedEdges(model): the core's face-edge subdivision (no command calls
// it). Like the edge subdivision (subdivide_edges.h), into a new object named
// DerivedName(name, "subln", " subln"), with these differences:
//   - a corner is marked by the face's own corner flag in face pick mode
//     (CurrentPick 2) and by its vertex's sel in every other mode;
//   - in face pick mode the new object holds the corners and midpoints but
//     no face;
//   - a face with only v1 and v3 selected gives (b, m13, a), then
//     (b, c, m13), both wound like the face;
//   - it prints, outside face pick mode, "addv 12", "addv 13" or "addv 23"
//     for every split edge a face meets; then one line per split edge,
//     "k s=first e=second m=mid" (the three as "%#.9g"); and for each face
//     with all three corners selected "v4=m12 v5=m13 v6=m23".
// Nothing of the source's parameters is copied. Returns the new slot, or -1
// for a source that is missing or owns no geometry (nothing done then).
#pragma once

#include <cstdint>

int32_t SplitMarkedEdges(int32_t model);
