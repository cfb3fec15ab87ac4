/*
 * Compiles two shader sources and links them, trying the link only when both compiled. A failed
 * compile or link deletes its own object and yields 0.
 */
#include "platform/gl_program.h"

#include <GL/glew.h>

namespace platform {
namespace {

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

uint32_t LinkGLProgram(const char* vertex_source, const char* fragment_source, void (*before_link)(uint32_t)) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex_source);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment_source);
  GLuint linked = 0;
  if (vs && fs) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    if (before_link) before_link(program);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) {
      linked = program;
    } else {
      glDeleteProgram(program);
    }
  }
  // Deleting a shader still attached to a program only marks it; GL keeps it until the program
  // goes. A shader whose partner failed to compile is freed here too.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  return linked;
}

}  // namespace platform
