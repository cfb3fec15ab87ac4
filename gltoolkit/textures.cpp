/*
 * Loads picture files into GL textures and draws them as preview panels with the fixed-function
 * pipeline. A load decodes the file into image, converts the pixels, makes a fresh texture name
 * and uploads to it. TGLTextures holds such objects in numbered slots, passes calls on to them and
 * ignores a slot out of range. A name means something only in the context that made it, so
 * generation_ is recorded beside it and checked before a delete. Uploading, binding and drawing
 * need a current context.
 */
#include "gltoolkit/textures.h"

#include <cstdio>

#include "gltoolkit/gl_api.h"
#include "gltoolkit/shader.h"
#include "platform/image_decode.h"

int InitTextureUnit() {
  static bool done = false;
  if (done) return 0;
  done = true;
  InitShaderUnit();
  return 0;
}

namespace {

void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }
bool ValidSlot(int32_t slot) { return slot >= 0 && slot < TGLTextures::kSlots; }

}  // namespace

// ---------------------------------------------------------------- TGLTexture

TGLTexture::~TGLTexture() { DeleteName(); }

// The name is zeroed even when GL is not asked to delete it, so a Discard followed by the
// destructor deletes at most once.
void TGLTexture::DeleteName() {
  if (name == 0) return;
  gltk::GLApi& gl = gltk::Gl();
  // A name of a gone context may meanwhile be someone else's in the new one.
  if (generation_ != 0 && gl.ObjectGeneration() == generation_) gl.DeleteTexture(uint32_t(name));
  name = 0;
}

// The image is replaced only after a good decode; a failed load leaves the old pixels and texture
// in place.
int TGLTexture::LoadFile(const std::string& path) {
  platform::DecodedPixmap decoded = platform::LoadPixmap(path);
  if (!decoded.ok) {
    Print("ERROR: loading bitmap " + path);
    return 0;
  }
  image = std::move(decoded.pixmap);
  return 1;
}

// The two formats must describe the same bytes: pixelFormat shapes the pixels in image, and
// uploadFormat tells GL how to read them.
int TGLTexture::Upload(int pixelFormat, uint32_t uploadFormat) {
  image = platform::ConvertPixmap(image, pixelFormat);
  // Leaves the new texture bound, and that binding is what TexImage2D fills.
  ConvertToTexture();
  gltk::GLApi& gl = gltk::Gl();
  // Rows of 1 or 3 bytes per pixel are not 4-byte aligned.
  int alignment = 4;
  gl.GetInteger(gltk::kUnpackAlignment, &alignment);
  // An RGB row 5 pixels wide takes 15 bytes; with an alignment of 4 GL would step 16 and skew the
  // picture. The previous setting is put back after the upload, since it is shared by the whole
  // context.
  gl.PixelStore(gltk::kUnpackAlignment, 1);
  // The texture is stored as RGBA whatever the source: GL expands alpha data to (0, 0, 0, A) and
  // luminance to (L, L, L, 1).
  gl.TexImage2D(gltk::kTexture2D, 0, gltk::kRGBA, image.width, image.height, uploadFormat, gltk::kUnsignedByte,
                image.pixels.data());
  gl.PixelStore(gltk::kUnpackAlignment, alignment);
  return 0;
}

int TGLTexture::LoadAs(const std::string& path, int pixelFormat, uint32_t uploadFormat) {
  if (!LoadFile(path)) return 0;
  return Upload(pixelFormat, uploadFormat);
}

int TGLTexture::LoadRGBA(const std::string& path) {
  Print("...Loading images file=" + path);
  if (!LoadFile(path)) {
    Print("ERROR: Can't load file");
    return 0;
  }
  return Upload(platform::PF_RGBA8888, gltk::kRGBA);
}

int TGLTexture::LoadRGB(const std::string& path) { return LoadAs(path, platform::PF_RGB888, gltk::kRGB); }
int TGLTexture::LoadA(const std::string& path) { return LoadAs(path, platform::PF_A8, gltk::kAlpha); }
int TGLTexture::LoadI(const std::string& path) { return LoadAs(path, platform::PF_I8, gltk::kLuminance); }

