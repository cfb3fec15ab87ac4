/*
 * Carries out the layer's GL calls on a real context through GLEW, and needs that context current.
 * Vertices and attributes given between Begin and End are gathered in batch_ and drawn by
 * DrawBatch as client arrays; DrawPart cuts long streams of separate primitives into pieces and
 * uses fences to limit how much work is waiting. Matrix calls load the matrix the layer has
 * already computed, and the state, texture and program calls mostly pass straight through.
 * Buffer-object calls restore the bindings they change, and calls that a driver may lack are
 * tested before use.
 */
#include "gltoolkit/gl_real.h"

#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "platform/gl_loader.h"
#include "platform/image.h"

namespace gltk {

// The layer's numbers are GL's.
static_assert(kLines == GL_LINES && kTriangles == GL_TRIANGLES && kQuads == GL_QUADS && kPolygon == GL_POLYGON);
// These checks let the methods below hand the layer's constants to GL without translating them; a
// value that differed would stop the build.
static_assert(kLineLoop == GL_LINE_LOOP && kLineStrip == GL_LINE_STRIP && kTriangleStrip == GL_TRIANGLE_STRIP);
static_assert(kTriangleFan == GL_TRIANGLE_FAN && kPoints == GL_POINTS);
static_assert(kCullFace == GL_CULL_FACE && kLighting == GL_LIGHTING && kDepthTest == GL_DEPTH_TEST);
static_assert(kAlphaTest == GL_ALPHA_TEST && kBlend == GL_BLEND && kTexture2D == GL_TEXTURE_2D);
static_assert(kNormalize == GL_NORMALIZE && kScissorTest == GL_SCISSOR_TEST);
static_assert(kSrcColor == GL_SRC_COLOR && kOneMinusSrcColor == GL_ONE_MINUS_SRC_COLOR && kSrcAlpha == GL_SRC_ALPHA);
static_assert(kOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA && kDstAlpha == GL_DST_ALPHA);
static_assert(kOneMinusDstAlpha == GL_ONE_MINUS_DST_ALPHA && kDstColor == GL_DST_COLOR);
static_assert(kOneMinusDstColor == GL_ONE_MINUS_DST_COLOR && kZero == GL_ZERO && kOne == GL_ONE);
static_assert(kFront == GL_FRONT && kBack == GL_BACK && kFrontAndBack == GL_FRONT_AND_BACK);
static_assert(kNever == GL_NEVER && kLess == GL_LESS && kEqual == GL_EQUAL && kLequal == GL_LEQUAL);
static_assert(kGreater == GL_GREATER && kNotEqual == GL_NOTEQUAL && kGequal == GL_GEQUAL && kAlways == GL_ALWAYS);
static_assert(kDepthBufferBit == GL_DEPTH_BUFFER_BIT && kColorBufferBit == GL_COLOR_BUFFER_BIT);
static_assert(kModelView == GL_MODELVIEW && kProjection == GL_PROJECTION && kTexture == GL_TEXTURE);
static_assert(kTexture0 == GL_TEXTURE0 && kTextureMagFilter == GL_TEXTURE_MAG_FILTER);
static_assert(kTextureMinFilter == GL_TEXTURE_MIN_FILTER && kTextureWrapS == GL_TEXTURE_WRAP_S);
static_assert(kTextureWrapT == GL_TEXTURE_WRAP_T && kNearest == GL_NEAREST && kLinear == GL_LINEAR);
static_assert(kRepeat == GL_REPEAT && kClampToEdge == GL_CLAMP_TO_EDGE);
static_assert(kUnpackAlignment == GL_UNPACK_ALIGNMENT && kPackAlignment == GL_PACK_ALIGNMENT);
static_assert(kUnsignedByte == GL_UNSIGNED_BYTE && kFloat == GL_FLOAT && kDepthComponent == GL_DEPTH_COMPONENT);
static_assert(kAlpha == GL_ALPHA && kRGB == GL_RGB && kRGBA == GL_RGBA && kLuminance == GL_LUMINANCE);
static_assert(kFragmentShader == GL_FRAGMENT_SHADER_ARB && kVertexShader == GL_VERTEX_SHADER_ARB);
static_assert(kCompileStatus == GL_COMPILE_STATUS && kLinkStatus == GL_LINK_STATUS);
// One constant serves both the ARB object query and the core shader and program queries, so both
// GL names must have the same number.
static_assert(kInfoLogLength == GL_OBJECT_INFO_LOG_LENGTH_ARB && kInfoLogLength == GL_INFO_LOG_LENGTH);
static_assert(kViewport == GL_VIEWPORT && kMatrixMode == GL_MATRIX_MODE);
static_assert(kModelViewStackDepth == GL_MODELVIEW_STACK_DEPTH && kProjectionStackDepth == GL_PROJECTION_STACK_DEPTH);
static_assert(kTextureBinding2D == GL_TEXTURE_BINDING_2D && kActiveTexture == GL_ACTIVE_TEXTURE);
static_assert(kCurrentProgram == GL_CURRENT_PROGRAM && kMaxTextureCoords == GL_MAX_TEXTURE_COORDS);
static_assert(kVendor == GL_VENDOR && kRenderer == GL_RENDERER && kVersion == GL_VERSION);
static_assert(kExtensions == GL_EXTENSIONS);
static_assert(kNone == GL_NONE && kClamp == GL_CLAMP && kRGBA8 == GL_RGBA8 && kRGBA16F == GL_RGBA16F_ARB);
static_assert(kRGBA32F == GL_RGBA32F_ARB && kDepthStencil == GL_DEPTH_STENCIL_EXT);
static_assert(kDepth24Stencil8 == GL_DEPTH24_STENCIL8_EXT && kUnsignedInt248 == GL_UNSIGNED_INT_24_8_EXT);
static_assert(kFramebuffer == GL_FRAMEBUFFER_EXT && kRenderbuffer == GL_RENDERBUFFER_EXT);
static_assert(kColorAttachment0 == GL_COLOR_ATTACHMENT0_EXT && kDepthAttachment == GL_DEPTH_ATTACHMENT_EXT);
static_assert(kDepthStencilAttachment == GL_DEPTH_STENCIL_ATTACHMENT);
static_assert(kFramebufferComplete == GL_FRAMEBUFFER_COMPLETE_EXT);
static_assert(kMaxColorAttachments == GL_MAX_COLOR_ATTACHMENTS_EXT && kFramebufferBinding == GL_FRAMEBUFFER_BINDING_EXT);
static_assert(kFuncAdd == GL_FUNC_ADD);

// ---------------------------------------------------------------- immediate mode

void RealGL::Begin(GLEnum mode) {
  if (batch_.Open()) return;  // GL refuses a Begin inside a stream
  batch_.Begin(mode);
  // Restarts the numbering that picks a fence slot; End has emptied the slots of the stream
  // before.
  parts_ = 0;
}

// Draws before closing, because DrawBatch reads the mode and arrays of the open batch. The fences
// are then deleted without waiting, so End does not stall on the last parts.
void RealGL::End() {
  if (!batch_.Open()) return;
  DrawBatch();
  batch_.Close();
  DropFences();
}

void RealGL::Vertex(float x, float y, float z) {
  if (!batch_.Open()) return;
  batch_.Vertex(x, y, z);
  // The test is >= because DrawPart returns without drawing while a primitive is incomplete, and
  // must be tried again at the next vertex. If the limit were 1000, triangles would be drawn at
  // 1002, the first multiple of 3 from there on.
  if (batch_.Count() >= kDrawPart) DrawPart();
}

namespace {

// GL's current value of an attribute, read outside any GL Begin (the batch
// never calls glBegin, so this is legal at any time).
void ReadCurrent(int attrib, float* out) {
  // out needs room for four floats: colour and texture coordinates fill four, the normal three and
  // fog one.
  switch (attrib) {
    case kBatchColor: glGetFloatv(GL_CURRENT_COLOR, out); return;
    case kBatchNormal: glGetFloatv(GL_CURRENT_NORMAL, out); return;
    case kBatchFog: glGetFloatv(GL_CURRENT_FOG_COORD, out); return;
    default: {
      GLint active = GL_TEXTURE0;
      glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
      // GL answers this query for the active texture unit, so the wanted unit is selected for the
      // read and the earlier one is put back afterwards.
      glActiveTexture(GL_TEXTURE0 + (attrib - kBatchTexCoord0));
      glGetFloatv(GL_CURRENT_TEXTURE_COORDS, out);
      glActiveTexture(GLenum(active));
      return;
    }
  }
}

void SendCurrent(int attrib, const float* v) {
  // The counterpart of ReadCurrent, with the same number of floats for each attribute.
  // glMultiTexCoord names its unit itself, so the active unit is not touched.
  switch (attrib) {
    case kBatchColor: glColor4fv(v); return;
    case kBatchNormal: glNormal3fv(v); return;
    case kBatchFog: glFogCoordf(v[0]); return;
    default: glMultiTexCoord4fv(GL_TEXTURE0 + (attrib - kBatchTexCoord0), v); return;
  }
}

}  // namespace

void RealGL::SetAttrib(int attrib, const float* values) {
  if (batch_.Open()) {
    // Inside a stream the value belongs to the vertices that follow, so it goes to the batch and
    // not to GL. ReadCurrent is passed along so that the batch can ask for the value GL holds for
    // this attribute.
    batch_.Set(attrib, values, ReadCurrent);
  } else {
    SendCurrent(attrib, values);
  }
}

namespace {

// Vertices per primitive of the modes whose primitives stand alone; 0: a
// strip, fan or loop, whose primitives share vertices.
int AloneStep(GLEnum mode) {
  switch (mode) {
    case GL_POINTS: return 1;
    case GL_LINES: return 2;
    case GL_TRIANGLES: return 3;
    case GL_QUADS: return 4;
    // GL_POLYGON ends here too: all its vertices form one primitive, which cannot be cut.
    default: return 0;
  }
}

bool HasSync() {
  // Both tests matter: a loader may return a pointer for a function the context does not support,
  // so the version or the extension has to confirm it.
  return glFenceSync && glClientWaitSync && glDeleteSync && (GLEW_VERSION_3_2 || GLEW_ARB_sync);
}

// Until GL has done what came before the fence (or cannot say).
void WaitFor(GLsync fence) {
  constexpr GLuint64 kStep = 100'000'000;  // ns
  // The first wait also flushes, because a fence still sitting in an unsent command queue might
  // never be signalled. Each wait lasts at most 0.1 s and is repeated only on a timeout, so a
  // failed wait ends the loop instead of hanging.
  GLenum got = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kStep);
  while (got == GL_TIMEOUT_EXPIRED) got = glClientWaitSync(fence, 0, kStep);
}

}  // namespace

