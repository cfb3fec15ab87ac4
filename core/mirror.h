// Mirror: the selected vertices of one object mirrored in place inside the
// selection box that the last drawn 2D view left in RVertexMin / RVertexMax.
//
//   MirrorSelection(model, view, vertical)
//     vertical 0 mirrors along the view's horizontal axis, else its vertical
//     one: 101 front x / y, 102 top x / z, 103 left z / y; any other view
//     does nothing. Each vertex with sel set gets c = min.c + max.c - c;
//     weights play no part. Nothing happens when the object has neither a
//     wholly selected face nor a selected vertex. Returns 0.
//
// Faces are not rewound, so wholly mirrored faces show their other side.
#pragma once

#include <cstdint>

int32_t MirrorSelection(int32_t model, int32_t view, int32_t vertical);
