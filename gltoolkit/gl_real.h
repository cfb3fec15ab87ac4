// The GL call layer's real backend: every call goes to OpenGL on the
// current context. An immediate-mode stream is gathered between Begin and
// End and drawn at End from vertex arrays, with the same result as GL's own
// immediate mode (attributes never changed in the stream keep GL's current
// value; after End each gathered attribute's current value is its last).
// Matrix calls load the layer's composed top into GL. Buffer objects are
// GL 1.5's (or ARB_vertex_buffer_object's); without either GenBuffer answers
// 0 and callers keep streaming. A long stream of points, lines, triangles or
// quads is drawn in parts of whole primitives as it comes (kDrawPart vertices),
// GL kept at most kPartsAhead parts behind.
#pragma once

#include "gltoolkit/gl_api.h"
#include "gltoolkit/gl_vertex_batch.h"

namespace gltk {

class RealGL final : public GLApi {
 public:
  void Begin(GLEnum mode) override;
  void End() override;
  void Vertex(float x, float y, float z) override;
  void Color(float r, float g, float b, float a) override;
  void TexCoord(float s, float t) override;
  void MultiTexCoord(int set, float s, float t, float r, float q) override;
  void FogCoord(float f) override;
  void Normal(float x, float y, float z) override;

  void Enable(GLEnum cap) override;
  void Disable(GLEnum cap) override;
  bool IsEnabled(GLEnum cap) override;
  void BlendFunc(GLEnum src, GLEnum dst) override;
  void CullFace(GLEnum face) override;
  void AlphaFunc(GLEnum func, float ref) override;
  void DepthFunc(GLEnum func) override;
  void DepthMask(bool write) override;
  void ClearDepth(double depth) override;
  void ClearColor(float r, float g, float b, float a) override;
  void Clear(GLEnum mask) override;
  void Viewport(int x, int y, int w, int h) override;
  void LineWidth(float width) override;

  void BindTexture(GLEnum target, uint32_t name) override;
  uint32_t GenTexture() override;
  void DeleteTexture(uint32_t name) override;
  bool IsTexture(uint32_t name) override;
  void TexParameter(GLEnum target, GLEnum pname, int value) override;
  void TexImage2D(GLEnum target, int level, GLEnum internal, int w, int h, GLEnum format, GLEnum type,
                  const void* pixels) override;
  void PixelStore(GLEnum pname, int value) override;

  bool LoadEntryPoints() override;
  uint32_t CreateProgram() override;
  uint32_t CreateShader(GLEnum kind) override;
  void ShaderSource(uint32_t shader, const std::string& text) override;
  void CompileShader(uint32_t shader) override;
  void AttachObject(uint32_t program, uint32_t shader) override;
  void DeleteObject(uint32_t object) override;
  void LinkProgram(uint32_t program) override;
  void UseProgram(uint32_t program) override;
  bool IsProgram(uint32_t name) override;
  int GetShaderiv(uint32_t shader, GLEnum pname) override;
  int GetProgramiv(uint32_t program, GLEnum pname) override;
  int GetObjectParameteriv(uint32_t object, GLEnum pname) override;
  int GetInfoLog(uint32_t object, int size, char* log) override;
  int GetProgramInfoLog(uint32_t program, int size, char* log) override;
  int GetUniformLocation(uint32_t program, const std::string& name) override;
  void Uniform1f(int location, float v0) override;
  void Uniform2f(int location, float v0, float v1) override;
  void Uniform3f(int location, float v0, float v1, float v2) override;
  void Uniform4f(int location, float v0, float v1, float v2, float v3) override;
  void Uniform1i(int location, int v0) override;
  void Uniform2i(int location, int v0, int v1) override;
  void Uniform3i(int location, int v0, int v1, int v2) override;
  void Uniform4i(int location, int v0, int v1, int v2, int v3) override;
  void Uniform1fv(int location, int count, const float* values) override;
  void UniformMatrix4fv(int location, int count, bool transpose, const float* values) override;

  void GetInteger(GLEnum pname, int* values) override;
  std::string GetString(GLEnum name) override;
  void ReadPixels(int x, int y, int w, int h, GLEnum format, GLEnum type, void* out) override;
  unsigned ObjectGeneration() override;

  uint32_t GenFramebuffer() override;
  void BindFramebuffer(GLEnum target, uint32_t name) override;
  void FramebufferTexture2D(GLEnum target, GLEnum attachment, GLEnum textarget, uint32_t texture, int level) override;
  GLEnum CheckFramebufferStatus(GLEnum target) override;
  void BindRenderbuffer(GLEnum target, uint32_t name) override;
  void DrawBuffer(GLEnum mode) override;
  void ReadBuffer(GLEnum mode) override;
  void DrawBuffers(std::span<const GLEnum> buffers) override;

  void SecondaryColor(float r, float g, float b) override;
  void ClientActiveTexture(GLEnum unit) override;
  void BlendEquation(GLEnum mode) override;
  void ColorMask(bool r, bool g, bool b, bool a) override;

  bool HasBufferObjects() override;
  uint32_t GenBuffer() override;
  void BufferData(uint32_t buffer, std::span<const float> vertices) override;
  void IndexData(uint32_t buffer, std::span<const uint32_t> indices) override;
  void BufferDataByParts(uint32_t buffer, size_t count, size_t unit, const FloatParts& fill) override;
  void IndexDataByParts(uint32_t buffer, size_t count, size_t unit, const IndexParts& fill) override;
  void DrawArrays(uint32_t buffer, const VertexLayout& layout, GLEnum mode, int first, int count) override;
  void DrawElements(uint32_t buffer, const VertexLayout& layout, uint32_t indices, GLEnum mode, int count) override;
  void DeleteBuffer(uint32_t buffer) override;

  // Vertices a stream gathers at most before a part of it is drawn, and the
  // room the gathered positions hold now (tests). The fence after a part
  // sends it to Mesa's software renderer as a frame part of its own, whose
  // memory the renderer keeps for reuse: kPartsAhead parts of 65,536
  // vertices in hand kept about 27 MB more than finishing every eighth part
  // did, kPartsAhead parts of this size keep what that did.
  static constexpr int kDrawPart = 1 << 14;
  size_t GatheredRoom() const { return batch_.Positions().capacity() / 3; }
  // The times a stream made GL finish everything (only where GL has no sync
  // objects; tests).
  unsigned Finishes() const { return finishes_; }

 protected:
  void MatrixCall(GLOp op, std::span<const float> args) override;
  void ActiveTextureCall(GLEnum unit) override;

 private:
  // An attribute call: gathered inside a stream, sent to GL outside one.
  void SetAttrib(int attrib, const float* values);
  void DrawBatch();
  // What a stream of points, lines, triangles or quads gathered so far drawn
  // at once, when it ends a primitive; the stream goes on.
  void DrawPart();
  // GL is let run at most this many parts of a stream ahead of it.
  static constexpr int kPartsAhead = 8;
  unsigned parts_ = 0;  // parts of this stream drawn
  // A fence after each part of this stream, a ring of the last kPartsAhead
  // (GLsync; null: none).
  void* fences_[kPartsAhead] = {};
  void DropFences();
  unsigned finishes_ = 0;

  VertexBatch batch_;
};

}  // namespace gltk
