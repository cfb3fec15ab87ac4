/*
 * Keeps one frame buffer whose colour attachments are swapped between sets of textures. Create
 * comes first: it fills colorBuffers, whose size caps the later loops, and makes the frame buffer
 * name. bindTextureArray and bindTextures then attach textures, record the highest slot in
 * ImageCount and select the matching draw buffers, and unbind uses ImageCount to decide what to
 * detach.
 */
#include "gltoolkit/fbo.h"

#include <algorithm>
#include <cstdio>

#include "gltoolkit/gl_api.h"
#include "gltoolkit/particle_quad.h"

using namespace gltk;

TFBOBuffer* TFBOBuffer::Create() {
  // If GL reports no attachments the list stays empty, Created() stays false and the binding
  // methods do nothing.
  if (colorBuffers.empty()) {
    int supported = 0;
    Gl().GetInteger(kMaxColorAttachments, &supported);
    for (int i = 0; i < supported; ++i) colorBuffers.push_back(int32_t(kColorAttachment0) + i);
  }
  std::printf("Maximum color buffers supported by your gfx card : %d\n", int(colorBuffers.size()));
  createFBO();
  return this;
}

int TFBOBuffer::createFBO() {
  fb[0] = int32_t(Gl().GenFramebuffer());
  Check("glCheckFramebufferStatusEXT != GL_FRAMEBUFFER_COMPLETE_EXT");
  return 0;
}

int TFBOBuffer::Check(const std::string&) { return 0; }

int TFBOBuffer::BindBuffer() {
  BindFrameTarget(uint32_t(fb[0]));
  return 0;
}

void TFBOBuffer::AttachColours(const int32_t* names, int count) {
  GLApi& gl = Gl();
  const int limit = std::min(count, int(colorBuffers.size()));
  ImageCount = -1;
  // Names 7, 9, -1, 4 attach 7 and 9 and leave ImageCount at 1; the 4 is never reached.
  for (int i = 0; i < limit && names[i] >= 0; ++i) {
    gl.FramebufferTexture2D(kFramebuffer, kColorAttachment0 + GLEnum(i), kTexture2D, uint32_t(names[i]), 0);
    ImageCount = i;
  }
}

int TFBOBuffer::bindTextureArray(const TFBOTexture& textures) {
  if (!Created()) return 0;
  GLApi& gl = Gl();
  // Must precede the attaching calls, since GL attaches to whichever frame buffer is bound.
  gl.BindFramebuffer(kFramebuffer, uint32_t(fb[0]));
  gl.FramebufferTexture2D(kFramebuffer, kDepthStencilAttachment, kTexture2D, uint32_t(textures.depthBuffer), 0);
  AttachColours(textures.texture_ids.data(), TFBOTexture::MAX_OUTPUT_TEXTURES);
  return DrawArrayBuffers();
}

int TFBOBuffer::DrawArrayBuffers() {
  // ImageCount is an index, so 1 means two buffers. The cap keeps the copy below inside
  // colorBuffers.
  const int count = std::min(ImageCount + 1, int(colorBuffers.size()));
  if (count <= 0) return 0;
  std::vector<GLEnum> buffers(colorBuffers.begin(), colorBuffers.begin() + count);
  Gl().DrawBuffers(buffers);
  return 0;
}

int TFBOBuffer::bindTextures(int32_t t0, int32_t t1, int32_t t2, int32_t t3, int32_t t4) {
  if (!Created()) return 0;
  Gl().BindFramebuffer(kFramebuffer, uint32_t(fb[0]));
  const int32_t names[] = {t0, t1, t2, t3, t4};
  AttachColours(names, 5);
  return DrawArrayBuffers();
}

int TFBOBuffer::bindTexture(const TFBOTexture& textures, int32_t index) {
  if (index < 0 || index > 3 || index >= int(colorBuffers.size()) || !Created()) return 0;
  GLApi& gl = Gl();
  gl.BindFramebuffer(kFramebuffer, uint32_t(fb[0]));
  const int32_t name = textures.texture_ids[size_t(index)];
  // A negative name becomes 0, which detaches whatever was in that slot.
  gl.FramebufferTexture2D(kFramebuffer, kColorAttachment0 + GLEnum(index), kTexture2D, uint32_t(std::max(name, 0)),
                          0);
  const GLEnum buffers[] = {GLEnum(colorBuffers[size_t(index)])};
  gl.DrawBuffers(buffers);
  return 0;
}

int TFBOBuffer::unbind() {
  GLApi& gl = Gl();
  // Detach from this buffer's own frame buffer, whatever the caller bound
  // since: detaching from the window's would take its colour away.
  const int last = std::min(ImageCount, int(colorBuffers.size()) - 1);
  if (Created() && last >= 0) {
    gl.BindFramebuffer(kFramebuffer, uint32_t(fb[0]));
    for (int i = 0; i <= last; ++i) {
      gl.FramebufferTexture2D(kFramebuffer, kColorAttachment0 + GLEnum(i), kTexture2D, 0, 0);
    }
  }
  // Runs even when nothing was detached, so drawing returns to the window before Create too.
  BindFrameTarget(0);
  return 0;
}

int TFBOBuffer::RenderScreenQuad(float size) {
  GLApi& gl = Gl();
  // Each matrix mode has its own stack, so the mode is selected before every push and pop. Both
  // matrices are restored, but the colour stays white and model-view stays selected.
  gl.MatrixMode(kProjection);
  gl.PushMatrix();
  gl.LoadIdentity();
  gl.MatrixMode(kModelView);
  gl.PushMatrix();
  gl.LoadIdentity();
  gl.Color(1, 1, 1, 1);
  ScreenQuad(gl, size);
  gl.PopMatrix();
  gl.MatrixMode(kProjection);
  gl.PopMatrix();
  gl.MatrixMode(kModelView);
  return 0;
}
