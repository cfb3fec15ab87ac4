// The GL call layer: the one road by which the toolkit and the renderer
// reach OpenGL. Two backends: RealGL (gl_real.h) calls GL, RecordingGL
// (gl_recorder.h) keeps every call with its values for tests, so drawing
// code is tested without a screen. Numbers are GL's own (gl_enums.h).
//
// The layer keeps the projection, model-view and texture matrix stacks
// itself, without a depth limit, and loads the composed top into GL after
// each change: a deep bone tree never overflows GL's 32-entry stack, GL's
// own stacks stay at the depth they had, and a test reads the composed
// matrix without a context. Only the calls GL allows between Begin and End
// (the vertex attributes) may come between them; the real backend gathers
// such a stream and draws it at End in one go.
//
//   Gl()                          the current backend (the real one unless a test set another)
//   SetGl(api), ScopedGl          put a backend in place (nullptr: the real one again)
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "gltoolkit/gl_enums.h"
#include "gltoolkit/gl_matrix.h"

namespace gltk {

// Where the attributes of one vertex lie in a buffer of interleaved floats:
// offsets in floats, -1 for an attribute the buffer does not carry (GL's
// current value then applies to every vertex, as in immediate mode).
struct VertexLayout {
  int stride = 3;     // floats per vertex
  int position = 0;   // x, y, z
  int colour = -1;    // r, g, b, a
  int texCoord = -1;  // s, t of set 0 (r 0, q 1, as TexCoord gives)
};

// Every call of the layer, for the recorder's records.
enum class GLOp : uint8_t {
  Begin, End, Vertex, Color, TexCoord, MultiTexCoord, FogCoord, Normal,
  Enable, Disable, IsEnabled, BlendFunc, CullFace, AlphaFunc, DepthFunc, DepthMask, ClearDepth,
  ClearColor, Clear, Viewport, LineWidth,
  MatrixMode, LoadIdentity, PushMatrix, PopMatrix, Translate, Rotate, Scale, MultMatrix, LoadMatrix,
  Perspective, LookAt, Ortho,
  ActiveTexture, BindTexture, GenTexture, DeleteTexture, IsTexture, TexParameter, TexImage2D, PixelStore,
  LoadEntryPoints, CreateProgram, CreateShader, ShaderSource, CompileShader, AttachObject, DeleteObject,
  LinkProgram, UseProgram, IsProgram, GetShaderiv, GetProgramiv, GetObjectParameteriv, GetInfoLog,
  GetProgramInfoLog, GetUniformLocation, Uniform1f, Uniform2f, Uniform3f, Uniform4f, Uniform1i, Uniform2i,
  Uniform3i, Uniform4i, Uniform1fv, UniformMatrix4fv,
  GetInteger, GetString, ReadPixels,
  GenFramebuffer, BindFramebuffer, FramebufferTexture2D, CheckFramebufferStatus, BindRenderbuffer,
  DrawBuffer, ReadBuffer, DrawBuffers,
  SecondaryColor, ClientActiveTexture, BlendEquation, ColorMask,
  GenBuffer, BufferData, IndexData, DrawArrays, DrawElements, DeleteBuffer,
};
const char* GLOpName(GLOp op);

class GLApi {
 public:
  GLApi();
  virtual ~GLApi() = default;
  GLApi(const GLApi&) = delete;
  GLApi& operator=(const GLApi&) = delete;

  // ---- Immediate-mode drawing ------------------------------------------------
  virtual void Begin(GLEnum mode) = 0;                                    // start a primitive stream (kLines, kTriangles, ...)
  virtual void End() = 0;                                                 // end the stream
  virtual void Vertex(float x, float y, float z) = 0;                     // one vertex with the current attributes
  virtual void Color(float r, float g, float b, float a) = 0;             // current colour, channels 0..1
  virtual void TexCoord(float s, float t) = 0;                            // coordinate of set 0, as glTexCoord2
  virtual void MultiTexCoord(int set, float s, float t, float r, float q) = 0;  // coordinate of set 0..7 (unit kTexture0 + set)
  virtual void FogCoord(float f) = 0;                                     // current fog coordinate
  virtual void Normal(float x, float y, float z) = 0;                     // current normal

