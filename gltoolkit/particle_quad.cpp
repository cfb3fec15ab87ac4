/*
 * Emits textured quads centred on the current matrix's origin, so position and turn must be set
 * first.
 */
#include "gltoolkit/particle_quad.h"

namespace gltk {

void ParticleQuad(GLApi& gl, float w, float h) {
  gl.Begin(kQuads);
  gl.TexCoord(1, 0);
  gl.Vertex(-w, h, 0);
  gl.TexCoord(1, 1);
  gl.Vertex(w, h, 0);
  gl.TexCoord(0, 1);
  gl.Vertex(w, -h, 0);
  gl.TexCoord(0, 0);
  gl.Vertex(-w, -h, 0);
  gl.End();
}

// GL applies the last rotation to the vertices first: roll spins the quad in its own plane before
// pitch and yaw tilt it.
void TurnYawPitchRoll(GLApi& gl, float pitch, float yaw, float roll) {
  gl.Rotate(yaw, 0, 1, 0);
  gl.Rotate(pitch, 1, 0, 0);
  gl.Rotate(roll, 0, 0, 1);
}

void ScreenQuad(GLApi& gl, float s) {
  gl.Begin(kQuads);
  gl.Normal(0, 0, 1);
  gl.TexCoord(0, 0);
  gl.Vertex(-s, -s, 0);
  gl.TexCoord(1, 0);
  gl.Vertex(s, -s, 0);
  gl.TexCoord(1, 1);
  gl.Vertex(s, s, 0);
  gl.TexCoord(0, 1);
  gl.Vertex(-s, s, 0);
  gl.End();
}

}  // namespace gltk
