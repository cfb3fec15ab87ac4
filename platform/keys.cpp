/*
 * Translates SDL's keyboard values into the program's own: scancodes to key codes, modifier bits
 * to a modifier word, and key codes to short menu names. The functions keep no state, and what
 * they do not know becomes 0 or an empty string.
 */
#include "platform/keys.h"

#include <SDL2/SDL.h>

#include "platform/events.h"

namespace platform {

// Runs that are consecutive in both numberings are mapped by offset, the rest one by one. C is two
// places after A, so it gives 65 + 2 = 67. Several scancodes may share a code, as both Shift keys
// do, so the mapping cannot be reversed; KeyHeld scans the scancodes for that reason.
int KeyCodeFromScancode(int sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 65 + (sc - SDL_SCANCODE_A);
  // SDL orders the digit row 1..9, 0.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return 49 + (sc - SDL_SCANCODE_1);
  if (sc == SDL_SCANCODE_0) return 48;
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 112 + (sc - SDL_SCANCODE_F1);
  // SDL numbers F13 to F24 apart from F1 to F12, so they need a range of their own; 124 carries on
  // from F12's 123.
  if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F24) return 124 + (sc - SDL_SCANCODE_F13);
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
  switch (sc) {
    case SDL_SCANCODE_BACKSPACE: return 8;
    case SDL_SCANCODE_TAB: return 9;
    case SDL_SCANCODE_RETURN: return 13;
    case SDL_SCANCODE_KP_ENTER: return 13;
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return 16;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return 17;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return 18;
    case SDL_SCANCODE_PAUSE: return 19;
    case SDL_SCANCODE_CAPSLOCK: return 20;
    case SDL_SCANCODE_ESCAPE: return 27;
    case SDL_SCANCODE_SPACE: return 32;
    case SDL_SCANCODE_PAGEUP: return 33;
    case SDL_SCANCODE_PAGEDOWN: return 34;
    case SDL_SCANCODE_END: return 35;
    case SDL_SCANCODE_HOME: return 36;
    case SDL_SCANCODE_LEFT: return 37;
    case SDL_SCANCODE_UP: return 38;
    case SDL_SCANCODE_RIGHT: return 39;
    case SDL_SCANCODE_DOWN: return 40;
    case SDL_SCANCODE_PRINTSCREEN: return 44;
    case SDL_SCANCODE_INSERT: return 45;
    case SDL_SCANCODE_DELETE: return 46;
    case SDL_SCANCODE_LGUI: return 91;
    case SDL_SCANCODE_RGUI: return 92;
    case SDL_SCANCODE_APPLICATION: return 93;
    // SDL places keypad 0 after keypad 9, so it falls outside the range above although its code
    // comes just before keypad 1's.
    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_KP_MULTIPLY: return 106;
    case SDL_SCANCODE_KP_PLUS: return 107;
    case SDL_SCANCODE_KP_MINUS: return 109;
    case SDL_SCANCODE_KP_PERIOD: return 110;
    case SDL_SCANCODE_KP_DIVIDE: return 111;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
    case SDL_SCANCODE_SCROLLLOCK: return 145;
    case SDL_SCANCODE_SEMICOLON: return 186;
    case SDL_SCANCODE_EQUALS: return 187;
    case SDL_SCANCODE_COMMA: return 188;
    case SDL_SCANCODE_MINUS: return 189;
    case SDL_SCANCODE_PERIOD: return 190;
    case SDL_SCANCODE_SLASH: return 191;
    case SDL_SCANCODE_GRAVE: return 192;
    case SDL_SCANCODE_LEFTBRACKET: return 219;
    case SDL_SCANCODE_BACKSLASH: return 220;
    case SDL_SCANCODE_NONUSHASH: return 220;  // the same key on ISO boards
    case SDL_SCANCODE_RIGHTBRACKET: return 221;
    case SDL_SCANCODE_APOSTROPHE: return 222;
    case SDL_SCANCODE_NONUSBACKSLASH: return 226;
    default: return 0;
  }
}

// Left and right keys count alike, and other bits such as Num Lock are dropped. Ctrl with Shift
// gives 8 + 1 = 9.
int ModsFromKeymod(int kmod) {
  int mods = 0;
  if (kmod & KMOD_SHIFT) mods |= kModShift;
  // Users expect Ctrl+Z, Ctrl+A, Ctrl+0 where a Mac uses the command key.
  if (kmod & KMOD_CTRL) mods |= kModCommand;
  // Control is already taken as the command key, so Alt or the GUI key stands in for control.
  if (kmod & (KMOD_ALT | KMOD_GUI)) mods |= kModControl;
  return mods;
}

std::string KeyName(int code) {
  // Letter and digit codes equal their ASCII characters, so 77 becomes "M". Keypad digits have
  // other codes and get no name.
  if (code >= 65 && code <= 90) return std::string(1, char(code));
  if (code >= 48 && code <= 57) return std::string(1, char(code));
  // 112 gives "F1" and 135 gives "F24".
  if (code >= 112 && code <= 135) return "F" + std::to_string(code - 111);
  switch (code) {
    case kKeyBackspace: return "Backspace";
    case kKeyTab: return "Tab";
    case kKeyEnter: return "Enter";
    case kKeyEscape: return "Esc";
    case kKeySpace: return "Space";
    case kKeyDelete: return "Del";
    default: return "";
  }
}

}  // namespace platform
