// A GL test drawing into an offscreen canvas, the kind the 3D view draws
// into, made the current graphics. TearDown leaves the GL call layer's
// matrices (texture units included) at identity and model-view selected, as
// a fresh test expects them, since the layer outlives the context. Header
// only: programs that don't link the toolkit never see it.
#pragma once

#include <GL/glew.h>

#include <memory>

#include "gltoolkit/gl_api.h"
#include "platform/canvas.h"
#include "support/gl_fixture.h"

namespace qvtest {

template <int W, int H>
class GLCanvasFixture : public GLFixture {
 protected:
  static constexpr int kCanvasW = W, kCanvasH = H;

  void SetUp() override {
    GLFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    canvas_ = std::make_unique<platform::Canvas>(0, 0, W, H, platform::kGraphicsAlphaBuffer);
    ASSERT_TRUE(canvas_->Valid());
    platform::SetGraphics(canvas_.get());
  }

  void TearDown() override {
    if (canvas_) {
      gltk::GLApi& gl = gltk::Gl();
      gl.MatrixMode(gltk::kTexture);
      for (int unit = gltk::kTexCoordSets - 1; unit >= 0; --unit) {
        gl.ActiveTexture(gltk::kTexture0 + GLenum(unit));
        gl.LoadIdentity();
      }
      for (GLenum mode : {gltk::kProjection, gltk::kModelView}) {
        gl.MatrixMode(mode);
        gl.LoadIdentity();
      }
      platform::SetGraphics(nullptr);
      canvas_.reset();
    }
    GLFixture::TearDown();
  }

  std::unique_ptr<platform::Canvas> canvas_;
};

}  // namespace qvtest
