#include "platform/gl_draw2d.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace platform {

GlDraw2D::GlDraw2D() {
  // A new context, or one that others may have filled with textures of
  // their own: make our textures afresh.
  NewGLGeneration();
  GLint vp[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, vp);
  SetTargetSize(vp[2], vp[3]);
}

void GlDraw2D::ApplyOwnState() {
  if (glUseProgram) glUseProgram(0);
  if (glActiveTexture) glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  SetBlend(state_.blend);
  SetLineWidth(state_.line_width);
  ApplyColor();
}

// ---------------------------------------------------------------- state

void GlDraw2D::SetTargetSize(int w, int h) {
  state_.target_w = std::max(w, 0);
  state_.target_h = std::max(h, 0);
  glViewport(0, 0, state_.target_w, state_.target_h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, state_.target_w, state_.target_h, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  state_.viewport = {0, 0, state_.target_w, state_.target_h};
  ApplyScissor();
  ApplyOwnState();
}

void GlDraw2D::SetClsColor(int r, int g, int b) {
  state_.cls_red = r;
  state_.cls_green = g;
  state_.cls_blue = b;
}

void GlDraw2D::Cls() {
  glClearColor(float(state_.cls_red & 255) / 255.0f, float(state_.cls_green & 255) / 255.0f,
               float(state_.cls_blue & 255) / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlDraw2D::ApplyColor() const {
  // Channels go to GL as their low 8 bits; alpha as a truncated byte.
  const float a = std::clamp(state_.alpha, 0.0f, 1.0f);
  glColor4ub(GLubyte(state_.red & 255), GLubyte(state_.green & 255), GLubyte(state_.blue & 255),
             GLubyte(a * 255.0f));
}

void GlDraw2D::SetColor(int r, int g, int b) {
  state_.red = r;
  state_.green = g;
  state_.blue = b;
  ApplyColor();
}

void GlDraw2D::SetAlpha(float alpha) {
  state_.alpha = alpha;
  ApplyColor();
}

void GlDraw2D::SetBlend(int mode) {
  state_.blend = mode;
  glDisable(GL_ALPHA_TEST);
  switch (mode) {
    case MASKBLEND:
      glDisable(GL_BLEND);
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_GEQUAL, 0.5f);
      break;
    case SOLIDBLEND:
      glDisable(GL_BLEND);
      break;
    case LIGHTBLEND:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case SHADEBLEND:
      glEnable(GL_BLEND);
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
      break;
    case ALPHABLEND:
    default:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

void GlDraw2D::ApplyScissor() const {
  const ViewportRect& v = state_.viewport;
  glEnable(GL_SCISSOR_TEST);
  glScissor(v.x, state_.target_h - v.y - std::max(v.h, 0), std::max(v.w, 0), std::max(v.h, 0));
}

void GlDraw2D::SetViewport(int x, int y, int w, int h) {
  state_.viewport = {x, y, w, h};
  ApplyScissor();
}

void GlDraw2D::SetLineWidth(float width) {
  state_.line_width = width;
  glLineWidth(std::max(width, 1.0f));
}

void GlDraw2D::UpdateMatrix() {
  const float r = state_.rotation * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  ix_ = c * state_.scale_x;
  iy_ = -s * state_.scale_y;
  jx_ = s * state_.scale_x;
  jy_ = c * state_.scale_y;
}

void GlDraw2D::SetScale(float sx, float sy) {
  state_.scale_x = sx;
  state_.scale_y = sy;
  UpdateMatrix();
}

void GlDraw2D::SetRotation(float degrees) {
  state_.rotation = degrees;
  UpdateMatrix();
}

void GlDraw2D::SetImageFont(const ImageFontRef& font) { state_.font = font; }

void GlDraw2D::Transform(float x, float y, float lx, float ly, float* ox, float* oy) const {
  *ox = x + lx * ix_ + ly * iy_;
  *oy = y + lx * jx_ + ly * jy_;
}

// One quad inside glBegin(GL_QUADS): corners (x0,y0)-(x1,y1) relative to the
// draw origin (x, y), texture corners (u0,v0)-(u1,v1).
void GlDraw2D::TexturedQuad(float x, float y, float x0, float y0, float x1, float y1, float u0, float v0,
                            float u1, float v1) const {
  const float lx[4] = {x0, x1, x1, x0};
  const float ly[4] = {y0, y0, y1, y1};
  const float tu[4] = {u0, u1, u1, u0};
  const float tv[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) {
    float px = 0, py = 0;
    Transform(x, y, lx[i], ly[i], &px, &py);
    glTexCoord2f(tu[i], tv[i]);
    glVertex2f(px, py);
  }
}

// ---------------------------------------------------------------- shapes

void GlDraw2D::DrawLine(float x1, float y1, float x2, float y2, bool last_pixel) {
  glDisable(GL_TEXTURE_2D);
  float ex = 0, ey = 0;
  Transform(x1, y1, x2 - x1, y2 - y1, &ex, &ey);
  // Pixel centres, so that integer end points name pixels.
  const float ax = x1 + 0.5f, ay = y1 + 0.5f;
  float bx = ex + 0.5f, by = ey + 0.5f;
  const float dx = bx - ax, dy = by - ay;
  const float major = std::max(std::fabs(dx), std::fabs(dy));
  if (major < 1e-6f) {
    if (last_pixel) {
      glPointSize(std::max(state_.line_width, 1.0f));
      glBegin(GL_POINTS);
      glVertex2f(ax, ay);
      glEnd();
    }
    return;
  }
  // GL leaves out a line's end pixel, and rasterisers differ on pixels whose
  // centre lies exactly on an end. Start a quarter step before the first
  // centre and stop a quarter step short of the next pixel's centre (or of
  // the last centre), so that both the diamond rule and quad coverage draw
  // exactly the pixels from the first to the last (or the one before it).
  const float sx = dx / major, sy = dy / major;
  const float ax2 = ax - 0.25f * sx, ay2 = ay - 0.25f * sy;
  const float tail = last_pixel ? 0.75f : -0.25f;
  bx += tail * sx;
  by += tail * sy;
  glBegin(GL_LINES);
  glVertex2f(ax2, ay2);
  glVertex2f(bx, by);
  glEnd();
}

void GlDraw2D::DrawRect(float x, float y, float w, float h) {
  glDisable(GL_TEXTURE_2D);
  float px[4], py[4];
  Transform(x, y, 0, 0, &px[0], &py[0]);
  Transform(x, y, w, 0, &px[1], &py[1]);
  Transform(x, y, w, h, &px[2], &py[2]);
  Transform(x, y, 0, h, &px[3], &py[3]);
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) glVertex2f(px[i], py[i]);
  glEnd();
}

void GlDraw2D::DrawPoly(const std::vector<float>& xy) {
  if (xy.size() < 6) return;
  glDisable(GL_TEXTURE_2D);
  glBegin(GL_POLYGON);
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    float px = 0, py = 0;
    Transform(0, 0, xy[i], xy[i + 1], &px, &py);
    glVertex2f(px, py);
  }
  glEnd();
}

void GlDraw2D::Plot(float x, float y) {
  glDisable(GL_TEXTURE_2D);
  glPointSize(1.0f);
  glBegin(GL_POINTS);
  glVertex2f(x + 0.5f, y + 0.5f);
  glEnd();
}

// ---------------------------------------------------------------- images

void GlDraw2D::DrawImage(const ImageRef& image, float x, float y, int frame) {
  if (!image) return;
  const float fw = float(image->FrameWidth()), fh = float(image->FrameHeight());
  DrawSubImageRect(image, x, y, fw, fh, 0, 0, fw, fh, 0, 0, frame);
}

void GlDraw2D::DrawImageRect(const ImageRef& image, float x, float y, float w, float h, int frame) {
  if (!image) return;
  const float fw = float(image->FrameWidth()), fh = float(image->FrameHeight());
  DrawSubImageRect(image, x, y, w, h, 0, 0, fw, fh, 0, 0, frame);
}

void GlDraw2D::DrawSubImageRect(const ImageRef& image, float x, float y, float w, float h, float sx, float sy,
                                float sw, float sh, float hx, float hy, int frame) {
  int fx = 0, fy = 0;
  if (!image || !image->FrameRect(frame, &fx, &fy)) return;
  const unsigned texture = image->GLTexture();
  if (!texture) return;
  const float iw = float(image->Width()), ih = float(image->Height());
  const float u0 = (float(fx) + sx) / iw, v0 = (float(fy) + sy) / ih;
  const float u1 = (float(fx) + sx + sw) / iw, v1 = (float(fy) + sy + sh) / ih;
  // The handle is given in source pixels; it moves the quad by the same
  // fraction of the destination size.
  const float x0 = sw != 0 ? -hx * w / sw : 0.0f;
  const float y0 = sh != 0 ? -hy * h / sh : 0.0f;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBegin(GL_QUADS);
  TexturedQuad(x, y, x0, y0, x0 + w, y0 + h, u0, v0, u1, v1);
  glEnd();
  // Shapes that call GL directly expect no texture unless they ask for one.
  glDisable(GL_TEXTURE_2D);
}

// ---------------------------------------------------------------- text

void GlDraw2D::DrawText(const std::string& text, float x, float y) {
  ImageFont* font = state_.font.get();
  if (!font || text.empty()) return;
  std::vector<GlyphQuad> quads;
  font->ForEachGlyph(text, [&](const GlyphQuad& q) { quads.push_back(q); });
  if (quads.empty()) return;
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  for (int page = 0; page < font->PageCount(); ++page) {
    const bool used = std::any_of(quads.begin(), quads.end(), [&](const GlyphQuad& q) { return q.page == page; });
    if (!used) continue;
    glBindTexture(GL_TEXTURE_2D, font->PageTexture(page));
    glBegin(GL_QUADS);
    for (const GlyphQuad& q : quads) {
      if (q.page != page) continue;
      TexturedQuad(x, y, q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1);
    }
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
}

// ---------------------------------------------------------------- frame

void GlDraw2D::Flip(int sync) {
  if (flip_hook_) {
    flip_hook_(sync);
    return;
  }
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return;
  SDL_GL_SetSwapInterval(sync ? 1 : 0);
  SDL_GL_SwapWindow(window);
}

Pixmap GlDraw2D::GrabPixmap(int x, int y, int w, int h) {
  // Only the part inside the target can be read.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, state_.target_w), y1 = std::min(y + h, state_.target_h);
  Pixmap out = CreatePixmap(x1 - x0, y1 - y0, PF_RGBA8888);
  if (out.Empty()) return out;
  std::vector<uint8_t> raw(out.pixels.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(x0, state_.target_h - y1, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  for (int row = 0; row < out.height; ++row) {
    std::memcpy(out.Row(row), raw.data() + size_t(out.height - 1 - row) * size_t(out.pitch), size_t(out.pitch));
  }
  return out;
}

}  // namespace platform
