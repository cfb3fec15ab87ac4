// The textured quad every particle is drawn as, and the turn that places it.
//   ParticleQuad(gl, w, h)                 one quad list in the plane z = 0, half-sizes w and h,
//                                          texture (1, 0) at (-w, h), (1, 1) at (w, h),
//                                          (0, 1) at (w, -h), (0, 0) at (-w, -h)
//   TurnYawPitchRoll(gl, pitch, yaw, roll) yaw about y, then pitch about x, then roll about z
//   ScreenQuad(gl, s)                      one quad list with normal (0, 0, 1) over -s..s in z = 0,
//                                          texture 0..1 from the bottom left
#pragma once

#include "gltoolkit/gl_api.h"

namespace gltk {

void ParticleQuad(GLApi& gl, float w, float h);
void TurnYawPitchRoll(GLApi& gl, float pitch, float yaw, float roll);
void ScreenQuad(GLApi& gl, float s);

}  // namespace gltk
