#include "framework/gesture_trips.h"

#include <climits>

namespace {

// Whole hundredths toward zero; amounts beyond int (or not numbers at all)
// saturate instead of overflowing the conversion.
int Hundredths(float m) {
  const float h = m * 100.0f;
  if (h > -2.0e9f && h < 2.0e9f) return static_cast<int>(h);
  return h > 0 ? INT_MAX : (h < 0 ? INT_MIN : 0);
}

}  // namespace

MagnifyDecision MagnifyOneShot(float m, int& trip) {
  MagnifyDecision d;
  const int k = Hundredths(m);
  if (m > 0) {
    if (trip == 0 && k > 3) d.code = GestureCodes::Grow, trip = 1;
  } else {
    if (trip == 0 && k < -3) d.code = GestureCodes::Shrink, trip = 1;
  }
  if (k == 0) {
    trip = 0;  // a small step re-arms and reports nothing
    return d;
  }
  d.magnify = true;
  return d;
}

int SwipeOneShot(int dx, int& trip) {
  int code = GestureCodes::None;
  if (trip == 0 && (dx > 2 || dx < -2)) code = dx < 0 ? GestureCodes::SwipeLeft : GestureCodes::SwipeRight;
  trip = dx < -2 || dx > 2 ? dx : 0;
  return code;
}
