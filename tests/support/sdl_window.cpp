/*
 * Finds the window through the GL context current on the calling thread; with none, the size reads
 * 0 by 0 and the extents are default ones.
 */
#include "support/sdl_window.h"

#include <SDL2/SDL.h>

namespace qvtest {

SDL_Window* AppSdlWindow() { return SDL_GL_GetCurrentWindow(); }

platform::FrameExtents SdlFrameExtents() {
  platform::FrameExtents f;
  SDL_Window* window = AppSdlWindow();
  if (!window || SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
  return f;
}

std::pair<int, int> SdlWindowSize() {
  int w = 0, h = 0;
  if (SDL_Window* window = AppSdlWindow()) SDL_GetWindowSize(window, &w, &h);
  return {w, h};
}

}  // namespace qvtest
