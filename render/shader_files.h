// The source files of the two shader programs. Naming them loads nothing:
// the programs are built on the first 3D frame (shader_loading.h).
//
//   GLVertShader, GLFragShader                   full paths of the model program's sources
//   GLParticleVertShader, GLParticleFragShader   full paths of the particle program's sources
//   SetShaders(vert, frag)                       model program: ShaderDir + each name
//   SetParticleShaders(vert, frag)               particle program, likewise
#pragma once

#include <string>

extern std::string GLVertShader, GLFragShader;
extern std::string GLParticleVertShader, GLParticleFragShader;

int SetShaders(const std::string& vertexFile, const std::string& fragmentFile);
int SetParticleShaders(const std::string& vertexFile, const std::string& fragmentFile);
