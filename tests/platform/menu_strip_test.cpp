// The menu strip's model and pointer/key handling, without a window.
#include "platform/menu_strip.h"

#include <gtest/gtest.h>

#include "platform/events.h"
#include "platform/keys.h"

namespace {

using namespace platform;

int Width(const std::string& t) { return 7 * int(t.size()); }

class MenuStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearMenus();
    FlushEvents();
    MenuItem* window = CreateMenu("Window", 0, WindowMenu());
    CreateMenu("Minimize", 1000, window, 77, kModCommand);
    CreateMenu("Maximize", 1001, window);
    CreateMenu("", 0, window);
    CreateMenu("Full Screen", 1003, window, 70, kModControl | kModCommand);
    CreateMenu("", 0, window);
    CreateMenu("Restore To Default", 1002, window);
    MenuItem* help = CreateMenu("Help", 0, WindowMenu());
    CreateMenu("Quorvel 3D Version 1.33 Help", 1020, help);
  }
  void TearDown() override {
    ClearMenus();
    FlushEvents();
  }
  // The chosen item's tag, or -1 when nothing was chosen.
  int Chosen() {
    if (PollEvent() != kEventMenuAction) return -1;
    return EventData();
  }
};

TEST_F(MenuStripTest, KeyEquivalentsMatchKeyAndModifiersExactly) {
  struct Row {
    int key, mods, tag;
  };
  const Row rows[] = {
      {77, kModCommand, 1000},
      {77, kModCommand | kModShift, -1},
      {77, 0, -1},
      {77, kModControl, -1},
      {70, kModCommand | kModControl, 1003},
      {70, kModCommand, -1},
      {0, 0, -1},
  };
  for (const Row& r : rows) {
    const MenuItem* item = FindKeyEquivalent(r.key, r.mods);
    EXPECT_EQ(item ? item->tag : -1, r.tag) << r.key << " " << r.mods;
  }
  EXPECT_EQ(ShortcutText(77, kModCommand), "Ctrl+M");
  EXPECT_EQ(ShortcutText(70, kModCommand | kModControl), "Ctrl+Alt+F");
  EXPECT_EQ(ShortcutText(0, 0), "");
}

TEST_F(MenuStripTest, KeyPressChoosesAndItsRepeatAndReleaseAreSwallowed) {
  bool changed = false;
  EXPECT_TRUE(MenuStripKey(77, kModCommand, true, &changed));
  EXPECT_EQ(Chosen(), 1000);
  EXPECT_TRUE(MenuStripKey(77, kModCommand, true, &changed));  // auto-repeat
  EXPECT_EQ(Chosen(), -1);
  EXPECT_TRUE(MenuStripKey(77, kModCommand, false, &changed));
  EXPECT_FALSE(MenuStripKey(77, 0, false, &changed));  // later releases are the program's
  EXPECT_FALSE(MenuStripKey(65, kModCommand, true, &changed));
}

TEST_F(MenuStripTest, LayoutPlacesTitlesInARowAndTheListUnderTheOpenOne) {
  MenuStripLayout l = LayoutMenuStrip(Width, kMenuStripHeight);
  ASSERT_EQ(l.titles.size(), 2u);
  EXPECT_EQ(l.titles[0].h, kMenuStripHeight);
  EXPECT_EQ(l.titles[1].x, l.titles[0].x + l.titles[0].w);
  EXPECT_TRUE(l.rows.empty());
  bool changed = false;
  MenuStripPointerDown(l.titles[0].x + 3, 5, kMenuStripHeight, &changed);
  EXPECT_TRUE(changed);
  l = LayoutMenuStrip(Width, kMenuStripHeight);
  ASSERT_EQ(l.rows.size(), 6u);
  EXPECT_GE(l.rows[0].y, kMenuStripHeight);
  EXPECT_LT(l.rows[2].h, l.rows[1].h);  // separator rows are thin
  for (size_t i = 1; i < l.rows.size(); ++i) EXPECT_EQ(l.rows[i].y, l.rows[i - 1].y + l.rows[i - 1].h);
  EXPECT_TRUE(l.list.Contains(l.rows[5].x, l.rows[5].y + l.rows[5].h - 1));
  // Wide enough for the longest text and its shortcut.
  EXPECT_GE(l.list.w, Width("Restore To Default"));
}

