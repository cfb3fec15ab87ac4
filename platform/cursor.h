// Pointers: made from images with a hot spot, and the standard shapes.
//
//   CreateCursor(pixels,w,h,pitch,bpp,hx,hy)  a pointer from 1, 3 or 4 bytes per pixel; null on failure
//   SetCursor(c)                              make it the pointer (null: nothing changes)
//   SetExPointer(code)                        a standard pointer by code (table below)
//   SetPointer(shape)                         a toolkit pointer shape by number (second table)
//
// Standard pointer codes: -999 arrow, -800 resize up, -801 resize down,
// -802 resize right, -803 resize left, -804 open hand, -805 closed hand,
// -806 text I-beam; any other code gives the arrow. The hands are our own
// images (SDL has none).
//
// Toolkit pointer shapes: 0 the default arrow, 8 left-right resize, 9 up-down
// resize, 10 move in all directions; any other number gives the arrow.
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Cursor;

namespace platform {

constexpr int kPointerArrow = -999;
constexpr int kPointerResizeUp = -800;
constexpr int kPointerResizeDown = -801;
constexpr int kPointerResizeRight = -802;
constexpr int kPointerResizeLeft = -803;
constexpr int kPointerOpenHand = -804;
constexpr int kPointerClosedHand = -805;
constexpr int kPointerIBeam = -806;

class Cursor {
 public:
  explicit Cursor(SDL_Cursor* c) : cursor_(c) {}
  ~Cursor();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;
  SDL_Cursor* Handle() const { return cursor_; }
  SDL_Cursor* Release() {
    SDL_Cursor* c = cursor_;
    cursor_ = nullptr;
    return c;
  }

 private:
  SDL_Cursor* cursor_;
};

// Rows top first; pitch is the distance between rows in bytes (at least
// w * bytes_per_pixel); 1 byte is grey, 3 RGB, 4 RGBA. Only the width's bytes
// of each row are used.
std::unique_ptr<Cursor> CreateCursor(const uint8_t* pixels, int w, int h, int pitch, int bytes_per_pixel,
                                     int hot_x, int hot_y);
void SetCursor(const Cursor* cursor);
void SetExPointer(int code);
void SetPointer(int shape);

constexpr int kShapeDefault = 0;
constexpr int kShapeSizeLeftRight = 8;
constexpr int kShapeSizeUpDown = 9;
constexpr int kShapeSizeAll = 10;
// Frees the standard pointers; the window calls it before video shuts down.
void FreeStandardPointers();

// The SDL pointer or image a code stands for, for tests: -1 for our hand
// images (-804 gives -1 open, -805 gives -2 closed), else an SDL_SystemCursor.
int StandardPointerKind(int code);
// The SDL_SystemCursor a toolkit shape number stands for, for tests.
int ToolkitPointerKind(int shape);

// The hand images: 16 x 16 RGBA, open (closed = false) or closed.
const uint8_t* HandImage(bool closed);
constexpr int kHandSize = 16;

}  // namespace platform
