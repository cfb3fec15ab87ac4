/*
 * Prepares a depth-only render target and the texture matrix that projects such a texture onto
 * geometry. One function creates the texture and another attaches a texture it is given to a new
 * frame buffer; each keeps its new name in a global, replacing the earlier one. The texture matrix
 * is built from the model-view and projection on the layer's stacks at the call, so it captures
 * whichever view is loaded then.
 */
#include "gltoolkit/fbo.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "gltoolkit/gl_api.h"
#include "platform/canvas.h"

using namespace gltk;

int32_t depthTextureId = 0;
int32_t depthFBOID = 0;

int InitFBOUnit() {
  static bool done = false;
  if (done) return 0;
  done = true;
  return 0;
}

// Name 0 stands for the canvas's frame buffer, which need not be GL's default; without a current
// canvas, 0 goes through unchanged.
void BindFrameTarget(uint32_t name) {
  if (name == 0) {
    const platform::Canvas* canvas = platform::CurrentGraphics();
    if (canvas) name = canvas->Framebuffer();
  }
  Gl().BindFramebuffer(kFramebuffer, name);
}

namespace {

// width * scale without overflowing: a size GL cannot have stays one it refuses.
int Scaled(int32_t size, int32_t scale) {
  // Widened before multiplying: 65536 * 65536 could wrap to 0 in 32 bits, a size GL accepts, while
  // here it becomes INT32_MAX.
  return int(std::clamp<int64_t>(int64_t(size) * scale, INT32_MIN, INT32_MAX));
}

}  // namespace

int generateDepthTexture(int32_t width, int32_t height, int32_t scale) {
  GLApi& gl = Gl();
  depthTextureId = int32_t(gl.GenTexture());
  gl.BindTexture(kTexture2D, uint32_t(depthTextureId));
  gl.TexParameter(kTexture2D, kTextureMinFilter, int(kNearest));
  gl.TexParameter(kTexture2D, kTextureMagFilter, int(kNearest));
  gl.TexParameter(kTexture2D, kTextureWrapS, int(kClamp));
  gl.TexParameter(kTexture2D, kTextureWrapT, int(kClamp));
  gl.TexImage2D(kTexture2D, 0, kDepthComponent, Scaled(width, scale), Scaled(height, scale), kDepthComponent,
                kUnsignedByte, nullptr);
  gl.BindTexture(kTexture2D, 0);
  return 0;
}

int generateDepthFBO(int32_t texture) {
  GLApi& gl = Gl();
  depthFBOID = int32_t(gl.GenFramebuffer());
  gl.BindFramebuffer(kFramebuffer, uint32_t(depthFBOID));
  // With no colour attachment, older GL versions count the frame buffer as incomplete unless
  // drawing and reading colour are both off. The setting belongs to the bound frame buffer, so it
  // follows the bind.
  gl.DrawBuffer(kNone);
  gl.ReadBuffer(kNone);
  gl.FramebufferTexture2D(kFramebuffer, kDepthAttachment, kTexture2D, uint32_t(texture), 0);
  if (gl.CheckFramebufferStatus(kFramebuffer) != kFramebufferComplete) {
    // The text ends in a backslash and an n of its own, then the line end.
    std::printf("GL_FRAMEBUFFER_COMPLETE_EXT failed, CANNOT use FBO\\n\n");
  }
  BindFrameTarget(0);
  return 0;
}

int setTextureMatrix(int32_t unit) {
  // Clip coordinates -1..1 to texture coordinates 0..1, column by column.
  static const Mat4 bias{{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1.0f}};
  GLApi& gl = Gl();
  const Mat4 modelview = gl.Matrix(kModelView);
  const Mat4 projection = gl.Matrix(kProjection);
  gl.MatrixMode(kTexture);
  // Each unit has its own texture matrix, so the unit is chosen before loading; one outside 0..7
  // leaves the current unit in use.
  if (unit >= 0 && unit < kTexCoordSets) gl.ActiveTexture(kTexture0 + GLEnum(unit));
  gl.LoadIdentity();
  gl.LoadMatrix(bias);
  // The top ends as bias * projection * modelview, so a vertex meets the model-view first; clip x
  // -1 with w 1 then gives 0.5 * -1 + 0.5 = 0.
  gl.MultMatrix(projection);
  gl.MultMatrix(modelview);
  gl.MatrixMode(kModelView);
  return 0;
}
