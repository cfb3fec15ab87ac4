// Texture slots: TGLTextures holds 33 slots (0 to 32), each a TGLTexture,
// an OpenGL 2D texture made from an image file, bound to texture unit n and
// a named sampler of a program.
//
// TGLTextures (every operation returns 0)
//   Init(), RenderEnd()          nothing
//   Shutdown()                   Discard every texture in a slot (the objects stay)
//   RenderBegin()                enable 2D texturing
//   RenderBind(program, slot, sampler)  Bind the slot's texture to unit `slot` and the sampler
//   Render(slot, row)            the slot's texture as a small panel
//   Setup(slot)                  an empty slot gets a texture; a filled one is Discarded for reuse
//   Load, LoadRGBA, LoadRGB, LoadA, LoadI (slot, path)
//                                load a slot (slots outside 0..32: nothing, silently);
//                                LoadRGBA prints "Image exists" and puts a new texture in the slot
// TGLTexture
//   LoadFile(path)               decode into `image`: 1, or 0 with "ERROR: loading bitmap <path>"
//   LoadRGBA/RGB/A/I(path)       decode, convert, make and upload the texture (RGBA also prints
//                                "...Loading images file=<path>" first, "ERROR: Can't load file" on failure)
//   ConvertToTexture()           a new GL texture, bound, nearest filtering
//   Discard()                    delete the GL texture, drop the image, name = 0
//   Bind(program, unit, sampler) unit active, texture bound, sampler = unit (stays active)
//   RenderQuad(row), Render(row) the texture as a panel at the viewport's right edge
//
// A texture is deleted by Discard, by a new upload into the same object and
// when the object is dropped (a dropped slot set deletes its textures), but
// only while it belongs to the GL context that is current. Discard forgets
// the name, so a later Discard never deletes a name GL has since given to
// another texture. Uploads read rows byte-aligned, whatever their width.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/pixmap.h"

class TGLShader;

// Runs the shader unit's start-up (ShaderDir) once.
int InitTextureUnit();

class TGLTexture {
 public:
  platform::Pixmap image;  // empty when none
  int32_t name = 0;

  TGLTexture() = default;
  ~TGLTexture();
  TGLTexture(const TGLTexture&) = delete;
  TGLTexture& operator=(const TGLTexture&) = delete;

  int LoadFile(const std::string& path);
  int LoadRGBA(const std::string& path);
  int LoadRGB(const std::string& path);
  int LoadA(const std::string& path);
  int LoadI(const std::string& path);
  int ConvertToTexture();
  int Discard();
  int Bind(TGLShader& program, int32_t unit, const std::string& sampler);
  int RenderQuad(int32_t row);
  int Render(float row);

 private:
  int LoadAs(const std::string& path, int pixelFormat, uint32_t uploadFormat);
  // Converts the decoded image, makes the texture and uploads level 0.
  int Upload(int pixelFormat, uint32_t uploadFormat);
  void DeleteName();

  unsigned generation_ = 0;
};

class TGLTextures {
 public:
  static constexpr int kSlots = 33;
  std::array<std::unique_ptr<TGLTexture>, kSlots> Texture;

  int Init();
  int Shutdown();
  int RenderBegin();
  int RenderEnd();
  int RenderBind(TGLShader& program, int32_t slot, const std::string& sampler);
  int Render(int32_t slot, int32_t row);
  int Setup(int32_t slot);
  int Load(int32_t slot, const std::string& path);
  int LoadRGBA(int32_t slot, const std::string& path);
  int LoadRGB(int32_t slot, const std::string& path);
  int LoadA(int32_t slot, const std::string& path);
  int LoadI(int32_t slot, const std::string& path);

 private:
  TGLTexture* At(int32_t slot) const;
  // Setup, then one of the texture's loaders; slots outside the set: nothing.
  int LoadWith(int32_t slot, const std::string& path, int (TGLTexture::*load)(const std::string&));
};
