#include "render/shader_files.h"

#include "framework/app_resource_dir.h"

std::string ShaderVertexFile, ShaderFragmentFile;
std::string ParticleVertexFile, ParticleFragmentFile;

namespace {

std::string ShaderFolder() {
  InitFolderUnit();
  return AppResourceDir + "shaders/";
}

}  // namespace

int SetShaders(const std::string& vertexFile, const std::string& fragmentFile) {
  ShaderVertexFile = ShaderFolder() + vertexFile;
  ShaderFragmentFile = ShaderFolder() + fragmentFile;
  return 0;
}

int SetParticleShaders(const std::string& vertexFile, const std::string& fragmentFile) {
  ParticleVertexFile = ShaderFolder() + vertexFile;
  ParticleFragmentFile = ShaderFolder() + fragmentFile;
  return 0;
}