void RealGL::DrawPart() {
  // Mesa's threaded software renderer takes draws faster than it fills
  // their pixels and keeps the memory of what piled up: a selection overlay
  // of millions of vertices gathered and drawn at once held hundreds of
  // megabytes after every frame, and the gathered arrays as much again.
  // Whole primitives drawn in parts give the same pixels in the same order;
  // the part leaves GL's current values as the stream has them, so the rest
  // goes on from there. A fence follows each part, and a part waits for GL
  // to have done the one kPartsAhead parts before it: that bounds the pile
  // (and a hardware queue) while GL keeps working alongside, and a stream of
  // a few parts (a big object's outlines) never waits. Without sync objects
  // GL finishes every kPartsAhead parts of the stream instead.
  const int step = AloneStep(batch_.Mode());
  // Strips, fans, loops and polygons are left whole until End. For the other modes a cut is made
  // only between primitives: 1000 vertices of GL_QUADS may be drawn, 1001 may not.
  if (step == 0 || batch_.Count() % step != 0) return;
  DrawBatch();
  const GLEnum mode = batch_.Mode();
  // This is the batch's own Begin, not RealGL::Begin, which would return at once because the
  // stream is open. Attributes not set again take the current values that DrawBatch has just left
  // in GL.
  batch_.Begin(mode);
  // part is the number before the increment, so the first part uses slot 0, while the test below
  // sees the number of parts already drawn.
  const unsigned part = parts_++;
  if (!HasSync()) {
    if (parts_ % kPartsAhead == 0) glFinish(), ++finishes_;
    return;
  }
  // The slots form a ring. If kPartsAhead were 4, part 5 would find the fence of part 1 in slot 1,
  // wait for it, and then leave its own there.
  void*& slot = fences_[part % kPartsAhead];
  if (slot) {
    WaitFor(static_cast<GLsync>(slot));
    glDeleteSync(static_cast<GLsync>(slot));
  }
  // Made after DrawBatch, so that the fence is signalled only once this part's drawing is done.
  slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void RealGL::DropFences() {
  // Deleting a fence that is not yet signalled is legal and does not block. Clearing the slot
  // matters as much: a later stream would otherwise wait on a deleted fence.
  for (void*& f : fences_) {
    if (f && glDeleteSync) glDeleteSync(static_cast<GLsync>(f));
    f = nullptr;
  }
}

// Sets up client arrays, draws, switches the arrays off again and then restores GL's current
// values. With no vertices only the last step runs, so a colour set between Begin and End still
// becomes current.
void RealGL::DrawBatch() {
  if (batch_.Count() > 0) {
    // Client arrays are read from memory only while no array buffer is bound.
    GLint bound = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    if (bound) glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, batch_.Positions().data());
    for (int a = 0; a < kBatchAttribs; ++a) {
      // An attribute not set in this stream needs no array: GL applies its current value to every
      // vertex.
      if (!batch_.Gathered(a)) continue;
      if (batch_.Uniform(a)) {
        // One value for every vertex: GL's current value does what an array would.
        SendCurrent(a, batch_.Last(a));
        continue;
      }
      // GL keeps this bare pointer until the draw, so the batch must not change before
      // glDrawArrays returns. After that the data has been read and the batch may be started
      // afresh.
      const float* data = batch_.Data(a).data();
      switch (a) {
        case kBatchColor:
          glEnableClientState(GL_COLOR_ARRAY);
          glColorPointer(4, GL_FLOAT, 0, data);
          break;
        case kBatchNormal:
          glEnableClientState(GL_NORMAL_ARRAY);
          glNormalPointer(GL_FLOAT, 0, data);
          break;
        case kBatchFog:
          glEnableClientState(GL_FOG_COORD_ARRAY);
          glFogCoordPointer(GL_FLOAT, 0, data);
          break;
        default:
          // Texture coordinate arrays exist once per unit, and the enable and pointer calls act on
          // the unit selected here.
          glClientActiveTexture(GL_TEXTURE0 + (a - kBatchTexCoord0));
          glEnableClientState(GL_TEXTURE_COORD_ARRAY);
          glTexCoordPointer(4, GL_FLOAT, 0, data);
          break;
      }
    }
    glDrawArrays(batch_.Mode(), 0, batch_.Count());
    glDisableClientState(GL_VERTEX_ARRAY);
    for (int a = 0; a < kBatchAttribs; ++a) {
      // The same test as in the loop above, so exactly the arrays switched on are switched off.
      // One left on would make a later draw read the batch's old memory.
      if (!batch_.Gathered(a) || batch_.Uniform(a)) continue;
      switch (a) {
        case kBatchColor: glDisableClientState(GL_COLOR_ARRAY); break;
        case kBatchNormal: glDisableClientState(GL_NORMAL_ARRAY); break;
        case kBatchFog: glDisableClientState(GL_FOG_COORD_ARRAY); break;
        default:
          glClientActiveTexture(GL_TEXTURE0 + (a - kBatchTexCoord0));
          glDisableClientState(GL_TEXTURE_COORD_ARRAY);
          break;
      }
    }
    // The client unit ends at 0 whatever it was before, so code that wants another one selects it
    // after the stream.
    glClientActiveTexture(GL_TEXTURE0);
    if (bound) glBindBuffer(GL_ARRAY_BUFFER, GLuint(bound));
  }
  // After an array draw GL's current values of those attributes are
  // undefined; immediate mode leaves each at its last value.
  for (int a = 0; a < kBatchAttribs; ++a) {
    if (batch_.Gathered(a)) SendCurrent(a, batch_.Last(a));
  }
}

