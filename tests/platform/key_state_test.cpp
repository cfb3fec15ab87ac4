#include "platform/key_state.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/keys.h"

namespace {

using namespace platform;

TEST(KeyState, HeldPerPhysicalKey) {
  ReleaseAllKeys();
  EXPECT_FALSE(KeyHeld(kKeySpace));
  NoteScancode(SDL_SCANCODE_SPACE, true);
  EXPECT_TRUE(KeyHeld(kKeySpace));
  EXPECT_FALSE(KeyHeld(0));  // "no key" is never held
  NoteScancode(SDL_SCANCODE_SPACE, false);
  EXPECT_FALSE(KeyHeld(kKeySpace));

  // Both Shift keys give one code: releasing one leaves the other held.
  NoteScancode(SDL_SCANCODE_LSHIFT, true);
  NoteScancode(SDL_SCANCODE_RSHIFT, true);
  NoteScancode(SDL_SCANCODE_RSHIFT, false);
  EXPECT_TRUE(KeyHeld(kKeyShift));
  ReleaseAllKeys();
  EXPECT_FALSE(KeyHeld(kKeyShift));

  // Out-of-range scancodes are ignored, not written outside the table.
  NoteScancode(-1, true);
  NoteScancode(SDL_NUM_SCANCODES, true);
  for (int code = 0; code < 256; ++code) EXPECT_FALSE(KeyHeld(code)) << code;
}

}  // namespace
