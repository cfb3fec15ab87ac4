// TGLCamera's particles driven by the behaviour table, and the emitter
// gizmo with sample rays from the emitter table. Nothing in the editor
// fills those tables, so these draw nothing there.
//
// Life of a behaviour-driven particle born at `birth` with `life` ms:
//   slot outside 0..49 or empty     nothing drawn, 0
//   life >= 0, age > life           nothing drawn, 0 (age == life still draws)
//   life < 0                        loops: age mod |life| (the remainder keeps age's sign)
//   phase                           age / life; a life of 0 (drawn in its birth millisecond) is 0
// Random draws of the full variants, in order: the size draws (one shared
// by width and height for the 2D variant; width, then height for the other),
// then pitch, yaw and roll (roll only for the 2D variant).
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "gltoolkit/behaviours.h"
#include "gltoolkit/camera.h"
#include "gltoolkit/clock_random.h"
#include "gltoolkit/emitters.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/particle_quad.h"
#include "platform/trunc_int.h"

using namespace gltk;

namespace {

float Draw(float lo, float hi) { return float(Rnd(lo, hi)); }

// The four sides of a w by h rectangle about the origin in z = 0, as one line list.
void Outline(GLApi& gl, float w, float h) {
  const float corners[5][2] = {{-w, h}, {w, h}, {w, -h}, {-w, -h}, {-w, h}};
  gl.Begin(kLines);
  for (int i = 0; i < 4; ++i) {
    gl.Vertex(corners[i][0], corners[i][1], 0);
    gl.Vertex(corners[i + 1][0], corners[i + 1][1], 0);
  }
  gl.End();
}

// The picture mix coordinates of a particle of behaviour b at gradient
// position p: colour, set 1, secondary colour, set 2.
void ParticleLook(GLApi& gl, const TParticleBehaviour& b, int32_t birth, float p, int32_t mixOffset,
                  int32_t cmixOffset) {
  b.AColor.SetGLColor(p);
  gl.MultiTexCoord(1, float(b.ATex), float(b.BTex), b.ABMix.GetValue(birth, mixOffset), 1);
  b.CColor.SetGLRGB(p);
  const size_t k = size_t(std::clamp(platform::TruncInt(p), 0, TGradient::kSteps - 1));
  gl.MultiTexCoord(2, b.CColor.alpha[k], float(b.CTex), b.CMix.GetValue(birth, cmixOffset), 1);
}

}  // namespace

void TGLCamera::FaceCamera(float x, float y, float z, float roll) const {
  GLApi& gl = Gl();
  gl.PushMatrix();
  gl.Translate(x, y, z);
  gl.Rotate(0 - CameraYRot, 0, 1, 0);
  gl.Rotate(90 - CameraXRot, 1, 0, 0);
  gl.Rotate(roll, 0, 0, 1);
}

bool TGLCamera::ParticlePhase(int32_t birth, int32_t life, float& phase) const {
  int64_t age = ClockSince(int32_t(Millisecs()), birth);
  int64_t span = life;
  if (span < 0) {
    span = -span;
    age %= span;
  } else if (age > span) {
    return false;
  }
  phase = span == 0 ? 0.0f : float(age) / float(span);
  return true;
}

int TGLCamera::DrawParticle2dDebugTrue(float x, float y, float z, int32_t birth, int32_t life, int32_t slot) {
  const TParticleBehaviour* b = BehaviourAt(slot);
  float t = 0;
  if (!b || !ParticlePhase(birth, life, t)) return 0;
  GLApi& gl = Gl();
  gl.Color(1, 1, 0, 1);
  const float w = b->xsize.GetPos(t), h = b->ysize.GetPos(t);
  const float roll = b->zrotate.GetValue(birth, 0) * 360;
  FaceCamera(x, y, z, roll);
  Outline(gl, w, h);
  gl.PopMatrix();
  return 1;
}