void RealGL::Color(float r, float g, float b, float a) {
  const float v[4] = {r, g, b, a};
  SetAttrib(kBatchColor, v);
}

void RealGL::TexCoord(float s, float t) {
  // Fills in r = 0 and q = 1, as glTexCoord2f does, because the batch keeps four floats for each
  // texture coordinate.
  const float v[4] = {s, t, 0, 1};
  SetAttrib(kBatchTexCoord0, v);
}

void RealGL::MultiTexCoord(int set, float s, float t, float r, float q) {
  // Attribute numbers for texture sets run on from kBatchTexCoord0, so a set outside the range
  // would name some other attribute or none.
  if (set < 0 || set >= kTexCoordSets) return;
  const float v[4] = {s, t, r, q};
  SetAttrib(kBatchTexCoord0 + set, v);
}

void RealGL::FogCoord(float f) {
  const float v[1] = {f};
  SetAttrib(kBatchFog, v);
}

void RealGL::Normal(float x, float y, float z) {
  const float v[3] = {x, y, z};
  SetAttrib(kBatchNormal, v);
}

// ---------------------------------------------------------------- fixed state

void RealGL::Enable(GLEnum cap) { glEnable(cap); }
// State calls reach GL at once, but a stream's vertices only at End or when a part is full. Set
// state before Begin: a change in mid-stream would also apply to vertices gathered earlier and not
// yet drawn.
void RealGL::Disable(GLEnum cap) { glDisable(cap); }
bool RealGL::IsEnabled(GLEnum cap) { return glIsEnabled(cap) == GL_TRUE; }
void RealGL::BlendFunc(GLEnum src, GLEnum dst) { glBlendFunc(src, dst); }
void RealGL::CullFace(GLEnum face) { glCullFace(face); }
void RealGL::AlphaFunc(GLEnum func, float ref) { glAlphaFunc(func, ref); }
void RealGL::DepthFunc(GLEnum func) { glDepthFunc(func); }
void RealGL::DepthMask(bool write) { glDepthMask(write ? GL_TRUE : GL_FALSE); }
void RealGL::ClearDepth(double depth) { glClearDepth(depth); }
void RealGL::ClearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }
void RealGL::Clear(GLEnum mask) { glClear(mask); }
void RealGL::Viewport(int x, int y, int w, int h) { glViewport(x, y, w, h); }
void RealGL::LineWidth(float width) { glLineWidth(width); }

