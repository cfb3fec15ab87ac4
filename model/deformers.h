// The weighted vertex deformers the drag tools and key steps drive, and the
// pivot move. Each takes the object's index first and returns 0.
//
// Only vertices with weight > 0 take part. Every deformer but VertexScale is
// absolute: it rebuilds each weighted vertex from its base position in
// TVertexes (filled by VertexStoreTemp when the drag began), so the calls of
// one drag do not add up. VertexScale works on the current positions and
// compounds. c = (cx, cy, cz) is the modifier centre; angles in degrees.
//
//   VertexNoise(m, c, a, view)     base + w * a * xtra per axis with a != 0
//   VertexBend(m, c, a)            one plane rotation, angle grows with the offset
//   VertexTwist(m, c, a)           one plane rotation about the twisted axis
//   VertexRotate(m, c, r)          one rotation: rz, else ry, else rx
//   VertexPinch(m, c, a, view)     pulls the view plane's axes towards the centre
//   VertexLSquash / VertexRSquash(m, c, a, view)  squash against the selection box
//   VertexSheer(m, c, a, view)     shears the view plane
//   VertexScale(m, c, s)           factor 1 + (1 - s) * w per axis, compounding
//   VertexMove(m, d)               base + w * d, snapped to gSnapOn * 0.1 steps
//   AxisMove(m, d)                 pivot = tempAxis + d; tempAxis2 = the new pivot;
//                                  PivotDragModel = m (the release commits it)
//
// View planes (horizontal, vertical): 101 (x, y), 102 (x, z), 103 (z, y);
// any other view moves no axis of the plane deformers.
//
// Weighting of the amounts: pinch, sheer and the squashes use a * w capped at
// a; bend and twist 1 + (a - 1) * w capped at a; the rest a * w.
//
// A squash axis whose selection box has no extent (no selected vertex, one,
// or all level) takes the normalised position 0, so the result stays finite.
// Missing, deleted and geometry-less objects are left alone.
#pragma once

#include <cstdint>

int32_t VertexNoise(int32_t model, float cx, float cy, float cz, float ax, float ay, float az,
                    int32_t view);
int32_t VertexBend(int32_t model, float cx, float cy, float cz, float ax, float ay, float az);
int32_t VertexTwist(int32_t model, float cx, float cy, float cz, float ax, float ay, float az);
int32_t VertexRotate(int32_t model, float cx, float cy, float cz, float rx, float ry, float rz);
int32_t VertexPinch(int32_t model, float cx, float cy, float cz, float ax, float ay, float az,
                    int32_t view);
int32_t VertexLSquash(int32_t model, float cx, float cy, float cz, float ax, float ay, float az,
                      int32_t view);
int32_t VertexRSquash(int32_t model, float cx, float cy, float cz, float ax, float ay, float az,
                      int32_t view);
int32_t VertexSheer(int32_t model, float cx, float cy, float cz, float ax, float ay, float az,
                    int32_t view);
int32_t VertexScale(int32_t model, float cx, float cy, float cz, float sx, float sy, float sz);
int32_t VertexMove(int32_t model, float dx, float dy, float dz);
int32_t AxisMove(int32_t model, float dx, float dy, float dz);
