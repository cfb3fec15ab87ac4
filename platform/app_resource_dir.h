// The application's resource folder and the start-up of the folder unit.
//
//   AppResourceDir             the executable's folder's parent + "resources/";
//                              set once by InitFolderUnit, never changed after
//   ResourceDirOf(exePath)     the same for any executable path
//   InitFolderUnit()           sets AppResourceDir; runs once however often called
//   kRelativeResources         the resource folder's name for lookups from the
//                              working folder
//
// The unit initialises itself when the program starts; code that reads
// AppResourceDir while other units start up calls InitFolderUnit first.
#pragma once

#include <string>

inline constexpr const char* kRelativeResources = "resources/";

extern std::string AppResourceDir;

std::string ResourceDirOf(const std::string& exePath);
int InitFolderUnit();