// ---------------------------------------------------------------- matrices

void RealGL::MatrixCall(GLOp op, std::span<const float>) {
  // GL's own stacks are not pushed or popped here. The layer keeps the stacks, and a pop simply
  // loads the matrix that is now on top over the one GL holds.
  if (op == GLOp::PushMatrix) return;  // the top is unchanged
  // Other code (the 2D layer) selects GL's matrix mode too: name ours each time.
  glMatrixMode(CurrentMatrixMode());
  // A change of mode alters no matrix, so there is nothing to load. After any other operation the
  // whole result is sent; Mat4 is column-major, as glLoadMatrixf expects, so no transpose is
  // needed.
  if (op != GLOp::MatrixMode) glLoadMatrixf(Matrix(CurrentMatrixMode()).m.data());
}

void RealGL::ActiveTextureCall(GLEnum unit) { glActiveTexture(unit); }

// ---------------------------------------------------------------- textures

void RealGL::BindTexture(GLEnum target, uint32_t name) { glBindTexture(target, name); }

uint32_t RealGL::GenTexture() {
  // Starts at 0, which GL never hands out as a generated name, so a call that produces nothing
  // returns 0.
  GLuint name = 0;
  glGenTextures(1, &name);
  return name;
}

// GL takes a pointer to a list of names, hence the local copy. It ignores the name 0.
void RealGL::DeleteTexture(uint32_t name) {
  const GLuint n = name;
  glDeleteTextures(1, &n);
}

