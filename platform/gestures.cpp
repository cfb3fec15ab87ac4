/*
 * Turns wheel and two-finger input into events appended to the caller's list. MapWheel and
 * MapMultiGesture both pass through Touch with the caller's GestureState, so a pinch soon after a
 * scroll continues the same burst without a new begin event.
 */
#include "platform/gestures.h"

#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Starts a burst when the previous input is too long ago; returns true for
// the first input of a burst.
bool Touch(GestureState& s, uint32_t time_ms) {
  // Unsigned subtraction survives the clock's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms. A gap of
  // exactly 300 ms still continues the burst.
  bool first = !s.in_burst || uint32_t(time_ms - s.last_ms) > kGestureBurstGapMs;
  if (first) {
    s.in_burst = true;
    s.wheel_rest = 0.0f;
    s.swipe_rest_x = 0.0f;
    s.swipe_rest_y = 0.0f;
  }
  s.last_ms = time_ms;
  return first;
}

// Whole part of rest + delta, keeping the fraction for later.
int TakeWhole(float& rest, float delta) {
  rest += delta;
  // trunc rounds toward zero, so movement in both directions is treated alike.
  float whole = std::trunc(rest);
  rest -= whole;
  return static_cast<int>(whole);
}

Event Make(uint32_t id, int32_t data, int x, int y) {
  Event e;
  e.id = id;
  e.data = data;
  e.x = x;
  e.y = y;
  return e;
}

}  // namespace

int32_t FloatBits(float f) {
  int32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

float BitsFloat(int32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

void MapWheel(GestureState& s, uint32_t time_ms, float dx, float dy, int pointer_x,
              int pointer_y, int mods, void* source, std::vector<Event>& out) {
  if (dx == 0.0f && dy == 0.0f) return;
  bool first = Touch(s, time_ms);
  // A plain notch (dx 0, dy 1) gives only a wheel step. With dy 0.25 each input gives a swipe of
  // 1, and the fourth also completes a wheel step.
  bool precise = dy != std::trunc(dy) || dx != std::trunc(dx);
  bool swipe = dx != 0.0f || precise;
  int sx = 0, sy = 0;
  if (swipe) {
    sx = TakeWhole(s.swipe_rest_x, dx * kSwipeUnitsPerNotch);
    sy = TakeWhole(s.swipe_rest_y, dy * kSwipeUnitsPerNotch);
  }
  int steps = TakeWhole(s.wheel_rest, dy);
  // Begin goes out first; a swipe from the same input repeats its deltas.
  if (first) out.push_back(Make(kEventGestureBegin, 0, sx, sy));
  if (steps != 0) {
    Event e = Make(kEventMouseWheel, steps, pointer_x, pointer_y);
    e.mods = mods;
    e.source = source;
    out.push_back(e);
  }
  if (swipe && (sx != 0 || sy != 0)) out.push_back(Make(kEventGestureSwipe, 0, sx, sy));
}

void MapMultiGesture(GestureState& s, uint32_t time_ms, float d_dist, float d_theta,
                     std::vector<Event>& out) {
  if (d_dist == 0.0f && d_theta == 0.0f) return;
  if (Touch(s, time_ms)) out.push_back(Make(kEventGestureBegin, 0, 0, 0));
  if (d_dist != 0.0f) {
    out.push_back(Make(kEventGestureMagnify, FloatBits(d_dist * kMagnifyPerDistance), 0, 0));
  }
  if (d_theta != 0.0f) {
    float degrees = d_theta * (180.0f / 3.14159265f);
    out.push_back(Make(kEventGestureRotate, FloatBits(degrees), 0, 0));
  }
}

}  // namespace platform
