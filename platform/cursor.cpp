/*
 * Turns pixel images and shape codes into SDL cursors and shows them. A code is first mapped to a
 * kind: an SDL system cursor number, or a negative number for a built-in hand. ShowPointerKind
 * then looks the kind up in a static table, makes the cursor on first use and keeps it there until
 * FreeStandardPointers. Cursors from CreateCursor belong to the caller instead.
 */
#include "platform/cursor.h"

#include <SDL2/SDL.h>

#include <array>
#include <map>
#include <vector>

namespace platform {

namespace {

// 'X' outline, 'o' fill, anything else transparent.
constexpr const char* kOpenHand[kHandSize] = {
    "       XX       ", "   XX XooXXX    ", "  XooXXooXooX   ", "  XooXXooXooX X ",
    "   XooXooXooXXoX", "   XooXooXooXooX", " XX XooooooXooX ", "XooXXoooooooooX ",
    "XoooXooooooooX  ", " XooooooooooooX ", "  XoooooooooooX ", "  XooooooooooX  ",
    "   XoooooooooX  ", "    XooooooooX  ", "     XoooooooX  ", "     XoooooooX  ",
};
constexpr const char* kClosedHand[kHandSize] = {
    "                ", "                ", "                ", "    XX XX XX    ",
    "   XooXooXooXX  ", "   XooooooooXoX ", "    XoooooooooX ", "   XXoooooooooX ",
    "  XooooooooooX  ", "  XooooooooooX  ", "   XoooooooooX  ", "    XooooooooX  ",
    "     XoooooooX  ", "     XoooooooX  ", "                ", "                ",
};

// The buffer starts as zeros, so characters other than 'X' and 'o' stay fully transparent.
std::vector<uint8_t> Rasterise(const char* const* rows) {
  std::vector<uint8_t> px(size_t(kHandSize) * kHandSize * 4, 0);
  for (int y = 0; y < kHandSize; ++y) {
    for (int x = 0; x < kHandSize; ++x) {
      char c = rows[y][x];
      // Four bytes per pixel, row by row: x = 3, y = 1 starts at byte (16 + 3) * 4 = 76, which in
      // the open hand is an 'X', so 0, 0, 0, 255.
      uint8_t* p = &px[(size_t(y) * kHandSize + size_t(x)) * 4];
      if (c == 'X' || c == 'o') {
        uint8_t v = c == 'X' ? 0 : 255;
        p[0] = p[1] = p[2] = v;
        p[3] = 255;
      }
    }
  }
  return px;
}

// Cursors made by code: they live as long as the program.
std::map<int, SDL_Cursor*>& Standard() {
  static std::map<int, SDL_Cursor*> m;
  return m;
}

}  // namespace

Cursor::~Cursor() {
  // SDL's cursor calls need the video subsystem, so once it has shut down the handle is just
  // dropped.
  if (cursor_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_FreeCursor(cursor_);
}

std::unique_ptr<Cursor> CreateCursor(const uint8_t* pixels, int w, int h, int pitch, int bpp, int hot_x,
                                     int hot_y) {
  if (!pixels || w <= 0 || h <= 0 || w > 1024 || h > 1024) return nullptr;
  if (bpp != 1 && bpp != 3 && bpp != 4) return nullptr;
  // The pitch may exceed the row's bytes but not fall short: 16 RGB pixels need at least 48. The
  // size limit above keeps this product small, 4096 at most.
  if (pitch < w * bpp) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int y = 0; y < h; ++y) {
    // Source and surface rows are stepped by their own pitches, as either may have padding.
    const uint8_t* src = pixels + size_t(y) * size_t(pitch);
    uint8_t* dst = static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
    for (int x = 0; x < w; ++x, src += bpp, dst += 4) {
      dst[0] = src[0];
      dst[1] = bpp == 1 ? src[0] : src[1];
      dst[2] = bpp == 1 ? src[0] : src[2];
      dst[3] = bpp == 4 ? src[3] : 255;
    }
  }
  SDL_Cursor* c = SDL_CreateColorCursor(surface, hot_x, hot_y);
  SDL_FreeSurface(surface);
  if (!c) return nullptr;
  return std::make_unique<Cursor>(c);
}

void SetCursor(const Cursor* cursor) {
  if (cursor && cursor->Handle()) SDL_SetCursor(cursor->Handle());
}

int StandardPointerKind(int code) {
  switch (code) {
    case kPointerResizeUp:
    case kPointerResizeDown: return SDL_SYSTEM_CURSOR_SIZENS;
    case kPointerResizeRight:
    case kPointerResizeLeft: return SDL_SYSTEM_CURSOR_SIZEWE;
    // SDL's system cursor numbers start at 0, so negative kinds cannot collide with them in the
    // shared table.
    case kPointerOpenHand: return -1;
    case kPointerClosedHand: return -2;
    case kPointerIBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

const uint8_t* HandImage(bool closed) {
  // Each image is drawn once and kept, so the returned pointer stays valid until the program
  // exits.
  static const std::vector<uint8_t> open_px = Rasterise(kOpenHand);
  static const std::vector<uint8_t> closed_px = Rasterise(kClosedHand);
  return closed ? closed_px.data() : open_px.data();
}

void FreeStandardPointers() {
  for (auto& [kind, c] : Standard()) {
    if (c && SDL_WasInit(SDL_INIT_VIDEO)) SDL_FreeCursor(c);
  }
  // Emptied so that no freed handle is shown again; the next request makes its cursor anew.
  Standard().clear();
}

int ToolkitPointerKind(int shape) {
  switch (shape) {
    case kShapeSizeLeftRight: return SDL_SYSTEM_CURSOR_SIZEWE;
    case kShapeSizeUpDown: return SDL_SYSTEM_CURSOR_SIZENS;
    case kShapeSizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

namespace {

// Both setters share one table of made pointers, keyed by kind.
void ShowPointerKind(int kind) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  // A kind seen for the first time gets a null entry. If making the cursor fails it stays null,
  // the pointer is unchanged and the next call tries again.
  SDL_Cursor*& c = Standard()[kind];
  if (!c) {
    if (kind < 0) {
      std::unique_ptr<Cursor> hand =
          CreateCursor(HandImage(kind == -2), kHandSize, kHandSize, kHandSize * 4, 4, 8, 8);
      // Ownership moves to the table; otherwise the Cursor's destructor would free the handle just
      // stored.
      if (hand) c = hand->Release();  // kept in the table like the system ones
    } else {
      c = SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(kind));
    }
  }
  if (c) SDL_SetCursor(c);
}

}  // namespace

void SetExPointer(int code) { ShowPointerKind(StandardPointerKind(code)); }

void SetPointer(int shape) { ShowPointerKind(ToolkitPointerKind(shape)); }

}  // namespace platform
