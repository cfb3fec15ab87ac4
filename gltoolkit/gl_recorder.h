// The GL call layer's recording backend: draws nothing, keeps every call
// with its values in order, and answers queries from the state it tracks,
// so drawing code is tested without a context.
//
// Records
//   Calls()                    every call, in order (queries included)
//   Clear()                    forget the records; tracked state and matrices stay
//   Count(op), Of(op)          how many calls of one kind; those calls in order
//   Lines()                    one text line per call: `Vertex 0.8 1.8 3`, `Uniform1f "time" 0 0.5`
//   Vertices()                 every Vertex as given
//   EyeVertices()              every Vertex through the model-view matrix in force at it
//   ModelViewAt(call)          the model-view matrix in force at a Vertex call
//   UniformValues(name)        the values of the last set of a uniform (location dropped); empty when never set
// Tracked state (what the queries answer)
//   capabilities, viewport, pack and unpack alignment, current program,
//   active unit and the 2D texture bound on each unit, live texture names,
//   program and shader objects with their status and logs.
// Answers a test can arrange
//   FailNextCompile(log, n)    after n good compiles, the next CompileShader fails with that log
//   FailNextLink(log)          the next LinkProgram fails with that log
//   SetString(name, text)      what GetString answers (version "2.1" and no extensions at first)
//   BoundTexture(unit)         the 2D texture bound on a unit now
//   CurrentProgram()           the program in use now
//   SetMaxColorAttachments(n)  what GetInteger answers for kMaxColorAttachments (8 at first)
//   SetFramebufferStatus(s)    what CheckFramebufferStatus answers (kFramebufferComplete at first)
//   BoundFramebuffer()         the frame buffer bound now (also GetInteger kFramebufferBinding)
//   SetBufferObjects(on)       whether GenBuffer hands out names and HasBufferObjects says so (off
//                              at first: GL without buffer objects, so callers stream as they always did)
// Buffer objects
//   LiveBuffers()              buffers made and not deleted
//   BufferFloats(name)         what the last BufferData put in a buffer (empty when none)
//   DrawnVertices(draw)        the vertices a DrawArrays or DrawElements record draws, in
//                              order, read from the buffers as they hold now; a draw past
//                              the end of its buffers yields what lies inside
//   ModelViewAt(draw)          also the model-view matrix in force at a buffer draw
//
// A linked program has every uniform its callers ask for: locations are
// handed out per name, so a recorded uniform call carries its name.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gltoolkit/gl_api.h"

namespace gltk {

struct GLCall {
  GLOp op = GLOp::End;
  std::vector<float> args;  // numeric arguments in call order (numbers GL names as floats)
  std::string text;         // the uniform's name, the shader source, the string asked for
  int modelview = -1;       // Vertex and buffer draws: which model-view matrix was in force (ModelViewAt)

  std::string ToString() const;
};

// One vertex of a buffer draw; an attribute the layout does not carry is empty.
struct BufferVertex {
  Vec3 position;
  std::optional<std::array<float, 4>> colour;
  std::optional<std::array<float, 2>> texCoord;
};

class RecordingGL final : public GLApi {
 public:
  RecordingGL();

  const std::vector<GLCall>& Calls() const { return calls_; }
  void Clear();
  size_t Count(GLOp op) const;
  std::vector<GLCall> Of(GLOp op) const;
  std::vector<std::string> Lines() const;
  std::vector<Vec3> Vertices() const;
  std::vector<Vec3> EyeVertices() const;
  const Mat4& ModelViewAt(const GLCall& call) const;
  std::vector<float> UniformValues(const std::string& name) const;

  void FailNextCompile(const std::string& log, int after = 0);
  void FailNextLink(const std::string& log) { link_failures_.push_back(log); }
  void SetString(GLEnum name, const std::string& text) { strings_[name] = text; }
  uint32_t BoundTexture(int unit) const { return bound_[unit]; }
  uint32_t CurrentProgram() const { return program_; }
  void SetMaxColorAttachments(int n) { max_color_attachments_ = n; }
  void SetFramebufferStatus(GLEnum status) { framebuffer_status_ = status; }
  uint32_t BoundFramebuffer() const { return framebuffer_; }
  void SetBufferObjects(bool on) { buffer_objects_ = on; }
  size_t LiveBuffers() const { return vertex_buffers_.size() + index_buffers_.size(); }
  std::vector<float> BufferFloats(uint32_t name) const;
  std::vector<BufferVertex> DrawnVertices(const GLCall& draw) const;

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
  unsigned ObjectGeneration() override { return generation_; }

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

  bool HasBufferObjects() override { return buffer_objects_; }
  uint32_t GenBuffer() override;
  void BufferData(uint32_t buffer, std::span<const float> vertices) override;
  void IndexData(uint32_t buffer, std::span<const uint32_t> indices) override;
  void BufferDataByParts(uint32_t buffer, size_t count, size_t unit, const FloatParts& fill) override;
  void IndexDataByParts(uint32_t buffer, size_t count, size_t unit, const IndexParts& fill) override;
  void DrawArrays(uint32_t buffer, const VertexLayout& layout, GLEnum mode, int first, int count) override;
  void DrawElements(uint32_t buffer, const VertexLayout& layout, uint32_t indices, GLEnum mode, int count) override;
  void DeleteBuffer(uint32_t buffer) override;

 protected:
  void MatrixCall(GLOp op, std::span<const float> args) override;
  void ActiveTextureCall(GLEnum unit) override;

 private:
  struct Object {
    bool program = false;
    bool live = true;
    int status = 0;  // compile status of a shader, link status of a program
    std::string log;
  };

  GLCall& Record(GLOp op, std::initializer_list<float> args, std::string text = {});
  int ModelViewSnapshot();
  void RecordDraw(GLOp op, std::initializer_list<float> args, const VertexLayout& layout);
  void RecordUniform(GLOp op, int location, std::initializer_list<float> values);
  int LogInto(uint32_t object, int size, char* log) const;
  const Object* Find(uint32_t name) const;

  std::vector<GLCall> calls_;
  std::vector<Mat4> modelviews_;  // snapshots that Vertex calls refer to
  bool modelview_changed_ = true;

  std::set<GLEnum> enabled_;
  int viewport_[4] = {0, 0, 0, 0};
  int pack_alignment_ = 4, unpack_alignment_ = 4;
  uint32_t program_ = 0;
  uint32_t bound_[kTexCoordSets] = {};
  std::set<uint32_t> textures_;
  uint32_t next_texture_ = 1;
  std::map<uint32_t, Object> objects_;
  uint32_t next_object_ = 1;
  std::deque<std::optional<std::string>> compile_failures_;  // nullopt: a good compile
  std::deque<std::string> link_failures_;
  std::vector<std::string> uniform_names_;  // location = index
  std::map<GLEnum, std::string> strings_;
  unsigned generation_;
  uint32_t framebuffer_ = 0;
  uint32_t next_framebuffer_ = 1;
  int max_color_attachments_ = 8;
  GLEnum framebuffer_status_ = kFramebufferComplete;
  bool buffer_objects_ = false;
  uint32_t next_buffer_ = 1;
  std::map<uint32_t, std::vector<float>> vertex_buffers_;   // made, or filled with vertices
  std::map<uint32_t, std::vector<uint32_t>> index_buffers_;  // filled with indices
};

}  // namespace gltk
