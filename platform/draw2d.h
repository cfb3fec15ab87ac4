// The 2D drawing layer. All coordinates are pixels of the current drawing
// target, x right, y down. Two backends: GlDraw2D (gl_draw2d.h) draws with
// OpenGL, RecordingDraw2D (recording_draw2d.h) records every call for tests.
//
//   Gfx(), SetGfx(d)                 the process-wide current backend
//   SetTargetSize(w,h)               size of the framebuffer drawn into (resets the viewport)
//   SetClsColor(r,g,b), Cls()        clear colour; clear the viewport
//   SetColor(r,g,b), GetColor        current colour, channels 0..255
//   SetAlpha(a), GetAlpha            current alpha 0..1
//   SetBlend(mode), GetBlend         MASKBLEND..SHADEBLEND
//   SetViewport(x,y,w,h), GetViewport  clip rectangle (not a shift of coordinates)
//   SetLineWidth(w), GetLineWidth    width of lines in pixels
//   SetScale(sx,sy), GetScale        scale about each shape's own origin
//   SetRotation(deg), GetRotation    rotation (degrees, clockwise on screen) likewise
//   DrawLine(x1,y1,x2,y2,last)       line, by default including its last pixel
//   DrawRect(x,y,w,h)                filled rectangle
//   DrawPoly(xy)                     filled convex polygon from x,y pairs
//   Plot(x,y)                        one pixel
//   DrawImage(img,x,y,frame)         a frame at its own size
//   DrawImageRect(img,x,y,w,h,frame) a frame stretched to w x h (negative h: upside down)
//   DrawSubImageRect(img,x,y,w,h,sx,sy,sw,sh,hx,hy,frame)  part of a frame
//   SetImageFont(f), GetImageFont    current font (null: text draws nothing)
//   DrawText(text,x,y)               text with its top-left corner at x,y
//   DrawShape(kind,v,n,smooth,tex)   a polygon, fan or line strip with a colour (and
//                                    texture coordinates) per vertex, untransformed
//   DrawMarks(marks,n,side)          many small squares of one size, each an outline or
//                                    filled, in its own colour, in one draw (draw_marks.h)
//   BeginBatch(), EndBatch()         between them shapes of equal state may go to GL
//                                    together (see draw_batch.h); nobody else draws
//                                    with GL in between without calling Flush()
//   Flush()                          send what is batched, before others use GL
//   ForgetGLState()                  others changed GL state: set it afresh before the next draw
//   Counts(), ResetCounts()          shapes, GL draws and state changes so far
//   TextWidth(text), TextHeight(text)  size in the current font, ignoring scale
//   Flip(sync)                       show what was drawn
//   GrabPixmap(x,y,w,h)              read back a rectangle of the current target
//
// Images and text are tinted by the current colour and alpha. The free
// functions at the end of this file forward to Gfx().
#pragma once

#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixmap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum BlendMode : int {
  MASKBLEND = 1,   // pixels with alpha below one half are left out, no blending
  SOLIDBLEND = 2,  // no blending
  ALPHABLEND = 3,  // alpha blending
  LIGHTBLEND = 4,  // additive
  SHADEBLEND = 5,  // multiply
};

// A shape's vertex with its own colour, for DrawShape and for batches.
struct ShapeVertex {
  float x = 0, y = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;  // texture coordinates, read only with a texture
};

enum class ShapeKind { Polygon, LineStrip, TriangleFan };

// One square of DrawMarks, side x side pixels with its top-left corner at
// (x, y). Filled: the rectangle DrawRect(x, y, side, side) gives, at any
// fraction. Outline: the one-pixel outline MFrame-style lines give, whose
// corners lie at whole pixels: the fractions of x and y are dropped.
enum class MarkShape : uint8_t { Outline, Filled };
struct Mark {
  float x = 0, y = 0;
  uint8_t r = 255, g = 255, b = 255;
  MarkShape shape = MarkShape::Outline;
  bool operator==(const Mark&) const = default;
};

// What a backend sent to GL (or would have): shapes asked for, draws made,
// and changes of drawing state (texture, line smoothing, blend, line width
// or point size, clip) made before them.
struct Draw2DCounts {
  long shapes = 0, draws = 0, state_changes = 0;
};

struct ViewportRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ViewportRect&) const = default;
};

// The layer's state, kept alike by both backends.
struct Draw2DState {
  int red = 255, green = 255, blue = 255;
  float alpha = 1.0f;
  int blend = ALPHABLEND;
  ViewportRect viewport;
  float line_width = 1.0f;
  float scale_x = 1.0f, scale_y = 1.0f;
  float rotation = 0.0f;
  int cls_red = 0, cls_green = 0, cls_blue = 0;
  int target_w = 0, target_h = 0;
  ImageFontRef font;
};

class Draw2D {
 public:
  virtual ~Draw2D() = default;

  virtual void SetTargetSize(int w, int h) = 0;
  virtual void SetClsColor(int r, int g, int b) = 0;
  virtual void Cls() = 0;

  virtual void SetColor(int r, int g, int b) = 0;
  virtual void SetAlpha(float alpha) = 0;
  virtual void SetBlend(int mode) = 0;
  virtual void SetViewport(int x, int y, int w, int h) = 0;
  virtual void SetLineWidth(float width) = 0;
  virtual void SetScale(float sx, float sy) = 0;
  virtual void SetRotation(float degrees) = 0;
  virtual void SetImageFont(const ImageFontRef& font) = 0;

