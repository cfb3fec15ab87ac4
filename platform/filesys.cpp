/*
 * Wraps POSIX and stdio file calls in functions that report failure only through what they return:
 * null, an empty text, -1, 0, false or nullopt. An open listing is owned by its DirPtr; LoadDir
 * runs one from start to end, and a recursive DeleteDir works from LoadDir's names. CreateDir and
 * LoadBytes ask FileType before acting. Relative paths resolve against the process's working
 * folder, so ChangeDir alters what later calls reach.
 */
#include "platform/filesys.h"

#include "platform/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

// ---------------------------------------------------------------------------
// Folder listing.

class Dir {
 public:
  explicit Dir(DIR* d) : d_(d) {}
  ~Dir() { closedir(d_); }
  DIR* d_;
};

// Deleting the Dir runs closedir, so a listing is closed once, when its DirPtr lets go.
void DirCloser::operator()(Dir* d) const { delete d; }

DirPtr ReadDir(const std::string& path) {
  // An empty path lists the working folder here, while FileType and the deleting calls treat it as
  // naming nothing.
  DIR* d = opendir(path.empty() ? "." : path.c_str());
  if (!d) return nullptr;
  return DirPtr(new Dir(d));
}

std::string NextFile(Dir& dir) {
  // An unreadable entry ends the listing rather than looping on it.
  struct dirent* e = readdir(dir.d_);
  return e ? std::string(e->d_name) : std::string();
}

void CloseDir(DirPtr& dir) { dir.reset(); }

std::vector<std::string> LoadDir(const std::string& path) {
  std::vector<std::string> names;
  DirPtr d = ReadDir(path);
  if (!d) return names;
  for (std::string n = NextFile(*d); !n.empty(); n = NextFile(*d)) {
    if (n != "." && n != "..") names.push_back(std::move(n));
  }
  return names;
}

// ---------------------------------------------------------------------------
// Kinds, sizes, deleting and renaming.

int FileType(const std::string& path) {
  struct stat st;
  // stat follows links: a link to a folder counts as a folder, a dangling link as nothing.
  if (path.empty() || stat(path.c_str(), &st) != 0) return FILETYPE_NONE;
  if (S_ISREG(st.st_mode)) return FILETYPE_FILE;
  if (S_ISDIR(st.st_mode)) return FILETYPE_DIR;
  return FILETYPE_NONE;
}

int64_t FileSize(const std::string& path) {
  struct stat st;
  if (path.empty() || stat(path.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

int64_t FileTime(const std::string& path) {
  struct stat st;
  if (path.empty() || stat(path.c_str(), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_mtime);
}

bool DeleteFile(const std::string& path) {
  if (path.empty()) return false;
  struct stat st;
  // lstat sees the link itself, so a link to a folder passes this test and unlink removes only the
  // link.
  if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return unlink(path.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty()) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// ---------------------------------------------------------------------------
// Working folder and executable.

std::string CurrentDir() {
  std::vector<char> buf(4096);
  while (!getcwd(buf.data(), buf.size())) {
    // ERANGE means the buffer is too small, so 4096 grows to 8192 and on; any other error gives an
    // empty text.
    if (errno != ERANGE) return {};
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

bool ChangeDir(const std::string& path) { return !path.empty() && chdir(path.c_str()) == 0; }

std::string AppFile() {
  std::vector<char> buf(4096);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    // readlink adds no terminating null and cuts silently, so the length is passed on, and a count
    // equal to the buffer size does not prove the path whole.
    if (static_cast<size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<size_t>(n));
    buf.resize(buf.size() * 2);  // the path may have been cut: try again larger
  }
}

std::string AppDir() { return ExtractDir(AppFile()); }

// ---------------------------------------------------------------------------
// Folders.

bool CreateDir(const std::string& path, bool recurse) {
  if (path.empty()) return false;
  if (FileType(path) == FILETYPE_DIR) return true;
  if (recurse) {
    // Make every missing parent first, left to right.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
      // For "a/b/c" part is "a", then "a/b"; searching from index 1 keeps a leading "/" from
      // giving an empty part.
      std::string part = path.substr(0, slash);
      if (FileType(part) != FILETYPE_DIR && mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
  }
  // EEXIST passes because someone else may have made the folder meanwhile; the FileType test after
  // it still refuses a file of that name.
  if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) return false;
  return FileType(path) == FILETYPE_DIR;
}

bool DeleteDir(const std::string& path, bool recurse) {
  if (path.empty()) return false;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if (recurse) {
    std::string base = path.back() == '/' ? path : path + "/";
    // LoadDir has collected the names and closed its listing before the first removal, so no
    // listing is open while entries disappear.
    for (const std::string& name : LoadDir(path)) {
      std::string child = base + name;
      struct stat cs;
      if (lstat(child.c_str(), &cs) != 0) continue;
      // Links to folders are removed as links; what they point at stays.
      if (S_ISDIR(cs.st_mode)) {
        // The first failure stops the work; what was removed before it stays removed.
        if (!DeleteDir(child, true)) return false;
      } else if (unlink(child.c_str()) != 0) {
        return false;
      }
    }
  }
  return rmdir(path.c_str()) == 0;
}

// ---------------------------------------------------------------------------
// Whole files.

std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path) {
  // On Linux fopen can open a folder for reading, so the kind is tested first.
  if (FileType(path) != FILETYPE_FILE) return std::nullopt;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  // fread returns 0 at the end and on error alike; ferror tells them apart and must be asked
  // before fclose. An empty file gives an empty vector, not nullopt.
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  return bytes;
}

std::optional<std::string> LoadText(const std::string& path) {
  auto bytes = LoadBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace platform
