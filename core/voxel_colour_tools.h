// Recolouring the voxels of the snap box. Each tool walks the box's cells
// (ForEachSnapCell), takes each cell's first voxel object (CheckVoxelExists)
// and acts only when it is live: a live voxel behind a hidden or removed one
// keeps its colour. Only the voxels' col1 changes; none takes an undo
// snapshot (the callers do).
//
//   VoxelColour                  four bytes, r, g, b, a
//   SelectedVoxelColour(material, selector, picked)
//                                r, g, b of the selected material colour with
//                                the picked colour's alpha
//   VoxelColourAssign(c)         every voxel reached takes AddColor(c), found
//                                or added once before the walk even when
//                                the box is empty; every GUID renewed
//   VoxelColourModify(amount)    ColorModify(colour, amount)
//   VoxelColourRandom(amount)    ColorModify(colour, k), k drawn per voxel
//                                from 1..|amount| (always lighter); 0: nothing
//   VoxelColourDesaturate()      ColorDesaturate(colour)
//   VoxelColourTint(r, g, b, strength)
//                                each channel C * (1 - s) + tint * s with
//                                s = strength / 255; every GUID renewed
// Modify, random and desaturate write a voxel and renew its GUID only when
// its palette index changes. All return 0.
#pragma once

#include <array>
#include <cstdint>

#include "framework/color.h"

struct VoxelColour {
  int32_t r = 0, g = 0, b = 0, a = 255;
};

VoxelColour SelectedVoxelColour(const std::array<TRGBALColor, 2>& material, int32_t selector,
                                const TRGBALColor& picked);
int32_t VoxelColourAssign(const VoxelColour& c);
int32_t VoxelColourModify(int32_t amount);
int32_t VoxelColourRandom(int32_t amount);
int32_t VoxelColourDesaturate();
int32_t VoxelColourTint(float r, float g, float b, int32_t strength);
