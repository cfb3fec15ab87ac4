#include "platform/window_frame.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// How long a window that something has moved waits for its frame's
// extents: a window manager sets them before it shows the window, so SDL
// finds them in its first pump; a slow one may take longer, and one that
// moves windows without a frame never sets them.
constexpr uint32_t kFrameWaitMs = 250;
// How long a window leaving the maximized state waits for its frame and
// size to come back (a manager that changes neither makes it wait this long).
constexpr uint32_t kRestoreWaitMs = 500;

ClientPlace Position(SDL_Window* window) {
  ClientPlace p;
  SDL_GetWindowPosition(window, &p.x, &p.y);
  return p;
}

FrameExtents Frame(SDL_Window* window) {
  FrameExtents f;
  if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return FrameExtents{};
  return f;
}

}  // namespace

ClientPlace KeepFrameCorner(ClientPlace asked, const FrameExtents& frame, const ScreenRect& area) {
  if (area.w <= 0 || area.h <= 0) return asked;
  // 64-bit: a stored place near INT_MAX must not overflow when the frame is added.
  const int64_t x = std::max<int64_t>(asked.x, int64_t(area.x) + frame.left);
  const int64_t y = std::max<int64_t>(asked.y, int64_t(area.y) + frame.top);
  return ClientPlace{int(std::min<int64_t>(x, INT32_MAX)), int(std::min<int64_t>(y, INT32_MAX))};
}

void LeaveMaximized(SDL_Window* window) {
  const FrameExtents before = Frame(window);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_RestoreWindow(window);
  for (const uint32_t start = SDL_GetTicks(); SDL_GetTicks() - start < kRestoreWaitMs; SDL_Delay(5)) {
    SDL_PumpEvents();
    const FrameExtents now = Frame(window);
    int nw = 0, nh = 0;
    SDL_GetWindowSize(window, &nw, &nh);
    if ((now.top != before.top || now.left != before.left) && (nw != w || nh != h)) return;
  }
}

bool PlaceClientArea(SDL_Window* window, int x, int y) {
  const ClientPlace asked{x, y};
  // SDL learns where the frame put the window, and the frame's extents,
  // from events it has not read yet.
  const uint32_t start = SDL_GetTicks();
  FrameExtents frame;
  for (;;) {
    SDL_PumpEvents();
    frame = Frame(window);
    if (frame.Any()) break;
    if (Position(window) == asked) return false;  // no frame moved it
    if (SDL_GetTicks() - start >= kFrameWaitMs) return true;  // moved, by what is not known
    SDL_Delay(5);
  }
  const ClientPlace want = KeepFrameCorner(asked, frame, DesktopArea());
  // SDL moves the frame's corner to the client place less the extents.
  if (Position(window) != want) SDL_SetWindowPosition(window, want.x, want.y);
  return Position(window) != asked;
}

}  // namespace platform
