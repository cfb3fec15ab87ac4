// Where the program's run-time files live.
//   AppResourceFolder()   the executable's path without its last two parts, then
//                         "resources/" (bin/quorvel -> <build>/resources/)
//   kRelativeResources    the same folder's name for lookups from the working folder
#pragma once

#include <string>

inline constexpr const char* kRelativeResources = "resources/";

std::string AppResourceFolder();
