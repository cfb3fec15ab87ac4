/*
 * Keeps the matrix stacks and the active texture unit in the layer's own memory and chooses which
 * backend receives calls. A matrix call first updates the stack picked by the current mode, then
 * runs the backend's MatrixCall, so the backend can read the finished top from there. Gl() hands
 * out the backend put in place by SetGl or ScopedGl, or else the real one. That choice is one
 * plain global shared by all threads, with no locking.
 */
#include "gltoolkit/gl_api.h"

#include "gltoolkit/gl_real.h"

namespace gltk {

const char* GLOpName(GLOp op) {
  // Indexed by the enum's value, so the names must follow GLOp's order exactly; the assertion
  // below catches a missing or extra name, but not two swapped ones.
  static const char* const kNames[] = {
      "Begin", "End", "Vertex", "Color", "TexCoord", "MultiTexCoord", "FogCoord", "Normal",
      "Enable", "Disable", "IsEnabled", "BlendFunc", "CullFace", "AlphaFunc", "DepthFunc", "DepthMask", "ClearDepth",
      "ClearColor", "Clear", "Viewport", "LineWidth",
      "MatrixMode", "LoadIdentity", "PushMatrix", "PopMatrix", "Translate", "Rotate", "Scale", "MultMatrix",
      "LoadMatrix", "Perspective", "LookAt", "Ortho",
      "ActiveTexture", "BindTexture", "GenTexture", "DeleteTexture", "IsTexture", "TexParameter", "TexImage2D",
      "PixelStore",
      "LoadEntryPoints", "CreateProgram", "CreateShader", "ShaderSource", "CompileShader", "AttachObject",
      "DeleteObject", "LinkProgram", "UseProgram", "IsProgram", "GetShaderiv", "GetProgramiv",
      "GetObjectParameteriv", "GetInfoLog", "GetProgramInfoLog", "GetUniformLocation", "Uniform1f", "Uniform2f",
      "Uniform3f", "Uniform4f", "Uniform1i", "Uniform2i", "Uniform3i", "Uniform4i", "Uniform1fv",
      "UniformMatrix4fv",
      "GetInteger", "GetString", "ReadPixels",
      "GenFramebuffer", "BindFramebuffer", "FramebufferTexture2D", "CheckFramebufferStatus", "BindRenderbuffer",
      "DrawBuffer", "ReadBuffer", "DrawBuffers",
      "SecondaryColor", "ClientActiveTexture", "BlendEquation", "ColorMask",
      "GenBuffer", "BufferData", "IndexData", "DrawArrays", "DrawElements", "DeleteBuffer",
  };
  // Values count from 0, so the last one plus 1 is the number of calls; this holds only while
  // DeleteBuffer stays last in GLOp.
  static_assert(sizeof kNames / sizeof kNames[0] == size_t(GLOp::DeleteBuffer) + 1, "one name per call");
  return kNames[size_t(op)];
}

// ---------------------------------------------------------------- matrix stacks

GLApi::GLApi() {
  // Every stack starts with one entry and PopMatrix keeps the last one, so back() always has a
  // matrix to return.
  modelview_.push_back(Mat4::Identity());
  projection_.push_back(Mat4::Identity());
  for (auto& s : texture_) s.push_back(Mat4::Identity());
}

// The cast only takes off the const that StackOf adds; this object is not const here, so its
// stacks may be written.
std::vector<Mat4>& GLApi::Stack() { return const_cast<std::vector<Mat4>&>(StackOf(mode_)); }

const std::vector<Mat4>& GLApi::StackOf(GLEnum mode) const {
  // Texture mode depends on the active unit as well, and a mode not listed here reads the
  // model-view stack.
  switch (mode) {
    case kProjection: return projection_;
    case kTexture: return texture_[unit_];
    default: return modelview_;
  }
}

// The reference points into the stack: a later push may move the storage and a later matrix call
// may change the value, so copy the matrix to keep it.
const Mat4& GLApi::Matrix(GLEnum mode) const { return StackOf(mode).back(); }
int GLApi::StackDepth(GLEnum mode) const { return int(StackOf(mode).size()); }

void GLApi::MatrixMode(GLEnum mode) {
  // GL ignores a mode it does not know; so do we, but the call is passed on.
  if (mode == kModelView || mode == kProjection || mode == kTexture) mode_ = mode;
  const float args[] = {float(mode)};
  MatrixCall(GLOp::MatrixMode, args);
}

void GLApi::ApplyToTop(GLOp op, const Mat4& m, std::span<const float> args) {
  // Multiplied on the right, so the newest transform meets a vertex first: Translate(3, 0, 0) then
  // Scale(2, 2, 2) takes x = 1 to 2 * 1 + 3 = 5.
  Stack().back() = Multiply(Stack().back(), m);
  MatrixCall(op, args);
}

void GLApi::LoadIdentity() {
  Stack().back() = Mat4::Identity();
  MatrixCall(GLOp::LoadIdentity, {});
}

void GLApi::PushMatrix() {
  // push_back copes with an argument from the same vector, even when it has to reallocate.
  Stack().push_back(Stack().back());
  MatrixCall(GLOp::PushMatrix, {});
}

void GLApi::PopMatrix() {
  // A pop on the last entry changes nothing, yet the backend is still told of the call.
  if (Stack().size() > 1) Stack().pop_back();
  MatrixCall(GLOp::PopMatrix, {});
}

void GLApi::Translate(float x, float y, float z) {
  const float args[] = {x, y, z};
  ApplyToTop(GLOp::Translate, TranslateMatrix(x, y, z), args);
}

void GLApi::Rotate(float degrees, float x, float y, float z) {
  const float args[] = {degrees, x, y, z};
  ApplyToTop(GLOp::Rotate, RotateMatrix(degrees, x, y, z), args);
}

void GLApi::Scale(float x, float y, float z) {
  const float args[] = {x, y, z};
  ApplyToTop(GLOp::Scale, ScaleMatrix(x, y, z), args);
}

void GLApi::MultMatrix(const Mat4& m) {
  Stack().back() = Multiply(Stack().back(), m);
  MatrixCall(GLOp::MultMatrix, m.m);
}

void GLApi::LoadMatrix(const Mat4& m) {
  Stack().back() = m;
  MatrixCall(GLOp::LoadMatrix, m.m);
}

void GLApi::Perspective(double fovy, double aspect, double zNear, double zFar) {
  // The float copies serve only MatrixCall; the matrix function is given the doubles.
  const float args[] = {float(fovy), float(aspect), float(zNear), float(zFar)};
  ApplyToTop(GLOp::Perspective, PerspectiveMatrix(fovy, aspect, zNear, zFar), args);
}

void GLApi::LookAt(double eyeX, double eyeY, double eyeZ, double centreX, double centreY, double centreZ,
                   double upX, double upY, double upZ) {
  // As GLU: the turn first, then the translation, each multiplied on in turn.
  Mat4& top = Stack().back();
  top = Multiply(top, LookAtRotation(eyeX, eyeY, eyeZ, centreX, centreY, centreZ, upX, upY, upZ));
  // Multiplied on last, the translation meets a vertex first: with the eye at (0, 0, 5), that
  // point moves to the origin, where the turn leaves it.
  top = Multiply(top, TranslateMatrix(float(-eyeX), float(-eyeY), float(-eyeZ)));
  const float args[] = {float(eyeX), float(eyeY), float(eyeZ), float(centreX), float(centreY), float(centreZ),
                        float(upX),  float(upY),  float(upZ)};
  MatrixCall(GLOp::LookAt, args);
}

void GLApi::Ortho(double l, double r, double b, double t, double n, double f) {
  const float args[] = {float(l), float(r), float(b), float(t), float(n), float(f)};
  ApplyToTop(GLOp::Ortho, OrthoMatrix(l, r, b, t, n, f), args);
}

void GLApi::ActiveTexture(GLEnum unit) {
  // GL refuses a unit out of range and keeps the old one.
  if (unit >= kTexture0 && unit < kTexture0 + kTexCoordSets) unit_ = int(unit - kTexture0);
  ActiveTextureCall(unit);
}

// ---------------------------------------------------------------- current backend

namespace {

// Null means the real backend; the pointer is not owned, so whoever sets a backend keeps it alive
// while it is in place.
GLApi* g_current = nullptr;

GLApi& RealBackend() {
  // Never destroyed: objects dropped during the program's exit may still
  // reach the layer.
  static RealGL* const real = new RealGL();
  return *real;
}

}  // namespace

// The real backend is built on the first call that finds no other in place, so a run that sets its
// own beforehand need not create it.
GLApi& Gl() { return g_current ? *g_current : RealBackend(); }
void SetGl(GLApi* api) { g_current = api; }

// The old pointer is saved before it is replaced, so scopes can nest, provided they end in reverse
// order.
ScopedGl::ScopedGl(GLApi& api) : previous_(g_current) { g_current = &api; }
ScopedGl::~ScopedGl() { g_current = previous_; }

}  // namespace gltk
