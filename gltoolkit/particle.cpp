/*
 * Moves a single particle and draws it as a blended, turned quad or as a small cross in a flat
 * view. Both ways of adding one share the same reset of clock, position and speed. Updating moves
 * it whatever its age, since the time of death is stored but not tested here.
 */
#include "gltoolkit/particle.h"

#include "gltoolkit/clock_random.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/particle_quad.h"
#include "platform/draw2d.h"

void TSParticle::Start(int32_t m, int32_t l, float x0, float y0, float z0, float xm, float ym, float zm) {
  birth = static_cast<int32_t>(gltk::Millisecs());
  life = l;
  deathTime = gltk::ClockAdd(birth, life);
  model = m;
  x = px = x0;
  y = py = y0;
  z = pz = z0;
  xMov = xm;
  yMov = ym;
  zMov = zm;
  yGrav = 0;
  Speed = 0;
}

int TSParticle::Add2(int32_t ff, int32_t a, int32_t b, int32_t m, int32_t l, float x0, float y0, float z0,
                     float xm, float ym, float zm, float s, int32_t additive, float wind, float al) {
  Start(m, l, x0, y0, z0, xm, ym, zm);
  flatFacing = ff;
  ParticleA = a;
  ParticleB = b;
  // Becomes the destination blend factor in Quad: kOne adds to what is behind, the other fades
  // what is behind by the source alpha.
  AddMethod = static_cast<int32_t>(additive != 0 ? gltk::kOne : gltk::kOneMinusSrcAlpha);
  windFX = wind;
  scale = s;
  alpha = al;
  return 0;
}

int TSParticle::Add(int32_t m, int32_t l, float x0, float y0, float z0, float xm, float ym, float zm,
                    int32_t size) {
  Start(m, l, x0, y0, z0, xm, ym, zm);
  windFX = 0;
  scale = static_cast<float>(size);
  return 0;
}

int TSParticle::Update(float gravity, float dt, float windX, float windY, float windZ) {
  // Scale speeds up the motion as well as enlarging the quad: dt 0.1 at scale 2 moves like 0.2.
  const float step = dt * scale;
  px = x;
  py = y;
  pz = z;
  x += (windX + xMov) * step;
  y += (windY + yMov + yGrav) * step;
  z += (windZ + zMov) * step;
  // Changed after the move, so gravity shows one update later: with gravity 10 and step 0.1, the
  // first update adds nothing to y and the second adds -0.1.
  yGrav -= gravity * step;
  return 0;
}

void TSParticle::Quad(bool offset, float ox, float oy, float oz, float pitch, float yaw, float spin, float mix,
                      float size) const {
  gltk::GLApi& gl = gltk::Gl();
  gl.MultiTexCoord(1, static_cast<float>(ParticleA), static_cast<float>(ParticleB), -1.0f, mix);
  const float half = size * scale;
  gl.BlendFunc(gltk::kSrcAlpha, static_cast<gltk::GLEnum>(AddMethod));
  gl.PushMatrix();
  if (offset) gl.Translate(ox, oy, oz);
  gl.Translate(x, y, z);
  // Turned after both translations, so the quad rotates about the particle's position, not the
  // origin.
  gltk::TurnYawPitchRoll(gl, pitch, yaw, spin);
  gltk::ParticleQuad(gl, half, half);
  gl.PopMatrix();
}

int TSParticle::DrawFacing(float ox, float oy, float oz, float pitch, float yaw, float spin, float mix,
                           float size) {
  Quad(true, ox, oy, oz, pitch, yaw, spin, mix, size);
  return 0;
}

int TSParticle::DrawFlat(float ox, float oy, float oz, float, float yaw, float spin, float mix, float size) {
  Quad(true, ox, oy, oz, 90, yaw, spin, mix, size);
  return 0;
}

int TSParticle::Draw3d(float pitch, float yaw, float spin, float mix, float size) {
  Quad(false, 0, 0, 0, flatFacing != 0 ? 90.0f : pitch, yaw, spin, mix, size);
  return 0;
}

int TSParticle::Draw2d(float originX, float originY, float viewScale, int32_t view) {
  // View 1 plots x against z, view 2 z against y, others x against y. With originY 100 and
  // viewScale 2, y = 10 lands at 80, but z = 10 in view 1 lands at 120.
  float sx = originX + x * viewScale;
  float sy = originY - y * viewScale;
  if (view == 1) sy = originY + z * viewScale;
  if (view == 2) sx = originX - z * viewScale;
  platform::DrawLine(sx - 5, sy, sx + 5, sy);
  platform::DrawLine(sx, sy - 5, sx, sy + 5);
  return 0;
}
