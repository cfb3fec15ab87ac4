// Wavefront .obj importer: vertex positions and faces become one polygon
// object (kind 0) named after the file, its triangles in two alternating greys.
//
//   ImportOBJ(path)              reads the file and imports it
//   ImportOBJData(bytes, path)   the same from a buffer; path names the object
//   TmodelData::LoadOBJModel     the builder's entry (builder.h): the object's index, -1 none
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/import_common.h"

ImportResult ImportOBJ(const std::string& path);
ImportResult ImportOBJData(std::span<const uint8_t> bytes, const std::string& path);
