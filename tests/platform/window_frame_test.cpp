// Where a framed window's client area goes.
#include "platform/window_frame.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using platform::ClientPlace;
using platform::FrameExtents;
using platform::KeepFrameCorner;
using platform::ScreenRect;

TEST(WindowFrame, TheTitleBarStaysOnTheDesktop) {
  const FrameExtents openbox{20, 1, 5, 1};
  const ScreenRect screen{0, 0, 1280, 1024};
  const ScreenRect below_panel{0, 30, 1280, 994};
  struct Row {
    ClientPlace asked;
    FrameExtents frame;
    ScreenRect area;
    ClientPlace want;
  };
  const Row rows[] = {
      {{200, 100}, openbox, screen, {200, 100}},        // room for the frame: kept
      {{1, 20}, openbox, screen, {1, 20}},              // the frame at the corner
      {{0, 0}, openbox, screen, {1, 20}},               // a client at the corner: the frame's inside
      {{300, 10}, openbox, screen, {300, 20}},          // only the side that lacks room
      {{0, 0}, openbox, below_panel, {1, 50}},          // the area's own corner
      {{-500, -500}, FrameExtents{}, screen, {0, 0}},   // no frame: the client's corner
      {{0, 0}, openbox, ScreenRect{}, {0, 0}},          // no desktop known: as asked
      {{INT_MAX, INT_MAX}, openbox, screen, {INT_MAX, INT_MAX}},
      {{INT_MIN, INT_MIN}, openbox, screen, {1, 20}},
      {{0, 0}, openbox, ScreenRect{INT_MAX - 10, INT_MAX - 10, 5, 5}, {INT_MAX - 9, INT_MAX}},
  };
  for (const Row& r : rows) {
    const ClientPlace got = KeepFrameCorner(r.asked, r.frame, r.area);
    EXPECT_EQ(got, r.want) << r.asked.x << "," << r.asked.y << " -> " << got.x << "," << got.y;
  }
}

}  // namespace
