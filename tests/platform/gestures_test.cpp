/*
 * Feeds wheel and pinch input with made-up times to the gesture mapping and checks the events it
 * appends. One GestureState per test carries burst timing and leftover fractions from call to
 * call, so the order and times of the calls matter.
 */
#include "platform/gestures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;

std::vector<uint32_t> Ids(const std::vector<Event>& out) {
  std::vector<uint32_t> ids;
  for (const Event& e : out) ids.push_back(e.id);
  return ids;
}

TEST(Gestures, EachBurstStartsWithABegin) {
  GestureState s;
  std::vector<Event> out;
  MapWheel(s, 1000, 0, 1, 7, 8, 0, nullptr, out);
  MapWheel(s, 1100, 0, 1, 7, 8, 0, nullptr, out);
  // The gap is counted from the previous input, not the burst's start, and a gap of exactly the
  // limit still continues the burst. The last call comes one millisecond over it.
  MapWheel(s, 1100 + kGestureBurstGapMs, 0, 1, 7, 8, 0, nullptr, out);      // still the same burst
  MapWheel(s, 1101 + 2 * kGestureBurstGapMs, 0, -1, 7, 8, 0, nullptr, out);  // a new one
  EXPECT_EQ(Ids(out), (std::vector<uint32_t>{kEventGestureBegin, kEventMouseWheel, kEventMouseWheel,
                                             kEventMouseWheel, kEventGestureBegin, kEventMouseWheel}));
  EXPECT_EQ(out[1].x, 7);
  EXPECT_EQ(out[1].y, 8);
  EXPECT_EQ(out.back().data, -1);
}

TEST(Gestures, HorizontalWheelIsASwipe) {
  GestureState s;
  std::vector<Event> out;
  MapWheel(s, 10, 1, 0, 0, 0, 0, nullptr, out);
  MapWheel(s, 20, -2, 0, 0, 0, 0, nullptr, out);
  ASSERT_EQ(Ids(out), (std::vector<uint32_t>{kEventGestureBegin, kEventGestureSwipe, kEventGestureSwipe}));
  // One notch is 4 swipe units, so 1 gives 4 and -2 gives -8.
  EXPECT_EQ(out[0].x, 4);  // the begin carries the first delta
  EXPECT_EQ(out[1].x, 4);
  EXPECT_EQ(out[1].data, 0);
  EXPECT_EQ(out[2].x, -8);
}

TEST(Gestures, PreciseScrollCarriesFractionsWithinABurst) {
  GestureState s;
  std::vector<Event> out;
  // Ten trackpad steps of 0.125 notch up: 1.25 notches in all.
  for (int i = 0; i < 10; ++i) MapWheel(s, 100 + 10 * uint32_t(i), 0, 0.125f, 0, 0, 0, nullptr, out);
  // Each step is an eighth of a wheel notch and half a swipe unit, so cutting each to a whole
  // number would give nothing. Summed, 1.25 notches give one wheel step, with 0.25 left over.
  int wheel = 0, swipe_y = 0;
  for (const Event& e : out) {
    if (e.id == kEventMouseWheel) wheel += e.data;
    if (e.id == kEventGestureSwipe) swipe_y += e.y;
  }
  EXPECT_EQ(wheel, 1);
  EXPECT_EQ(swipe_y, 5);  // 1.25 notches x 4
  EXPECT_EQ(out.front().id, kEventGestureBegin);
}

TEST(Gestures, PinchAndRotateCarryFloats) {
  GestureState s;
  std::vector<Event> out;
  MapMultiGesture(s, 50, 0.0125f, 0.0f, out);
  MapMultiGesture(s, 60, 0.0f, -3.14159265f / 180.0f * 10.0f, out);
  MapMultiGesture(s, 70, 0.0f, 0.0f, out);  // nothing moved
  ASSERT_EQ(Ids(out), (std::vector<uint32_t>{kEventGestureBegin, kEventGestureMagnify, kEventGestureRotate}));
  // The event's integer data holds the float's bits. Magnification is twice the pinch distance,
  // 0.0125 to 0.025, and rotation turns from radians into degrees with its sign kept.
  EXPECT_FLOAT_EQ(BitsFloat(out[1].data), 0.025f);
  EXPECT_NEAR(BitsFloat(out[2].data), -10.0f, 1e-4f);
  EXPECT_EQ(FloatBits(1.0f), 0x3F800000);
}

}  // namespace
