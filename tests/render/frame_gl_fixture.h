// The frame's model and particle programs built from our shader sources on
// Mesa under Xvfb, with faces drawn through the model renderer.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gltoolkit/gl_api.h"
#include "gltoolkit/particle.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/store.h"
#include "render/background.h"
#include "render/frame_shader.h"
#include "render/render_family.h"
#include "render/render_state.h"
#include "render/material_pack.h"
#include "render/shader_files.h"
#include "support/gl_fixture.h"
#include "support/image_fixtures.h"
#include "support/shader_folder.h"
#include "support/store_fixture.h"
#include "support/temp_dir.h"

namespace rendertest {

using qvtest::Rgba;

// A picture of cells x rows cells of side pixels, each cell one colour.
inline platform::Pixmap Cells(int cells, int rows, int side, uint32_t (*colour)(int cx, int cy)) {
  platform::Pixmap p = platform::CreatePixmap(cells * side, rows * side);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      // Integer division picks the cell: with side 4, column 5 falls in cell 1.
      const uint32_t c = colour(x / side, y / side);
      uint8_t* px = p.Row(y) + size_t(x) * 4;
      // The colour is packed with red in the top byte and alpha in the lowest, so 0xFF000080 is
      // stored as 255, 0, 0, 128.
      px[0] = uint8_t(c >> 24), px[1] = uint8_t(c >> 16), px[2] = uint8_t(c >> 8), px[3] = uint8_t(c);
    }
  }
  return p;
}

// Tests call Load before U, since SetUp leaves GLShader null and U reads its program. Face then
// builds a model, Draw renders it, and At reads the picture back.
class RenderFrameGL : public qvtest::GLFixture {
 protected:
  void SetUp() override {
    GLFixture::SetUp();
    // The base set-up may skip or fail, and a return there does not stop this override, so the
    // state is checked before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    InitRenderUnit();
    ResetModelStore();
    shaders_.emplace();
    GLShader.reset();
    ParticleShader = std::make_unique<TGLShader>();
    GLReloading = 0;
    GLLightOn = 0;
    TextureMapImage.reset();
    TextureImageName.clear();
    Ortho();
    Clear(0, 0, 0);
    GLError();
  }
  void TearDown() override {
    // GL objects are released here while the context still exists; the base TearDown must come
    // last. After a skipped set-up there may be no context, and this part is passed over.
    if (context_) {
      GLShader.reset();
      ParticleShader = std::make_unique<TGLShader>();
      Textures.reset();
      Particles.reset();
      DebugTextureName.clear();
      TextureMapImage.reset();
      TextureImageName.clear();
      TextureMapXRes = 42, TextureMapYRes = 27;
      GLLightOn = 1;
      BackgroundCol = 0;
      gltk::GLApi& gl = gltk::Gl();
      gl.UseProgram(0);
      // Model-view comes second so that it is left as the current matrix mode.
      for (gltk::GLEnum mode : {gltk::kProjection, gltk::kModelView}) {
        gl.MatrixMode(mode);
        gl.LoadIdentity();
      }
    }
    shaders_.reset();
    GLFixture::TearDown();
  }
  // Maps x and y from -1 to 1 onto the whole viewport and leaves model-view current, so later
  // transforms do not touch the projection.
  static void Ortho() {
    gltk::GLApi& gl = gltk::Gl();
    gl.MatrixMode(gltk::kProjection);
    gl.LoadIdentity();
    gl.Ortho(-1, 1, -1, 1, -10, 10);
    gl.MatrixMode(gltk::kModelView);
    gl.LoadIdentity();
  }
  // Both programs loaded by a first frame step, then one more step with s.
  std::string Load() {
    // The load's printed output is captured and returned for tests to inspect.
    testing::internal::CaptureStdout();
    SetGLFrameShader(1, 5, -1);
    return testing::internal::GetCapturedStdout();
  }
  void Step(float s) {
    testing::internal::CaptureStdout();
    // The second argument keeps the product of the two at 5, as in Load: s = 2 passes 2.5. s must
    // not be 0.
    SetGLFrameShader(s, 5 / s, -1);
    // The text is dropped, but the call is still needed to end the capture; googletest allows only
    // one at a time.
    testing::internal::GetCapturedStdout();
  }
  std::vector<float> U(const std::string& name, int n) const {
    return UniformFloats(unsigned(GLShader->ProgramObject), name, n);
  }
  // One face given in GL coordinates (the store keeps z negated), in one colour, drawn
  // two-sided with the program in use.
  static int32_t Face(const float (&p)[3][3], int32_t colour) {
    // z is negated going into the store, which cancels the renderer's own negation.
    const int32_t slot = qvtest::BuildObject("face", 0, {{p[0][0], p[0][1], -p[0][2]}, {p[1][0], p[1][1], -p[1][2]},
                                                         {p[2][0], p[2][1], -p[2][2]}},
                                             {{0, 1, 2, colour}});
    Models[slot]->bend = 0;
    // The texture corners (0,0), (1,0) and (0,1) follow the order of the points in p.
    TFaceVertex& fv = FaceVerts[Models[slot]->FaceStart];
    fv.tx1 = 0, fv.ty1 = 0, fv.tx2 = 1, fv.ty2 = 0, fv.tx3 = 0, fv.ty3 = 1;
    return slot;
  }
  static void Draw(int32_t slot) {
    render::TRenderArgs a;
    a.model = slot;
    a.mat = render::MaterialOf(*Models[slot]);
    DrawGLModelGameInv(a);
  }
  // Turns GL coordinates into a pixel, with y flipped so that 1 is row 0. (0, 0) gives the middle;
  // x = 1 or y = -1 would land one past the last column or row.
  Rgba At(float x, float y) const { return Pixel(int((x + 1) / 2 * kWidth), int((1 - y) / 2 * kHeight)); }

  // Optional so that it is created only after the base set-up succeeds and can be dropped before
  // the base TearDown.
  std::optional<qvtest::ScopedEditorShaders> shaders_;
  qvtest::TempDir dir_;
};

}  // namespace rendertest
