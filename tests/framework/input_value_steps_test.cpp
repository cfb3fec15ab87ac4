// Value steps of the slider with arrow ends, the knob and the faders.
#include "framework/input_value_steps.h"

#include <gtest/gtest.h>

#include "framework/control_codes.h"

namespace {

TMControl Make(int type, int min, int max, int pos) {
  TMControl c;
  c.nType = type;
  c.nMin = min;
  c.nMax = max;
  c.nPos = pos;
  return c;
}

TMControl Slider300() {
  TMControl c = Make(InputKinds::ArrowSlider, 0, 100, 50);
  c.nX = 200;
  c.nWidth = 300;
  c.nX1 = 500;
  return c;
}

TEST(ArrowSlider, PressTable) {
  struct Row { int lx, pos, want; };
  const Row rows[] = {
      {10, 50, 40}, {10, 5, 0},      // left arrow, not below the minimum
      {290, 50, 60}, {290, 95, 100},  // right arrow, not above the maximum
      {30, 50, 50}, {270, 50, 50},   // the zone edges change nothing
      {31, 77, 0},                   // 1 * 100 / 240 = 0.4
      {151, 77, 50},                 // 50.4, a multiple of ten
      {269, 77, 90},                 // 99.6 -> 99 -> 90
  };
  for (const Row& r : rows) {
    TMControl c = Slider300();
    c.nPos = r.pos;
    ArrowSliderPress(c, r.lx);
    EXPECT_EQ(c.nPos, r.want) << r.lx;
  }
}

TEST(ArrowSlider, DragTable) {
  struct Row { int lx; bool set; int want; };
  const Row rows[] = {{31, true, 0}, {151, true, 50}, {269, true, 99}, {30, false, 7}, {270, false, 7},
                      {-5, false, 7}, {400, false, 7}};
  for (const Row& r : rows) {
    TMControl c = Slider300();
    c.nPos = 7;
    EXPECT_EQ(ArrowSliderDrag(c, c.nX + r.lx), r.set) << r.lx;
    EXPECT_EQ(c.nPos, r.want) << r.lx;
  }
}

// Exact quotients whose single-precision product, reciprocal of the track
// taken first, lands beside the whole number: the value follows that product,
// not the exact quotient.
TEST(ArrowSlider, ExactBoundariesFollowTheReciprocalProduct) {
  struct Row { const char* what; int min, max, width, lx; bool press; int want; };
  const Row rows[] = {
      {"drag 3 * 53 / 159 lands just below 1", 0, 3, 219, 83, false, 0},
      {"press 60 * 29 / 58 lands on 30", 0, 60, 118, 59, true, 30},
  };
  for (const Row& r : rows) {
    TMControl c = Make(InputKinds::ArrowSlider, r.min, r.max, -1);
    c.nX = 100;
    c.nWidth = r.width;
    c.nX1 = c.nX + r.width;
    if (r.press) {
      ArrowSliderPress(c, r.lx);
    } else {
      ASSERT_TRUE(ArrowSliderDrag(c, c.nX + r.lx)) << r.what;
    }
    EXPECT_EQ(c.nPos, r.want) << r.what;
  }
}

TEST(Knob, DragTable) {
  struct Row { int dx, dy, want; };
  const Row rows[] = {
      {-40, 0, 80},   // straight left
      {0, -40, 170},  // straight above
      {40, 0, 260},   // straight right
      {-3, 40, 0},    // bottom dead zone, left of centre
      {3, 40, 340},   // bottom dead zone, right of centre
  };
  for (const Row& r : rows) {
    TMControl c = Make(InputKinds::Knob, 0, 340, 12);
    c.nXMid = 100;
    c.nYMid = 100;
    KnobDrag(c, 100 + r.dx, 100 + r.dy);
    EXPECT_EQ(c.nPos, r.want) << r.dx << "," << r.dy;
  }
}

TEST(WheelStep, Table) {
  struct Row { int type, min, max, pos, shift, direction; bool stepped; int want, want_thumb_y; };
  const Row rows[] = {
      {InputKinds::Knob, 0, 100, 0, 0, 1, true, 100, -1},   // wraps to the maximum
      {InputKinds::Knob, 0, 100, 50, 1, 1, true, 48, -2},   // shift: 100 / 40
      {InputKinds::Knob, 0, 100, 100, 0, 0, true, 0, 1},    // wraps to the minimum
      {InputKinds::ImageFader, 0, 10, 10, 0, 0, true, 10, 0},
      {InputKinds::ImageFader, 0, 10, 9, 1, 0, true, 10, 0},  // 10 / 40 is 0: step 1
      {InputKinds::LevelMeter, 0, 10, 0, 0, 1, true, 0, 0},
      {InputKinds::LevelMeter, 0, 10, 5, 0, 1, true, 4, 0},
      {InputKinds::ArrowSlider, 0, 100, 1, 0, 1, true, 0, 0},  // never -1
      {InputKinds::ArrowSlider, 0, 100, 99, 0, 0, true, 100, 0},
      {ControlCodes::FileList, 0, 0, 5, 0, 1, false, 5, 0},  // its own handler: FileListWheel
      {InputKinds::Knob, 0, 100, 50, 0, 2, false, 50, 0},    // unchanged counter
      {ControlCodes::PushButton, 0, 100, 50, 0, 1, false, 50, 0},
  };
  for (const Row& r : rows) {
    TMControl c = Make(r.type, r.min, r.max, r.pos);
    EXPECT_EQ(WheelStep(c, r.direction, WheelStepSize(c, r.shift)), r.stepped) << r.type << " " << r.pos;
    EXPECT_EQ(c.nPos, r.want) << r.type << " " << r.pos;
    EXPECT_EQ(c.nThumbY, r.want_thumb_y) << r.type << " " << r.pos;
  }
}

TEST(SliderKeyStep, Table) {
  struct Row { int type, min, max, pos, key; bool redraw; int want, thumb_x, thumb_y; };
  const Row rows[] = {
      {InputKinds::ImageFader, 0, 100, 50, 38, true, 51, 0, 0},
      {InputKinds::ImageFader, 0, 100, 100, 38, true, 100, 0, 0},  // redraw even unchanged
      {InputKinds::LevelMeter, 0, 100, 95, 39, true, 100, 0, 0},   // + range / 10, capped
      {InputKinds::LevelMeter, 0, 100, 5, 37, true, 0, 0, 0},
      {InputKinds::LevelMeter, 0, 100, 5, 65, false, 5, 0, 0},
      {InputKinds::Knob, 0, 100, 50, 39, true, 60, 50, 10},
      {InputKinds::Knob, 0, 100, 95, 39, true, 5, -5, 10},   // wraps once: 105 -> 0 + 5
      {InputKinds::Knob, 0, 100, 0, 40, true, 99, 100, -1},   // -1 -> 100 - (0 - -1)
      {InputKinds::ClampedKnob, 0, 100, 95, 39, true, 100, 95, 5},
      {InputKinds::Knob, 0, 100, 50, 65, false, 50, 50, 0},  // other keys only reset the thumb
      {InputKinds::ArrowSlider, 0, 100, 90, 187, true, 100, 0, 0},
      {InputKinds::ArrowSlider, 0, 100, 10, 189, true, 0, 0, 0},
      {InputKinds::ArrowSlider, 0, 100, 10, 38, false, 10, 0, 0},
  };
  for (const Row& r : rows) {
    TMControl c = Make(r.type, r.min, r.max, r.pos);
    EXPECT_EQ(SliderKeyStep(c, r.key), r.redraw) << r.type << " " << r.pos << " key " << r.key;
    EXPECT_EQ(c.nPos, r.want) << r.type << " " << r.pos << " key " << r.key;
    EXPECT_EQ(c.nThumbX, r.thumb_x) << r.type << " " << r.pos << " key " << r.key;
    EXPECT_EQ(c.nThumbY, r.thumb_y) << r.type << " " << r.pos << " key " << r.key;
  }
}

}  // namespace
