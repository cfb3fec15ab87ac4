/*
 * Each pointer setter first offers its call to one shared recorder, and touches the real pointer
 * only when none is set.
 */
#include "editor/input/pointer_seam.h"

#include "framework/load_cursor.h"
#include "platform/cursor.h"

namespace cmds {

namespace {

// Borrowed, not owned: reset it to nullptr before the vector dies.
std::vector<PointerRecord>* gRecorder = nullptr;

bool Recorded(PointerCall call, int code) {
  if (!gRecorder) return false;
  gRecorder->push_back({call, code});
  return true;
}

}  // namespace

void ApplyPlatformPointer(int code) {
  if (!Recorded(PointerCall::Platform, code)) SetExPointer(code);
}

void ApplyImagePointer(const TLoadCursor& cursor, int code) {
  // The code reaches only the record; applying uses the cursor alone.
  if (!Recorded(PointerCall::Image, code)) cursor.SetCursor();
}

void ApplyToolkitPointer(int shape) {
  if (!Recorded(PointerCall::Toolkit, shape)) platform::SetPointer(shape);
}

void SetPointerRecorder(std::vector<PointerRecord>* log) { gRecorder = log; }

}  // namespace cmds