bool RealGL::IsTexture(uint32_t name) { return glIsTexture(name) == GL_TRUE; }
void RealGL::TexParameter(GLEnum target, GLEnum pname, int value) { glTexParameteri(target, pname, value); }

void RealGL::TexImage2D(GLEnum target, int level, GLEnum internal, int w, int h, GLEnum format, GLEnum type,
                        const void* pixels) {
  // The 0 after the height is the border width. A null pixels pointer reserves the image without
  // filling it, as long as no unpack buffer is bound.
  glTexImage2D(target, level, GLint(internal), w, h, 0, format, type, pixels);
}

// The unpack alignment sets how TexImage2D steps from row to row, the pack alignment how
// ReadPixels does. With an alignment of 4, a row of five 3-byte pixels takes 16 bytes, not 15, and
// the caller's memory must allow for it.
void RealGL::PixelStore(GLEnum pname, int value) { glPixelStorei(pname, value); }

// ---------------------------------------------------------------- programs

bool RealGL::LoadEntryPoints() { return platform::LoadGLEntryPoints(); }
uint32_t RealGL::CreateProgram() { return glCreateProgramObjectARB(); }
uint32_t RealGL::CreateShader(GLEnum kind) { return glCreateShaderObjectARB(kind); }

void RealGL::ShaderSource(uint32_t shader, const std::string& text) {
  // The length is passed explicitly, so GL does not look for a terminator. It copies the text
  // during the call, and the caller's string may go away afterwards.
  const GLcharARB* source = text.data();
  const GLint length = GLint(text.size());
  glShaderSourceARB(shader, 1, &source, &length);
}

void RealGL::CompileShader(uint32_t shader) { glCompileShaderARB(shader); }
void RealGL::AttachObject(uint32_t program, uint32_t shader) { glAttachObjectARB(program, shader); }
void RealGL::DeleteObject(uint32_t object) { glDeleteObjectARB(object); }
void RealGL::LinkProgram(uint32_t program) { glLinkProgramARB(program); }
void RealGL::UseProgram(uint32_t program) { glUseProgramObjectARB(program); }
bool RealGL::IsProgram(uint32_t name) { return glIsProgram(name) == GL_TRUE; }

int RealGL::GetShaderiv(uint32_t shader, GLEnum pname) {
  // GL leaves v alone when a query fails, so the result is then 0, which for a compile or link
  // status reads as failure.
  GLint v = 0;
  glGetShaderiv(shader, pname, &v);
  return v;
}

int RealGL::GetProgramiv(uint32_t program, GLEnum pname) {
  GLint v = 0;
  glGetProgramiv(program, pname, &v);
  return v;
}

// ARB shader and program objects share one kind of handle, so this single query serves both, where
// the two core queries above are separate.
int RealGL::GetObjectParameteriv(uint32_t object, GLEnum pname) {
  GLint v = 0;
  glGetObjectParameterivARB(object, pname, &v);
  return v;
}

int RealGL::GetInfoLog(uint32_t object, int size, char* log) {
  // The write to log[size - 1] below needs at least one byte to exist.
  if (size <= 0 || !log) return 0;
  GLsizei written = 0;
  glGetInfoLogARB(object, size, &written, log);
  // Ends the text inside the buffer even if GL wrote nothing. The returned length does not count
  // the terminator.
  log[size - 1] = '\0';
  return written;
}

int RealGL::GetProgramInfoLog(uint32_t program, int size, char* log) {
  if (size <= 0 || !log) return 0;
  GLsizei written = 0;
  glGetProgramInfoLog(program, size, &written, log);
  log[size - 1] = '\0';
  return written;
}

int RealGL::GetUniformLocation(uint32_t program, const std::string& name) {
  // Gives -1 for a name that is not an active uniform; the Uniform calls below accept that
  // location and do nothing.
  return glGetUniformLocationARB(program, name.c_str());
}

