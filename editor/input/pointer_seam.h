// The one way the input hooks change the pointer: the three appliers of the
// pointer codes (cursor kinds by code range), which a test can record instead
// of applying.
//
//   ApplyPlatformPointer(code)       SetExPointer: -999 arrow, -800..-806 the
//                                    platform cursors, any other code the arrow
//   ApplyImagePointer(cursor, code)  the image cursor's SetCursor (nothing when
//                                    its image failed to load); code -601..-609
//                                    names it for the record
//   ApplyToolkitPointer(shape)       platform::SetPointer: 0, 8, 9, 10
//   SetPointerRecorder(log)          while log is not null every call is
//                                    appended to it instead of being applied;
//                                    nullptr applies again. Main thread only.
#pragma once

#include <vector>

class TLoadCursor;

namespace cmds {

enum class PointerCall { Platform, Image, Toolkit };

struct PointerRecord {
  PointerCall call;
  int code;
  bool operator==(const PointerRecord&) const = default;
};

void ApplyPlatformPointer(int code);
void ApplyImagePointer(const TLoadCursor& cursor, int code);
void ApplyToolkitPointer(int shape);
void SetPointerRecorder(std::vector<PointerRecord>* log);

}  // namespace cmds
