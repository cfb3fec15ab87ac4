/*
 * Creates colour and depth-stencil textures of a given size and binds them for shaders, for
 * drawing into or for a small on-screen view. TFBOTexture makes and samples a set of textures,
 * while TFBOSingle also has a frame buffer and switches drawing to it and back. Init stores the GL
 * names the other methods work with, so it comes first. The binding methods select texture units
 * and leave the last one active.
 */
#include "gltoolkit/fbo.h"

#include <string>

#include "gltoolkit/gl_api.h"
#include "gltoolkit/shader.h"

using namespace gltk;

namespace {

// Binds a texture name and gives it an empty level 0 with clamped, linear sampling.
void DefineTexture(uint32_t name, GLEnum internal, GLEnum format, GLEnum type, int width, int height) {
  GLApi& gl = Gl();
  gl.BindTexture(kTexture2D, name);
  // A null pointer allocates storage without filling it, so the contents are undefined until
  // something is drawn or uploaded.
  gl.TexImage2D(kTexture2D, 0, internal, width, height, format, type, nullptr);
  gl.TexParameter(kTexture2D, kTextureWrapS, int(kClampToEdge));
  gl.TexParameter(kTexture2D, kTextureWrapT, int(kClampToEdge));
  gl.TexParameter(kTexture2D, kTextureMagFilter, int(kLinear));
  // GL's default minifying filter expects mipmaps; with only level 0 defined, the texture would be
  // incomplete and could not be sampled.
  gl.TexParameter(kTexture2D, kTextureMinFilter, int(kLinear));
}

void DefineDepthStencil(uint32_t name, int width, int height) {
  // GL takes the depth-stencil format only with a packed type, so these three values have to
  // change together.
  DefineTexture(name, kDepth24Stencil8, kDepthStencil, kUnsignedInt248, width, height);
}

}  // namespace

// ---------------------------------------------------------------- TFBOTexture

int TFBOTexture::Init(int32_t width, int32_t height) {
  // Colour, then two float targets for positions and normals, then colour again.
  static constexpr GLEnum kFormats[MAX_OUTPUT_TEXTURES] = {kRGBA8, kRGBA32F, kRGBA16F, kRGBA8, kRGBA8};
  GLApi& gl = Gl();
  gl.Enable(kTexture2D);
  for (int32_t& name : texture_ids) name = int32_t(gl.GenTexture());
  for (int i = 0; i < MAX_OUTPUT_TEXTURES; ++i) {
    // The byte type suits the float formats too: no pixels are passed, so the internal format
    // alone decides the storage.
    DefineTexture(uint32_t(texture_ids[size_t(i)]), kFormats[i], kRGBA, kUnsignedByte, width, height);
  }
  depthBuffer = int32_t(gl.GenTexture());
  DefineDepthStencil(uint32_t(depthBuffer), width, height);
  gl.BindTexture(kTexture2D, 0);
  return 0;
}

int TFBOTexture::BindDeferredTextures(TGLShader& shader) {
  GLApi& gl = Gl();
  // Ends at the first negative name. Texture 2 goes on unit 2 and sampler fbotex2 is set to 2,
  // because a sampler holds a unit number, not a texture name.
  for (int i = 0; i < MAX_OUTPUT_TEXTURES && texture_ids[size_t(i)] >= 0; ++i) {
    gl.ActiveTexture(kTexture0 + GLEnum(i));
    gl.BindTexture(kTexture2D, uint32_t(texture_ids[size_t(i)]));
    shader.setUniformInt1("fbotex" + std::to_string(i), i);
  }
  return 0;
}

int TFBOTexture::bindToShader(TGLShader& shader) {
  // Unit 0 stays active only if no texture gets bound; otherwise the loop moves on to the unit of
  // the last one.
  Gl().ActiveTexture(kTexture0);
  return BindDeferredTextures(shader);
}

int TFBOTexture::Shutdown() {
  GLApi& gl = Gl();
  for (int32_t name : texture_ids) {
    if (name >= 0) gl.DeleteTexture(uint32_t(name));
  }
  gl.DeleteTexture(uint32_t(depthBuffer));
  return 0;
}

