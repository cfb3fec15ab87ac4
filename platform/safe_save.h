// Saves that never destroy the old file: the data go to a temporary file in
// the target's folder, which is renamed over the target only once every byte
// has been written and flushed. Any failure leaves the old file as it was,
// removes the temporary file and is reported as false. A symbolic link is
// saved through (the file it names is written, even when it does not exist
// yet; the link stays); a file the user may not write is refused.
//
//   SafeWriteStream(path)    a write stream whose Close() commits (renames over path)
//   SafeSave(path, writer)   runs writer on such a stream; true when path was replaced
//   SaveBytes(path, bytes)   a whole buffer, saved safely
//   SaveText(path, text)     a whole text, saved safely
#pragma once

#include "platform/stream.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Null when the temporary file cannot be created (for example the folder
// does not exist or is not writable). Close() returns true only when the
// target now holds exactly what was written; destroying the stream without
// Close() abandons the save and keeps the old file.
StreamPtr SafeWriteStream(const std::string& path);

// writer returns false to abandon the save (nothing is replaced). The result
// is false too when a write failed or the rename did not happen.
bool SafeSave(const std::string& path, const std::function<bool(Stream&)>& writer);

bool SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool SaveText(const std::string& path, const std::string& text);

}  // namespace platform
