// Loading the model and particle programs from their source files, on the
// first 3D frame and after every reset of GLShader to null.
//
//   LoadTempShader()           model program into a new GLShader (when null), then, unless a step
//                              failed, the particle program; prints "Temp Shader Startup" ...
//   LoadTempParticleShader()   the particle program into ParticleShader, in place
//   InitFBOShaders()           the older pipeline's four programs from ShaderDir (nothing calls it)
//
// Both loaders do nothing while GLReloading is 1 or a path of theirs is
// empty. A source file that does not exist ends the program: the line
// " Vertex file '<path>' Not Exist!" (or " fragment file '"), then exit
// with a failure status; the settings file is not written. A source that
// exists but cannot be read, or a compile or link error, is reported and
// counts as failed: " Temp Shaders ok" is not printed and the particle
// program is not loaded.
#pragma once

int LoadTempShader();
int LoadTempParticleShader();
int InitFBOShaders();
