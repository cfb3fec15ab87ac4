// Trackpad and wheel mapping: SDL wheel and multigesture input become the
// mouse-wheel event and the four trackpad events.
//
//   MapWheel(state, t, dx, dy, pointer_x, pointer_y, mods, out)   a wheel movement
//   MapMultiGesture(state, t, d_dist, d_theta, out)                a two-finger pinch/rotate
//
// Events made (data, x, y):
//   kEventMouseWheel      whole vertical steps, + away from the user    pointer x, y
//   kEventGestureBegin    0, the burst's first horizontal and vertical delta (truncated)
//   kEventGestureMagnify  magnification change as float bits           0, 0
//   kEventGestureSwipe    0, horizontal and vertical delta (truncated)
//   kEventGestureRotate   rotation in degrees as float bits             0, 0
// A burst is a run of these inputs with gaps under kGestureBurstGapMs; each
// burst starts with kEventGestureBegin. Horizontal wheel movement and the
// fractional movement of a precise (trackpad) scroll become swipes; fractions
// are carried within a burst so slow scrolling is not lost to truncation.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/events.h"

namespace platform {

constexpr uint32_t kGestureBurstGapMs = 300;
// Swipe units per wheel notch: one notch is a short stroke, enough for the
// one-shot swipe direction (which needs more than 2).
constexpr float kSwipeUnitsPerNotch = 4.0f;
// Magnification per unit of SDL's normalised finger-distance change.
constexpr float kMagnifyPerDistance = 2.0f;

struct GestureState {
  bool in_burst = false;
  uint32_t last_ms = 0;
  float wheel_rest = 0.0f;  // fraction of a vertical step not yet delivered
  float swipe_rest_x = 0.0f;
  float swipe_rest_y = 0.0f;
};

// dx, dy in wheel notches (+x right, +y away from the user), already
// un-flipped; fractional values come from precise devices.
void MapWheel(GestureState& s, uint32_t time_ms, float dx, float dy, int pointer_x,
              int pointer_y, int mods, void* source, std::vector<Event>& out);

// d_dist: change of the normalised finger distance; d_theta: radians.
void MapMultiGesture(GestureState& s, uint32_t time_ms, float d_dist, float d_theta,
                     std::vector<Event>& out);

// Float <-> the bit pattern carried in Event::data.
int32_t FloatBits(float f);
float BitsFloat(int32_t bits);

}  // namespace platform
