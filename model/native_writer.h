// The native model writer: one scene object as a ".3do" file (layout in
// native_format.h).
//
//   WriteModelFile(o, path)       writes o's file safely (temporary file, then rename);
//                                 whether it was written and, if not, why; prints nothing
//   SaveModel(o, path, result)    the same, 1 written, 0 not (one "Error saving" line
//                                 printed); result, when given, gets what it came to
//   WriteNativeModel(o, out, why) the whole file into a stream; false, why set, when refused
//   SaveModelObject(out, o)       the nine object chunks of o (palette collected first)
//   GetObjectCount(o)             live member slots of a group (0 for other kinds)
//   GetFontObjectCount(o)         set plain and bold character entries of a text object
//   GroupSlotLive / PlantPartLive / FontEntryLive   which references a container writes
//
// A container's members are written once each, in order of first reference,
// and numbered by TModel::Saved. Objects whose identity is written end with
// GUIDin = GUID. Kinds other than polygon, group, plant, storm and text
// give the 16-byte header alone.
#pragma once

#include <cstdint>
#include <string>

#include "platform/safe_save.h"

class TModel;

// What saving a model file came to.
struct ModelFileResult {
  std::string refused;         // why the object cannot be a file (too many colours); "" it can
  platform::SaveResult saved;  // what the disk made of the file, when it was made
  bool written() const { return refused.empty() && saved.ok(); }
  // Why it was not written, as a person is told it; "" when it was.
  std::string Why() const { return refused.empty() ? platform::SaveFailureText(saved) : refused; }
};

ModelFileResult WriteModelFile(int32_t object, const std::string& path);
int32_t SaveModel(int32_t object, const std::string& path, ModelFileResult* result = nullptr);
bool WriteNativeModel(int32_t object, platform::Stream& out, std::string& why);
int32_t SaveModelObject(platform::Stream& out, int32_t object);
int32_t GetObjectCount(int32_t object);
int32_t GetFontObjectCount(int32_t object);

bool GroupSlotLive(const TModel& group, int32_t slot);
bool PlantPartLive(const TModel& plant, int32_t part);
bool FontEntryLive(int32_t entry);
