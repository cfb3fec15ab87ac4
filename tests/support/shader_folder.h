// The shader folder held by a test for one scope: the loader reads its
// sources from our own resources/shaders, or from a folder the test writes.
// On leaving, the program names are forgotten and the folder goes back, so
// no later test loads from a folder that is gone. Header only: it names the
// renderer's shader files, and only programs that link the renderer see it.
#pragma once

#include <string>

#include "gltoolkit/shader.h"
#include "render/shader_files.h"

namespace qvtest {

// The shader sources in the source tree, with the closing slash the loader expects.
inline std::string OurShaderFolder() { return std::string(QV_SOURCE_DIR) + "/resources/shaders/"; }

class ScopedShaderFolder {
 public:
  explicit ScopedShaderFolder(const std::string& folder = OurShaderFolder()) : saved_(ShaderDir) { ShaderDir = folder; }
  ~ScopedShaderFolder() {
    ForgetSources();
    ShaderDir = saved_;
  }
  ScopedShaderFolder(const ScopedShaderFolder&) = delete;
  ScopedShaderFolder& operator=(const ScopedShaderFolder&) = delete;

  // Names the model and particle sources the editor names at start-up.
  static void NameEditorSources() {
    SetShaders("shaderVert2.c", "shaderFrag2.c");
    SetParticleShaders("particleVert2.c", "particleFrag2.c");
  }
  // No program named: the next frame loads nothing.
  static void ForgetSources() {
    GLVertShader.clear();
    GLFragShader.clear();
    GLParticleVertShader.clear();
    GLParticleFragShader.clear();
  }

 private:
  std::string saved_;
};

// Our own sources, named as the editor names them at start-up.
class ScopedEditorShaders : public ScopedShaderFolder {
 public:
  ScopedEditorShaders() { NameEditorSources(); }
};

}  // namespace qvtest