void RealGL::Uniform1f(int location, float v0) { glUniform1fARB(location, v0); }
void RealGL::Uniform2f(int location, float v0, float v1) { glUniform2fARB(location, v0, v1); }
void RealGL::Uniform3f(int location, float v0, float v1, float v2) { glUniform3fARB(location, v0, v1, v2); }
void RealGL::Uniform4f(int location, float v0, float v1, float v2, float v3) {
  glUniform4fARB(location, v0, v1, v2, v3);
}
void RealGL::Uniform1i(int location, int v0) { glUniform1iARB(location, v0); }
void RealGL::Uniform2i(int location, int v0, int v1) { glUniform2iARB(location, v0, v1); }
void RealGL::Uniform3i(int location, int v0, int v1, int v2) { glUniform3iARB(location, v0, v1, v2); }
void RealGL::Uniform4i(int location, int v0, int v1, int v2, int v3) { glUniform4iARB(location, v0, v1, v2, v3); }
void RealGL::Uniform1fv(int location, int count, const float* values) { glUniform1fv(location, count, values); }
// count is the number of matrices, so values must hold 16 floats for each. Data laid out like Mat4
// is already column-major and goes in with transpose false.
void RealGL::UniformMatrix4fv(int location, int count, bool transpose, const float* values) {
  glUniformMatrix4fv(location, count, transpose ? GL_TRUE : GL_FALSE, values);
}

// ---------------------------------------------------------------- queries

void RealGL::GetInteger(GLEnum pname, int* values) { glGetIntegerv(pname, values); }