  virtual void DrawLine(float x1, float y1, float x2, float y2, bool last_pixel = true) = 0;
  virtual void DrawRect(float x, float y, float w, float h) = 0;
  virtual void DrawPoly(const std::vector<float>& xy) = 0;
  virtual void Plot(float x, float y) = 0;
  virtual void DrawImage(const ImageRef& image, float x, float y, int frame = 0) = 0;
  virtual void DrawImageRect(const ImageRef& image, float x, float y, float w, float h, int frame = 0) = 0;
  virtual void DrawSubImageRect(const ImageRef& image, float x, float y, float w, float h, float sx, float sy,
                                float sw, float sh, float hx = 0, float hy = 0, int frame = 0) = 0;
  virtual void DrawText(const std::string& text, float x, float y) = 0;
  // Coordinates are target pixels, not scaled or rotated; a line strip's
  // integer corners name pixels. texture: null for none; (u, v) 0..1 spans it.
  virtual void DrawShape(ShapeKind kind, const ShapeVertex* vertices, size_t count, bool smooth,
                         const ImageRef& texture) = 0;
  // In order, as the same squares drawn one by one in the layer's alpha,
  // blend and clip; untransformed. side: odd, 1 to kMaxMarkSide.
  virtual void DrawMarks(const Mark* marks, size_t count, int side) = 0;
  static constexpr int kMaxMarkSide = 31;

  virtual void BeginBatch() = 0;
  virtual void EndBatch() = 0;
  virtual void Flush() = 0;
  virtual void ForgetGLState() = 0;
  virtual Draw2DCounts Counts() const = 0;
  virtual void ResetCounts() = 0;

  virtual void Flip(int sync = 0) = 0;
  virtual Pixmap GrabPixmap(int x, int y, int w, int h) = 0;

  // Read-back of the state; the same for every backend.
  const Draw2DState& State() const { return state_; }
  void GetColor(int* r, int* g, int* b) const {
    *r = state_.red;
    *g = state_.green;
    *b = state_.blue;
  }
  float GetAlpha() const { return state_.alpha; }
  int GetBlend() const { return state_.blend; }
  ViewportRect GetViewport() const { return state_.viewport; }
  float GetLineWidth() const { return state_.line_width; }
  void GetScale(float* sx, float* sy) const {
    *sx = state_.scale_x;
    *sy = state_.scale_y;
  }
  float GetRotation() const { return state_.rotation; }
  const ImageFontRef& GetImageFont() const { return state_.font; }
  // Without a font both are 0.
  virtual int TextWidth(const std::string& text) const;
  virtual int TextHeight(const std::string& text) const;

 protected:
  Draw2DState state_;
};

// The backend every drawing call goes to. Before SetGfx a recording backend
// that keeps no records stands in, so stray drawing is harmless.
Draw2D& Gfx();
// nullptr restores the stand-in. The caller keeps ownership.
void SetGfx(Draw2D* backend);

// Forwarders, so drawing code reads as plain calls.
inline void SetColor(int r, int g, int b) { Gfx().SetColor(r, g, b); }
inline void GetColor(int* r, int* g, int* b) { Gfx().GetColor(r, g, b); }
inline void SetAlpha(float a) { Gfx().SetAlpha(a); }
inline float GetAlpha() { return Gfx().GetAlpha(); }
inline void SetBlend(int mode) { Gfx().SetBlend(mode); }
inline void SetViewport(int x, int y, int w, int h) { Gfx().SetViewport(x, y, w, h); }
inline void SetLineWidth(float w) { Gfx().SetLineWidth(w); }
inline void SetScale(float sx, float sy) { Gfx().SetScale(sx, sy); }
inline void SetRotation(float degrees) { Gfx().SetRotation(degrees); }
inline void SetClsColor(int r, int g, int b) { Gfx().SetClsColor(r, g, b); }
inline void Cls() { Gfx().Cls(); }
inline void DrawLine(float x1, float y1, float x2, float y2, bool last_pixel = true) {
  Gfx().DrawLine(x1, y1, x2, y2, last_pixel);
}
inline void DrawRect(float x, float y, float w, float h) { Gfx().DrawRect(x, y, w, h); }
inline void DrawPoly(const std::vector<float>& xy) { Gfx().DrawPoly(xy); }
inline void Plot(float x, float y) { Gfx().Plot(x, y); }
inline void DrawImage(const ImageRef& image, float x, float y, int frame = 0) { Gfx().DrawImage(image, x, y, frame); }
inline void DrawImageRect(const ImageRef& image, float x, float y, float w, float h, int frame = 0) {
  Gfx().DrawImageRect(image, x, y, w, h, frame);
}
inline void DrawSubImageRect(const ImageRef& image, float x, float y, float w, float h, float sx, float sy, float sw,
                             float sh, float hx = 0, float hy = 0, int frame = 0) {
  Gfx().DrawSubImageRect(image, x, y, w, h, sx, sy, sw, sh, hx, hy, frame);
}
inline void SetImageFont(const ImageFontRef& font) { Gfx().SetImageFont(font); }
inline ImageFontRef GetImageFont() { return Gfx().GetImageFont(); }
inline void DrawText(const std::string& text, float x, float y) { Gfx().DrawText(text, x, y); }
inline void DrawMarks(const std::vector<Mark>& marks, int side) { Gfx().DrawMarks(marks.data(), marks.size(), side); }
inline int TextWidth(const std::string& text) { return Gfx().TextWidth(text); }
inline int TextHeight(const std::string& text) { return Gfx().TextHeight(text); }
inline void Flip(int sync = 0) { Gfx().Flip(sync); }
inline void BeginBatch() { Gfx().BeginBatch(); }
inline void EndBatch() { Gfx().EndBatch(); }
inline Pixmap GrabPixmap(int x, int y, int w, int h) { return Gfx().GrabPixmap(x, y, w, h); }

}  // namespace platform
