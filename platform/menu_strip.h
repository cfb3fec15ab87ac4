// The menu strip: SDL windows have no menu bar, so a thin strip drawn above
// the canvas holds the menus ("Window", "Help"), with drop-down lists, and
// key equivalents that are taken before key events reach the program.
//
//   WindowMenu()                         the strip's root; its children are the menus
//   CreateMenu(text,tag,parent,key,mods) a menu or item ("" text: a separator)
//   ClearMenus()                         remove every menu
//   FindKeyEquivalent(key,mods)          the item a key press chooses, or null
//   ShortcutText(key,mods)               "Ctrl+M", "Ctrl+Alt+F" as shown in the list
//   LayoutMenuStrip(width_of, strip_h)   rectangles of titles and of the open list
//   CurrentMenuStripLayout(strip_h)      the same with the strip's own font
//   MenuStrip...                         pointer and key handling while the user works the menus
//   DrawMenuStrip(window_w, strip_h)     draw strip and open list with the 2D layer
//
// Item modifiers are kMod... bits; an item matches a key press whose
// control, command and shift bits are exactly the item's.
// A chosen item posts kEventMenuAction with data = its tag and source = the item.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

constexpr int kMenuStripHeight = 20;

struct MenuItem {
  std::string text;
  int tag = 0;
  int key = 0;
  int mods = 0;
  MenuItem* parent = nullptr;
  std::vector<std::unique_ptr<MenuItem>> items;
  bool IsSeparator() const { return text.empty(); }
};

MenuItem* WindowMenu();
MenuItem* CreateMenu(const std::string& text, int tag, MenuItem* parent, int key = 0, int mods = 0);
void ClearMenus();
const MenuItem* FindKeyEquivalent(int key, int mods);
std::string ShortcutText(int key, int mods);

struct MenuRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct MenuStripLayout {
  std::vector<MenuRect> titles;  // one per menu, window coordinates
  MenuRect list;                 // the open list (empty when none is open)
  std::vector<MenuRect> rows;    // one per item of the open menu
};

// width_of gives the pixel width of a text.
MenuStripLayout LayoutMenuStrip(const std::function<int(const std::string&)>& width_of, int strip_h);
// The layout as drawn, with the strip's own font.
MenuStripLayout CurrentMenuStripLayout(int strip_h);

// ---- Interaction, in window coordinates. Each returns true when the input
// was the menus' (the program must not see it). *changed tells that the strip
// must be drawn again.
bool MenuStripPointerDown(int x, int y, int strip_h, bool* changed);
bool MenuStripPointerUp(int x, int y, int strip_h, bool* changed);
bool MenuStripPointerMove(int x, int y, int strip_h, bool* changed);
// A key press (key code and kMod... word) or release.
bool MenuStripKey(int key, int mods, bool down, bool* changed);
bool MenuStripOpen();
int MenuStripOpenIndex();   // -1 none
int MenuStripHoverRow();    // -1 none
void CloseMenuStrip();

void DrawMenuStrip(int window_w, int strip_h);

}  // namespace platform