std::string RealGL::GetString(GLEnum name) {
  const GLubyte* s = glGetString(name);
  // glGetString returns null on an error, for instance without a context, and a std::string must
  // not be built from null.
  return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

void RealGL::ReadPixels(int x, int y, int w, int h, GLEnum format, GLEnum type, void* out) {
  glReadPixels(x, y, w, h, format, type, out);
}

unsigned RealGL::ObjectGeneration() {
  // The added 1 keeps 0 free to mean that no context is current: generation 0 is reported as 1.
  return platform::GLContextCurrent() ? platform::GLGeneration() + 1 : 0;
}

// ---------------------------------------------------------------- frame-buffer objects
// The EXT_framebuffer_object entry points, or the core ones where a driver
// offers only those (the names and numbers are shared); without either the
// calls do nothing and no frame buffer is ever made.

namespace {

// Both pointers must have the same type for Fn to be deduced, which holds because the EXT and core
// functions have the same signature. The result is null when neither is loaded, so the callers
// test it before the call.
template <typename Fn>
Fn Either(Fn ext, Fn core) {
  return ext ? ext : core;
}

}  // namespace

uint32_t RealGL::GenFramebuffer() {
  GLuint name = 0;
  if (auto gen = Either(glGenFramebuffersEXT, glGenFramebuffers)) gen(1, &name);
  return name;
}

void RealGL::BindFramebuffer(GLEnum target, uint32_t name) {
  if (auto bind = Either(glBindFramebufferEXT, glBindFramebuffer)) bind(target, name);
}

void RealGL::FramebufferTexture2D(GLEnum target, GLEnum attachment, GLEnum textarget, uint32_t texture, int level) {
  if (auto attach = Either(glFramebufferTexture2DEXT, glFramebufferTexture2D)) {
    attach(target, attachment, textarget, texture, level);
  }
}

GLEnum RealGL::CheckFramebufferStatus(GLEnum target) {
  auto check = Either(glCheckFramebufferStatusEXT, glCheckFramebufferStatus);
  // Without an entry point the answer is a status other than kFramebufferComplete, so a caller
  // testing for completeness sees a failure.
  return check ? check(target) : GL_FRAMEBUFFER_UNSUPPORTED_EXT;
}

void RealGL::BindRenderbuffer(GLEnum target, uint32_t name) {
  if (auto bind = Either(glBindRenderbufferEXT, glBindRenderbuffer)) bind(target, name);
}

void RealGL::DrawBuffer(GLEnum mode) { glDrawBuffer(mode); }
void RealGL::ReadBuffer(GLEnum mode) { glReadBuffer(mode); }

void RealGL::DrawBuffers(std::span<const GLEnum> buffers) {
  if (!glDrawBuffers || buffers.empty()) return;
  // Copied element by element, so the layer's GLEnum does not have to be the same type as GL's
  // GLenum.
  std::vector<GLenum> list(buffers.begin(), buffers.end());
  glDrawBuffers(GLsizei(list.size()), list.data());
}

// ---------------------------------------------------------------- older fixed-function state

void RealGL::SecondaryColor(float r, float g, float b) {
  // Secondary colour is not among the batch's attributes and goes directly to GL. Inside a stream
  // the value therefore holds for every vertex not yet drawn, not just for those that follow.
  if (glSecondaryColor3f) glSecondaryColor3f(r, g, b);
}

void RealGL::ClientActiveTexture(GLEnum unit) {
  if (glClientActiveTexture) glClientActiveTexture(unit);
}

void RealGL::BlendEquation(GLEnum mode) {
  if (glBlendEquation) glBlendEquation(mode);
}

void RealGL::ColorMask(bool r, bool g, bool b, bool a) { glColorMask(r, g, b, a); }

// ---------------------------------------------------------------- buffer objects
// Each call binds what it needs and puts the previous binding back, so the
// immediate-mode stream's client arrays keep reading from memory.

namespace {

// Takes the core function first, the reverse of Either, and is null if the driver offers neither.
template <typename Fn>
Fn CoreOrArb(Fn core, Fn arb) {
  return core ? core : arb;
}

// Binds a buffer for the length of a scope and restores the earlier binding when it ends. bind_ is
// not tested here, so users must know that a bind function exists: GenBuffer gives out no name
// without one, and Drawable checks for it.
class BoundBuffer {
 public:
  BoundBuffer(GLenum target, GLuint name) : target_(target) {
    // Any target other than GL_ARRAY_BUFFER is treated as the element array, so the class suits
    // these two targets only.
    glGetIntegerv(target == GL_ARRAY_BUFFER ? GL_ARRAY_BUFFER_BINDING : GL_ELEMENT_ARRAY_BUFFER_BINDING, &previous_);
    bind_ = CoreOrArb(glBindBuffer, glBindBufferARB);
    if (GLuint(previous_) != name) bind_(target, name);
    changed_ = GLuint(previous_) != name;
  }
  ~BoundBuffer() {
    if (changed_) bind_(target_, GLuint(previous_));
  }
  // A copy would restore the old binding a second time, perhaps after another buffer had been
  // bound.
  BoundBuffer(const BoundBuffer&) = delete;
  BoundBuffer& operator=(const BoundBuffer&) = delete;

 private:
  GLenum target_;
  GLint previous_ = 0;
  bool changed_ = false;
  PFNGLBINDBUFFERPROC bind_ = nullptr;
};

// While an array buffer is bound, GL takes the pointer argument as a byte offset into it. Layouts
// count in floats, so an offset of 3 becomes 12 bytes.
const void* FloatOffset(int floats) { return reinterpret_cast<const void*>(size_t(floats) * sizeof(float)); }

// The layout's arrays switched on (from the bound array buffer) or off.
void LayoutArrays(const VertexLayout& l, bool on) {
  // The stride also changes from floats to bytes: 8 becomes 32. When switching on, the buffer must
  // already be bound, because each pointer call records the array buffer bound at that moment.
  const GLsizei stride = GLsizei(size_t(l.stride) * sizeof(float));
  if (on) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, stride, FloatOffset(l.position));
  } else {
    glDisableClientState(GL_VERTEX_ARRAY);
  }
  // A negative offset means the layout has no such attribute, and GL's current value is used for
  // all vertices. The position has no such test: every layout must have one.
  if (l.colour >= 0) {
    if (on) {
      glEnableClientState(GL_COLOR_ARRAY);
      glColorPointer(4, GL_FLOAT, stride, FloatOffset(l.colour));
    } else {
      glDisableClientState(GL_COLOR_ARRAY);
    }
  }
  if (l.texCoord >= 0) {
    // Selected for both on and off, since enabling and disabling act on the chosen client unit.
    glClientActiveTexture(GL_TEXTURE0);
    if (on) {
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      glTexCoordPointer(2, GL_FLOAT, stride, FloatOffset(l.texCoord));
    } else {
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
  }
}

bool Drawable(uint32_t buffer, const VertexLayout& l, int count) {
  // A stride of 0 is refused because GL would read it as tightly packed and not as the layout's
  // real spacing.
  return buffer != 0 && count > 0 && l.stride > 0 && CoreOrArb(glBindBuffer, glBindBufferARB) != nullptr;
}

}  // namespace

bool RealGL::HasBufferObjects() {
  return CoreOrArb(glGenBuffers, glGenBuffersARB) && CoreOrArb(glBindBuffer, glBindBufferARB) &&
         CoreOrArb(glBufferData, glBufferDataARB) && CoreOrArb(glDeleteBuffers, glDeleteBuffersARB);
}

uint32_t RealGL::GenBuffer() {
  GLuint name = 0;
  auto bind = CoreOrArb(glBindBuffer, glBindBufferARB);
  // Also asks for the bind function, so that a non-zero name shows BoundBuffer can be used with
  // it.
  if (auto gen = CoreOrArb(glGenBuffers, glGenBuffersARB); gen && bind) gen(1, &name);
  return name;
}

