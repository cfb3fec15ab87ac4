// Key codes and modifier words.
//
//   KeyCodeFromScancode(sc)   SDL scancode -> common virtual-key code (0 = none), layout independent
//   ModsFromKeymod(kmod)      SDL keymod bits -> kMod... word (shift 1, control 2, command 8)
//   KeyName(code)             short name of a key code for menus ("M", "F1", "Esc"), "" when none
//
// Key codes (all below 256): 8 Backspace, 9 Tab, 13 Enter, 16 Shift, 17 Ctrl,
// 18 Alt, 19 Pause, 20 Caps Lock, 27 Esc, 32 Space, 33 Page Up, 34 Page Down,
// 35 End, 36 Home, 37-40 Left Up Right Down, 44 Print, 45 Insert, 46 Delete,
// 48-57 digits, 65-90 letters, 91/92 Super, 93 Menu, 96-105 keypad digits,
// 106 * 107 + 109 - 110 . 111 / on the keypad, 112-135 F1-F24, 144 Num Lock,
// 145 Scroll Lock, 186 ; 187 = 188 , 189 - 190 . 191 / 192 ` 219 [
// 220 backslash, 221 ] 222 ' and 226 the extra key beside left Shift on ISO
// keyboards.
// Keys are named by their place on a US keyboard whatever the layout.
#pragma once

#include <string>

namespace platform {

constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyShift = 16;
constexpr int kKeyControl = 17;
constexpr int kKeyAlt = 18;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;
constexpr int kKeyF1 = 112;

int KeyCodeFromScancode(int sdl_scancode);
int ModsFromKeymod(int sdl_keymod);
std::string KeyName(int code);

}  // namespace platform
