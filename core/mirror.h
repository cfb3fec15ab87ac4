// Mirror: the selected vertices of one object mirrored in place inside the
// selection box the views mark (SelectionBoxOf, core/gizmo_centre.h, by the
// pick mode: in face pick the wholly flagged faces'), between the stored
// positions of the vertices that set its extremes.
//
//   MirrorSelection(model, view, vertical)
//     vertical 0 mirrors along the view's horizontal axis, else its vertical
//     one: 101 front x / y, 102 top x / z, 103 left z / y; any other view
//     does nothing. Each vertex with sel set gets c = min.c + max.c - c;
//     weights play no part. Nothing happens when the object has neither a
//     selected face nor a selected vertex, or when the box holds nothing (in
//     face pick with no face wholly flagged). Returns 0.
//
// Faces are not rewound, so wholly mirrored faces show their other side.
#pragma once

#include <cstdint>

int32_t MirrorSelection(int32_t model, int32_t view, int32_t vertical);