TEST_F(MenuStripTest, PointerOpensChoosesAndCloses) {
  const int strip = kMenuStripHeight;
  MenuStripLayout l = CurrentMenuStripLayout(strip);
  const MenuRect t0 = l.titles[0], t1 = l.titles[1];
  bool changed = false;
  // Outside the strip with nothing open: not the menus'.
  EXPECT_FALSE(MenuStripPointerDown(300, 200, strip, &changed));
  EXPECT_FALSE(MenuStripPointerMove(300, 200, strip, &changed));
  // Click a title: open, and the release over it leaves it open.
  EXPECT_TRUE(MenuStripPointerDown(t0.x + 2, 4, strip, &changed));
  EXPECT_TRUE(MenuStripPointerUp(t0.x + 2, 4, strip, &changed));
  EXPECT_EQ(MenuStripOpenIndex(), 0);
  // Moving over the other title switches menus; back again.
  EXPECT_TRUE(MenuStripPointerMove(t1.x + 2, 4, strip, &changed));
  EXPECT_EQ(MenuStripOpenIndex(), 1);
  MenuStripPointerMove(t0.x + 2, 4, strip, &changed);
  l = CurrentMenuStripLayout(strip);
  // Hover a separator: no row; hover an item: that row.
  MenuStripPointerMove(l.rows[2].x + 5, l.rows[2].y + 2, strip, &changed);
  EXPECT_EQ(MenuStripHoverRow(), -1);
  MenuStripPointerMove(l.rows[3].x + 5, l.rows[3].y + 2, strip, &changed);
  EXPECT_EQ(MenuStripHoverRow(), 3);
  // Releasing on a separator chooses nothing and keeps the list.
  MenuStripPointerDown(l.rows[2].x + 5, l.rows[2].y + 2, strip, &changed);
  MenuStripPointerUp(l.rows[2].x + 5, l.rows[2].y + 2, strip, &changed);
  EXPECT_EQ(Chosen(), -1);
  EXPECT_TRUE(MenuStripOpen());
  // Releasing on an item chooses it and closes.
  MenuStripPointerDown(l.rows[3].x + 5, l.rows[3].y + 2, strip, &changed);
  MenuStripPointerUp(l.rows[3].x + 5, l.rows[3].y + 2, strip, &changed);
  EXPECT_EQ(Chosen(), 1003);
  EXPECT_FALSE(MenuStripOpen());
  // A press outside an open list only closes it, and is not the program's.
  MenuStripPointerDown(t1.x + 2, 4, strip, &changed);
  EXPECT_TRUE(MenuStripPointerDown(600, 400, strip, &changed));
  EXPECT_FALSE(MenuStripOpen());
  EXPECT_EQ(Chosen(), -1);
}

TEST_F(MenuStripTest, KeysWorkTheOpenList) {
  const int strip = kMenuStripHeight;
  bool changed = false;
  MenuStripPointerDown(CurrentMenuStripLayout(strip).titles[0].x + 2, 4, strip, &changed);
  MenuStripPointerUp(CurrentMenuStripLayout(strip).titles[0].x + 2, 4, strip, &changed);
  EXPECT_TRUE(MenuStripKey(kKeyDown, 0, true, &changed));
  EXPECT_EQ(MenuStripHoverRow(), 0);
  MenuStripKey(kKeyDown, 0, true, &changed);
  MenuStripKey(kKeyDown, 0, true, &changed);  // skips the separator
  EXPECT_EQ(MenuStripHoverRow(), 3);
  MenuStripKey(kKeyUp, 0, true, &changed);
  EXPECT_EQ(MenuStripHoverRow(), 1);
  EXPECT_TRUE(MenuStripKey(65, 0, true, &changed));  // other keys stay with the list
  EXPECT_TRUE(MenuStripKey(kKeyEnter, 0, true, &changed));
  EXPECT_EQ(Chosen(), 1001);
  EXPECT_FALSE(MenuStripOpen());
  // Escape closes without choosing.
  MenuStripPointerDown(CurrentMenuStripLayout(strip).titles[1].x + 2, 4, strip, &changed);
  MenuStripKey(kKeyEscape, 0, true, &changed);
  EXPECT_FALSE(MenuStripOpen());
  EXPECT_EQ(Chosen(), -1);
}

}  // namespace
