#include "render/overlay_program.h"

#include "gltoolkit/gl_api.h"
#include "gltoolkit/shader.h"
#include "render/render_state.h"

namespace render {

namespace {

// The model program's vertex stage computes the position with ftransform too:
// the same arithmetic, so the same pixels and depths.
constexpr const char* kVertex =
    "#version 120\n"
    "void main() {\n"
    "  gl_FrontColor = gl_Color;\n"
    "  gl_BackColor = gl_Color;\n"
    "  gl_Position = ftransform();\n"
    "}\n";
constexpr const char* kFragment =
    "#version 120\n"
    "void main() { gl_FragColor = gl_Color; }\n";

struct TMade {
  uint32_t program = 0;
  unsigned generation = 0;  // the GL context it belongs to; 0: none made
  bool failed = false;      // could not be made there: the model program stays
};

TMade g_made;
bool g_on = true;

uint32_t Stage(gltk::GLApi& gl, gltk::GLEnum kind, const char* text) {
  const uint32_t shader = gl.CreateShader(kind);
  if (shader == 0) return 0;
  gl.ShaderSource(shader, text);
  gl.CompileShader(shader);
  if (gl.GetShaderiv(shader, gltk::kCompileStatus) == 0) {
    gl.DeleteObject(shader);
    return 0;
  }
  return shader;
}

uint32_t Make(gltk::GLApi& gl) {
  const uint32_t vert = Stage(gl, gltk::kVertexShader, kVertex);
  const uint32_t frag = Stage(gl, gltk::kFragmentShader, kFragment);
  const uint32_t program = vert && frag ? gl.CreateProgram() : 0;
  if (program != 0) {
    gl.AttachObject(program, vert);
    gl.AttachObject(program, frag);
  }
  // Attached shaders live as long as the program; this only flags them.
  if (vert) gl.DeleteObject(vert);
  if (frag) gl.DeleteObject(frag);
  if (program == 0) return 0;
  gl.LinkProgram(program);
  if (gl.GetProgramiv(program, gltk::kLinkStatus) == 0) {
    gl.DeleteObject(program);
    return 0;
  }
  return program;
}

// The program for the current context, made on first use there; 0 when it
// cannot be had. A name from a gone context is dropped, not deleted.
uint32_t Program(gltk::GLApi& gl) {
  const unsigned generation = gl.ObjectGeneration();
  if (generation == 0) return 0;
  if (g_made.generation != generation) {
    g_made = {Make(gl), generation, false};
    g_made.failed = g_made.program == 0;
  }
  return g_made.failed ? 0 : g_made.program;
}

}  // namespace

TOverlayProgram::TOverlayProgram() {
  if (!g_on || !GLShader || GLShader->ProgramObject <= 0) return;
  gltk::GLApi& gl = gltk::Gl();
  int current = 0;
  gl.GetInteger(gltk::kCurrentProgram, &current);
  if (current <= 0 || uint32_t(current) != uint32_t(GLShader->ProgramObject)) return;
  const uint32_t program = Program(gl);
  if (program == 0) return;
  previous_ = uint32_t(current);
  swapped_ = true;
  gl.UseProgram(program);
}

TOverlayProgram::~TOverlayProgram() {
  if (swapped_) gltk::Gl().UseProgram(previous_);
}

void SetOverlayProgram(bool on) { g_on = on; }

}  // namespace render
