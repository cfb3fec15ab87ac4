// SDL events made by hand, for the tests that feed the platform layer's
// translator or the window's pump without a display server's input.
//
//   Motion(x, y)              a pointer motion to window pixel (x, y)
//   Button(type, b, x, y)     a press or release (type) of SDL button b there
#pragma once

#include <SDL2/SDL.h>

namespace qvtest {

inline SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

inline SDL_Event Button(Uint32 type, int button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = Uint8(button);
  e.button.x = x;
  e.button.y = y;
  return e;
}

}  // namespace qvtest
