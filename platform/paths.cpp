/*
 * Cuts path strings at their last "/" and last ".", and folds "." and ".." out of absolute ones.
 * ExtractExt and StripExt both rely on ExtDot, so they agree on where an extension begins.
 * RealPath compares no names with the disk, so symbolic links are not followed and the path need
 * not exist.
 */
#include "platform/paths.h"

#include "platform/filesys.h"

#include <vector>

namespace platform {

namespace {

// Position of the "." that starts the extension, npos when there is none.
size_t ExtDot(const std::string& path) {
  size_t dot = path.rfind('.');
  if (dot == std::string::npos) return dot;
  size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a folder: in "a.b/c" the dot is at 1 and the slash at
  // 3, so there is no extension.
  if (slash != std::string::npos && slash > dot) return std::string::npos;
  return dot;
}

}  // namespace

std::string ExtractExt(const std::string& path) {
  size_t dot = ExtDot(path);
  return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string StripExt(const std::string& path) {
  size_t dot = ExtDot(path);
  return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string StripDir(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractDir(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string StripAll(const std::string& path) { return StripDir(StripExt(path)); }

std::string RealPath(const std::string& path) {
  std::string full = (!path.empty() && path[0] == '/') ? path : CurrentDir() + "/" + path;
  std::vector<std::string> parts;
  size_t i = 0;
  // Empty parts, from doubled or final slashes, are skipped, and ".." at the root has nothing to
  // remove. "/a//b/../c/" becomes "/a/c".
  while (i <= full.size()) {
    size_t j = full.find('/', i);
    if (j == std::string::npos) j = full.size();
    std::string part = full.substr(i, j - i);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(std::move(part));
    }
    i = j + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += "/" + p;
  return out.empty() ? "/" : out;
}

}  // namespace platform
