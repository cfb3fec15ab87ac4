/*
 * Builds the resource folder's path by applying ExtractDir twice to the executable's path, then
 * ensuring a slash.
 */
#include "framework/resource_folder.h"

#include "platform/filesys.h"
#include "platform/paths.h"

std::string AppResourceFolder() {
  std::string dir = platform::ExtractDir(platform::ExtractDir(platform::AppFile()));
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir + kRelativeResources;
}
