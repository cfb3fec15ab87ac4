// The debug prints and the flat-rendering set-up on Mesa under Xvfb: the
// facts of a real context, and drawing that still reaches the 3D canvas.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <regex>
#include <string>

#include "gltoolkit/debug_drawing.h"
#include "gltoolkit/gl_api.h"
#include "platform/canvas.h"
#include "support/gl_canvas_fixture.h"

namespace {

class DebugDrawingGL : public qvtest::GLCanvasFixture<40, 30> {
 protected:
  void TearDown() override {
    if (canvas_) {
      gltk::Gl().Disable(gltk::kDepthTest);
      gltk::Gl().Disable(gltk::kBlend);
    }
    GLCanvasFixture::TearDown();
  }
};

TEST_F(DebugDrawingGL, PrintsTheContextsFacts) {
  testing::internal::CaptureStdout();
  DebugModes();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "backbuffer=0\ndepthbuffer=8\nalphabuffer=4\nstencilbuffer=0\naccumbuffer=0\n");
  testing::internal::CaptureStdout();
  DebugGLVersion();
  const std::string line = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(std::regex_match(line, std::regex("GL_VERSION_[1-3]_[0-5]\n"))) << line;
  // Mesa offers 2.1 at the least in a compatibility context.
  EXPECT_TRUE(line == "GL_VERSION_3_0\n" || line == "GL_VERSION_2_1\n") << line;
}

TEST_F(DebugDrawingGL, FlatRenderingStillDrawsIntoTheCanvas) {
  // Something else bound since: the set-up gives the canvas back, cleared.
  GLuint other = 0;
  glGenFramebuffers(1, &other);
  glBindFramebuffer(GL_FRAMEBUFFER, other);
  glClearColor(0, 0, 0, 1);
  InitDebugFlatRendering();
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  EXPECT_EQ(GLuint(bound), canvas_->Framebuffer());
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));

  glViewport(0, 0, kCanvasW, kCanvasH);
  gltk::GLApi& gl = gltk::Gl();
  for (GLenum mode : {gltk::kProjection, gltk::kModelView}) {  // the canvas's 2D set-up is in GL now
    gl.MatrixMode(mode);
    gl.LoadIdentity();
  }
  gl.Disable(gltk::kTexture2D);
  gl.Color(0.2f, 0.6f, 1.0f, 1.0f);
  gl.Begin(gltk::kQuads);
  gl.Vertex(-0.5f, -0.5f, 0);
  gl.Vertex(0.5f, -0.5f, 0);
  gl.Vertex(0.5f, 0.5f, 0);
  gl.Vertex(-0.5f, 0.5f, 0);
  gl.End();

  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_->Framebuffer());
  uint8_t centre[4] = {}, corner[4] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(kCanvasW / 2, kCanvasH / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);
  glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
  EXPECT_NEAR(centre[0], 51, 1);
  EXPECT_NEAR(centre[1], 153, 1);
  EXPECT_EQ(centre[2], 255);
  EXPECT_EQ(corner[2], 0);  // cleared around it
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_->Framebuffer());
  glDeleteFramebuffers(1, &other);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
