// The source files of the two shader programs. Naming them loads nothing:
// the programs are built on the first 3D frame.
//
//   SetShaders(vert, frag)           model program: resource "shaders/" folder + each name
//   SetParticleShaders(vert, frag)   particle program, likewise
#pragma once

#include <string>

extern std::string ShaderVertexFile, ShaderFragmentFile;
extern std::string ParticleVertexFile, ParticleFragmentFile;

int SetShaders(const std::string& vertexFile, const std::string& fragmentFile);
int SetParticleShaders(const std::string& vertexFile, const std::string& fragmentFile);
