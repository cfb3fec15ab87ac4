#include "platform/key_state.h"

#include <SDL2/SDL.h>

#include <bitset>

#include "platform/keys.h"

namespace platform {

namespace {

// Kept per scancode, not per key code: the two Shift keys share a code, and
// letting go of one must not release the other.
std::bitset<SDL_NUM_SCANCODES>& Held() {
  static std::bitset<SDL_NUM_SCANCODES> held;
  return held;
}

}  // namespace

bool KeyHeld(int code) {
  if (code <= 0) return false;
  const auto& held = Held();
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    if (held[size_t(sc)] && KeyCodeFromScancode(sc) == code) return true;
  }
  return false;
}

void NoteScancode(int sdl_scancode, bool down) {
  if (sdl_scancode < 0 || sdl_scancode >= SDL_NUM_SCANCODES) return;
  Held()[size_t(sdl_scancode)] = down;
}

void ReleaseAllKeys() { Held().reset(); }

}  // namespace platform
