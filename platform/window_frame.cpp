#include "platform/window_frame.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/server_window.h"

namespace platform {

namespace {

// How long a window that something has moved waits for its frame's
// extents: a window manager sets them before it shows the window, so SDL
// finds them in its first pump; a slow one may take longer, and one that
// moves windows without a frame never sets them.
constexpr uint32_t kFrameWaitMs = 250;
// How long a window leaving a maximized or full-screen state waits at most
// for the manager to give it its frame and size back.
constexpr uint32_t kSettleWaitMs = 500;
// How long a window a manager that started has framed waits at most for SDL
// to hear where the manager put it. openbox says so at once: the wait ends
// as soon as SDL has heard, and runs out only where a manager never says.
constexpr uint32_t kNewFrameWaitMs = 2000;

struct ClientPlace {
  int x = 0, y = 0;
  bool operator==(const ClientPlace&) const = default;
};

ClientPlace Position(SDL_Window* window) {
  ClientPlace p;
  SDL_GetWindowPosition(window, &p.x, &p.y);
  return p;
}

// The frame round the window: SDL's, from the manager's property, while a
// manager lives; a dead one's is no frame (SDL keeps it until a new manager
// sets another).
FrameExtents Frame(SDL_Window* window) {
  FrameExtents f;
  if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return FrameExtents{};
  return ManagerActs(window) ? f : FrameExtents{};
}

// start moved just far enough that [start, start + size) lies in
// [from, from + room); from itself when size is larger than room. 64-bit, so
// no value can overflow it.
int FitSpan(int start, int64_t size, int64_t from, int64_t room) {
  const int64_t last = std::max<int64_t>(from, from + room - size);
  return static_cast<int>(std::clamp<int64_t>(std::clamp<int64_t>(start, from, last), INT32_MIN, INT32_MAX));
}

bool HoldsState(const ServerWindow& said) { return said.maximized || said.full_screen; }

void Note(NormalFrame& normal, const ServerWindow& said) { normal = {true, said.frame, said.w, said.h}; }

// The manager holds the window in the state `to` names and in no full
// screen, and SDL has heard of the frame and size the server has. After a
// state (`left`) to none, the manager has also given back the normal frame
// and a size of the window's own (another than the state's, or the normal
// one: a screen smaller than the window's minimum leaves it the same size
// in full screen). A maximized window may be the full screen's size (one
// without a frame): its state is all there is to wait for.
bool Settled(SDL_Window* window, const ServerWindow& said, const ServerWindow* left, const NormalFrame& n,
             LeaveTo to) {
  if (said.full_screen) return false;
  if (to == LeaveTo::kNormal && said.maximized) return false;
  if (to == LeaveTo::kMaximized && !said.maximized) return false;
  if (left && !said.maximized) {
    if (n.known && said.frame != n.frame) return false;
    const bool normal_size = n.known && said.w == n.w && said.h == n.h;
    if (said.w == left->w && said.h == left->h && !normal_size) return false;
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return Frame(window) == said.frame && w == said.w && h == said.h;
}

// Pumps SDL until the window has settled (the number of waits), or -1 when
// it had not after kSettleWaitMs. Where it settles in no state, its frame
// and size are its normal ones.
int WaitSettled(SDL_Window* window, NormalFrame& normal, const ServerWindow* left, LeaveTo to) {
  int waits = 0;
  for (const uint32_t start = SDL_GetTicks();; ++waits) {
    SDL_PumpEvents();
    ServerWindow said;
    if (!ReadServerWindow(window, &said)) return waits;
    if (Settled(window, said, left, normal, to)) {
      if (!HoldsState(said)) Note(normal, said);
      return waits;
    }
    if (SDL_GetTicks() - start >= kSettleWaitMs) return -1;
    SDL_Delay(5);
  }
}

}  // namespace

ClientShape FitInArea(ClientShape asked, const FrameExtents& frame, const ScreenRect& area) {
  if (area.w <= 0 || area.h <= 0) return asked;
  const int64_t room_w = std::max<int64_t>(int64_t(area.w) - frame.left - frame.right, 1);
  const int64_t room_h = std::max<int64_t>(int64_t(area.h) - frame.top - frame.bottom, 1);
  ClientShape s = asked;
  s.w = int(std::min<int64_t>(asked.w, room_w));
  s.h = int(std::min<int64_t>(asked.h, room_h));
  s.x = FitSpan(asked.x, s.w, int64_t(area.x) + frame.left, room_w);
  s.y = FitSpan(asked.y, s.h, int64_t(area.y) + frame.top, room_h);
  return s;
}

ClientShape FitToDesktop(SDL_Window* window, ClientShape asked) {
  return FitInArea(asked, Frame(window), DesktopArea({asked.x, asked.y, asked.w, asked.h}));
}

ScreenRect AreaHolding(const std::vector<ScreenRect>& areas, const ScreenRect& rect) {
  // Along one axis: how much of [a0, a1) the span [b0, b1) covers, and how far apart they lie.
  auto overlap = [](int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
    return std::max<int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
  };
  auto gap = [](int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
    return std::max<int64_t>({0, a0 - b1, b0 - a1});
  };
  const int64_t x0 = rect.x, y0 = rect.y, x1 = x0 + std::max(rect.w, 0), y1 = y0 + std::max(rect.h, 0);
  ScreenRect best;
  int64_t best_cover = -1, best_gap = 0;
  for (const ScreenRect& a : areas) {
    if (a.w <= 0 || a.h <= 0) continue;
    const int64_t ax1 = int64_t(a.x) + a.w, ay1 = int64_t(a.y) + a.h;
    const int64_t cover = overlap(a.x, ax1, x0, x1) * overlap(a.y, ay1, y0, y1);
    const int64_t apart = gap(a.x, ax1, x0, x1) + gap(a.y, ay1, y0, y1);
    if (cover > best_cover || (cover == 0 && best_cover == 0 && apart < best_gap)) {
      best = a;
      best_cover = cover;
      best_gap = apart;
    }
  }
  return best;
}

bool FitNewFrame(SDL_Window* window, NormalFrame& normal) {
  constexpr Uint32 kHeld = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
  if ((SDL_GetWindowFlags(window) & kHeld) != 0) return false;
  ServerWindow said;
  ClientShape now;
  for (const uint32_t start = SDL_GetTicks();; SDL_Delay(5)) {
    SDL_PumpEvents();
    if (!ReadServerWindow(window, &said) || !said.managed || HoldsState(said)) return false;
    now = {said.x, said.y, said.w, said.h};
    ClientShape sdl;
    SDL_GetWindowPosition(window, &sdl.x, &sdl.y);
    SDL_GetWindowSize(window, &sdl.w, &sdl.h);
    if (Frame(window) == said.frame && sdl == now) break;
    if (SDL_GetTicks() - start >= kNewFrameWaitMs) return false;
  }
  // The size stays the window's own (the user's, or a dead manager's
  // maximized one): only the place is the manager's doing.
  const ClientShape want = FitToDesktop(window, now);
  normal = {true, said.frame, now.w, now.h};
  if (want.x == now.x && want.y == now.y) return false;
  SDL_SetWindowPosition(window, want.x, want.y);
  return true;
}

void NoteNormalFrame(SDL_Window* window, NormalFrame& normal) {
  ServerWindow said;
  if (ReadServerWindow(window, &said) && !HoldsState(said)) Note(normal, said);
}

int SettleFrame(SDL_Window* window, NormalFrame& normal) {
  // A window the program holds in full screen stays so: nothing to wait for.
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) return 0;
  MarkHeldStates(window, false);  // where no manager acts: a dead one's marks go
  ServerWindow said;
  const bool server = ReadServerWindow(window, &said);
  // SDL's flag may say maximized where no manager holds it so (none runs),
  // and not where one does (after a minimize and an activation): SDL's
  // restore acts only on its flag, so the manager is asked itself then. A
  // full screen SDL's flags do not know is another program's: asked alike.
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0) {
    SDL_RestoreWindow(window);
  } else if (server && said.maximized) {
    AskServerToEnd(window, ServerState::kMaximized);
  }
  if (server && said.full_screen) AskServerToEnd(window, ServerState::kFullScreen);
  if (!server) return 0;  // nothing tells what is still to come
  // The frame a window holding no state has is its normal one, whatever it
  // was before (the manager may have changed it meanwhile).
  if (!HoldsState(said)) Note(normal, said);
  return WaitSettled(window, normal, HoldsState(said) ? &said : nullptr, LeaveTo::kNormal);
}

