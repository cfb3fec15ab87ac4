// The uniform setters of TGLShader and the driver check.
#include <string>

#include "gltoolkit/gl_api.h"
#include "gltoolkit/shader.h"

namespace {

constexpr const char* kFloatProblem = "Problem Setting Uniform Var '";
constexpr const char* kIntProblem = "Problem Setting Uniform (int) Var '";
constexpr const char* kArrayProblem = "Problem Setting Uniform Float Array Var '";

}  // namespace

int TGLShader::GetUniformLocation(const std::string& name) {
  // No program, or one that did not compile or link: GL would only raise an error.
  if (!Usable()) return -1;
  return gltk::Gl().GetUniformLocation(uint32_t(ProgramObject), name);
}

int TGLShader::Locate(const std::string& name, const char* problem) {
  // No cache: every set looks the name up again.
  const int location = GetUniformLocation(name);
  // GL also answers -1 for a uniform the linker dropped because no shader uses it, so a name that
  // stands in the source can still miss.
  if (location < 0) {
    Error = 1;
    ErrorShader = 3;
    // The problem text ends in an opening quote: name "fog" gives "Problem Setting Uniform Var
    // 'fog'".
    ErrorMessage = problem + name + "'";
  }
  return location;
}

// The location comes from ProgramObject, but GL's uniform calls write to the program in use, so
// Enable must have made this one current before a setter runs. The send callback runs before Set
// returns, which is why the setters may capture their arguments by reference.
template <typename Send>
int TGLShader::Set(const std::string& name, const char* problem, Send send) {
  const int at = Locate(name, problem);
  if (at < 0) return 0;
  send(gltk::Gl(), at);
  return 1;
}

int TGLShader::setUniformFloat1(const std::string& name, float v0) {
  return Set(name, kFloatProblem, [&](gltk::GLApi& gl, int at) { gl.Uniform1f(at, v0); });
}

int TGLShader::setUniformFloat2(const std::string& name, float v0, float v1) {
  return Set(name, kFloatProblem, [&](gltk::GLApi& gl, int at) { gl.Uniform2f(at, v0, v1); });
}

int TGLShader::setUniformFloat3(const std::string& name, float v0, float v1, float v2) {
  return Set(name, kFloatProblem, [&](gltk::GLApi& gl, int at) { gl.Uniform3f(at, v0, v1, v2); });
}

int TGLShader::setUniformFloat4(const std::string& name, float v0, float v1, float v2, float v3) {
  return Set(name, kFloatProblem, [&](gltk::GLApi& gl, int at) { gl.Uniform4f(at, v0, v1, v2, v3); });
}

int TGLShader::setUniformInt1(const std::string& name, int32_t v0) {
  return Set(name, kIntProblem, [&](gltk::GLApi& gl, int at) { gl.Uniform1i(at, v0); });
}

int TGLShader::setUniformInt2(const std::string& name, int32_t v0, int32_t v1) {
  return Set(name, kIntProblem, [&](gltk::GLApi& gl, int at) { gl.Uniform2i(at, v0, v1); });
}

int TGLShader::setUniformInt3(const std::string& name, int32_t v0, int32_t v1, int32_t v2) {
  return Set(name, kIntProblem, [&](gltk::GLApi& gl, int at) { gl.Uniform3i(at, v0, v1, v2); });
}

int TGLShader::setUniformInt4(const std::string& name, int32_t v0, int32_t v1, int32_t v2, int32_t v3) {
  return Set(name, kIntProblem, [&](gltk::GLApi& gl, int at) { gl.Uniform4i(at, v0, v1, v2, v3); });
}

// The count is in floats, and values must hold at least that many.
int TGLShader::setUniformFloatArray1(const std::string& name, int32_t count, const float* values) {
  return Set(name, kArrayProblem, [&](gltk::GLApi& gl, int at) { gl.Uniform1fv(at, count, values); });
}

// The count is in matrices of 16 floats, so a count of 2 reads 32 values. A nonzero transpose
// tells GL that they are stored row by row.
int TGLShader::setUniformMatrix4(const std::string& name, int32_t count, int32_t transpose, const float* values) {
  return Set(name, kArrayProblem,
             [&](gltk::GLApi& gl, int at) { gl.UniformMatrix4fv(at, count, transpose != 0, values); });
}

// Either the three ARB extensions or a version of 2.0 and up is enough. Both strings come from the
// driver, so a context must be current. Version "2.1" becomes "21" and passes as 21 > 19, while
// "1.5" becomes 15 and needs the extensions.
int TGLShader::CheckCompability() {
  gltk::GLApi& gl = gltk::Gl();
  const std::string extensions = gl.GetString(gltk::kExtensions);
  const std::string version = gl.GetString(gltk::kVersion);
  std::string digits;
  for (char c : version.substr(0, 3)) {
    if (c != '.') digits += c;
  }
  int v = 0;
  // stoi throws when the text opens with no number, as "Ope" from "OpenGL ES" does; that counts as
  // version 0.
  try {
    v = digits.empty() ? 0 : std::stoi(digits);
  } catch (...) {
    v = 0;
  }
  if (extensions.find("GL_ARB_shader_objects") != std::string::npos &&
      extensions.find("GL_ARB_vertex_shader") != std::string::npos &&
      extensions.find("GL_ARB_fragment_shader") != std::string::npos) {
    return 1;
  }
  return v > 19 ? 1 : 0;
}
