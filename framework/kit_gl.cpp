#include "framework/kit_gl.h"

#include <GL/glew.h>

#include <algorithm>

#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "platform/draw2d.h"
#include "platform/gl_draw2d.h"

namespace {

std::vector<KitShape>* g_recorder = nullptr;

GLenum GLMode(KitPrim mode) {
  switch (mode) {
    case KitPrim::Polygon: return GL_POLYGON;
    case KitPrim::LineStrip: return GL_LINE_STRIP;
    case KitPrim::TriangleFan: return GL_TRIANGLE_FAN;
  }
  return GL_POLYGON;
}

void DrawWithGL(KitPrim mode, const std::vector<KitVertex>& vertices, bool smooth, platform::Image* texture) {
  glDisable(GL_TEXTURE_2D);
  const GLuint name = texture ? texture->GLTexture() : 0;
  if (name) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
  }
  if (smooth) glEnable(GL_LINE_SMOOTH);
  glBegin(GLMode(mode));
  for (const KitVertex& v : vertices) {
    if (name) glTexCoord2f(v.u, v.v);
    glColor4ub(v.r, v.g, v.b, v.a);
    // Pixel centres for lines, so that integer corners name pixels.
    const float off = mode == KitPrim::LineStrip ? 0.5f : 0.0f;
    glVertex2f(v.x + off, v.y + off);
  }
  glEnd();
  if (smooth) glDisable(GL_LINE_SMOOTH);
  glDisable(GL_TEXTURE_2D);
  // Hand GL back in the layer's colour: the layer sets GL's colour only when
  // its own colour or alpha changes.
  platform::Draw2D& gfx = platform::Gfx();
  int r, g, b;
  gfx.GetColor(&r, &g, &b);
  gfx.SetColor(r, g, b);
}

}  // namespace

bool KitDrawsWithGL() { return dynamic_cast<platform::GlDraw2D*>(&platform::Gfx()) != nullptr; }

void KitPrimitive(KitPrim mode, const std::vector<KitVertex>& vertices, bool smooth,
                  const platform::ImageRef& texture) {
  if (g_recorder) {
    g_recorder->push_back(KitShape{mode, smooth, vertices, texture});
    return;
  }
  if (KitDrawsWithGL()) DrawWithGL(mode, vertices, smooth, texture.get());
}

KitVertex KitGradientVertex(float x, float y, int colour) {
  KitVertex v;
  v.x = x;
  v.y = y;
  if (colour == 1) {
    v.r = uint8_t(g_bRed & 255), v.g = uint8_t(g_bGreen & 255), v.b = uint8_t(g_bBlue & 255);
    v.a = uint8_t(g_bAlpha & 255);
  } else {
    v.r = uint8_t(g_bRed2 & 255), v.g = uint8_t(g_bGreen2 & 255), v.b = uint8_t(g_bBlue2 & 255);
    v.a = uint8_t(g_bAlpha2 & 255);
  }
  return v;
}

KitVertex KitLayerVertex(float x, float y) {
  int r, g, b;
  platform::GetColor(&r, &g, &b);
  const float a = std::clamp(platform::GetAlpha(), 0.0f, 1.0f);
  KitVertex v;
  v.x = x;
  v.y = y;
  v.r = uint8_t(r & 255), v.g = uint8_t(g & 255), v.b = uint8_t(b & 255);
  v.a = uint8_t(static_cast<int>(a * 255.0f));
  return v;
}

void SetKitGLRecorder(std::vector<KitShape>* sink) { g_recorder = sink; }

// Four vertices for a primitive the caller has opened with glBegin.
int DrawQuad(int x, int y, int size) {
  if (!KitDrawsWithGL()) return 0;
  glVertex3f(float(x), float(y), 0);
  glVertex3f(float(x + size), float(y), 0);
  glVertex3f(float(x + size), float(y + size), 0);
  glVertex3f(float(x), float(y + size), 0);
  return 0;
}

void KitEnableAlphaTest() {
  if (!KitDrawsWithGL()) return;
  glAlphaFunc(GL_GREATER, 0.0f);
  glEnable(GL_ALPHA_TEST);
}
