#include "platform/app_resource_dir.h"

#include "platform/filesys.h"
#include "platform/paths.h"

std::string AppResourceDir;

std::string ResourceDirOf(const std::string& exePath) {
  std::string dir = platform::ExtractDir(platform::ExtractDir(exePath));
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir + kRelativeResources;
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
