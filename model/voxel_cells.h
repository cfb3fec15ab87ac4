// Voxel cells shared by the voxel tools and the importers.
//
//   CorrectVoxelPos(x)   the cell (0.1 wide) of a coordinate; hundredths 0-5
//                        round toward zero, 6-9 away, the same on both sides of 0
//   HideAllVoxels()      hides every shown, undeleted voxel object in the scene walk
//   BuildVoxelObject(x, y, z, colour)
//                        a new voxel object ("voxel", kind 12) after the last
//                        one: two vertices at (x, y, z), one face (first,
//                        second, first) with corner colours (colour, 1, 0),
//                        reflect 99, shown; returns its index
#pragma once

#include <cstdint>

int32_t CorrectVoxelPos(float x);
int32_t HideAllVoxels();
int32_t BuildVoxelObject(float x, float y, float z, int32_t colour);
