/*
 * Refuses every path it is given: one that is no file as unopenable, an existing file after a log
 * line.
 */
#include "model/import_fbx.h"

#include "model/builder.h"
#include "platform/filesys.h"

ImportResult ImportFBX(const std::string& path) {
  if (platform::FileType(path) != platform::FILETYPE_FILE) return ImportFailed(path, "cannot open the file");
  ImportLog() << "loading FBX\n";
  return ImportFailed(path, "FBX files are not imported");
}

int32_t TmodelData::LoadFBXModel(const std::string& path) { return ImportFBX(path).model; }
