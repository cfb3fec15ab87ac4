/*
 * Holds the menu tree together with what the user has open, and turns pointer and key input into
 * chosen items. The pointer handlers and the drawing each lay the strip out anew from the tree, so
 * hits are tested against the same rectangles that are painted. A choice from the list closes it
 * and then posts an event that carries the item's tag and address. The handlers share one state
 * with no lock, so they must all be called from one thread.
 */
#include "platform/menu_strip.h"

#include <algorithm>
#include <set>

#include "platform/draw2d.h"
#include "platform/events.h"
#include "platform/font.h"
#include "platform/keys.h"

namespace platform {

namespace {

// [SECTION] State: the menu tree and what the user has open.
struct StripState {
  MenuItem root;
  // -1 when none is open. It indexes root.items, so it must be reset when menus are removed, as
  // ClearMenus does.
  int open = -1;        // index of the open menu
  int hover = -1;       // row under the pointer in the open list
  // Used up by the next release that finds a list open; it tells a drag out of the title from a
  // later click.
  bool opened_by_press = false;  // the press that opened it is still down
  // Any key pressed while a list is open goes in too, whether or not it chose something.
  std::set<int> swallowed_keys;  // keys whose press chose an item: their release is ours too
  ImageFontRef font;
  // Kept apart from font: a null font may mean a load that failed, which must not be repeated at
  // each measurement.
  bool font_tried = false;
};

// Built on first use, so it is ready even for a caller that runs during static initialization.
StripState& S() {
  static StripState s;
  return s;
}

constexpr int kRowHeight = 20;
constexpr int kSeparatorHeight = 8;
constexpr int kTitlePad = 10;

ImageFont* StripFont() {
  StripState& s = S();
  if (!s.font_tried) {
    s.font_tried = true;
    s.font = LoadInterfaceFont({}, 13, SMOOTHFONT);
  }
  return s.font.get();
}

// Without a font, 7 pixels a byte stand in, so "Help" measures 28 and the menus can still be laid
// out.
int TextW(const std::string& t) {
  ImageFont* f = StripFont();
  return f ? f->TextWidth(t) : 7 * int(t.size());
}

MenuStripLayout Layout(int strip_h) { return LayoutMenuStrip(TextW, strip_h); }

// The event points at the item itself, not at a copy, so the item must still exist when the event
// is read.
void Choose(const MenuItem* item) {
  Event e;
  e.id = kEventMenuAction;
  e.data = item->tag;
  e.source = const_cast<MenuItem*>(item);
  EmitEvent(e);
}

// The one test of whether a row can be chosen. It gives null for no open menu, a row out of range
// and a separator, so callers may pass RowAt's -1 or the hover row unchecked.
const MenuItem* OpenItem(int row) {
  StripState& s = S();
  if (s.open < 0 || s.open >= int(s.root.items.size())) return nullptr;
  const auto& items = s.root.items[size_t(s.open)]->items;
  if (row < 0 || row >= int(items.size()) || items[size_t(row)]->IsSeparator()) return nullptr;
  return items[size_t(row)].get();
}

// The hover row is dropped because a row number means nothing in another list. *changed is set to
// true but never cleared, so the caller starts it at false and may gather several calls in it.
void SetOpen(int index, bool* changed) {
  StripState& s = S();
  if (s.open != index) *changed = true;
  s.open = index;
  s.hover = -1;
}

// Titles touch, and Contains leaves out the right edge, so a pixel on the boundary belongs to the
// right-hand title alone.
int TitleAt(const MenuStripLayout& l, int x, int y) {
  for (size_t i = 0; i < l.titles.size(); ++i) {
    if (l.titles[i].Contains(x, y)) return int(i);
  }
  return -1;
}

// Separators are found as well; OpenItem rejects them. The thin border around the rows is part of
// the list yet gives -1.
int RowAt(const MenuStripLayout& l, int x, int y) {
  for (size_t i = 0; i < l.rows.size(); ++i) {
    if (l.rows[i].Contains(x, y)) return int(i);
  }
  return -1;
}

}  // namespace

// [SECTION] Menu tree

MenuItem* WindowMenu() { return &S().root; }

// The parent owns the new item. The returned pointer survives later additions, because the vector
// moves only its unique_ptrs, and it ends with ClearMenus.
MenuItem* CreateMenu(const std::string& text, int tag, MenuItem* parent, int key, int mods) {
  if (!parent) parent = &S().root;
  auto item = std::make_unique<MenuItem>();
  item->text = text;
  item->tag = tag;
  item->key = key;
  item->mods = mods;
  item->parent = parent;
  parent->items.push_back(std::move(item));
  return parent->items.back().get();
}

// Pointers from CreateMenu must not be used after this; the root itself stays, so WindowMenu's
// pointer remains good.
void ClearMenus() {
  StripState& s = S();
  s.root.items.clear();
  s.open = -1;
  s.hover = -1;
  s.swallowed_keys.clear();
}

// Searches only the direct items of each menu, and the first match in tree order wins. Key 0 means
// "no shortcut" and must be refused, or it would match the first plain item that has none.
const MenuItem* FindKeyEquivalent(int key, int mods) {
  if (key == 0) return nullptr;
  // Other bits in the word are dropped so they cannot prevent a match. The item's own mods are not
  // masked: an item made with another bit would never match.
  mods &= kModShift | kModControl | kModCommand;
  for (const auto& menu : S().root.items) {
    for (const auto& item : menu->items) {
      if (!item->IsSeparator() && item->key == key && item->mods == mods) return item.get();
    }
  }
  return nullptr;
}

// The command bit is shown as Ctrl and the control bit as Alt. A key without a name gives "",
// which adds no width to the list and is not drawn.
std::string ShortcutText(int key, int mods) {
  std::string name = KeyName(key);
  if (name.empty()) return "";
  std::string t;
  if (mods & kModCommand) t += "Ctrl+";
  if (mods & kModControl) t += "Alt+";
  if (mods & kModShift) t += "Shift+";
  return t + name;
}

// [SECTION] Layout

MenuStripLayout LayoutMenuStrip(const std::function<int(const std::string&)>& width_of, int strip_h) {
  StripState& s = S();
  MenuStripLayout l;
  int x = 4;
  for (const auto& menu : s.root.items) {
    int w = width_of(menu->text) + 2 * kTitlePad;
    l.titles.push_back(MenuRect{x, 0, w, strip_h});
    x += w;
  }
  // With no menu open, list stays empty and rows has no entries, so hit tests on them find
  // nothing.
  if (s.open < 0 || s.open >= int(s.root.items.size())) return l;
  const MenuItem& menu = *s.root.items[size_t(s.open)];
  int text_w = 0, key_w = 0;
  for (const auto& item : menu.items) {
    text_w = std::max(text_w, width_of(item->text));
    key_w = std::max(key_w, width_of(ShortcutText(item->key, item->mods)));
  }
  // Shortcuts get a column only when some item has one: texts of 100 and keys of 50 give 100 + 82
  // + 32 = 214, while 100 without keys gives 132, raised to 140.
  int list_w = std::max(140, text_w + (key_w ? key_w + 32 : 0) + 32);
  int y = strip_h + 2;
  for (const auto& item : menu.items) {
    int h = item->IsSeparator() ? kSeparatorHeight : kRowHeight;
    l.rows.push_back(MenuRect{l.titles[size_t(s.open)].x + 1, y, list_w - 2, h});
    y += h;
  }
  // Two pixels of border lie above and below the rows. With a strip of 20 and rows of 20, 8 and
  // 20, y runs from 22 to 70 and the list is 52 high.
  l.list = MenuRect{l.titles[size_t(s.open)].x, strip_h, list_w, y + 2 - strip_h};
  return l;
}

MenuStripLayout CurrentMenuStripLayout(int strip_h) { return Layout(strip_h); }

// [SECTION] Interaction

bool MenuStripOpen() { return S().open >= 0; }
int MenuStripOpenIndex() { return S().open; }
int MenuStripHoverRow() { return S().hover; }
// swallowed_keys is left alone, so a key pressed while the list was open still has its release
// withheld from the program.
void CloseMenuStrip() {
  S().open = -1;
  S().hover = -1;
}

bool MenuStripPointerDown(int x, int y, int strip_h, bool* changed) {
  StripState& s = S();
  MenuStripLayout l = Layout(strip_h);
  int title = TitleAt(l, x, y);
  if (title >= 0) {
    // A press on the open menu's own title closes it; a press on another title switches to that
    // one.
    bool reopen = s.open != title;
    SetOpen(reopen ? title : -1, changed);
    s.opened_by_press = reopen;
    return true;
  }
  if (s.open >= 0) {
    if (!l.list.Contains(x, y)) SetOpen(-1, changed);  // a press outside only closes
    return true;
  }
  return y < strip_h && y >= 0;  // the strip's empty part
}

bool MenuStripPointerUp(int x, int y, int strip_h, bool* changed) {
  StripState& s = S();
  if (s.open < 0) return y < strip_h && y >= 0 && x >= 0;
  MenuStripLayout l = Layout(strip_h);
  bool by_press = s.opened_by_press;
  s.opened_by_press = false;
  if (const MenuItem* item = OpenItem(RowAt(l, x, y))) {
    // Closing changes only indices, so item is still valid for Choose.
    SetOpen(-1, changed);
    Choose(item);
    return true;
  }
  // Releasing over the title that was just pressed leaves the list open;
  // releasing elsewhere after dragging from the title closes it.
  if (by_press && TitleAt(l, x, y) < 0 && !l.list.Contains(x, y)) SetOpen(-1, changed);
  return true;
}

bool MenuStripPointerMove(int x, int y, int strip_h, bool* changed) {
  StripState& s = S();
  if (s.open < 0) return false;
  MenuStripLayout l = Layout(strip_h);
  int title = TitleAt(l, x, y);
  // Sliding along the titles switches menus whether or not a button is held. Over the empty strip
  // the open menu stays.
  if (title >= 0 && title != s.open) {
    SetOpen(title, changed);
    return true;
  }
  int row = RowAt(l, x, y);
  // Over a separator, or off the list, nothing is highlighted.
  if (!OpenItem(row)) row = -1;
  if (row != s.hover) {
    s.hover = row;
    *changed = true;
  }
  return true;
}

bool MenuStripKey(int key, int mods, bool down, bool* changed) {
  StripState& s = S();
  if (!down) {
    // erase reports whether the key was there, so its release is taken once, even if the list has
    // closed since the press.
    if (s.swallowed_keys.erase(key)) return true;
    return s.open >= 0;
  }
  // The auto-repeat of a key that chose an item chooses nothing more.
  if (s.open < 0 && s.swallowed_keys.count(key)) return true;
  if (s.open >= 0) {
    // open is used unchecked here, which holds as long as menus leave the tree only through
    // ClearMenus.
    int rows = int(s.root.items[size_t(s.open)]->items.size());
    if (key == kKeyEscape) {
      SetOpen(-1, changed);
    } else if (key == kKeyEnter) {
      const MenuItem* item = OpenItem(s.hover);
      if (item) {
        SetOpen(-1, changed);
        Choose(item);
      }
    } else if ((key == kKeyDown || key == kKeyUp) && rows > 0) {
      int step = key == kKeyDown ? 1 : -1;
      int row = s.hover;
      // At most one full round, so a list made only of separators ends the search and leaves the
      // hover row as it was.
      for (int n = 0; n < rows; ++n) {
        // Wraps at both ends. With 3 rows and no hover, Up gives (3 - 1 + 3) % 3 = 2, the last
        // row, and Down gives (-1 + 1 + 3) % 3 = 0, the first.
        row = ((row < 0 && step < 0 ? rows : row) + step + rows) % rows;
        if (OpenItem(row)) break;
      }
      if (OpenItem(row) && row != s.hover) {
        s.hover = row;
        *changed = true;
      }
    }
    // An open list takes every key, so shortcuts below are matched only while it is closed.
    s.swallowed_keys.insert(key);
    return true;
  }
  if (const MenuItem* item = FindKeyEquivalent(key, mods)) {
    s.swallowed_keys.insert(key);
    Choose(item);
    return true;
  }
  return false;
}

// [SECTION] Drawing

void DrawMenuStrip(int window_w, int strip_h) {
  StripState& s = S();
  Draw2D& g = Gfx();
  // With no menus Layout measures nothing, so this call is what ensures that loading s.font has
  // been tried before it is set below.
  ImageFont* font = StripFont();
  MenuStripLayout l = Layout(strip_h);
  // Only the font is put back at the end. Colour, blend, alpha, scale, rotation and line width
  // stay as set here, so later drawing must set its own.
  ImageFontRef old_font = g.GetImageFont();
  g.SetImageFont(s.font);
  g.SetBlend(ALPHABLEND);
  g.SetAlpha(1.0f);
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetLineWidth(1);

  g.SetColor(232, 232, 232);
  g.DrawRect(0, 0, float(window_w), float(strip_h));
  g.SetColor(170, 170, 170);
  g.DrawRect(0, float(strip_h - 1), float(window_w), 1);
  int text_h = font ? font->Height() : 13;
  for (size_t i = 0; i < l.titles.size(); ++i) {
    const MenuRect& r = l.titles[i];
    bool open = int(i) == s.open;
    if (open) {
      g.SetColor(58, 110, 200);
      // One pixel short, to keep the strip's bottom line visible under the open title.
      g.DrawRect(float(r.x), float(r.y), float(r.w), float(r.h - 1));
    }
    if (open) g.SetColor(255, 255, 255); else g.SetColor(20, 20, 20);
    g.DrawText(s.root.items[i]->text, float(r.x + kTitlePad), float((strip_h - text_h) / 2));
  }
  if (s.open >= 0 && s.open < int(s.root.items.size())) {
    const MenuItem& menu = *s.root.items[size_t(s.open)];
    g.SetColor(150, 150, 150);
    g.DrawRect(float(l.list.x), float(l.list.y), float(l.list.w), float(l.list.h));
    g.SetColor(248, 248, 248);
    // Painted over the darker rectangle but inset left, right and below, which leaves a one-pixel
    // frame on those three sides.
    g.DrawRect(float(l.list.x + 1), float(l.list.y), float(l.list.w - 2), float(l.list.h - 1));
    for (size_t i = 0; i < l.rows.size(); ++i) {
      const MenuRect& r = l.rows[i];
      const MenuItem& item = *menu.items[i];
      if (item.IsSeparator()) {
        g.SetColor(205, 205, 205);
        g.DrawRect(float(r.x + 6), float(r.y + r.h / 2), float(r.w - 12), 1);
        continue;
      }
      bool hover = int(i) == s.hover;
      if (hover) {
        g.SetColor(58, 110, 200);
        g.DrawRect(float(r.x), float(r.y), float(r.w), float(r.h));
      }
      int ty = r.y + (r.h - text_h) / 2;
      if (hover) g.SetColor(255, 255, 255); else g.SetColor(20, 20, 20);
      g.DrawText(item.text, float(r.x + 16), float(ty));
      std::string keys = ShortcutText(item.key, item.mods);
      if (!keys.empty()) {
        if (!hover) g.SetColor(110, 110, 110);
        // Right-aligned: the text ends 12 pixels before the row's right edge.
        g.DrawText(keys, float(r.x + r.w - 12 - TextW(keys)), float(ty));
      }
    }
  }
  g.SetImageFont(old_font);
}

}  // namespace platform
