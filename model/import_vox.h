// MagicaVoxel .vox importer: the file's voxels become the scene's shown
// voxel objects (kind 12), one per cell of the editor's 32 x 32 x 128 space.
//
//   ImportVOX(path)              reads the file and imports it
//   ImportVOXData(bytes, path)   the same from a buffer; path only names it in messages
//   VoxDefaultColor(index)       colour of palette index 0..255 in a file without "RGBA"
//   TMagicaVoxelData             one voxel record of an "XYZI" chunk; ReadVoxelData reads
//                                it from a stream, halving the cell when asked
//   TmodelData::LoadVOXModel     the builder's entry (builder.h); always 0
//
// The result's model is the last voxel built or shown; the load command
// keeps its own current object rule for voxels.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/import_common.h"
#include "platform/stream.h"

struct VoxColor {
  int32_t r = 0, g = 0, b = 0;
};

struct TMagicaVoxelData {
  int32_t x = 0, y = 0, z = 0;  // cell in the file's model, z up
  int32_t color = 0;            // 1..255 name palette entries
  // Four unsigned bytes x, y, z, colour; with half not 0 the cell (never the
  // colour) is halved, truncated. Always 0.
  int32_t ReadVoxelData(platform::Stream& stream, int32_t half);
};

ImportResult ImportVOX(const std::string& path);
ImportResult ImportVOXData(std::span<const uint8_t> bytes, const std::string& path);
VoxColor VoxDefaultColor(int32_t index);
