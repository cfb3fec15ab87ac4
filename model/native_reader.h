// The native model reader and the builder's file entry point.
//
//   TmodelData::LoadModel(path)     (builder.h) chooses a reader by the lower-cased
//                                   extension: vox, obj, b3d, my3d, fbx go to the importers,
//                                   every other file to the native reader
//   LoadNativeModel(path)           reads a ".3do" file: index of the object it describes, -1 none
//   LoadNativeModelData(bytes, path)  the same from memory; path names the file
//   ImportNative(path), ImportNativeData(bytes, path)  the same, with why a file was
//                                   refused (the result's model is the object's index)
//
// The whole file is read and checked before anything is built, so a bad or
// truncated file prints "Error loading <path>: <why>", returns -1 and leaves
// the scene exactly as it was. Faces whose corners name vertices outside
// their own object are not a reason to refuse the file: they alone are left
// out, and one line says how many. Members whose identity matches an object
// that was in the scene before the load (live, non-empty identity) are
// linked, not built again. Lines go to ImportLog() (standard output).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/import_common.h"

int32_t LoadNativeModel(const std::string& path);
int32_t LoadNativeModelData(std::span<const uint8_t> bytes, const std::string& path);
ImportResult ImportNative(const std::string& path);
ImportResult ImportNativeData(std::span<const uint8_t> bytes, const std::string& path);