  // ---- Fixed state ---------------------------------------------------------------
  virtual void Enable(GLEnum cap) = 0;                                    // switch a capability on
  virtual void Disable(GLEnum cap) = 0;                                   // switch it off
  virtual bool IsEnabled(GLEnum cap) = 0;                                 // whether it is on
  virtual void BlendFunc(GLEnum src, GLEnum dst) = 0;                     // blend factors
  virtual void CullFace(GLEnum face) = 0;                                 // face culled (kBack, kFront)
  virtual void AlphaFunc(GLEnum func, float ref) = 0;                     // alpha test comparison
  virtual void DepthFunc(GLEnum func) = 0;                                // depth comparison
  virtual void DepthMask(bool write) = 0;                                 // depth writes on or off
  virtual void ClearDepth(double depth) = 0;                              // depth clear value
  virtual void ClearColor(float r, float g, float b, float a) = 0;        // colour clear value
  virtual void Clear(GLEnum mask) = 0;                                    // clear buffers (kColorBufferBit | kDepthBufferBit)
  virtual void Viewport(int x, int y, int w, int h) = 0;                  // viewport in framebuffer pixels, y up
  virtual void LineWidth(float width) = 0;                                // width of lines in pixels

  // ---- Matrices: the layer's own stacks, loaded into GL -------------------------
  void MatrixMode(GLEnum mode);                                           // stack the next calls work on
  void LoadIdentity();                                                    // top = identity
  void PushMatrix();                                                      // copy the top (no depth limit)
  void PopMatrix();                                                       // drop the top; ignored on the last entry
  void Translate(float x, float y, float z);                             // top *= translation
  void Rotate(float degrees, float x, float y, float z);                 // top *= rotation about an axis
  void Scale(float x, float y, float z);                                 // top *= scale
  void MultMatrix(const Mat4& m);                                         // top *= m
  void LoadMatrix(const Mat4& m);                                         // top = m
  void Perspective(double fovy, double aspect, double zNear, double zFar);  // top *= gluPerspective
  void LookAt(double eyeX, double eyeY, double eyeZ, double centreX, double centreY, double centreZ,
              double upX, double upY, double upZ);                        // top *= gluLookAt
  void Ortho(double l, double r, double b, double t, double n, double f);  // top *= glOrtho
  const Mat4& Matrix(GLEnum mode) const;                                  // composed top of a stack (texture: active unit's)
  int StackDepth(GLEnum mode) const;                                      // entries on a stack (1 when nothing is pushed)
  GLEnum CurrentMatrixMode() const { return mode_; }                      // the stack matrix calls work on

  // ---- Textures ---------------------------------------------------------------------
  void ActiveTexture(GLEnum unit);                                        // unit for binds and the texture matrix (kTexture0 + n)
  int ActiveUnit() const { return unit_; }                                // that unit as a number 0..7
  virtual void BindTexture(GLEnum target, uint32_t name) = 0;            // bind a texture on the active unit
  virtual uint32_t GenTexture() = 0;                                      // a new texture name
  virtual void DeleteTexture(uint32_t name) = 0;                          // delete one texture
  virtual bool IsTexture(uint32_t name) = 0;                              // whether a name is a live texture
  virtual void TexParameter(GLEnum target, GLEnum pname, int value) = 0;  // one texture parameter
  virtual void TexImage2D(GLEnum target, int level, GLEnum internal, int w, int h, GLEnum format, GLEnum type,
                          const void* pixels) = 0;                        // upload a level (no border)
  virtual void PixelStore(GLEnum pname, int value) = 0;                   // pack or unpack alignment

