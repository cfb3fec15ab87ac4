// Voxel cells shared by the voxel tools and the importers.
//
//   CorrectVoxelPos(x)   the cell (0.1 wide) of a coordinate; hundredths 0-5
//                        round toward zero, 6-9 away, the same on both sides of 0
//   HideAllVoxels()      hides every shown, undeleted voxel object in the scene walk
#pragma once

#include <cstdint>

int32_t CorrectVoxelPos(float x);
int32_t HideAllVoxels();