int TFBOTexture::RenderQuad(int32_t index, int32_t row) {
  if (index < 0 || index >= MAX_OUTPUT_TEXTURES) return 0;  // there is no such texture
  GLApi& gl = Gl();
  gl.ActiveTexture(kTexture0 + GLEnum(index));
  gl.BindTexture(kTexture2D, uint32_t(texture_ids[size_t(index)]));
  gl.Color(1, 1, 1, 1);
  // Rows of a third of the height from the top, in single precision as drawn.
  const float y0 = (1.0f - float(row) * 0.33f) - 0.33f;
  // Row 0 covers y 0.67 to 1.0, row 1 0.34 to 0.67 and row 2 0.01 to 0.34; row 3 would start at
  // -0.32.
  const float y1 = y0 + 0.33f;
  gl.Begin(kQuads);
  gl.Normal(0, 0, 1);
  // The edge at y0 takes t = 1 and the edge at y1 t = 0, so the texture's first row is drawn at
  // y1.
  gl.TexCoord(0, 1);
  gl.Vertex(0.7f, y0, -0.5f);
  gl.TexCoord(1, 1);
  gl.Vertex(1.0f, y0, -0.5f);
  gl.TexCoord(1, 0);
  gl.Vertex(1.0f, y1, -0.5f);
  gl.TexCoord(0, 0);
  gl.Vertex(0.7f, y1, -0.5f);
  gl.End();
  return 0;
}

// ---------------------------------------------------------------- TFBOSingle

int TFBOSingle::Init(int32_t width, int32_t height) {
  GLApi& gl = Gl();
  gl.Enable(kTexture2D);
  texture_ids[0] = int32_t(gl.GenTexture());
  DefineTexture(uint32_t(texture_ids[0]), kRGBA8, kRGBA, kUnsignedByte, width, height);
  gl.BindTexture(kTexture2D, 0);
  depthBuffer = int32_t(gl.GenTexture());
  DefineDepthStencil(uint32_t(depthBuffer), width, height);
  fb[0] = int32_t(gl.GenFramebuffer());
  // The new frame buffer is still bound on return, so drawing goes into it until unbind or another
  // bind.
  gl.BindFramebuffer(kFramebuffer, uint32_t(fb[0]));
  gl.FramebufferTexture2D(kFramebuffer, kColorAttachment0, kTexture2D, uint32_t(texture_ids[0]), 0);
  return 0;
}

int TFBOSingle::BindToShader(TGLShader& shader, int32_t unit) {
  GLApi& gl = Gl();
  gl.ActiveTexture(kTexture0);
  if (unit >= 0 && unit < kTexCoordSets) gl.ActiveTexture(kTexture0 + GLEnum(unit));
  if (texture_ids[0] >= 0) {
    gl.BindTexture(kTexture2D, uint32_t(texture_ids[0]));
    shader.setUniformInt1("def0", unit);
  }
  return 0;
}

int TFBOSingle::bindTexture() {
  // Before Init there is no frame buffer of its own: the attachment would
  // land on the window's.
  if (fb[0] == 0) return 0;
  GLApi& gl = Gl();
  gl.BindFramebuffer(kFramebuffer, uint32_t(fb[0]));
  gl.FramebufferTexture2D(kFramebuffer, kColorAttachment0, kTexture2D, uint32_t(texture_ids[0]), 0);
  // The place in this list is the shader's output number: output 0 writes to attachment 0. The
  // list is state of the bound frame buffer, so it is set after the bind.
  const GLEnum buffers[] = {kColorAttachment0};
  gl.DrawBuffers(buffers);
  return 0;
}

int TFBOSingle::unbind() {
  // Going through BindFrameTarget instead of binding 0 directly returns drawing to the canvas's
  // frame buffer when there is one.
  BindFrameTarget(0);
  Gl().BindRenderbuffer(kRenderbuffer, 0);
  return 0;
}
