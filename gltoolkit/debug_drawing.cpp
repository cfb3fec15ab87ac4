#include "gltoolkit/debug_drawing.h"

#include <cstdio>
#include <string>

#include "gltoolkit/fbo.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/particle_quad.h"
#include "platform/canvas.h"

using namespace gltk;

namespace {

// The buffer flags of the canvas drawn into: those it was made with, and
// alpha and depth, which every canvas has.
int CanvasFlags() {
  const platform::Canvas* canvas = platform::CurrentGraphics();
  if (!canvas) return 0;
  return canvas->Flags() | platform::kGraphicsAlphaBuffer | platform::kGraphicsDepthBuffer;
}

// Major and minor of a GL version text ("4.5 (Compatibility Profile) Mesa ..."); 0.0 when none.
void ParseVersion(const std::string& text, int& major, int& minor) {
  major = minor = 0;
  size_t i = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && major < 100) major = major * 10 + (text[i++] - '0');
  if (i >= text.size() || text[i] != '.') {
    major = 0;
    return;
  }
  ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && minor < 100) minor = minor * 10 + (text[i++] - '0');
}

void AlphaBlending(GLApi& gl) {
  gl.BlendFunc(kSrcAlpha, kOneMinusSrcAlpha);
  gl.BlendEquation(kFuncAdd);
  gl.Enable(kBlend);
}

}  // namespace

int DebugModes() {
  const int flags = CanvasFlags();
  std::printf("backbuffer=%d\n", flags & 2);
  std::printf("depthbuffer=%d\n", flags & 8);
  std::printf("alphabuffer=%d\n", flags & 4);
  std::printf("stencilbuffer=%d\n", flags & 16);
  std::printf("accumbuffer=%d\n", flags & 32);
  return 0;
}

int DebugGLVersion() {
  // The version GL reports is what the extension loader's version flags
  // are made from: each of these is offered when it is at most that one.
  static constexpr struct {
    int major, minor;
    const char* name;
  } kVersions[] = {{3, 0, "GL_VERSION_3_0"}, {2, 1, "GL_VERSION_2_1"}, {2, 0, "GL_VERSION_2_0"},
                   {1, 5, "GL_VERSION_1_5"}, {1, 4, "GL_VERSION_1_4"}, {1, 3, "GL_VERSION_1_3"},
                   {1, 2, "GL_VERSION_1_2"}, {1, 1, "GL_VERSION_1_1"}};
  int major = 0, minor = 0;
  ParseVersion(Gl().GetString(kVersion), major, minor);
  const char* name = "";
  for (const auto& v : kVersions) {
    if (major > v.major || (major == v.major && minor >= v.minor)) {
      name = v.name;
      break;
    }
  }
  std::printf("%s\n", name);
  return 0;
}

int DebugInitText() {
  GLApi& gl = Gl();
  gl.Enable(kBlend);
  gl.BlendFunc(kSrcAlpha, kOneMinusSrcAlpha);
  gl.ActiveTexture(kTexture0);
  gl.ClientActiveTexture(kTexture0);
  gl.Disable(kTexture2D);
  return 0;
}

int RenderScreenQuad(float s) {
  GLApi& gl = Gl();
  gl.PushMatrix();
  gl.MatrixMode(kProjection);
  gl.LoadIdentity();
  gl.MatrixMode(kModelView);
  gl.LoadIdentity();
  gl.Color(1, 1, 1, 0.8f);
  ScreenQuad(gl, s);
  gl.PopMatrix();
  return 0;
}

int InitDebugFlatRendering() {
  GLApi& gl = Gl();
  AlphaBlending(gl);
  BindFrameTarget(0);  // the window: the target the 3D canvas draws into
  gl.ColorMask(true, true, true, true);
  gl.Clear(kColorBufferBit | kDepthBufferBit);
  gl.Enable(kDepthTest);
  return 0;
}

int InitDebugBuffer(int32_t width, int32_t height, int32_t) {
  GLApi& gl = Gl();
  AlphaBlending(gl);
  gl.MatrixMode(kProjection);
  gl.LoadIdentity();
  // Halves in whole pixels, truncated toward zero.
  const int32_t hw = width / 2, hh = height / 2;
  gl.Ortho(-hw, hw, -hh, hh, 1, 20);
  gl.MatrixMode(kModelView);
  gl.LoadIdentity();
  gl.Translate(0, 0, -1);
  gl.Disable(kTexture2D);
  return 0;
}

int showDebugBuffer(int32_t width, int32_t height, int32_t panel, int32_t, int32_t pass) {
  InitDebugBuffer(width, height, pass);
  if (panel >= 0 && panel <= 3) {
    // Quarters of the height, stacked upward from the bottom edge.
    const int32_t quarter = height / 4, half = height / 2;
    const int32_t bottoms[4] = {-half, -quarter, 0, quarter};
    const int32_t tops[4] = {-quarter, 0, quarter, half};
    const float x0 = float(width / 4), x1 = float(width / 2);
    const float y0 = float(bottoms[panel]), y1 = float(tops[panel]);
    GLApi& gl = Gl();
    gl.Begin(kQuads);
    gl.TexCoord(0, 0);
    gl.Vertex(x0, y0, 0);
    gl.TexCoord(1, 0);
    gl.Vertex(x1, y0, 0);
    gl.TexCoord(1, 1);
    gl.Vertex(x1, y1, 0);
    gl.TexCoord(0, 1);
    gl.Vertex(x0, y1, 0);
    gl.End();
  }
  Gl().Disable(kTexture2D);
  return 0;
}
