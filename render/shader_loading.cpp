#include "render/shader_loading.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/filesys.h"
#include "render/render_state.h"
#include "render/shader_files.h"

namespace {

void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }

// Ends the program when a source file is missing: the main loop never
// returns, so nothing after it (the settings file) is written.
void RequireSource(const std::string& path, const char* kind) {
  if (platform::FileType(path) == platform::FILETYPE_FILE) return;
  Print(std::string(kind) + path + "' Not Exist!");
  std::fflush(stdout);
  std::exit(EXIT_FAILURE);
}

void RequireSources(const std::string& vert, const std::string& frag) {
  RequireSource(vert, " Vertex file '");
  RequireSource(frag, " fragment file '");
}

// Load and link, and report the step that failed; true when none did. A
// failed load is not linked: the link would claim a program that is not.
bool LoadAndLink(TGLShader& shader, const std::string& vert, const std::string& frag) {
  shader.Load(vert, frag);
  if (shader.Error == 0) shader.link();
  if (shader.Error == 0) return true;
  shader.ErrorReport();
  return false;
}

}  // namespace

int LoadTempShader() {
  if (GLReloading == 1 || GLFragShader.empty() || GLVertShader.empty()) return 0;
  GLReloading = 1;
  Print("Temp Shader Startup");
  RequireSources(GLVertShader, GLFragShader);
  bool failed = false;
  if (!GLShader) {
    Print(" Create new shader");
    GLShader = std::make_unique<TGLShader>();
    failed = !LoadAndLink(*GLShader, GLVertShader, GLFragShader);
  }
  GLReloading = 0;
  if (!failed) {
    Print(" Temp Shaders ok");
    LoadTempParticleShader();
  }
  return 0;
}

int LoadTempParticleShader() {
  if (GLReloading == 1 || GLParticleFragShader.empty() || GLParticleVertShader.empty()) return 0;
  GLReloading = 1;
  Print("ParticleShader Startup");
  RequireSources(GLParticleVertShader, GLParticleFragShader);
  if (!ParticleShader) {
    Print(" Create new shader");
    ParticleShader = std::make_unique<TGLShader>();
  }
  if (LoadAndLink(*ParticleShader, GLParticleVertShader, GLParticleFragShader)) Print(" Particle Shaders ok");
  GLReloading = 0;
  return 0;
}

int InitFBOShaders() {
  Print("init FBO Shaders");
  const struct {
    std::unique_ptr<TGLShader>* shader;
    const char* vert;
    const char* frag;
  } programs[] = {
      {&Shader, "fboBasevert.c", "fboBasefrag.c"},
      {&LightShader, "lightXvert.c", "lightXfrag.c"},
      {&ParticleShader, "particlevert.c", "particlefrag.c"},
      {&PostShader, "deferredBasevert.c", "deferredBasefrag.c"},
  };
  for (const auto& p : programs) {
    if (!*p.shader) *p.shader = std::make_unique<TGLShader>();
    LoadAndLink(**p.shader, ShaderDir + p.vert, ShaderDir + p.frag);
  }
  return 0;
}
