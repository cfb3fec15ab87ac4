// The selection box: extremes and centre of the vertices marked in the last
// drawn 2D view, in view coordinates (VertexMin, VertexMax, VertexMid, from
// RVertexes) and the stored positions of the vertices that set each extreme
// (RVertexMin, RVertexMax, RVertexMid, from Vertexes). The variables live in
// model/editor_modes.h. Always used in this order: reset, add, centre.
//
//   ResetMinMax(model)      a negative index changes nothing. Otherwise
//                           VertexSelect = 0 and, for an object that owns at
//                           least one vertex, VertexMin/Max/Mid = the stored
//                           position of its first vertex and RVertexMin/Max/Mid
//                           = its RVertexes entry (the reverse of the pairing
//                           below). An object without vertices keeps the box's
//                           values and reads no vertex.
//   SetVertexMinMax(x, y, z, rx, ry, rz)
//                           adds one vertex: (x, y, z) its view position,
//                           (rx, ry, rz) its stored one. The first after a reset
//                           sets both extremes; later ones replace an extreme
//                           per axis only when strictly beyond it (ties keep the
//                           earlier vertex), carrying their stored value along.
//                           VertexSelect = 1.
//   SetVertexMid()          per axis Mid = Min + (Max - Min) / 2, for both boxes
//   ResetMidFacesBox(model, useAxis, moveAxis, modifier)
//                           the box of the wholly flagged faces (all three
//                           FaceSelect flags; corners v1, v2, v3, a shared corner
//                           once per face): reset, add, centre. Then, when
//                           (VertexSelect or moveAxis) and useAxis and modifier
//                           are nonzero, VertexMid takes the object's pivot Axis
//                           (RVertexMid stays). Nothing for a missing object.
#pragma once

#include <cstdint>

int32_t ResetMinMax(int32_t model);
int32_t SetVertexMinMax(float x, float y, float z, float rx, float ry, float rz);
int32_t SetVertexMid();
int32_t ResetMidFacesBox(int32_t model, int32_t useAxis, int32_t moveAxis, int32_t modifier);