  // ---- Programs and uniforms ----------------------------------------------------------
  virtual bool LoadEntryPoints() = 0;                                     // (re)load the extension entry points
  virtual uint32_t CreateProgram() = 0;                                   // a new program object, 0 on failure
  virtual uint32_t CreateShader(GLEnum kind) = 0;                         // a new shader object (kVertexShader, kFragmentShader)
  virtual void ShaderSource(uint32_t shader, const std::string& text) = 0;  // the shader's one source string
  virtual void CompileShader(uint32_t shader) = 0;                        // compile it
  virtual void AttachObject(uint32_t program, uint32_t shader) = 0;       // attach a shader to a program
  virtual void DeleteObject(uint32_t object) = 0;                         // delete (or flag) a program or shader object
  virtual void LinkProgram(uint32_t program) = 0;                         // link it
  virtual void UseProgram(uint32_t program) = 0;                          // make it current (0: fixed function)
  virtual bool IsProgram(uint32_t name) = 0;                              // whether a name is a live program
  virtual int GetShaderiv(uint32_t shader, GLEnum pname) = 0;            // a shader's parameter (kCompileStatus)
  virtual int GetProgramiv(uint32_t program, GLEnum pname) = 0;          // a program's parameter (kLinkStatus)
  virtual int GetObjectParameteriv(uint32_t object, GLEnum pname) = 0;   // an object's parameter (kInfoLogLength)
  virtual int GetInfoLog(uint32_t object, int size, char* log) = 0;      // an object's log into size bytes, terminated; chars written
  virtual int GetProgramInfoLog(uint32_t program, int size, char* log) = 0;  // a program's link log, likewise
  virtual int GetUniformLocation(uint32_t program, const std::string& name) = 0;  // location of a uniform, -1 when none
  virtual void Uniform1f(int location, float v0) = 0;                     // float uniform
  virtual void Uniform2f(int location, float v0, float v1) = 0;           // vec2 uniform
  virtual void Uniform3f(int location, float v0, float v1, float v2) = 0;  // vec3 uniform
  virtual void Uniform4f(int location, float v0, float v1, float v2, float v3) = 0;  // vec4 uniform
  virtual void Uniform1i(int location, int v0) = 0;                       // int or sampler uniform
  virtual void Uniform2i(int location, int v0, int v1) = 0;               // ivec2 uniform
  virtual void Uniform3i(int location, int v0, int v1, int v2) = 0;       // ivec3 uniform
  virtual void Uniform4i(int location, int v0, int v1, int v2, int v3) = 0;  // ivec4 uniform
  virtual void Uniform1fv(int location, int count, const float* values) = 0;  // float array uniform
  virtual void UniformMatrix4fv(int location, int count, bool transpose, const float* values) = 0;  // mat4 uniform(s)

  // ---- Queries and read-back ------------------------------------------------------------
  virtual void GetInteger(GLEnum pname, int* values) = 0;                 // an integer state value (kViewport: four)
  virtual std::string GetString(GLEnum name) = 0;                         // kVersion, kExtensions, ... ("" when none)
  virtual void ReadPixels(int x, int y, int w, int h, GLEnum format, GLEnum type, void* out) = 0;  // read a block back
  virtual unsigned ObjectGeneration() = 0;                                // generation GL names belong to now; 0 without a context

  // ---- Frame-buffer objects and draw buffers --------------------------------------------
  virtual uint32_t GenFramebuffer() = 0;                                  // a new frame-buffer name; 0 without support
  virtual void BindFramebuffer(GLEnum target, uint32_t name) = 0;        // draw into it (kFramebuffer; 0: GL's default)
  virtual void FramebufferTexture2D(GLEnum target, GLEnum attachment, GLEnum textarget, uint32_t texture,
                                    int level) = 0;                       // attach a texture level there (0: detach)
  virtual GLEnum CheckFramebufferStatus(GLEnum target) = 0;              // kFramebufferComplete, or why not
  virtual void BindRenderbuffer(GLEnum target, uint32_t name) = 0;       // bind a render buffer (kRenderbuffer)
  virtual void DrawBuffer(GLEnum mode) = 0;                               // the colour buffer drawn (kNone: none)
  virtual void ReadBuffer(GLEnum mode) = 0;                               // the colour buffer read (kNone: none)
  virtual void DrawBuffers(std::span<const GLEnum> buffers) = 0;          // the colour buffers drawn, in output order