int SettleLeaving(SDL_Window* window, NormalFrame& normal, const ServerWindow& was, LeaveTo to) {
  return WaitSettled(window, normal, &was, to);
}

bool PlaceClientArea(SDL_Window* window, int x, int y, NormalFrame& normal) {
  const ClientPlace asked{x, y};
  // SDL learns where the frame put the window, and the frame's extents,
  // from events it has not read yet.
  const uint32_t start = SDL_GetTicks();
  normal = NormalFrame{};  // an earlier window's frame is not this one's
  for (;;) {
    SDL_PumpEvents();
    if (Frame(window).Any()) break;
    if (Position(window) == asked) {  // no frame moved it
      NoteNormalFrame(window, normal);
      return false;
    }
    if (SDL_GetTicks() - start >= kFrameWaitMs) return true;  // moved, by what is not known
    SDL_Delay(5);
  }
  ClientShape now{x, y, 0, 0};
  SDL_GetWindowSize(window, &now.w, &now.h);
  const ClientShape want = FitToDesktop(window, now);
  if (want.w != now.w || want.h != now.h) SDL_SetWindowSize(window, want.w, want.h);
  // SDL moves the frame's corner to the client place less the extents.
  if (Position(window) != ClientPlace{want.x, want.y}) SDL_SetWindowPosition(window, want.x, want.y);
  // A new window is in no state: its frame and the size just asked (which
  // the server may not have yet) are its normal ones.
  normal = {true, Frame(window), want.w, want.h};
  return Position(window) != asked;
}

}  // namespace platform