namespace {

void Fill(GLenum target, uint32_t buffer, size_t bytes, const void* values) {
  auto data = CoreOrArb(glBufferData, glBufferDataARB);
  if (buffer == 0 || !data) return;
  BoundBuffer bound(target, buffer);
  // Replaces the buffer's whole contents. GL copies the values before it returns, so the caller's
  // memory is free again afterwards.
  data(target, GLsizeiptr(bytes), values, GL_STATIC_DRAW);
}

// Sized first, then written a part at a time from a list of about 256 KB;
// without glBufferSubData the whole list is made and sent at once.
template <class T, class Parts>
void FillByParts(GLenum target, uint32_t buffer, size_t count, size_t unit, const Parts& fill) {
  auto data = CoreOrArb(glBufferData, glBufferDataARB);
  auto sub = CoreOrArb(glBufferSubData, glBufferSubDataARB);
  // A unit of 0 would divide by zero in the step below.
  if (buffer == 0 || !data || unit == 0) return;
  BoundBuffer bound(target, buffer);
  // Rounds the part down to whole units, with at least one even if a unit exceeds 256 KB. For
  // floats with a unit of 6: 262144 / 24 = 10922 units, or 65532 floats. Without sub the step is
  // the full count, so the loop runs once at most.
  const size_t step = sub ? std::max<size_t>(1, (size_t{256} << 10) / (unit * sizeof(T))) * unit : count;
  // A null pointer reserves the full size without data; glBufferSubData can only write inside
  // storage that already exists.
  if (sub) data(target, GLsizeiptr(count * sizeof(T)), nullptr, GL_STATIC_DRAW);
  std::vector<T> part;
  for (size_t first = 0; first < count; first += step) {
    // The last part may be shorter: 100000 floats in steps of 65532 give parts of 65532 and 34468.
    part.resize(std::min(step, count - first));
    // first counts elements, not units or bytes. fill must write the whole span, because from the
    // second part on it still holds the values of the part before.
    fill(first, std::span<T>(part));
    if (sub) sub(target, GLintptr(first * sizeof(T)), GLsizeiptr(part.size() * sizeof(T)), part.data());
  }
  // The loop ran just once in this case, so part still holds the complete list; for a count of 0
  // it is empty and a null pointer is sent.
  if (!sub) data(target, GLsizeiptr(count * sizeof(T)), part.empty() ? nullptr : part.data(), GL_STATIC_DRAW);
}

}  // namespace

// count and unit are in floats here: with a unit of one vertex's floats, no part ends in the
// middle of a vertex.
void RealGL::BufferDataByParts(uint32_t buffer, size_t count, size_t unit, const FloatParts& fill) {
  FillByParts<float>(GL_ARRAY_BUFFER, buffer, count, unit, fill);
}

// count and unit are in indices here, so a unit of 3 keeps the indices of a triangle together.
void RealGL::IndexDataByParts(uint32_t buffer, size_t count, size_t unit, const IndexParts& fill) {
  FillByParts<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, buffer, count, unit, fill);
}

void RealGL::BufferData(uint32_t buffer, std::span<const float> vertices) {
  Fill(GL_ARRAY_BUFFER, buffer, vertices.size_bytes(), vertices.data());
}

void RealGL::IndexData(uint32_t buffer, std::span<const uint32_t> indices) {
  Fill(GL_ELEMENT_ARRAY_BUFFER, buffer, indices.size_bytes(), indices.data());
}

void RealGL::DrawArrays(uint32_t buffer, const VertexLayout& layout, GLEnum mode, int first, int count) {
  // Refused inside a stream, as GL refuses an array draw between glBegin and glEnd.
  if (batch_.Open() || !Drawable(buffer, layout, count)) return;
  BoundBuffer bound(GL_ARRAY_BUFFER, buffer);
  // Comes after the bind, which the pointers depend on. The arrays are switched off again before
  // bound goes out of scope, so none stays enabled on this buffer.
  LayoutArrays(layout, true);
  glDrawArrays(mode, first, count);
  LayoutArrays(layout, false);
}

void RealGL::DrawElements(uint32_t buffer, const VertexLayout& layout, uint32_t indices, GLEnum mode, int count) {
  if (batch_.Open() || indices == 0 || !Drawable(buffer, layout, count)) return;
  BoundBuffer bound(GL_ARRAY_BUFFER, buffer);
  BoundBuffer boundIndices(GL_ELEMENT_ARRAY_BUFFER, indices);
  LayoutArrays(layout, true);
  // With an element buffer bound, nullptr is offset 0 into it, so the draw always starts at the
  // first index. The type matches the uint32_t values that IndexData stores.
  glDrawElements(mode, count, GL_UNSIGNED_INT, nullptr);
  LayoutArrays(layout, false);
}

void RealGL::DeleteBuffer(uint32_t buffer) {
  const GLuint name = buffer;
  // Deleting a buffer that is still bound makes GL reset that binding to 0.
  if (auto del = CoreOrArb(glDeleteBuffers, glDeleteBuffersARB); del && name != 0) del(1, &name);
}

}  // namespace gltk