  // ---- Older fixed-function state -------------------------------------------------------
  virtual void SecondaryColor(float r, float g, float b) = 0;             // current secondary colour (set outside a
                                                                          // stream: inside one it holds for all of it)
  virtual void ClientActiveTexture(GLEnum unit) = 0;                      // unit for client arrays (kTexture0 + n)
  virtual void BlendEquation(GLEnum mode) = 0;                            // how blended colours combine (kFuncAdd)
  virtual void ColorMask(bool r, bool g, bool b, bool a) = 0;             // which colour channels are written

  // ---- Buffer objects: vertices kept by GL, drawn many times ----------------------------
  // A buffer holds either vertices (BufferData) or indices (IndexData). A draw
  // leaves GL's current colour and set 0 coordinate undefined when the layout
  // carries them (GL does); a caller that needs them sends them after it.
  // Nothing stays bound: the layer's immediate-mode stream draws from memory.
  virtual bool HasBufferObjects() = 0;                                    // whether GenBuffer can give names (not recorded)
  virtual uint32_t GenBuffer() = 0;                                       // a new buffer name; 0 when GL has none
  virtual void BufferData(uint32_t buffer, std::span<const float> vertices) = 0;  // (re)fill with vertices
  virtual void IndexData(uint32_t buffer, std::span<const uint32_t> indices) = 0;  // (re)fill with indices
  // (Re)fill with `count` values made part by part, so that no list of them all is
  // held outside GL (a voxel run of 36k cubes is 16 MB): fill(first, part) writes the
  // values first .. first + part.size() - 1 of the whole. Parts come in order, each
  // starting at a multiple of `unit` values (0 fills nothing); records as BufferData
  // and IndexData of `count` values do.
  using FloatParts = std::function<void(size_t first, std::span<float> part)>;
  using IndexParts = std::function<void(size_t first, std::span<uint32_t> part)>;
  virtual void BufferDataByParts(uint32_t buffer, size_t count, size_t unit, const FloatParts& fill) = 0;
  virtual void IndexDataByParts(uint32_t buffer, size_t count, size_t unit, const IndexParts& fill) = 0;
  virtual void DrawArrays(uint32_t buffer, const VertexLayout& layout, GLEnum mode, int first,
                          int count) = 0;                                 // count vertices from `first` on
  virtual void DrawElements(uint32_t buffer, const VertexLayout& layout, uint32_t indices, GLEnum mode,
                            int count) = 0;                               // the first count indices of `indices`
  virtual void DeleteBuffer(uint32_t buffer) = 0;                         // delete one buffer (0: nothing)

 protected:
  // After a matrix call has changed the layer's stacks (or tried to):
  // the real backend loads the new top into GL, the recorder records.
  virtual void MatrixCall(GLOp op, std::span<const float> args) = 0;
  // After ActiveTexture has changed the layer's unit.
  virtual void ActiveTextureCall(GLEnum unit) = 0;

 private:
  std::vector<Mat4>& Stack();
  const std::vector<Mat4>& StackOf(GLEnum mode) const;
  void ApplyToTop(GLOp op, const Mat4& m, std::span<const float> args);

  GLEnum mode_ = kModelView;
  int unit_ = 0;
  std::vector<Mat4> modelview_, projection_;
  std::vector<Mat4> texture_[kTexCoordSets];
};

GLApi& Gl();
void SetGl(GLApi* api);

// Puts a backend in place for a scope and the previous one back after it.
class ScopedGl {
 public:
  explicit ScopedGl(GLApi& api);
  ~ScopedGl();
  ScopedGl(const ScopedGl&) = delete;
  ScopedGl& operator=(const ScopedGl&) = delete;

 private:
  GLApi* previous_;
};

}  // namespace gltk
