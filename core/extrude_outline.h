// The edge-mode extrude: the selected vertices as an open outline.
//
//   VerticesShareFace(model, a, b)
//     1 when some face of the object has store vertex a at one corner and b
//     at another, else 0 (also for a missing object or one without faces)
//   ExtrudeOutline(model, layers)
//     prints " lineextrude vCount=N newFaces=N-2" (N the selected vertices);
//     with N >= 2 goes on like ExtrudeRing, printing " Get View",
//     " Reorder", "Add Vertexes count=N" and " Add Faces" as it goes, and
//     names the object DerivedName(name, " lxtrude", " lxtrude"). Walls join
//     only ring positions i and i + 1 (i up to N - 2) that share a face:
//     never the last position with the first, so a closed loop stays open
//     where the angle order wraps. Returns the new slot or -1. A source
//     that is missing, owns no geometry, or a layer count below 1 prints
//     nothing.
#pragma once

#include <cstdint>

int32_t VerticesShareFace(int32_t model, int32_t a, int32_t b);
int32_t ExtrudeOutline(int32_t model, int32_t layers);
