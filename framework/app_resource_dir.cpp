#include "framework/app_resource_dir.h"

#include "framework/file_types.h"
#include "platform/filesys.h"

std::string AppResourceDir;

std::string ResourceDirOf(const std::string& exePath) {
  return GetPreviousDir(GetPreviousDir(exePath)) + "resources/";
}

int InitFolderUnit() {
  static bool done = false;
  if (done) return 0;
  done = true;
  AppResourceDir = ResourceDirOf(platform::AppFile());
  return 0;
}

namespace {
// Defined after AppResourceDir in this file, so it runs after its constructor.
const int kFolderUnitStarted = InitFolderUnit();
}  // namespace
