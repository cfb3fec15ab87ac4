// The resource folder's name for lookups from the working folder; the folder
// beside the executable is AppResourceDir (app_resource_dir.h).
#pragma once

inline constexpr const char* kRelativeResources = "resources/";
