// WeldVertices(model): welds the coincident vertices of one object through
// its faces, in place. It runs only when the object has a selected vertex or
// a wholly selected face (FaceSelected, then VertexSelected), and then over
// every vertex and face of the object:
//   for each vertex i in store order (the last one excepted), the first
//   later vertex j of the object with |xj - xi| < 0.005 on each axis (a box,
//   strict on both sides) takes, in every face of the object, the first of
//   the corners v1, v2, v3 that is i.
// A corner moved to j may move on when j's turn comes, so corners only ever
// move to higher vertices. No vertex moves, none is added or removed, and no
// face is removed; selection, colours, UVs and the record stay as they were.
// Does nothing for an object that is missing or owns no geometry. Returns 0.
//
// Candidates come from a grid of 0.01 cells, so large objects weld in about
// linear time; the result is that of the pairwise scan above.
#pragma once

#include <cstdint>

int32_t WeldVertices(int32_t model);
