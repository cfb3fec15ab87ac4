// How the framework's value controls step: the slider with arrow ends, the
// knob and the two faders, as the press, move, wheel and key translators
// change them. Each works on the control's own nPos (and the knob's
// nThumbX/nThumbY, which keep the last step for its painter).
//
//   ArrowSliderPress(c, lx)        press at lx pixels from the left edge
//   ArrowSliderDrag(c, x)          drag to window x; true when the value was set
//   KnobAngle(dx, dy)              pointer angle about the midpoint, 10..350
//   KnobDrag(c, x, y)              drag to window x, y
//   WheelStepSize(c, shift)        1, or a fortieth of the range with shift
//   WheelStep(c, direction, step)  one wheel step; true for kinds that have one
//                                  (not the file list: FileListWheel, browser_input.h)
//   SliderKeyStep(c, key)          one key; true when the control wants a redraw
#pragma once

#include "framework/control.h"

// Framework value kinds that no control-table record selects but that the
// translators still serve.
namespace InputKinds {
enum : int {
  LevelMeter = 29,
  ImageFader = 30,
  Knob = 33,
  ClampedKnob = 34,
  ArrowSlider = 40,
};
}  // namespace InputKinds

// The slider with arrow ends keeps a 30-pixel arrow zone at each end.
constexpr int kArrowZone = 30;

void ArrowSliderPress(TMControl& c, int lx);
bool ArrowSliderDrag(TMControl& c, int x);
float KnobAngle(float dx, float dy);
void KnobDrag(TMControl& c, int x, int y);
int WheelStepSize(const TMControl& c, int shift);
// direction: 1 the wheel counter rose, 0 it fell (2, unchanged, steps nothing).
bool WheelStep(TMControl& c, int direction, int step);
bool SliderKeyStep(TMControl& c, int key);
