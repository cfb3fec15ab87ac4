// The file system: folder listing, kinds and sizes of paths, deleting,
// renaming, the current folder, the executable's path, folder creation and
// whole-file loading. Paths are UTF-8 texts and keep their case.
//
//   ReadDir(path)            opens a folder for listing, null when it cannot
//   NextFile(dir)            next entry name ("." and ".." included), "" at the end
//   CloseDir(dir)            releases the listing and nulls the pointer
//   LoadDir(path)            all names but "." and "..", in the platform's order
//   FileType(path)           0 nothing (or not a file or folder), 1 file, 2 folder
//   FileSize(path)           size in bytes (64-bit), -1 when the path names nothing
//   FileTime(path)           last modification, seconds since 1970, 0 when none
//   DeleteFile(path)         removes a file (not a folder); true when done
//   RenameFile(from, to)     renames or moves, replacing a file at to; true when done
//   CurrentDir()             the working folder, without a final "/"
//   ChangeDir(path)          makes path the working folder; true when done
//   AppFile()                the executable's absolute path
//   AppDir()                 the executable's folder, without a final "/"
//   CreateDir(path, recurse) makes a folder (and its parents); true when it exists after
//   DeleteDir(path, recurse) removes a folder (and what it holds); true when gone
//   LoadText(path)           a file's bytes as a text, nullopt when unreadable
//   LoadBytes(path)          a file's bytes, nullopt when unreadable
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum FileKind : int { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };

class Dir;  // an open folder listing
struct DirCloser {
  void operator()(Dir* d) const;
};
using DirPtr = std::unique_ptr<Dir, DirCloser>;

DirPtr ReadDir(const std::string& path);
std::string NextFile(Dir& dir);
void CloseDir(DirPtr& dir);
std::vector<std::string> LoadDir(const std::string& path);

int FileType(const std::string& path);
int64_t FileSize(const std::string& path);
int64_t FileTime(const std::string& path);
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);

std::string CurrentDir();
bool ChangeDir(const std::string& path);
std::string AppFile();
std::string AppDir();

bool CreateDir(const std::string& path, bool recurse = false);
bool DeleteDir(const std::string& path, bool recurse = false);

std::optional<std::string> LoadText(const std::string& path);
std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);

}  // namespace platform
