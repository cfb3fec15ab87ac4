/*
 * Maps file names to type codes and cuts folder paths apart as plain text, without touching the
 * disk. GetFileType looks the extension up in a fixed table and leaves the matching sound flag in
 * the global SoundHandled as a second result. The path functions share the same answer for root
 * and empty paths, and two of them drop a final slash before they cut.
 */
#include "framework/file_types.h"

#include <cstddef>

#include "platform/paths.h"
#include "platform/text_convert.h"

// Overwritten by each GetFileType call, so read it before another name is looked up.
int SoundHandled = 0;

namespace {

struct FileTypeRow {
  // Lower case and without a dot, because the lookup compares it with a lowered extension.
  const char* ext;
  int code;
  int sound;
};

// First match wins; the order matters only where an extension could appear
// twice, which it does not.
constexpr FileTypeRow kFileTypes[] = {
    {"rs", 28, 1},     {"in", 28, 1},      {"3do", 52, 0},    {"krz", 53, 1},  {"kr1", 53, 1},
    {"kr2", 53, 1},    {"kr3", 53, 1},     {"kr4", 53, 1},    {"kr5", 53, 1},  {"kr6", 53, 1},
    {"ksf", 50, 1},    {"8svx", 60, 1},    {"iff", 60, 1},    {"msmpl_bank", 50, 1},
    {"mp3", 10, 1},    {"wav", 0, 1},      {"aif", 0, 1},     {"aiff", 0, 1},  {"instr", 18, 1},
    {"x0a", 44, 0},    {"x0s", 44, 0},     {"x0v", 44, 0},    {"x0w", 44, 0},  {"x3v", 44, 0},
    {"x3a", 44, 0},    {"x3s", 44, 0},     {"x3w", 44, 0},    {"app", 23, 1},  {"bin", 45, 0},
    {"rar", 46, 0},    {"usr", 43, 1},     {"p3k", 42, 1},    {"dmg", 38, 1},  {"psd", 51, 0},
    {"iso", 39, 0},    {"ifo", 39, 0},     {"gif", 40, 0},    {"bmp", 40, 0},  {"png", 40, 0},
    {"tif", 40, 0},    {"jpg", 40, 0},     {"pcx", 40, 0},    {"wmf", 40, 0},  {"song", 20, 0},
    {"mix", 20, 0},    {"voices", 20, 0},  {"bak", 31, 0},    {"h", 32, 1},    {"c", 33, 1},
    {"cpp", 34, 1},    {"qvt", 35, 1},     {"htm", 36, 1},    {"m", 37, 1},    {"vc", 28, 0},
    {"vcd", 28, 1},    {"imd", 30, 1},     {"exs", 55, 0},    {"esx", 55, 0},  {"em2", 54, 1},
    {"eb2", 54, 1},    {"ipa", 57, 0},     {"em1", 47, 1},    {"ebl", 56, 1},  {"syx", 29, 0},
    {"t01", 48, 0},    {"t02", 48, 0},     {"t03", 48, 0},    {"t04", 48, 0},  {"t05", 48, 0},
    {"t06", 48, 0},    {"t07", 48, 0},     {"pdf", 15, 1},    {"zip", 14, 0},  {"tar", 14, 0},
    {"bat", 24, 1},    {"com", 24, 1},     {"txt", 25, 1},    {"nfo", 25, 1},  {"info", 25, 1},
    {"ini", 26, 1},
};

// The shared start of the three path functions: "/" and "" both give "/".
bool IsRootOrEmpty(const std::string& path) { return path.empty() || path == "/"; }

// Removes one slash at most: "/a//" becomes "/a/".
std::string DropFinalSlash(const std::string& path) {
  if (!path.empty() && path.back() == '/') return path.substr(0, path.size() - 1);
  return path;
}

}  // namespace

int GetFileType(const std::string& name, int defaultCode) {
  // Cleared first so that a missing or unknown extension cannot keep the flag of an earlier name.
  SoundHandled = 0;
  const std::string ext = platform::ToLower(platform::ExtractExt(name));
  // A name without an extension gives -1, not defaultCode, which is kept for extensions missing
  // from the table.
  if (ext.empty()) return -1;
  for (const FileTypeRow& row : kFileTypes) {
    if (ext == row.ext) {
      SoundHandled = row.sound;
      return row.code;
    }
  }
  return defaultCode;
}

std::string GetFirstDir(const std::string& path) {
  if (IsRootOrEmpty(path)) return "/";
  const size_t slash = path.find('/');
  // "a/b" gives "a", and a text without a slash comes back whole.
  return slash == std::string::npos ? path : path.substr(0, slash);
}

std::string GetLastDir(const std::string& path) {
  if (IsRootOrEmpty(path)) return "/";
  // Without the drop, "/a/b/" would end in an empty component; with it the result is "b".
  return platform::StripDir(DropFinalSlash(path));
}

std::string GetPreviousDir(const std::string& path) {
  if (IsRootOrEmpty(path)) return "/";
  const std::string p = DropFinalSlash(path);
  const size_t slash = p.rfind('/');
  // The slash itself is kept: "/a/b/" becomes "/a/b", cut after the slash at index 2 to give
  // "/a/".
  return slash == std::string::npos ? p : p.substr(0, slash + 1);
}
