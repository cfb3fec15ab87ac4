/*
 * Builds the shader source paths that the loaders in shader_loading.cpp later check and read.
 */
#include "render/shader_files.h"

#include "gltoolkit/shader.h"

std::string GLVertShader, GLFragShader;
std::string GLParticleVertShader, GLParticleFragShader;

int SetShaders(const std::string& vertexFile, const std::string& fragmentFile) {
  InitShaderUnit();
  // No separator is added here, so ShaderDir must already end with one.
  GLVertShader = ShaderDir + vertexFile;
  GLFragShader = ShaderDir + fragmentFile;
  return 0;
}

int SetParticleShaders(const std::string& vertexFile, const std::string& fragmentFile) {
  InitShaderUnit();
  GLParticleVertShader = ShaderDir + vertexFile;
  GLParticleFragShader = ShaderDir + fragmentFile;
  return 0;
}
