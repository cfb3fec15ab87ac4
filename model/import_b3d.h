// .b3d importer: every triangle list of every mesh becomes one polygon object
// (kind 0) named after the file, coloured from a cycle of ten greys and tints.
//
//   ImportB3D(path)              reads the file and imports it
//   ImportB3DData(bytes, path)   the same from a buffer; path names the objects
//   TmodelData::LoadB3DModel     the builder's entry (builder.h): last object's index, -1 none
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/import_common.h"

// Most chunks open at once, the outer "BB3D" included.
constexpr int32_t kB3dMaxDepth = 99;

ImportResult ImportB3D(const std::string& path);
ImportResult ImportB3DData(std::span<const uint8_t> bytes, const std::string& path);
