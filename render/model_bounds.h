// The box of an object's modelled vertices and the normal of a triangle,
// left in process-wide results (CollideXMin .. CollidezMax in
// render_state.h, surfaceNormalX .. Z in model/editor_modes.h). Nothing in
// the editor calls them.
//
//   GetGLModelBoundsPure(model, scale)  the box of the stored vertices times scale; an index
//                        naming no object with vertices of its own, or an empty vertex range,
//                        reads nothing and leaves the box as it was
//   GetGLModelBounds(model, scale)      a polygon object: the above; a group: the union of its
//                        live members' boxes, each shifted by the slot's Move (unscaled), the
//                        running box starting at 0 (so it holds the origin) unless slot 0's
//                        member gives the first box; members without vertices of their own count
//                        as empty slots; other kinds keep the box; then every flat axis is
//                        widened: min >= max gives min = max - 0.01, then max <= min gives
//                        max = min + 0.01
//   CalculateSurfaceNormal(x1, y1, z1, x2, y2, z2, x3, y3, z3)  (corner 2 - corner 1) x
//                        (corner 3 - corner 1) over its length (double); a line gives NaN
#pragma once

#include <cstdint>

int GetGLModelBoundsPure(int32_t model, float scale);
int GetGLModelBounds(int32_t model, float scale);
int CalculateSurfaceNormal(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3);
