// .my3d importer: every surface becomes one polygon object (kind 0) named
// after the file, each face corner in the colour of its vertex.
//
//   ImportMy3d(path)              reads the file and imports it
//   ImportMy3dData(bytes, path)   the same from a buffer; path names the objects
//   TmodelData::LoadMy3dModel     the builder's entry (builder.h): last object's index, 0 when
//                                 the last surface has no triangle, -1 for a refused file
//
// The format has no magic number, so a file is taken only when it parses
// exactly: counts that fit, vertex numbers inside their surface, colours on
// the 0..255 scale, finite positions and no bytes left over.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/import_common.h"

ImportResult ImportMy3d(const std::string& path);
ImportResult ImportMy3dData(std::span<const uint8_t> bytes, const std::string& path);
