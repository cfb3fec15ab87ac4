// The OpenGL backend of the 2D drawing layer (fixed-function, immediate mode).
// Make it once the GL context is current; making one starts a new GL
// generation, so textures of images and fonts are made afresh for it.
//
//   GlDraw2D()                 takes over the current context; call SetTargetSize next
//   SetTargetSize(w,h)         glViewport + pixel projection for a w x h target
//   SetFlipHook(fn)            what Flip does (default: swap the current SDL window)
//   (everything else: see draw2d.h)
#pragma once

#include "platform/draw2d.h"

#include <functional>

namespace platform {

class GlDraw2D final : public Draw2D {
 public:
  GlDraw2D();

  void SetTargetSize(int w, int h) override;
  void SetClsColor(int r, int g, int b) override;
  void Cls() override;

  void SetColor(int r, int g, int b) override;
  void SetAlpha(float alpha) override;
  void SetBlend(int mode) override;
  void SetViewport(int x, int y, int w, int h) override;
  void SetLineWidth(float width) override;
  void SetScale(float sx, float sy) override;
  void SetRotation(float degrees) override;
  void SetImageFont(const ImageFontRef& font) override;

  void DrawLine(float x1, float y1, float x2, float y2, bool last_pixel = true) override;
  void DrawRect(float x, float y, float w, float h) override;
  void DrawPoly(const std::vector<float>& xy) override;
  void Plot(float x, float y) override;
  void DrawImage(const ImageRef& image, float x, float y, int frame = 0) override;
  void DrawImageRect(const ImageRef& image, float x, float y, float w, float h, int frame = 0) override;
  void DrawSubImageRect(const ImageRef& image, float x, float y, float w, float h, float sx, float sy, float sw,
                        float sh, float hx = 0, float hy = 0, int frame = 0) override;
  void DrawText(const std::string& text, float x, float y) override;

  void Flip(int sync = 0) override;
  Pixmap GrabPixmap(int x, int y, int w, int h) override;

  void SetFlipHook(std::function<void(int sync)> hook) { flip_hook_ = std::move(hook); }

 private:
  void ApplyColor() const;
  void ApplyScissor() const;
  // The 2D layer's own GL state, set whenever it takes a target: a 3D frame
  // drawn in between leaves culling, depth, a program and other units behind.
  void ApplyOwnState();
  // Local point (lx, ly) of a shape placed at (x, y), after scale and rotation.
  void Transform(float x, float y, float lx, float ly, float* ox, float* oy) const;
  void TexturedQuad(float x, float y, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                    float v1) const;
  void UpdateMatrix();

  float ix_ = 1, iy_ = 0, jx_ = 0, jy_ = 1;  // scale and rotation matrix
  std::function<void(int)> flip_hook_;
};

}  // namespace platform