int TGLCamera::DrawParticleDebugTrue(float x, float y, float z, int32_t birth, int32_t life, int32_t slot) {
  const TParticleBehaviour* b = BehaviourAt(slot);
  if (!b) return 0;
  GLApi& gl = Gl();
  gl.Color(0, 1, 1, 1);  // also when the particle is past its life
  float t = 0;
  if (!ParticlePhase(birth, life, t)) return 0;
  const float w = b->xsize.GetPos(t), h = b->ysize.GetPos(t);
  const float roll = b->zrotate.GetValue(birth, 0) * 360;
  gl.PushMatrix();
  gl.Translate(x, y, z);
  TurnYawPitchRoll(gl, xrot, yrot, roll);
  Outline(gl, w, h);
  gl.PopMatrix();
  return 1;
}

int TGLCamera::DrawParticle2dTrue(float x, float y, float z, int32_t birth, int32_t life, int32_t slot,
                                  int32_t mixOffset, int32_t cmixOffset, int32_t widthOffset, int32_t heightOffset,
                                  int32_t rollOffset, float baseRoll) {
  const TParticleBehaviour* b = BehaviourAt(slot);
  float t = 0;
  if (!b || !ParticlePhase(birth, life, t)) return 0;
  GLApi& gl = Gl();
  ParticleLook(gl, *b, birth, t * 100, mixOffset, cmixOffset);
  const float r = Draw(0, b->randomSize.GetValue0(birth));
  const float w = b->xsize.GetValue(birth, widthOffset) + r;
  const float h = b->ysize.GetValue(birth, heightOffset) + r;
  const float spin = b->randomRotate.GetValue0(birth);
  const float roll = baseRoll + (b->zrotate.GetValue(birth, rollOffset) + Draw(0, spin)) * 360;
  FaceCamera(x, y, z, roll);
  ParticleQuad(gl, w, h);
  gl.PopMatrix();
  return 1;
}

int TGLCamera::DrawParticleTrue(float x, float y, float z, int32_t birth, int32_t life, int32_t slot,
                                int32_t mixOffset, int32_t cmixOffset, int32_t widthOffset, int32_t heightOffset,
                                int32_t pitchOffset, int32_t yawOffset, int32_t rollOffset, float baseRoll) {
  const TParticleBehaviour* b = BehaviourAt(slot);
  float t = 0;
  if (!b || !ParticlePhase(birth, life, t)) return 0;
  GLApi& gl = Gl();
  ParticleLook(gl, *b, birth, t * 100, mixOffset, cmixOffset);
  const float size = b->randomSize.GetValue0(birth);
  const float w = b->xsize.GetValue(birth, widthOffset) + Draw(0, size);
  const float h = b->ysize.GetValue(birth, heightOffset) + Draw(0, size);
  const float spin = b->randomRotate.GetValue0(birth);
  const float pitch = (b->xrotate.GetValue(birth, pitchOffset) + Draw(0, spin)) * 360;
  const float yaw = (b->yrotate.GetValue(birth, yawOffset) + Draw(0, spin)) * 360;
  const float roll = baseRoll + (b->zrotate.GetValue(birth, rollOffset) + Draw(0, spin)) * 360;
  gl.PushMatrix();
  gl.Translate(x, y, z);
  TurnYawPitchRoll(gl, pitch, yaw, roll);
  ParticleQuad(gl, w, h);
  gl.PopMatrix();
  return 1;
}

// ---------------------------------------------------------------- emitter gizmo

int TGLCamera::GLDrawEmitterLine(float fx, float fy, float fz, float tx, float ty, float tz) {
  GLApi& gl = Gl();
  gl.Vertex(fx, fy, fz);
  gl.Vertex(tx, ty, tz);
  return 0;
}