int TGLTexture::ConvertToTexture() {
  DeleteName();  // a second upload into one object must not leak the first texture
  gltk::GLApi& gl = gltk::Gl();
  name = int32_t(gl.GenTexture());
  generation_ = gl.ObjectGeneration();
  gl.BindTexture(gltk::kTexture2D, uint32_t(name));
  gl.TexParameter(gltk::kTexture2D, gltk::kTextureMagFilter, int(gltk::kNearest));
  // GL's default minifying filter wants mipmaps. Only level 0 is uploaded, so without this line
  // the texture would be incomplete and not sample.
  gl.TexParameter(gltk::kTexture2D, gltk::kTextureMinFilter, int(gltk::kNearest));
  return 0;
}

int TGLTexture::Discard() {
  DeleteName();
  image = platform::Pixmap();
  return 0;
}

// The sampler receives the unit number, not the texture name. The program must already be enabled
// for the value to reach it, and a sampler that is not found is recorded in the program's error
// fields while the texture stays bound. The unit is left active.
int TGLTexture::Bind(TGLShader& program, int32_t unit, const std::string& sampler) {
  gltk::GLApi& gl = gltk::Gl();
  gl.ActiveTexture(gltk::kTexture0 + uint32_t(unit));
  gl.BindTexture(gltk::kTexture2D, uint32_t(name));
  program.setUniformInt1(sampler, unit);
  return 0;
}

namespace {

// Both panels: no program, fresh projection and model-view on their stacks,
// 2D texturing with the texture on unit 0. The quad panel sets its colour
// before texturing is on; the triangle panel switches depth testing off.
void OpenPanel(gltk::GLApi& gl, uint32_t name, bool quad) {
  // Without a program the fixed pipeline draws, and with both matrices at identity the panels'
  // vertices are given directly in the -1 to 1 range of the view.
  gl.UseProgram(0);
  gl.BindTexture(gltk::kTexture2D, 0);
  gl.MatrixMode(gltk::kProjection);
  gl.PushMatrix();
  gl.LoadIdentity();
  if (!quad) gl.Disable(gltk::kDepthTest);
  gl.MatrixMode(gltk::kModelView);
  gl.PushMatrix();
  gl.LoadIdentity();
  if (quad) gl.Color(1, 1, 1, 1);
  gl.Enable(gltk::kTexture2D);
  gl.ActiveTexture(gltk::kTexture0);
  gl.BindTexture(gltk::kTexture2D, name);
}

// Pops both matrices and leaves the projection selected.
void ClosePanel(gltk::GLApi& gl) {
  // Relies on the model-view stack still being selected, as OpenPanel left it; the pops run in the
  // reverse order of the pushes.
  gl.PopMatrix();
  gl.MatrixMode(gltk::kProjection);
  gl.PopMatrix();
}

}  // namespace

int TGLTexture::RenderQuad(int32_t row) {
  gltk::GLApi& gl = gltk::Gl();
  OpenPanel(gl, uint32_t(name), true);
  // Row 0 covers y from 0.67 to 1 and row 1 from 0.34 to 0.67, at the right edge of the view. Rows
  // 0 to 5 fit, the last one reaching down to -0.98.
  const float y0 = 1.0f - float(row) * 0.33f - 0.33f;
  const float y1 = y0 + 0.33f;
  gl.Begin(gltk::kQuads);
  gl.Normal(0, 0, 1);
  // Each corner is s, t, x, y. The first uploaded pixel row is t = 0, so t runs downward to show
  // it at the top.
  const float corners[4][4] = {{0, 1, 0.7f, y0}, {1, 1, 1.0f, y0}, {1, 0, 1.0f, y1}, {0, 0, 0.7f, y1}};
  for (const auto& c : corners) {
    gl.TexCoord(c[0], c[1]);
    gl.Vertex(c[2], c[3], 0.5f);
  }
  gl.End();
  ClosePanel(gl);
  return 0;
}

