// Drawing canvases: offscreen framebuffers (RGBA8 colour + 24-bit depth) that
// the window shows. The UI canvas fills the window below the menu strip; a 3D
// child canvas lies over part of it and is shown on top of it. Each canvas
// has its own origin, so pixel reads of the 3D canvas (pick renders, grabs,
// thumbnails) use its own coordinates.
//
//   MainCanvas()                    the UI canvas (null while no window is open)
//   CreateGLCanvas(x,y,w,h,flags)   a child canvas at a place in canvas coordinates
//   FreeGLCanvas(c)                 remove a child canvas
//   ChildCanvases()                 the children, in creation order (drawn in that order)
//   SetGraphics(c)                  make a canvas the drawing target (binds it, sizes the 2D layer)
//   GrabCanvasPixmap(c, w, h)       the top-left w x h pixels of a 3D canvas (null: the first
//                                   child); the drawing target is kept; empty when there is none
//   CurrentGraphics(), GraphicsWidth(), GraphicsHeight()
//   Canvas::SetShape(x,y,w,h)       move or resize (contents are lost on a resize)
//   Canvas::SetHidden(b)            a hidden canvas is not shown
//   Canvas::Framebuffer(), ColorTexture()   GL names, for code that reads or binds directly
//
// Graphics flags as the program passes them: 2 double buffer, 4 alpha buffer,
// 8 depth buffer. Every canvas gets colour with alpha and depth whatever the
// flags: pick renders read depth, and an offscreen target needs no second buffer.
#pragma once

#include <vector>

#include "platform/pixmap.h"

namespace platform {

constexpr int kGraphicsBackBuffer = 2;
constexpr int kGraphicsAlphaBuffer = 4;
constexpr int kGraphicsDepthBuffer = 8;

class Canvas {
 public:
  Canvas(int x, int y, int w, int h, int flags);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int X() const { return x_; }
  int Y() const { return y_; }
  int Width() const { return w_; }
  int Height() const { return h_; }
  int Flags() const { return flags_; }
  bool Hidden() const { return hidden_; }
  void SetHidden(bool hidden) { hidden_ = hidden; }
  void SetShape(int x, int y, int w, int h);

  unsigned Framebuffer() const { return fbo_; }
  unsigned ColorTexture() const { return color_; }
  // False when the GL objects could not be made (no context, no FBO support).
  bool Valid() const { return fbo_ != 0; }

 private:
  void Allocate();
  void Release();

  int x_, y_, w_, h_, flags_;
  bool hidden_ = false;
  unsigned fbo_ = 0, color_ = 0, depth_ = 0;
};

Canvas* MainCanvas();
Canvas* CreateGLCanvas(int x, int y, int w, int h, int flags = kGraphicsAlphaBuffer);
void FreeGLCanvas(Canvas* canvas);
const std::vector<Canvas*>& ChildCanvases();

void SetGraphics(Canvas* canvas);
Canvas* CurrentGraphics();
int GraphicsWidth();
int GraphicsHeight();
Pixmap GrabCanvasPixmap(Canvas* canvas, int width, int height);

// Used by the window: make or drop the UI canvas with the GL context.
void CreateMainCanvas(int w, int h);
void FreeAllCanvases();

}  // namespace platform
