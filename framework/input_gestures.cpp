// [SECTION] Trackpad gestures: the bridge handles and the four translators.
//
// The platform layer turns pinch, rotate, swipe and precise scrolling of
// every canvas into the trackpad events itself, so a "bridge" here is only a
// handle that marks which canvas has been wired; replacing one retires the
// old handle first.
#include <cstdio>

#include "framework/browser_input.h"
#include "framework/control_codes.h"
#include "framework/gesture_trips.h"
#include "framework/input_common.h"

namespace {

int g_nextBridge = 1;

int ReplaceBridge(int& handle) {
  handle = 0;  // the old bridge leaves the chain before the new one joins
  handle = g_nextBridge++;
  return 0;
}

}  // namespace

int TVUIDraw2::InitTrackpad() {
  std::puts("InitTrackpad");
  return ReplaceBridge(GfxHandle);
}

int TVUIDraw2::ResetGlGesture() { return ReplaceBridge(GLGfxHandle); }

int TOstrel2::EventGestureStart(int x, int y) {
  if (TMControl* c = Control(GetControl(CurrentPage, x, y))) MGestureStart(c);
  return 0;
}

int TOstrel2::EventMagnify(int x, int y, float m) {
  TMControl* c = Control(GetControl(CurrentPage, x, y));
  if (!c) return 0;
  if (IsTrueMagnify(m)) MTrueMagnify(m, c);
  const MagnifyDecision d = MagnifyOneShot(m, MagTrip);
  if (!d.magnify) return 0;
  int code = d.code;
  if (c->nType == ControlCodes::FileList) {
    if (UseTrackPadFile == 0) code = GestureCodes::None;
    if (code == GestureCodes::Shrink) {
      FileListUp(*this, *c);
      RedrawUI();
    } else if (code == GestureCodes::Grow) {
      EventMouseDoubleClick(0, 0, c);
      RedrawUI();
    }
  }
  MMagnify(code, c);
  return 0;
}

int TOstrel2::EventSwipe(int x, int y, int dx, int) {
  TMControl* c = Control(GetControl(CurrentPage, x, y));
  if (!c) return 0;
  if (dx != 0) MFullSwipe(dx, c);
  int code = SwipeOneShot(dx, SwipeTrip);
  if (code == GestureCodes::None) return 0;
  if (c->nType == ControlCodes::FileList) {
    if (UseTrackPadFile == 0) code = GestureCodes::None;
    // One column of the list back or on.
    if (code == GestureCodes::SwipeRight) {
      FileListStep(*this, *c, -c->nThumbY);
      RedrawUI();
    } else if (code == GestureCodes::SwipeLeft) {
      FileListStep(*this, *c, c->nThumbY);
      RedrawUI();
    }
  }
  MSwipe(code, dx, c);
  return 0;
}

int TOstrel2::EventRotate(int x, int y, float r) {
  if (TMControl* c = Control(GetControl(CurrentPage, x, y)))
    MRotate(r >= 0 ? GestureCodes::RotateOn : GestureCodes::RotateBack, c);
  return 0;
}
