// .fbx files are recognised so the load command can name them, but the
// editor imports nothing from them.
//
//   ImportFBX(path)            prints "loading FBX" when the file opens; builds nothing
//   TmodelData::LoadFBXModel   the builder's entry (builder.h): always -1 (nothing loaded)
#pragma once

#include <string>

#include "model/import_common.h"

ImportResult ImportFBX(const std::string& path);
