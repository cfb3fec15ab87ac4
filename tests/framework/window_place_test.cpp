// Stored window places fitted to the desktop before the window opens.
#include "framework/window_place.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Feeds stored window places, sound and damaged, through one fitting call and compares the whole
// result. An oversized window shrinks to the desktop, a position beyond an edge is pulled back,
// and an empty desktop leaves the place as it was. The text of a row names the case that failed.
TEST(WindowPlace, DamagedStoredValuesAreFittedToTheDesktop) {
  const platform::ScreenRect screen{0, 0, 1280, 1024};
  struct Row {
    const char* what;
    platform::ScreenRect desktop;
    TWindowPlace stored, want;
  };
  // The height gives up 20 first: 1024 - 20 = 1004, so a 700 high window starts at 304 at the
  // lowest. Negative sizes pass through but are placed as the minimum: 1004 - 640 = 364.
  const Row rows[] = {
      {"a place that fits stays", screen, {200, 100, 1000, 700}, {200, 100, 1000, 700}},
      {"no stored size stays -1", screen, {200, 100, -1, -1}, {200, 100, -1, -1}},
      {"width 10^9", screen, {200, 100, 1000000000, 700}, {0, 100, 1280, 700}},
      {"height 10^9", screen, {200, 100, 1000, 1000000000}, {200, 0, 1000, 1004}},
      {"height 2147483647", screen, {200, 100, 1000, INT_MAX}, {200, 0, 1000, 1004}},
      {"x -100000", screen, {-100000, 100, -1, -1}, {0, 100, -1, -1}},
      {"past the right and bottom edges", screen, {5000, 900, 1000, 700}, {280, 304, 1000, 700}},
      {"the int limits", screen, {INT_MIN, INT_MAX, INT_MAX, INT_MIN}, {0, 364, 1280, INT_MIN}},
      {"a desktop left of the origin", {-1280, 0, 2560, 1024}, {-100000, 100, 1000, 700}, {-1280, 100, 1000, 700}},
      {"a desktop below the minimum", {0, 0, 800, 600}, {200, 100, -1, -1}, {0, 0, -1, -1}},
      {"no desktop known", {0, 0, 0, 0}, {-100000, 100, INT_MAX, INT_MAX}, {-100000, 100, INT_MAX, INT_MAX}},
  };
  for (const Row& r : rows) EXPECT_EQ(FitWindowPlace(r.stored, 960, 640, r.desktop, 20), r.want) << r.what;
}

}  // namespace
