// How the rig and pose drawing draws the object attached to a bone. The face
// drawing of the 2D views (DrawModel, DrawModelLine) lives above this
// library, so the views hand theirs in at start-up with SetPartDrawers.
// Until they do, both draw the edges of the object's visible faces from
// AVertexes with the drawing layer: DrawModel in the current colour,
// DrawModelLine in the colour given (yellow for red -1).
//
//   PartDrawModel(m, numbers, mode)   the views' DrawModel
//   PartDrawModelLine(m, r, g, b)     the views' DrawModelLine
//   SetPartDrawers(model, line)       install; nullptr restores the edge drawing
#pragma once

#include <cstdint>

using DrawModelFn = int32_t (*)(int32_t index, int32_t numbers, int32_t mode);
using DrawModelLineFn = int32_t (*)(int32_t index, int32_t red, int32_t green, int32_t blue);

int32_t PartDrawModel(int32_t index, int32_t numbers, int32_t mode);
int32_t PartDrawModelLine(int32_t index, int32_t red, int32_t green, int32_t blue);
void SetPartDrawers(DrawModelFn model, DrawModelLineFn line);
