#include "framework/app_functions.h"

#include "platform/filesys.h"
#include "platform/userdirs.h"
#include "platform/window.h"

std::string GetAppSupportDir() { return platform::GetAppSupportDir(); }

// Texts are UTF-8 throughout, so the title goes to the window unchanged.
int SetAppTitle(const std::string& title) {
  SetNativeWindowTitle(title.c_str());
  return 0;
}

void SetNativeWindowTitle(const char* title) { platform::SetAppTitle(title ? title : ""); }

// 1 only when the rename really happened, so a caller never mistakes a
// rejected rename for a done one.
int RenameFile(const std::string& source, const std::string& destination, int overwrite) {
  if (source.empty() || destination.empty()) return 0;
  if (platform::FileType(source) == platform::FILETYPE_NONE) return 0;
  if (platform::FileType(destination) != platform::FILETYPE_NONE && overwrite == 0) return 0;
  return platform::RenameFile(source, destination) ? 1 : 0;
}
