// The two voxel merges: every visible voxel of the scene (CollectVisibleVoxels,
// voxel_weld.h) becomes part of one new polygon object "Voxel merge", which is
// made current, visible, reflect 99; the voxels end hidden and every object
// from 5 up that existed before is deselected. Both return the new slot.
//
// VoxelMerge(shade): prints "voxel collapse". A shell of the voxels' cubes:
// a side is open unless a collected voxel lies in the face neighbour's cell.
// Corners are welded in the order voxel, open side (-x, +x, -z, +z, -y, +y),
// corner A, B, C, D; two triangles per open side:
//
//   side  A        B        C        D        triangles
//   -x    (0,0,0)  (0,0,1)  (0,1,1)  (0,1,0)  (A,C,B) (D,C,A)
//   +x    (1,0,0)  (1,0,1)  (1,1,1)  (1,1,0)  (A,B,C) (D,A,C)
//   -z    (0,0,0)  (1,0,0)  (1,1,0)  (0,1,0)  (A,B,C) (D,A,C)
//   +z    (0,0,1)  (1,0,1)  (1,1,1)  (0,1,1)  (A,C,B) (D,C,A)
//   -y    (0,0,0)  (0,0,1)  (1,0,1)  (1,0,0)  (A,B,C) (D,A,C)
//   +y    (0,1,0)  (0,1,1)  (1,1,1)  (1,1,0)  (A,C,B) (D,C,A)
//
// A corner takes ColorModify(colour, shade) (worked out once per voxel,
// before its sides, even when none is open) when a collected voxel lies in
// one of the three cells touching that corner from the layer in front of the
// side (the two beside its edges and the one across it), else the colour.
//
// VoxelFrontSheet(): prints "voxel front merge". Each voxel with no collected
// voxel directly at z - 1 gives the square (X, Y), (X+1, Y), (X+1, Y+1),
// (X, Y+1) at z 0, welded in that order, as the faces (a, b, c), (d, a, c)
// in its colour.
#pragma once

#include <cstdint>

int32_t VoxelMerge(int32_t shade);
int32_t VoxelFrontSheet();