int TGLTexture::Render(float row) {
  gltk::GLApi& gl = gltk::Gl();
  OpenPanel(gl, uint32_t(name), false);
  // Panels are 0.4 high at a pitch of 0.43: row 0 spans 0.95 to 0.55, and row 1 starts at 0.52.
  const float y = 0.95f - row * 0.43f;
  gl.Color(1, 1, 1, 1);
  gl.Begin(gltk::kTriangles);
  const float corners[6][4] = {{0, 0, 0.6f, y},         {1, 0, 0.97f, y},        {1, 1, 0.97f, y - 0.4f},
                               {1, 1, 0.97f, y - 0.4f}, {0, 1, 0.6f, y - 0.4f}, {0, 0, 0.6f, y}};
  for (const auto& c : corners) {
    gl.TexCoord(c[0], c[1]);
    gl.Vertex(c[2], c[3], 0);
  }
  gl.End();
  // Depth testing ends up on whatever it was before the call, so a caller drawing without it must
  // switch it off again.
  gl.Enable(gltk::kDepthTest);
  ClosePanel(gl);
  return 0;
}

// ---------------------------------------------------------------- TGLTextures

TGLTexture* TGLTextures::At(int32_t slot) const { return ValidSlot(slot) ? Texture[size_t(slot)].get() : nullptr; }

int TGLTextures::Init() { return 0; }

// The objects stay in their slots with no name or pixels, so a slot can be loaded again. Run it
// while the context is still current, or the textures are not deleted through GL.
int TGLTextures::Shutdown() {
  for (auto& t : Texture) {
    if (t) t->Discard();
  }
  return 0;
}

int TGLTextures::RenderBegin() {
  gltk::Gl().Enable(gltk::kTexture2D);
  return 0;
}

int TGLTextures::RenderEnd() { return 0; }

// The slot number doubles as the texture unit: slot 3 binds to unit 3, so slots used this way must
// stay within the driver's unit count.
int TGLTextures::RenderBind(TGLShader& program, int32_t slot, const std::string& sampler) {
  if (TGLTexture* t = At(slot)) t->Bind(program, slot, sampler);
  return 0;
}

int TGLTextures::Render(int32_t slot, int32_t row) {
  if (TGLTexture* t = At(slot)) t->Render(float(row));
  return 0;
}

// An existing object is emptied and reused, so pointers to it stay good. After this a valid slot
// is never null, which LoadWith depends on.
int TGLTextures::Setup(int32_t slot) {
  if (!ValidSlot(slot)) return 0;
  auto& t = Texture[size_t(slot)];
  if (t) {
    t->Discard();
  } else {
    t = std::make_unique<TGLTexture>();
  }
  return 0;
}

// The slot is emptied before the file is read, so a failed load leaves it without a texture rather
// than with the old one.
int TGLTextures::LoadWith(int32_t slot, const std::string& path, int (TGLTexture::*load)(const std::string&)) {
  if (!ValidSlot(slot)) return 0;
  Setup(slot);
  return (Texture[size_t(slot)].get()->*load)(path);
}

int TGLTextures::Load(int32_t slot, const std::string& path) { return LoadWith(slot, path, &TGLTexture::LoadRGBA); }

int TGLTextures::LoadRGBA(int32_t slot, const std::string& path) {
  if (!ValidSlot(slot)) return 0;
  Setup(slot);
  Print("Image exists");
  auto& t = Texture[size_t(slot)];
  t->Discard();
  // Unlike LoadWith, this puts a new object in the slot, and any pointer to the former one is dead
  // from here on.
  t = std::make_unique<TGLTexture>();
  return t->LoadRGBA(path);
}

int TGLTextures::LoadRGB(int32_t slot, const std::string& path) {
  return LoadWith(slot, path, &TGLTexture::LoadRGB);
}

int TGLTextures::LoadA(int32_t slot, const std::string& path) { return LoadWith(slot, path, &TGLTexture::LoadA); }
int TGLTextures::LoadI(int32_t slot, const std::string& path) { return LoadWith(slot, path, &TGLTexture::LoadI); }
