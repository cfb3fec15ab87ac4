// Saves that never destroy the old file: the data go to a temporary file in
// the target's folder, which is renamed over the target only once every byte
// has been written and flushed. Any failure leaves the old file as it was,
// removes the temporary file and is reported with its reason. The temporary
// name is the target's with ".~qv<process>-<count>" added, the target's part
// cut short where the whole would pass the folder's longest name, so any
// name the folder takes saves, however many saves came before. A symbolic
// link is saved through (the file it names is written, even when it does
// not exist yet; the link stays); a file the user may not write is refused.
//
//   SafeWriteStream(path, why)  a write stream whose Close() commits (renames over path)
//   CommitSafeStream(s)      closes such a stream: why the target was not replaced, if it was not
//   SafeSave(path, writer)   runs writer on such a stream; ok when path was replaced
//   SaveBytes(path, bytes)   a whole buffer, saved safely
//   SaveText(path, text)     a whole text, saved safely
//   SaveFailureText(r)       the reason as a person is told it: "the disk is full"
#pragma once

#include "platform/stream.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Why a save did not replace its target. The system's error numbers behind
// each: the folder EACCES, EPERM, EROFS; the file EACCES on the file
// itself; a full disk ENOSPC, EDQUOT; too large EFBIG (a file-size limit,
// FAT's 4 GiB); no folder ENOENT, ENOTDIR; a name longer than the folder
// takes ENAMETOOLONG.
enum class SaveFailure : uint8_t {
  kNone,
  kFolderNotWritable,  // no file may be made in the folder (or the disk is read-only)
  kFileReadOnly,       // the old file may not be written
  kDiskFull,
  kFileTooLarge,
  kNoFolder,
  kFolderInTheWay,     // the target is a folder
  kNameTooLong,        // the name is longer than the folder takes (ENAMETOOLONG)
  kAbandoned,          // the writer gave up; the disk had nothing to do with it
  kOther,
};

struct SaveResult {
  SaveFailure failure = SaveFailure::kNone;
  int error = 0;  // the system's error number behind it, 0 when there was none

  bool ok() const { return failure == SaveFailure::kNone; }
  explicit operator bool() const { return ok(); }
  // The failure an error number of a write, rename or file creation stands for.
  static SaveResult FromErrno(int e);
};

// "the folder cannot be written", "the disk is full", ...; "" for a save
// that succeeded.
std::string SaveFailureText(const SaveResult& r);

// Null when the temporary file cannot be created (for example the folder
// does not exist or is not writable); why, when given, then tells the
// reason. Close() returns true only when the target now holds exactly what
// was written; destroying the stream without Close() abandons the save and
// keeps the old file.
StreamPtr SafeWriteStream(const std::string& path, SaveResult* why = nullptr);

// Closes a stream SafeWriteStream made (s is null afterwards) and tells
// whether the target was replaced and, if not, why.
SaveResult CommitSafeStream(StreamPtr& s);

// writer returns false to abandon the save (nothing is replaced; kAbandoned).
SaveResult SafeSave(const std::string& path, const std::function<bool(Stream&)>& writer);

SaveResult SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes);
SaveResult SaveText(const std::string& path, const std::string& text);

}  // namespace platform
