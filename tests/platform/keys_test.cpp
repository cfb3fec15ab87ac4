/*
 * Checks the two translations from SDL's keyboard values to the program's own: scancodes to key
 * codes, and SDL modifier masks to the kMod bits. Both are plain lookups tested without a window
 * or an event queue. Fixed tables pin exact values, and a sweep over the whole scancode range
 * checks the bounds.
 */
#include "platform/keys.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/events.h"

namespace {

using namespace platform;

TEST(Keys, ScancodesGiveTheCommonVirtualKeyCodes) {
  // Several keys may share a code: both Shift keys give 16, and Return and keypad Enter both give
  // 13. A code therefore can't be turned back into one physical key.
  const std::pair<SDL_Scancode, int> table[] = {
      {SDL_SCANCODE_BACKSPACE, 8},  {SDL_SCANCODE_TAB, 9},        {SDL_SCANCODE_RETURN, 13},
      {SDL_SCANCODE_KP_ENTER, 13},  {SDL_SCANCODE_LSHIFT, 16},    {SDL_SCANCODE_RSHIFT, 16},
      {SDL_SCANCODE_LCTRL, 17},     {SDL_SCANCODE_RCTRL, 17},     {SDL_SCANCODE_LALT, 18},
      {SDL_SCANCODE_ESCAPE, 27},    {SDL_SCANCODE_SPACE, 32},     {SDL_SCANCODE_PAGEUP, 33},
      {SDL_SCANCODE_PAGEDOWN, 34},  {SDL_SCANCODE_END, 35},       {SDL_SCANCODE_HOME, 36},
      {SDL_SCANCODE_LEFT, 37},      {SDL_SCANCODE_UP, 38},        {SDL_SCANCODE_RIGHT, 39},
      {SDL_SCANCODE_DOWN, 40},      {SDL_SCANCODE_INSERT, 45},    {SDL_SCANCODE_DELETE, 46},
      {SDL_SCANCODE_0, 48},         {SDL_SCANCODE_1, 49},         {SDL_SCANCODE_9, 57},
      {SDL_SCANCODE_A, 65},         {SDL_SCANCODE_M, 77},         {SDL_SCANCODE_Z, 90},
      {SDL_SCANCODE_F1, 112},       {SDL_SCANCODE_F10, 121},      {SDL_SCANCODE_F12, 123},
      {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187},  {SDL_SCANCODE_COMMA, 188},
      {SDL_SCANCODE_MINUS, 189},    {SDL_SCANCODE_PERIOD, 190},   {SDL_SCANCODE_SLASH, 191},
      {SDL_SCANCODE_GRAVE, 192},    {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220},
      {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222}, {SDL_SCANCODE_NONUSBACKSLASH, 226},
  };
  for (const auto& [sc, code] : table) EXPECT_EQ(KeyCodeFromScancode(sc), code) << SDL_GetScancodeName(sc);
}

TEST(Keys, EveryScancodeGivesACodeBelow256AndTheListedOnesAreReachable) {
  std::set<int> seen;
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    int code = KeyCodeFromScancode(sc);
    // 0 is allowed, for scancodes that have no key code.
    EXPECT_GE(code, 0);
    EXPECT_LT(code, 256) << sc;
    seen.insert(code);
  }
  std::set<int> wanted = {8, 9, 13, 16, 17, 18, 27, 32, 45, 46, 226};
  for (int c = 33; c <= 40; ++c) wanted.insert(c);
  for (int c = 48; c <= 57; ++c) wanted.insert(c);
  for (int c = 65; c <= 90; ++c) wanted.insert(c);
  for (int c = 112; c <= 123; ++c) wanted.insert(c);
  for (int c = 186; c <= 192; ++c) wanted.insert(c);
  for (int c = 219; c <= 222; ++c) wanted.insert(c);
  // Checked in one direction only: each wanted code must come from some scancode, but further
  // codes in seen are no failure.
  for (int c : wanted) EXPECT_TRUE(seen.count(c)) << c;
}

TEST(Keys, ModifierWords) {
  // Ctrl gives kModCommand, while Alt and the GUI key both give kModControl. Bits combine: Shift,
  // Ctrl and GUI make 1 + 8 + 2 = 11. Lock keys add nothing.
  const std::pair<int, int> table[] = {
      {KMOD_NONE, 0},
      {KMOD_LSHIFT, kModShift},
      {KMOD_RSHIFT, kModShift},
      {KMOD_LCTRL, kModCommand},
      {KMOD_RCTRL, kModCommand},
      {KMOD_LALT, kModControl},
      {KMOD_RALT, kModControl},
      {KMOD_LGUI, kModControl},
      {KMOD_LALT | KMOD_LCTRL, kModControl | kModCommand},
      {KMOD_LSHIFT | KMOD_LCTRL | KMOD_LGUI, 11},
      {KMOD_CAPS | KMOD_NUM | KMOD_MODE, 0},
  };
  for (const auto& [kmod, mods] : table) EXPECT_EQ(ModsFromKeymod(kmod), mods) << kmod;
  // Pinned as numbers because rows that name the constants would pass whatever their values were.
  EXPECT_EQ(kModShift, 1);
  EXPECT_EQ(kModControl, 2);
  EXPECT_EQ(kModCommand, 8);
}

}  // namespace
