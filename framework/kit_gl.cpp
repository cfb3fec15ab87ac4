/*
 * Builds coloured vertices from the kit's gradient state or the layer's current colour and passes
 * finished shapes on. KitPrimitive is the single exit: a shape goes either to the recorder or to
 * the drawing layer, not to both. The direct OpenGL helpers first check which layer is active and
 * do nothing under another one.
 */
#include "framework/kit_gl.h"

#include <GL/glew.h>

#include <algorithm>

#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "platform/draw2d.h"
#include "platform/gl_draw2d.h"

namespace {

// Not owned: the vector must outlive the recording, which ends with nullptr.
std::vector<KitShape>* g_recorder = nullptr;

}  // namespace

bool KitDrawsWithGL() { return dynamic_cast<platform::GlDraw2D*>(&platform::Gfx()) != nullptr; }

void KitPrimitive(KitPrim mode, const std::vector<KitVertex>& vertices, bool smooth,
                  const platform::ImageRef& texture) {
  if (g_recorder) {
    // Vertices are copied, so the caller's vector may go away.
    g_recorder->push_back(KitShape{mode, smooth, vertices, texture});
    return;
  }
  platform::Gfx().DrawShape(mode, vertices.data(), vertices.size(), smooth, texture);
}

KitVertex KitGradientVertex(float x, float y, int colour) {
  KitVertex v;
  v.x = x;
  v.y = y;
  // Any value other than 1 selects the second gradient colour.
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
  // Truncates, so alpha 0.5 becomes 127; the clamp above keeps the product within 0..255.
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
