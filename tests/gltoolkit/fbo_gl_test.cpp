// Frame-buffer targets on Mesa under Xvfb: the textures and attachments GL
// really holds afterwards, the shadow texture matrix GL really loads, and the
// 3D canvas still receiving what is drawn after each of them.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gltoolkit/fbo.h"
#include "gltoolkit/gl_api.h"
#include "platform/canvas.h"
#include "support/gl_canvas_fixture.h"

namespace {

// Needs a real context. The canvas draws into a frame buffer of its own, so "bound back" is
// checked against canvas_->Framebuffer() and not against 0.
class FboGL : public qvtest::GLCanvasFixture<64, 48> {
 protected:
  GLint Integer(GLenum name) const {
    // A query that fails writes nothing, so the result is then a plain 0 and not an undefined
    // value.
    GLint v = 0;
    glGetIntegerv(name, &v);
    return v;
  }

  // The texture at an attachment of the frame buffer bound now (0: none).
  GLint AttachedTo(GLenum attachment) const {
    // The type is asked for first, since some GL versions raise an error when asked for the name
    // of an empty attachment, and the tests end by checking for errors. A renderbuffer also counts
    // as 0 here.
    GLint type = GL_NONE, name = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (type != GL_TEXTURE) return 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
    return name;
  }

  // Clears whatever is bound now to a colour and reads the canvas's own pixel back.
  std::vector<uint8_t> ClearAndReadCanvas(uint8_t r, uint8_t g, uint8_t b) const {
    // A scissor left on would limit the clear, and the pixel in the middle could keep its old
    // colour even with the canvas bound.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    GLint read = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    // Only the read side is switched to the canvas, and it is put back afterwards. If a call left
    // another target bound, the clear went there and the canvas still shows an older colour.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_->Framebuffer());
    std::vector<uint8_t> p(4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(kCanvasW / 2, kCanvasH / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
    return {p[0], p[1], p[2]};
  }

  static std::string Quiet(const std::function<void()>& fn) {
    testing::internal::CaptureStdout();
    fn();
    return testing::internal::GetCapturedStdout();
  }

};

TEST_F(FboGL, DepthTextureIsScaledAndTheDepthTargetBindsTheCanvasBack) {
  generateDepthTexture(640, 480, 2);
  EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), 0);
  glBindTexture(GL_TEXTURE_2D, GLuint(depthTextureId));
  GLint w = 0, h = 0, depth_bits = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_DEPTH_SIZE, &depth_bits);
  // Both sides are multiplied by the factor 2: 640 x 480 becomes 1280 x 960.
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 960);
  // The number of bits is the driver's choice; more than none is enough to show that this is a
  // depth texture.
  EXPECT_GT(depth_bits, 0);
  glBindTexture(GL_TEXTURE_2D, 0);

  EXPECT_EQ(Quiet([] { generateDepthFBO(depthTextureId); }), "");  // complete: nothing printed
  EXPECT_EQ(GLuint(Integer(GL_FRAMEBUFFER_BINDING)), canvas_->Framebuffer());
  // Attachment and buffer queries answer for the frame buffer bound at the time, so the depth
  // target is bound by hand here and the canvas again before the next call.
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(depthFBOID));
  EXPECT_EQ(AttachedTo(GL_DEPTH_ATTACHMENT), depthTextureId);
  // The target has no colour attachment. A draw or read buffer naming one could make it
  // incomplete, so both are set to none; GL keeps that setting with the frame buffer.
  EXPECT_EQ(Integer(GL_DRAW_BUFFER), GL_NONE);
  EXPECT_EQ(Integer(GL_READ_BUFFER), GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_->Framebuffer());

  // No texture at all: GL refuses it, the message says so, the canvas comes back.
  EXPECT_EQ(Quiet([] { generateDepthFBO(0); }), "GL_FRAMEBUFFER_COMPLETE_EXT failed, CANNOT use FBO\\n\n");
  EXPECT_EQ(GLuint(Integer(GL_FRAMEBUFFER_BINDING)), canvas_->Framebuffer());
  // An incomplete frame buffer is a status and not a GL error, so even the refused target has to
  // leave the error flag clear.
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(FboGL, TextureMatrixMapsTheViewOntoZeroToOne) {
  gltk::GLApi& gl = gltk::Gl();
  gl.MatrixMode(gltk::kProjection);
  gl.LoadIdentity();
  gl.Perspective(45, 4.0 / 3.0, 1, 100);
  gl.MatrixMode(gltk::kModelView);
  gl.LoadIdentity();
  // The eye is about 7.5 from the looked-at point (the root of 4 + 16 + 36), well between the
  // planes at 1 and 100, so the point's depth falls strictly inside the range.
  gl.LookAt(3, 4, 5, 1, 0, -1, 0, 1, 0);

  // The looked-at point lands in the middle of the depth texture: (0.5, 0.5)
  // after the divide, and its depth between 0 and 1.
  const auto centre = [&] {
    GLfloat t[16];
    // Reads the matrix of the active unit, so the check also depends on which unit
    // setTextureMatrix left active.
    glGetFloatv(GL_TEXTURE_MATRIX, t);
    const float p[4] = {1, 0, -1, 1};
    float out[4] = {0, 0, 0, 0};
    for (int row = 0; row < 4; ++row) {
      // GL stores matrices by column, so the entry at a given row and column is t[col * 4 + row].
      for (int col = 0; col < 4; ++col) out[row] += t[col * 4 + row] * p[col];
    }
    // Before the divide the looked-at point is at x = y = 0 in the view; moving -1..1 onto 0..1
    // makes that 0 * 0.5 + 0.5 = 0.5.
    return std::vector<float>{out[0] / out[3], out[1] / out[3], out[2] / out[3]};
  };
  struct Case {
    int active_before, unit, active_after;
  };
  // Units 9 and -1 are not accepted: the active unit stays what it was, and the matrix is loaded
  // there instead. Units 3 and 0 are selected and stay active.
  for (const Case c : {Case{0, 3, 3}, Case{2, 9, 2}, Case{5, -1, 5}, Case{1, 0, 0}}) {
    gl.ActiveTexture(gltk::kTexture0 + GLenum(c.active_before));
    setTextureMatrix(c.unit);
    EXPECT_EQ(Integer(GL_ACTIVE_TEXTURE), GLint(GL_TEXTURE0 + c.active_after)) << c.unit;
    EXPECT_EQ(Integer(GL_MATRIX_MODE), GL_MODELVIEW) << c.unit;
    const std::vector<float> uv = centre();
    EXPECT_NEAR(uv[0], 0.5f, 1e-5) << c.unit;
    EXPECT_NEAR(uv[1], 0.5f, 1e-5) << c.unit;
    EXPECT_GT(uv[2], 0.0f);
    EXPECT_LT(uv[2], 1.0f);
  }
  // Unit 4 was never chosen: its texture matrix is untouched.
  gl.ActiveTexture(gltk::kTexture0 + 4);
  GLfloat t[16];
  glGetFloatv(GL_TEXTURE_MATRIX, t);
  // Entries 0, 5, 10 and 15 are the diagonal, so this is the identity.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(t[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
}