int TGLCamera::GLDrawEmitterCore(int32_t selected, float px, float py, float pz, float dx, float dy, float dz,
                                 float ax, float ay, float az, float bx, float by, float bz) {
  GLApi& gl = Gl();
  const bool sel = selected != 0;
  gl.Begin(kLines);
  if (sel) {
    gl.Color(0, 1, 1, 1);
  } else {
    gl.Color(0.7f, 0, 0, 1);
  }
  // The spawn rectangle: corners (-a, -b), (+a, -b), (+a, +b), (-a, +b) of 0.3 A and 0.3 B.
  const float signs[5][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  const auto corner = [&](int i, float& x, float& y, float& z) {
    x = px + signs[i][0] * 0.3f * ax + signs[i][1] * 0.3f * bx;
    y = py + signs[i][0] * 0.3f * ay + signs[i][1] * 0.3f * by;
    z = pz + signs[i][0] * 0.3f * az + signs[i][1] * 0.3f * bz;
  };
  for (int i = 0; i < 4; ++i) {
    float x0, y0, z0, x1, y1, z1;
    corner(i, x0, y0, z0);
    corner(i + 1, x1, y1, z1);
    GLDrawEmitterLine(x0, y0, z0, x1, y1, z1);
  }
  // The arrow P to E = P + D with a four-stroke head. A selected shaft turns
  // green at E; its green is 7.0, which GL clamps to full.
  const float ex = px + dx, ey = py + dy, ez = pz + dz;
  gl.Vertex(px, py, pz);
  if (sel) gl.Color(0, 7.0f, 0, 1);
  gl.Vertex(ex, ey, ez);
  const float head[4][2] = {{0.15f, 0}, {-0.15f, 0}, {0, 0.15f}, {0, -0.15f}};
  for (const auto& k : head) {
    GLDrawEmitterLine(ex, ey, ez, ex - 0.3f * dx + k[0] * ax + k[1] * bx, ey - 0.3f * dy + k[0] * ay + k[1] * by,
                      ez - 0.3f * dz + k[0] * az + k[1] * bz);
  }
  // The frame's axes from P: A in red, B in blue when selected.
  if (sel) gl.Color(0, 1, 1, 1);
  gl.Vertex(px, py, pz);
  if (sel) gl.Color(1, 0, 0, 1);
  gl.Vertex(px + ax, py + ay, pz + az);
  if (sel) gl.Color(0, 1, 1, 1);
  gl.Vertex(px, py, pz);
  if (sel) gl.Color(0, 0, 1, 1);
  gl.Vertex(px + bx, py + by, pz + bz);
  gl.End();
  return 0;
}

int TGLCamera::GLDrawEmitter(int32_t slot, int32_t selected, float px, float py, float pz, float dx, float dy,
                             float dz, float ax, float ay, float az, float bx, float by, float bz) {
  if (slot < 0 || slot >= kEmitterSlots) return 0;
  GLDrawEmitterCore(selected, px, py, pz, dx, dy, dz, ax, ay, az, bx, by, bz);
  const TEmitter* e = EmitterAt(slot);
  if (selected == 0 || !e) return 0;
  GLApi& gl = Gl();
  gl.Begin(kLines);
  gl.Color(0, 1, 1, 1);
  for (int ray = 0; ray < 5; ++ray) {
    const float ra = Draw(-e->spreadx, e->spreadx);
    const float rb = Draw(-e->spreadz, e->spreadz);
    const float rd = Draw(0, 2 * e->spready);
    const float da = Draw(-e->dirspreadx, e->dirspreadx);
    const float db = Draw(-e->dirspreadz, e->dirspreadz);
    const float dl = Draw(e->dirspreadfrom, e->dirspreadto);
    const float sx = px + ra * ax + rb * bx + rd * dx;
    const float sy = py + ra * ay + rb * by + rd * dy;
    const float sz = pz + ra * az + rb * bz + rd * dz;
    GLDrawEmitterLine(sx, sy, sz, sx + (dl + rd) * dx + da * ax + db * bx, sy + (dl + rd) * dy + da * ay + db * by,
                      sz + (dl + rd) * dz + da * az + db * bz);
  }
  gl.End();
  return 0;
}
