// Small services between the framework and the platform.
//   GetAppSupportDir()                  the user's application-support folder with a
//                                       final "/", or "" when there is none
//   SetAppTitle(title)                  sets the main window's title (UTF-8)
//   SetNativeWindowTitle(title)         the same from a C string
//   RenameFile(source, dest, overwrite) renames a file or folder; refuses (0) on an
//                                       empty path, a missing source, or an existing
//                                       destination without overwrite
#pragma once

#include <string>

std::string GetAppSupportDir();
int SetAppTitle(const std::string& title);
void SetNativeWindowTitle(const char* title);
int RenameFile(const std::string& source, const std::string& destination, int overwrite);
