// A voxel drawn as a cube of edge 0.1 filling its cell: its corner with the
// smallest x, y and z is the voxel's position P. No GL here.
//
//   VoxelCubeFans(P)   the 16 vertices of the two triangle fans, in GL coordinates (z negated):
//     with X0 = P.x, X1 = P.x + 0.1, Y0 = P.y, Y1 = P.y + 0.1, Z0 = -P.z, Z1 = -P.z - 0.1
//     fan 1 (faces z = Z0, x = X1, y = Y1):
//       (X1,Y1,Z0) (X0,Y1,Z0) (X0,Y0,Z0) (X1,Y0,Z0) (X1,Y0,Z1) (X1,Y1,Z1) (X0,Y1,Z1) (X0,Y1,Z0)
//     fan 2 (faces z = Z1, y = Y0, x = X0):
//       (X0,Y0,Z1) (X0,Y1,Z1) (X1,Y1,Z1) (X1,Y0,Z1) (X1,Y0,Z0) (X0,Y0,Z0) (X0,Y1,Z0) (X0,Y1,Z1)
//   Every triangle is counter-clockwise seen from outside the cube, so back-face
//   culling shows at most the three faces turned towards the viewer.
//   VoxelCubeCorners(P)  the 8 corners, corner 4 xi + 2 yi + zi with xi 1 for X1 (else X0),
//                        yi for Y1, zi for Z1, each coordinate formed as above
//   kVoxelFanCorners     the corner each fan vertex is, in fan order
#pragma once

#include <array>

#include "gltoolkit/gl_matrix.h"

namespace render {

constexpr int kVoxelFanVertices = 8;

std::array<gltk::Vec3, 2 * kVoxelFanVertices> VoxelCubeFans(const gltk::Vec3& p);
std::array<gltk::Vec3, 8> VoxelCubeCorners(const gltk::Vec3& p);
inline constexpr int kVoxelFanCorners[2 * kVoxelFanVertices] = {6, 2, 0, 4, 5, 7, 3, 2,
                                                                1, 3, 7, 5, 4, 0, 2, 3};

}  // namespace render
