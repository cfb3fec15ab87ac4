// Where a framed window's client area goes.
#include "platform/window_frame.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using platform::AreaHolding;
using platform::ClientShape;
using platform::FitInArea;
using platform::FrameExtents;
using platform::ScreenRect;

// openbox's frame (top, left, bottom, right) round a window, and the client
// area's place and size, strip included.
TEST(WindowFrame, TheWindowWithItsFrameFitsTheArea) {
  // On the full screen this frame leaves the client 1280 - 1 - 1 = 1278 columns and 1024 - 20 - 5
  // = 999 rows, starting at 1,20.
  const FrameExtents openbox{20, 1, 5, 1};
  const ScreenRect screen{0, 0, 1280, 1024};
  const ScreenRect short_screen{0, 0, 1280, 900};
  // The area starts at row 30, so the highest client row is 30 + 20 = 50.
  const ScreenRect below_panel{0, 30, 1280, 994};
  struct Row {
    const char* what;
    ClientShape asked;
    FrameExtents frame;
    ScreenRect area;
    ClientShape want;
  };
  // In the right-edge row, 200 + 1120 + 1 = 1321 passes 1280, so x becomes 1280 - 1 - 1120 = 159
  // and y stays. On the short screen the size is cut to 1278 by 900 - 25 = 875. A size never falls
  // below 1: the 10 by 10 area leaves 8 columns but no rows, which gives 8 by 1.
  const Row rows[] = {
      {"room for it: kept", {200, 100, 960, 660}, openbox, screen, {200, 100, 960, 660}},
      {"the frame at the corner", {1, 20, 960, 660}, openbox, screen, {1, 20, 960, 660}},
      {"a client at the corner: the frame's inside", {0, 0, 960, 660}, openbox, screen, {1, 20, 960, 660}},
      {"only the side that lacks room", {300, 10, 960, 660}, openbox, screen, {300, 20, 960, 660}},
      {"the frame past the right edge: moved just far enough", {200, 100, 1120, 780}, openbox, screen,
       {159, 100, 1120, 780}},
      {"as large as the screen less the title bar: cut to what the frame leaves", {0, 19, 1280, 881}, openbox,
       short_screen, {1, 20, 1278, 875}},
      {"the area's own corner", {0, 0, 960, 660}, openbox, below_panel, {1, 50, 960, 660}},
      {"no frame: the client's corner", {-500, -500, 960, 660}, FrameExtents{}, screen, {0, 0, 960, 660}},
      {"no frame, larger than the area: its corner", {300, 300, 2000, 2000}, FrameExtents{}, screen,
       {0, 0, 1280, 1024}},
      {"no desktop known: as asked", {0, 0, 5000, 5000}, openbox, ScreenRect{}, {0, 0, 5000, 5000}},
      {"a frame larger than the area", {50, 50, 960, 660}, openbox, ScreenRect{0, 0, 10, 10}, {1, 20, 8, 1}},
      {"the int limits, past the end", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, openbox, screen, {1, 20, 1278, 999}},
      {"the int limits, before the start", {INT_MIN, INT_MIN, 960, 660}, openbox, screen, {1, 20, 960, 660}},
      {"an area at the int limit", {0, 0, 960, 660}, openbox, ScreenRect{INT_MAX - 10, INT_MAX - 10, 5, 5},
       {INT_MAX - 9, INT_MAX, 3, 1}},
  };
  for (const Row& r : rows) {
    // The rows at the int limits need sums that do not wrap: x plus width is far past INT_MAX
    // there, and the last row's top, INT_MAX - 10 + 20, must stop at INT_MAX.
    const ClientShape got = FitInArea(r.asked, r.frame, r.area);
    EXPECT_EQ(got, r.want) << r.what << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
  }
}

// Of several displays' usable areas, the window is fitted to the one that
// holds it, or most of it (the nearest where none holds any of it); the box
// round them all reaches past the smaller ones.
TEST(WindowFrame, TheWindowFitsTheDisplayThatHoldsIt) {
  // The displays share the edge at column 1920, but wide ends at row 1080 and beside at 1024, 56
  // rows higher.
  const ScreenRect wide{0, 0, 1920, 1080}, beside{1920, 0, 1280, 1024};
  const ScreenRect above_panel{0, 0, 1920, 1050}, left_of_wide{-1280, 56, 1280, 1024};
  struct Row {
    const char* what;
    std::vector<ScreenRect> areas;
    ScreenRect window;
    ScreenRect want;
  };
  // The larger share decides: a window from 1800 to 2920 has 120 columns on wide and 1000 on
  // beside, while one from 1000 to 2120 has 920 and 200. The window at row 1052 touches neither
  // area, as above_panel ends at 1050, and goes to the nearer one, two rows away. Sizes of -1
  // leave just the corner to go by.
  const Row rows[] = {
      {"one display", {wide}, {200, 100, 1120, 780}, wide},
      {"all on the first", {wide, beside}, {200, 100, 1120, 780}, wide},
      {"all on the second", {wide, beside}, {2000, 100, 1120, 780}, beside},
      {"most on the second", {wide, beside}, {1800, 100, 1120, 780}, beside},
      {"most on the first", {wide, beside}, {1000, 100, 1120, 780}, wide},
      {"past the right edge: the nearest", {wide, beside}, {5000, 100, 960, 660}, beside},
      {"above both: the nearest", {wide, beside}, {2200, -2000, 960, 660}, beside},
      {"a display left of the first, lower", {wide, left_of_wide}, {-900, 900, 960, 660}, left_of_wide},
      {"a panel's rows are no display's", {above_panel, beside}, {100, 1052, 960, 20}, above_panel},
      {"an empty display is passed over", {ScreenRect{}, beside}, {0, 0, 960, 660}, beside},
      {"no size: the display holding its corner", {wide, beside}, {2100, 500, -1, -1}, beside},
      {"no display", {}, {0, 0, 960, 660}, ScreenRect{}},
  };
  for (const Row& r : rows) {
    // With no areas the result is an empty rectangle, which FitInArea takes as no desktop known
    // and leaves the window as asked.
    const ScreenRect got = AreaHolding(r.areas, r.window);
    EXPECT_TRUE(got.x == r.want.x && got.y == r.want.y && got.w == r.want.w && got.h == r.want.h)
        << r.what << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
  }
  // With openbox's frame on the smaller display the status bar stays on it
  // (the box round both let it reach 56 rows below).
  const ClientShape on_beside{2000, 100, 1120, 980};
  const ScreenRect area = AreaHolding({wide, beside}, {on_beside.x, on_beside.y, on_beside.w, on_beside.h});
  // The height fits, since 20 + 980 + 5 = 1005 is under 1024, so the window is moved up and not
  // cut: y goes from 100 to 1024 - 5 - 980 = 39.
  const ClientShape fit = FitInArea(on_beside, FrameExtents{20, 1, 5, 1}, area);
  // The 5 is the frame's bottom edge, which must end exactly on the display's last row.
  EXPECT_EQ(fit.y + fit.h + 5, 1024);
  // The column is kept because 2000 + 1120 + 1 = 3121 is within the display's right edge at 3200.
  EXPECT_EQ(fit.x, 2000);
}

}  // namespace
