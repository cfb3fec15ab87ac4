// One-shot directions from continuous trackpad deltas.
//
// A pinch or a swipe sends a stream of small amounts; a hook that wants one
// "zoom in" or "page back" per gesture gets a code once, when the amount first
// goes past a threshold, and not again until a small amount re-arms the trip.
//
//   IsTrueMagnify(m)          the amount is big enough for MTrueMagnify
//   MagnifyOneShot(m, trip)   decision for one pinch amount m; trip is MagTrip
//   SwipeOneShot(dx, trip)    MSwipe code for one horizontal delta; trip is SwipeTrip
#pragma once

// Hook codes of the gesture hooks.
namespace GestureCodes {
enum : int {
  None = 2,        // no new direction
  SwipeRight = 1,  // dx above 2
  SwipeLeft = 4,   // dx below -2
  Grow = 64,       // pinch opening
  Shrink = 128,    // pinch closing
  RotateBack = 256,
  RotateOn = 512,  // angle 0 or more
};
}  // namespace GestureCodes

struct MagnifyDecision {
  bool magnify = false;  // call MMagnify with code
  int code = GestureCodes::None;
};

inline bool IsTrueMagnify(float m) { return m > 0.001f || m < -0.001f; }
MagnifyDecision MagnifyOneShot(float m, int& trip);
// GestureCodes::None means no MSwipe.
int SwipeOneShot(int dx, int& trip);
