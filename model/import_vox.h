// MagicaVoxel .vox importer: the file's voxels become the scene's shown
// voxel objects (kind 12), one per cell of the editor's 32 x 32 x 128 space.
//
//   ImportVOX(path)              reads the file and imports it
//   ImportVOXData(bytes, path)   the same from a buffer; path only names it in messages
//   VoxDefaultColor(index)       colour of palette index 0..255 in a file without "RGBA"
//   TmodelData::LoadVOXModel     the builder's entry (builder.h); always 0
//
// The result's model is the last voxel built or shown; the load command
// keeps its own current object rule for voxels.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/import_common.h"

struct VoxColor {
  int32_t r = 0, g = 0, b = 0;
};

ImportResult ImportVOX(const std::string& path);
ImportResult ImportVOXData(std::span<const uint8_t> bytes, const std::string& path);
VoxColor VoxDefaultColor(int32_t index);
