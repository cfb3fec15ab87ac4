// Off-screen render targets on frame-buffer objects, through the GL call
// layer. Nothing in the editor draws through them yet; they are kept ready
// for shadow mapping and deferred shading.
//
// "The window" below is the canvas being drawn (platform's CurrentGraphics()),
// GL's default frame buffer only while no canvas exists: the window is
// composed from canvases, so binding GL's frame buffer 0 behind the platform's
// back would send the next drawing nowhere visible.
//
// Depth target and texture matrix (all but BindFrameTarget return 0)
//   InitFBOUnit()                       start-up, once (the camera unit runs it); nothing to make
//   BindFrameTarget(name)               bind a frame buffer; 0 stands for the window
//   generateDepthTexture(w, h, scale)   depthTextureId := a new (w*scale) x (h*scale) depth texture,
//                                       nearest, clamped; texture 0 bound after
//   generateDepthFBO(texture)           depthFBOID := a depth-only frame buffer on that texture;
//                                       prints the completeness message when GL refuses it;
//                                       the window bound after
//   setTextureMatrix(unit)              the texture matrix of unit 0..7 (any other: of the active
//                                       unit, which stays) := bias * projection * model-view;
//                                       that unit stays active, model-view selected after
//
// TFBOTexture: five colour textures (RGBA8, RGBA32F, RGBA16F, RGBA8, RGBA8) and a
// depth-stencil texture, bound to the samplers "fbotex0".."fbotex4"
//   Init(w, h)                 make them (GL_TEXTURE_2D left enabled, texture 0 bound after)
//   BindDeferredTextures(s)    texture i on unit i and sampler "fbotex<i>", up to the first negative name
//   bindToShader(s)            unit 0 active, then the same
//   Shutdown()                 delete them (the names stay in the fields)
//   RenderQuad(index, row)     texture `index` (0..4; others draw nothing) as a panel at x 0.7..1.0,
//                              y0 = (1.0 - row * 0.33) - 0.33 up to y0 + 0.33 (single precision), z -0.5
// TFBOSingle: one colour texture in its own frame buffer, bound to the sampler "def0"
//   Init(w, h)                 make the texture, a depth-stencil texture (not attached) and the
//                              frame buffer with the texture at colour attachment 0; left bound
//   BindToShader(s, unit)      the texture on unit 0..7 (others: unit 0), "def0" := unit as passed
//   bindTexture()              bind the frame buffer, attach again, draw into attachment 0
//                              (nothing before Init)
//   unbind()                   the window and render buffer 0 bound
// TFBOBuffer: a frame buffer with several colour attachments
//   Create()                   colorBuffers := one entry per supported attachment (first run only),
//                              prints "Maximum color buffers supported by your gfx card : <n>",
//                              then createFBO(); returns this
//   createFBO()                a new frame-buffer name into fb[0] (the old one is not deleted)
//   Check(message)             0; checks nothing
//   BindBuffer()               bind fb[0]
//   bindTextureArray(set)      depth-stencil at its attachment, colour textures 0.. up to the first
//                              negative name, then DrawArrayBuffers
//   DrawArrayBuffers()         draw into attachments 0..ImageCount (nothing when ImageCount < 0)
//   bindTextures(t0..t4)       the given names as colour attachments 0.. up to the first negative one
//   bindTexture(set, index)    texture `index` (0..3) at its attachment, drawn into alone
//   unbind()                   bind fb[0], detach its colour attachments 0..ImageCount (the
//                              depth-stencil one stays), the window bound after
//   RenderScreenQuad(size)     a quad of +-size under identity matrices (1.0 fills the viewport)
// ImageCount is the highest colour attachment the last bindTextureArray or
// bindTextures attached (-1: none). The binding methods attach no more colour
// textures than colorBuffers has entries (the attachments GL supports), and
// do nothing at all before Create: they would otherwise attach to whatever
// frame buffer is bound, the window's included.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TGLShader;

int InitFBOUnit();

extern int32_t depthTextureId;  // made by generateDepthTexture; 0 at start
extern int32_t depthFBOID;      // made by generateDepthFBO; 0 at start

void BindFrameTarget(uint32_t name);
int generateDepthTexture(int32_t width, int32_t height, int32_t scale);
int generateDepthFBO(int32_t texture);
int setTextureMatrix(int32_t unit);

class TFBOTexture {
 public:
  static constexpr int32_t MAX_OUTPUT_TEXTURES = 5;

  std::array<int32_t, MAX_OUTPUT_TEXTURES> texture_ids{};  // colour textures; a negative name is none
  int32_t depthBuffer = 0;                                  // depth-stencil texture

  int Init(int32_t width, int32_t height);
  int bindToShader(TGLShader& shader);
  int BindDeferredTextures(TGLShader& shader);
  int Shutdown();
  int RenderQuad(int32_t index, int32_t row);
};

class TFBOSingle {
 public:
  std::array<int32_t, 1> fb{};           // the frame buffer
  std::array<int32_t, 1> texture_ids{};  // its colour texture
  int32_t depthBuffer = 0;               // made by Init, never attached

  int Init(int32_t width, int32_t height);
  int BindToShader(TGLShader& shader, int32_t unit);
  int bindTexture();
  int unbind();
};

class TFBOBuffer {
 public:
  std::vector<int32_t> colorBuffers;  // kColorAttachment0 + i per supported attachment; empty before Create
  std::array<int32_t, 1> fb{};        // the frame buffer
  int32_t ImageCount = -1;            // highest colour attachment in use; -1 when none

  TFBOBuffer* Create();
  int createFBO();
  int Check(const std::string& message);
  int BindBuffer();
  int bindTextureArray(const TFBOTexture& textures);
  int DrawArrayBuffers();
  int bindTextures(int32_t t0, int32_t t1, int32_t t2, int32_t t3, int32_t t4);
  int bindTexture(const TFBOTexture& textures, int32_t index);
  int unbind();
  int RenderScreenQuad(float size);

 private:
  bool Created() const { return !colorBuffers.empty() && fb[0] != 0; }
  // Attaches names in order at colour attachments 0.. up to the first
  // negative one or the last supported attachment; sets ImageCount.
  void AttachColours(const int32_t* names, int count);
};
