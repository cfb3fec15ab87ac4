// Small immediate-mode drawers of the gizmo geometry: the axis handles of the
// modifier and group gizmos, the pivot, the corner axes and the voxel cursor
// box. None applies a transform: each vertex goes to GL as its stored
// position (x, y, -z), plus the offset where one is given, under the
// caller's matrix, program, depth and blend state. Only DrawGLModel touches
// GL state besides the current colour. An object index that names no object
// with geometry draws nothing. All return 0.
//
//   DrawGLModel(model, alphaScale)         one triangle batch; per corner palette colour, alpha
//                                          times alphaScale; a highlighted face moves halfway to
//                                          yellow; blend (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) on, off after
//   DrawGLModelWire(model, alpha)          one line batch per face: edges 1-2, 2-3, 3-1, each in
//                                          its first corner's palette rgb and the given alpha
//   DrawGLModelWire3(model, alpha, ox, oy, oz)  the same, every vertex (x + ox, y + oy, -z + oz)
//   DrawGLColModel3(model, ox, oy, oz)     one triangle batch per face in its first corner's rgb,
//                                          alpha 1, vertices offset as above
//   DrawGLVoxelWire()                      the voxel box from gSnapX..gSnapZ1 as one line batch,
//                                          colour (1, 1, 0, 0.5)
//
// Without GL:
//   Highlighted(face)        all three FaceSelect flags set, or else all three corners' sel set
//   HighlightColour(c)       (0.5 r + 0.5, 0.5 g + 0.5, 0.5 b, a)
//   VoxelWireBox(x,y,z, x1,y1,z1)  the box's two corners:
//       x0 = x * 0.1, y0 = y * 0.1 + 0.1, z0 = -z * 0.1
//       x1 = max(x, x1) * 0.1, or x0 + 0.1 when that equals x0
//       y1 = min(y, y1) * 0.1 + 0.1, or y0 - 0.1 when that equals y0
//       z1 = -max(z, z1) * 0.1 - 0.1
//   VoxelWireEdges(box)      its 12 edges, 24 vertices: along x at (y0,z0) (y0,z1) (y1,z0) (y1,z1),
//                            along y at (x0,z0) (x1,z0) (x1,z1) (x0,z1), along z at (x0,y0) (x1,y0)
//                            (x0,y1) (x1,y1); each from the 0 end to the 1 end
#pragma once

#include <array>
#include <cstdint>

#include "gltoolkit/gl_matrix.h"
#include "model/records.h"

namespace render {

struct TVoxelBox {
  gltk::Vec3 from, to;
};

bool Highlighted(int32_t face);
TRGBAColor HighlightColour(const TRGBAColor& c);
TVoxelBox VoxelWireBox(int32_t x, int32_t y, int32_t z, int32_t x1, int32_t y1, int32_t z1);
std::array<gltk::Vec3, 24> VoxelWireEdges(const TVoxelBox& box);

}  // namespace render

int DrawGLModel(int32_t model, float alphaScale);
int DrawGLModelWire(int32_t model, float alpha);
int DrawGLModelWire3(int32_t model, float alpha, float ox, float oy, float oz);
int DrawGLColModel3(int32_t model, float ox, float oy, float oz);
int DrawGLVoxelWire();