TEST_F(FboGL, BindTexturesAttachesUpToTheFirstNegativeName) {
  TFBOTexture set;
  set.Init(16, 16);
  TFBOBuffer buffer;
  Quiet([&] { buffer.Create(); });
  // The test reaches as far as the fourth attachment and the set below has five textures, so with
  // a smaller limit the expectations would not hold.
  ASSERT_GE(buffer.colorBuffers.size(), 5u) << "Mesa offers eight colour attachments";
  // Names are taken out of the set's order so that the attachments have to follow the arguments.
  // The two after the -1 are real textures: they stay out because of their place, not because GL
  // would refuse them.
  const int32_t a = set.texture_ids[0], b = set.texture_ids[3], c = set.texture_ids[4], d = set.texture_ids[1];
  buffer.bindTextures(a, b, -1, c, d);
  EXPECT_EQ(buffer.ImageCount, 1);
  // Stops here if another frame buffer is bound, because the attachment queries below would then
  // describe that one.
  ASSERT_EQ(GLuint(Integer(GL_FRAMEBUFFER_BINDING)), GLuint(buffer.fb[0]));
  EXPECT_EQ(AttachedTo(GL_COLOR_ATTACHMENT0), a);
  EXPECT_EQ(AttachedTo(GL_COLOR_ATTACHMENT1), b);
  EXPECT_EQ(AttachedTo(GL_COLOR_ATTACHMENT2), 0);
  EXPECT_EQ(AttachedTo(GL_COLOR_ATTACHMENT3), 0);
  EXPECT_EQ(Integer(GL_DRAW_BUFFER0), GL_COLOR_ATTACHMENT0);
  EXPECT_EQ(Integer(GL_DRAW_BUFFER1), GL_COLOR_ATTACHMENT1);
  // GL has more draw buffers than were listed; those past the list are set to none, so a shader's
  // output to them goes nowhere.
  EXPECT_EQ(Integer(GL_DRAW_BUFFER2), GL_NONE);
  buffer.unbind();
  EXPECT_EQ(GLuint(Integer(GL_FRAMEBUFFER_BINDING)), canvas_->Framebuffer());
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(FboGL, ATextureSetIsFilledThroughTheBufferAndUnbindKeepsTheDepthStencil) {
  TFBOTexture set;
  set.Init(8, 8);
  EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), 0);
  TFBOBuffer buffer;
  Quiet([&] { buffer.Create(); });
  buffer.bindTextureArray(set);
  EXPECT_EQ(buffer.ImageCount, 4);
  ASSERT_EQ(GLuint(Integer(GL_FRAMEBUFFER_BINDING)), GLuint(buffer.fb[0]));
  // All six textures have to fit together for this: five colour images and the depth-stencil, made
  // by one Init with one size.
  EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(AttachedTo(GL_COLOR_ATTACHMENT0 + GLenum(i)), set.texture_ids[size_t(i)]) << i;
    EXPECT_EQ(Integer(GL_DRAW_BUFFER0 + GLenum(i)), GLint(GL_COLOR_ATTACHMENT0 + i)) << i;
  }
  EXPECT_EQ(AttachedTo(GL_DEPTH_ATTACHMENT), set.depthBuffer);

  // One clear reaches all five textures.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, 8, 8);
  glClearColor(1, 0.5f, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Reads the first, fourth and fifth texture back from GL. The fifth is the one a list that stops
  // one short would miss.
  for (int i : {0, 3, 4}) {
    std::vector<uint8_t> rgba(8 * 8 * 4);
    glBindTexture(GL_TEXTURE_2D, GLuint(set.texture_ids[size_t(i)]));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    EXPECT_EQ(rgba[0], 255) << i;
    // 0.5 * 255 is 127.5, which a driver may store as 127 or 128.
    EXPECT_NEAR(rgba[1], 128, 1) << i;
  }
  glBindTexture(GL_TEXTURE_2D, 0);

  buffer.unbind();
  EXPECT_EQ(GLuint(Integer(GL_FRAMEBUFFER_BINDING)), canvas_->Framebuffer());
  EXPECT_EQ(buffer.ImageCount, 4);
  // Unbinding left the canvas bound, so the buffer is bound again to look at what it still holds.
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(buffer.fb[0]));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(AttachedTo(GL_COLOR_ATTACHMENT0 + GLenum(i)), 0) << i;
  EXPECT_EQ(AttachedTo(GL_DEPTH_ATTACHMENT), set.depthBuffer);
  // Depth and stencil are one texture attached at both points, and unbind takes off neither.
  EXPECT_EQ(AttachedTo(GL_STENCIL_ATTACHMENT), set.depthBuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_->Framebuffer());

  set.Shutdown();
  EXPECT_FALSE(glIsTexture(GLuint(set.texture_ids[0])));
  EXPECT_FALSE(glIsTexture(GLuint(set.depthBuffer)));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(FboGL, TheCanvasStillReceivesWhatIsDrawnNext) {
  TFBOTexture set;
  set.Init(8, 8);
  TFBOBuffer buffer;
  Quiet([&] { buffer.Create(); });
  TFBOSingle single;
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  // The steps run in this order on shared objects: the depth target uses the texture made by the
  // first step. Index 4 needs no unbind because it is refused; an accepted index would leave the
  // target bound. The same goes for unit 9, which is not a valid one.
  const std::vector<Step> steps = {
      {"generateDepthTexture", [] { generateDepthTexture(640, 480, 2); }},
      {"generateDepthFBO", [] { Quiet([] { generateDepthFBO(depthTextureId); }); }},
      {"generateDepthFBO refused", [] { Quiet([] { generateDepthFBO(0); }); }},
      {"setTextureMatrix", [] { setTextureMatrix(9); }},
      {"bindTextures, unbind", [&] { buffer.bindTextures(set.texture_ids[0], set.texture_ids[1], -1, 0, 0), buffer.unbind(); }},
      {"bindTexture 4", [&] { buffer.bindTexture(set, 4); }},
      {"bindTextureArray, unbind", [&] { buffer.bindTextureArray(set), buffer.unbind(); }},
      {"BindBuffer, unbind", [&] { buffer.BindBuffer(), buffer.unbind(); }},
      {"RenderQuad", [&] { set.RenderQuad(1, 2); }},
      {"RenderScreenQuad", [&] { buffer.RenderScreenQuad(1.0f); }},
      {"single Init, bindTexture, unbind", [&] { single.Init(8, 8), single.bindTexture(), single.unbind(); }},
  };
  // Each step clears to a red of its own, 20 higher than the last, so a pixel left by an earlier
  // step cannot pass for the present one. Eleven steps run from 30 to 230 and stay within a byte.
  uint8_t shade = 10;
  for (const Step& s : steps) {
    s.run();
    shade = uint8_t(shade + 20);
    EXPECT_EQ(ClearAndReadCanvas(shade, 200, 60), (std::vector<uint8_t>{shade, 200, 60})) << s.name;
  }
  // GL holds an error until it is asked for, so this one check covers every step but does not tell
  // which of them raised it.
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
