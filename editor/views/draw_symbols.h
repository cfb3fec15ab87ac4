// The 2D symbols of the objects that have no faces to show: lights, wind,
// voxels and particle storms. Each projects the object's first vertex (light
// and wind also the second) from RVertexes into AVertexes for the view, so
// the selection marks drawn next find it, and draws with the drawing layer.
//
// Arguments: object, plane (1 front, 2 top, 3 left), draw mode (read by the
// voxel only), the view origin (cx, cy) in window pixels, G the view's pixels
// per model unit (voxel and storm). Every function returns 0.
//
//   DrawLight   white line to the second vertex with a small frame there, a
//               star and a frame at the light, an opaque swatch of its colour
//   DrawWind    orange line between its two vertices, a frame at each end
//   DrawVoxel   one 0.1-unit cell in its colour at 225, up and right of the
//               voxel: an outline in modes 0 and 1, filled at alpha 0.5 in 2, 3
//   DrawStorm   the emitter frame in colour A, a cross per live particle of
//               both pools (drawn from the view origin), the name in cyan
//
// An object with fewer vertices or faces than its symbol reads draws nothing.
#pragma once

#include <cstdint>

int32_t DrawLight(int32_t model, int32_t plane, int32_t mode, int32_t cx, int32_t cy, float scale);
int32_t DrawWind(int32_t model, int32_t plane, int32_t mode, int32_t cx, int32_t cy, float scale);
int32_t DrawVoxel(int32_t model, int32_t plane, int32_t mode, int32_t cx, int32_t cy, float scale);
int32_t DrawStorm(int32_t model, int32_t plane, int32_t mode, int32_t cx, int32_t cy, float scale);

// Window position of a view point (RVertexes convention) in a plane.
void PlaceVertex(int32_t v, int32_t plane, int32_t cx, int32_t cy);
