// One object's faces in a 2D view, from the window positions in AVertexes
// that the caller has just projected. Every function returns 0.
//
//   DrawModel(m, current, mode)     the visible faces in a draw mode, then, for the
//                                   object being edited with numbers on, a grey dot
//                                   on every vertex
//   DrawModelLine(m, r, g, b)       the visible faces' edges in one colour; red -1
//                                   gives yellow
//   PlotVertex(x, y, size)          outline of the square x +- size, y +- size
//
// Draw modes:
//   0  edges at alpha 0.4 in the corner colours at 225, vertex marks in the
//      third edge's colour, bend marks black..red..yellow by BendVertexes
//   1  edges in the corner colours at 225, at the caller's alpha
//   2  filled triangles, each corner in its palette colour at half its alpha
//   3  the same with the texture-map image through the face UVs; the image is
//      loaded once per change of TextureImageName (a failed load draws as 2)
//   else no faces
//
// An object that owns no geometry draws nothing. Colour and alpha are left as
// the last step set them.
#pragma once

#include <cstdint>

int32_t DrawModel(int32_t model, int32_t current, int32_t mode);
int32_t DrawModelLine(int32_t model, int32_t red, int32_t green, int32_t blue);
int32_t PlotVertex(int32_t x, int32_t y, int32_t size);

// The file loads of mode 3 so far (tests count them).
int32_t TextureMapLoads();
