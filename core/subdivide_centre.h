// SubdivideCentre(model): the "csubdivide" button. Copies the faces that
// FaceTaken accepts (face_corners.h) into a new object named
// DerivedName(name, "subdv", " subdv"), each split into three triangles
// about a new vertex at its centroid (GetMidVertex3):
//   vertices  the taken faces' corners, each source vertex once in order of
//             first use (sel2 holds its local number, -1 when not copied),
//             then one centre per taken face, in face order
//   faces     for the k-th taken face (a, b, c) with centre m:
//             (a, b, m), (b, c, m), (c, a, m), each with the face's col1,
//             col2, col3 in that slot order and the builder's UVs
// Nothing else of the source is copied. With no face taken the new object is
// empty; it is built and made current all the same. Nothing from slot 5 up
// stays selected. Returns the new slot, or -1 for a source that is missing
// or owns no geometry (nothing done then).
#pragma once

#include <cstdint>

int32_t SubdivideCentre(int32_t model);
