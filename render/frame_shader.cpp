/*
 * Brings the model program and its per-frame inputs together for the 3D draw. SetGLFrameShader
 * loads a program when none is held, makes it current, then sends light, texture map, clock and
 * camera values, in that order. The program and the texture set are shared globals: loading a
 * program drops the texture set, and the texture step of that same call can build it again.
 */
#include "render/frame_shader.h"

#include <cstdio>

#include "core/view_state.h"
#include "gltoolkit/clock_random.h"
#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "render/frame_scene.h"
#include "render/render_state.h"
#include "render/shader_files.h"
#include "render/shader_loading.h"

namespace {

constexpr double kPi = 3.141592653589793;

// With either source path empty, GLShader stays null, which is why the caller tests it again after
// this returns.
void LoadModelProgram() {
  if (GLFragShader.empty() || GLVertShader.empty()) return;
  std::printf("> Load shader\n");
  std::fflush(stdout);
  LoadTempShader();
  Textures.reset();
  Particles.reset();
  std::printf("< Load shader\n");
  std::fflush(stdout);
}

// With the light on, a negative light index selects a fixed white lamp, so LightOf is called only
// with an index that is not negative.
void LightUniforms(TGLShader& p, float s, int32_t light) {
  if (GLLightOn == 0) {
    p.setUniformFloat4("lightColor", 1, 1, 1, 1);
    p.setUniformFloat1("ambientLight", 1.0f);
    p.setUniformFloat1("useLight", 0.0f);
    return;
  }
  p.setUniformFloat1("ambientLight", 0.3f);
  p.setUniformFloat1("Scale", 5 - s);
  p.setUniformFloat1("useLight", 1.0f);
  if (light < 0) {
    p.setUniformFloat4("lightColor", 1, 1, 1, 1);
    p.setUniformFloat4("lightPos", 6, 0, 0, 1);
    p.setUniformFloat4("lightPosRot", 6, 0, 0, 1);
    p.setUniformFloat4("lightLookat", 0, 0, 0, 1);
    return;
  }
  const render::TFrameLight l = render::LightOf(light);
  p.setUniformFloat4("lightColor", l.colour.r, l.colour.g, l.colour.b, l.colour.a);
  // Stored z is negated for GL space: a light vertex at (1, 2, 3) is sent as (1, 2, -3).
  p.setUniformFloat4("lightPos", l.p.x, l.p.y, -l.p.z, 1);
  p.setUniformFloat4("lightPosRot", l.p.x, l.p.y, -l.p.z, 1);
  p.setUniformFloat4("lightLookat", l.q.x, l.q.y, -l.q.z, 1);
}

void TextureMapUniforms(TGLShader& p) {
  if (!TextureMapImage) {
    gltk::GLApi& gl = gltk::Gl();
    gl.MultiTexCoord(1, 0, 0, -1, 0);
    gl.MultiTexCoord(2, 0, 0, -1, 0);
    return;
  }
  // DebugTextureName holds the name last asked for, so an unchanged image is not loaded again each
  // frame.
  if (!Textures || TextureImageName != DebugTextureName) {
    Textures = std::make_unique<TGLTextures>();
    Textures->LoadRGBA(0, TextureImageName);
    DebugTextureName = TextureImageName;
  }
  Textures->RenderBind(p, 0, "TextureMap");
  p.setUniformFloat1("TMapWidth", float(TextureMapXRes));
  p.setUniformFloat1("TMapHeight", float(TextureMapYRes));
}

}  // namespace

void SetGLFrameShader(float s, float k, int32_t light) {
  if (!GLShader) {
    LoadModelProgram();
    // The program is used in the frame that loads it: a frame drawn without
    // it shows the models in their raw attribute colours (a flash after each
    // layout switch or page change, which drop the program).
    if (!GLShader || GLShader->Error != 0) return;
  }
  TGLShader& p = *GLShader;
  p.Enable();
  LightUniforms(p, s, light);
  TextureMapUniforms(p);
  // The product is taken in double because a float holds whole numbers exactly only up to
  // 16777216; 25000 ms becomes 2.5.
  p.setUniformFloat1("time", float(double(gltk::Millisecs()) * 0.0001));
  p.setUniformFloat4("cameraPos", Camera.EyePosX * k, Camera.EyePosY * k, Camera.EyePosZ * k, 1);
  p.setUniformFloat1("cameraYRot", float(kPi * nFullrot.y / 180));
  p.setUniformFloat1("cameraXRot", float(kPi * (nFullrot.x + 90) / 180));
}
