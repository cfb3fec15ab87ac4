#include "framework/input_value_steps.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "framework/control_codes.h"
#include "platform/keys.h"

namespace {

using platform::kKeyLeft;
using platform::kKeyUp;
using platform::kKeyRight;
using platform::kKeyDown;
constexpr int kKeyEquals = 187;
constexpr int kKeyMinus = 189;

// The value under a pointer lx pixels from the slider's left edge, callers
// keeping lx inside the middle track. Single precision in this order, the
// reciprocal of the track taken first: at some exact boundaries it lands just
// below a whole number and truncates to the one below (range 0..3 on a
// 159-pixel track, 53 pixels in: 0.99999994, so 0).
int ArrowSliderValueAt(const TMControl& c, int lx) {
  const float track = float(c.nWidth - 2 * kArrowZone);
  const float v = float(c.nMin) + float(int64_t(c.nMax) - c.nMin) * float(lx - kArrowZone) * (1.0f / track);
  if (!(v > -2147483648.0f && v < 2147483648.0f)) return v > 0 ? INT_MAX : INT_MIN;
  return static_cast<int>(v);
}

void KnobWheel(TMControl& c, int direction, int step) {
  if (direction == 1) {
    c.nPos -= step;
    c.nThumbY = -step;
    if (c.nPos < c.nMin) c.nPos = c.nMax;
  } else {
    c.nPos += step;
    c.nThumbY = step;
    if (c.nPos > c.nMax) c.nPos = c.nMin;
  }
}

void FaderWheel(TMControl& c, int direction, int step) {
  if (direction == 1) {
    if (c.nPos > c.nMin) c.nPos -= step;
    if (c.nPos < c.nMin) c.nPos = c.nMin;
  } else {
    if (c.nPos < c.nMax) c.nPos += step;
    if (c.nPos > c.nMax) c.nPos = c.nMax;
  }
}

bool FaderKey(TMControl& c, int key) {
  const int tenth = (c.nMax - c.nMin) / 10;
  switch (key) {
    case kKeyUp: if (c.nPos < c.nMax) ++c.nPos; return true;
    case kKeyDown: if (c.nPos > c.nMin) --c.nPos; return true;
    case kKeyRight:
      if (c.nPos < c.nMax) c.nPos = std::min(c.nPos + tenth, c.nMax);
      return true;
    case kKeyLeft:
      if (c.nPos > c.nMin) c.nPos = std::max(c.nPos - tenth, c.nMin);
      return true;
    default: return false;
  }
}

int KnobKeyStep(int key) {
  switch (key) {
    case kKeyUp: return 1;
    case kKeyDown: return -1;
    case kKeyRight: return 10;
    case kKeyLeft: return -10;
    default: return 0;
  }
}

// nThumbX keeps where the step started and nThumbY the step itself; a wrap
// restates the start so the painter sees one plain step across the end.
bool KnobKey(TMControl& c, int key) {
  c.nThumbX = c.nPos;
  c.nThumbY = 0;
  const int step = KnobKeyStep(key);
  if (step == 0) return false;
  c.nPos += step;
  if (c.nType == InputKinds::Knob) {
    if (c.nPos > c.nMax || c.nPos < c.nMin) {
      c.nPos = c.nPos > c.nMax ? c.nMin + (c.nPos - c.nMax) : c.nMax - (c.nMin - c.nPos);
      c.nThumbX = c.nPos - step;
    }
  } else {
    c.nPos = std::clamp(c.nPos, std::min(c.nMin, c.nMax), std::max(c.nMin, c.nMax));
  }
  c.nThumbY = c.nPos - c.nThumbX;
  return true;
}

bool ArrowSliderKey(TMControl& c, int key) {
  if (key == kKeyRight || key == kKeyEquals) {
    if (c.nPos < c.nMax) c.nPos = std::min(c.nPos + 20, c.nMax);
    return true;
  }
  if (key == kKeyLeft || key == kKeyMinus) {
    if (c.nPos > c.nMin) c.nPos = std::max(c.nPos - 20, c.nMin);
    return true;
  }
  return false;
}

}  // namespace

void ArrowSliderPress(TMControl& c, int lx) {
  if (lx < kArrowZone) {
    c.nPos = std::max(c.nPos - 10, c.nMin);
  } else if (lx > c.nWidth - kArrowZone) {
    c.nPos = std::min(c.nPos + 10, c.nMax);
  } else if (lx > kArrowZone && lx < c.nWidth - kArrowZone) {
    c.nPos = ArrowSliderValueAt(c, lx) / 10 * 10;
  }
}

bool ArrowSliderDrag(TMControl& c, int x) {
  if (!(x > c.nX + kArrowZone && x < c.nX1 - kArrowZone)) return false;
  c.nPos = ArrowSliderValueAt(c, x - c.nX);
  return true;
}

float KnobAngle(float dx, float dy) {
  // 0 straight down, growing clockwise on screen: left 90, up 180, right 270.
  const float t = std::atan2(dx, dy) * (180.0f / std::numbers::pi_v<float>);
  const float a = t <= 0 ? -t : 360.0f - t;
  return std::clamp(a, 10.0f, 350.0f);
}

void KnobDrag(TMControl& c, int x, int y) {
  const float a = KnobAngle(float(x - c.nXMid), float(y - c.nYMid));
  c.nPos = c.nMin + static_cast<int>((a - 10.0f) * (float(c.nMax - c.nMin) / 340.0f));
}

int WheelStepSize(const TMControl& c, int shift) {
  if (shift == 0) return 1;
  return std::max((c.nMax - c.nMin) / 40, 1);
}

bool WheelStep(TMControl& c, int direction, int step) {
  if (direction == 2) return false;
  switch (c.nType) {
    case InputKinds::ArrowSlider:
      c.nPos = direction == 1 ? std::max(c.nPos - 2, c.nMin) : std::min(c.nPos + 2, c.nMax);
      return true;
    case InputKinds::Knob: KnobWheel(c, direction, step); return true;
    case InputKinds::LevelMeter:
    case InputKinds::ImageFader: FaderWheel(c, direction, step); return true;
    default: return false;
  }
}

bool SliderKeyStep(TMControl& c, int key) {
  switch (c.nType) {
    case InputKinds::LevelMeter:
    case InputKinds::ImageFader: return FaderKey(c, key);
    case InputKinds::Knob:
    case InputKinds::ClampedKnob: return KnobKey(c, key);
    case InputKinds::ArrowSlider: return ArrowSliderKey(c, key);
    default: return false;
  }
}
