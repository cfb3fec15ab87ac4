/*
 * Runs fixed pools of particles by relinking array indices, so emitting and removing shift no
 * other particle in memory. init must size the array before a take can succeed; Take then moves an
 * entry to the active list, Remove moves it back, and both adjust the two counts together. DrawOne
 * steps a particle as well as drawing it, but removes none. Update is the walk that steps the
 * whole active list and retires expired particles.
 */
#include "gltoolkit/particle_pools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gltoolkit/clock_random.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/particle_look.h"
#include "model/storm_define.h"

std::shared_ptr<TStorm> Storm[3];

namespace {

int32_t Now() { return static_cast<int32_t>(gltk::Millisecs()); }

// A float cut to a whole number the way a cast would, without the undefined
// cast of a value outside int32 (or NaN): those give 0.
int32_t TruncToInt(float v) {
  // The negated test also catches NaN, for which the comparison is false. 2147483520 is the
  // largest float below 2^31.
  if (!(std::fabs(v) < 2147483520.0f)) return 0;
  return static_cast<int32_t>(v);
}

}  // namespace

TStormBase::TStormBase() : oldtime(Now()) {}

int TStormBase::init(int32_t n) {
  n = std::clamp(n, 0, kMaxCount);
  std::printf("Storm3 Init count=%d\n", static_cast<int>(n));
  std::fflush(stdout);
  TotalCount = n;
  PoolCount = n;
  ParticleCount = 0;
  // Replaces all particles, so indices and references held from before the call no longer apply.
  particle.assign(static_cast<size_t>(n) + 1, TSParticle());
  return Reset();
}

int TStormBase::Reset() {
  for (int32_t i = 0; i <= TotalCount && Holds(i); ++i) {
    particle[i].prev = i - 1;
    particle[i].nxt = i + 1;
  }
  // With TotalCount 3 the loop leaves entry 3 pointing at 4, outside the array, so the end mark is
  // written here.
  if (Holds(TotalCount)) {
    particle[0].prev = -1;
    particle[TotalCount].nxt = -1;
  }
  Pool = 0;
  Head = -1;
  return 0;
}

// Steps 2 to 5 of a take: the free list's front to the active list's front.
int32_t TStormBase::Take() {
  // The reserve starts at the back of the free list and stays there, because entries leave and
  // return at the front. Pool reaching it therefore means nothing else is free.
  if (Pool == TotalCount || !Holds(Pool)) return -1;
  const int32_t i = Pool;
  // Must be read before nxt is overwritten with the active list's link below.
  Pool = particle[i].nxt;
  if (Holds(Pool)) particle[Pool].prev = -1;
  particle[i].prev = -1;
  particle[i].nxt = Head;
  if (Holds(Head)) particle[Head].prev = i;
  Head = i;
  PoolCount -= 1;
  ParticleCount += 1;
  currentPrt = i;
  return i;
}

int TStormBase::Add2(int32_t flatFacing, int32_t particleA, int32_t particleB, int32_t model, int32_t life,
                     float x, float y, float z, float xmov, float ymov, float zmov, float xmovrand,
                     float ymovrand, float zmovrand, int32_t additive, float windfx, float scale, float alpha) {
  locked2 = 1;
  const int32_t i = Take();
  if (i < 0) return -1;
  // Separate statements fix the order of the draws; as arguments of one call their order would be
  // unspecified.
  const float zm = zmov + static_cast<float>(gltk::Rnd(-zmovrand, zmovrand));
  const float ym = ymov + static_cast<float>(gltk::Rnd(-ymovrand, ymovrand));
  const float xm = xmov + static_cast<float>(gltk::Rnd(-xmovrand, xmovrand));
  particle[i].Add2(flatFacing, particleA, particleB, model, life, x, y, z, xm, ym, zm, scale, additive, windfx,
                   alpha);
  locked2 = 0;
  return i;
}

int TStormBase::Add(int32_t model, int32_t life, float x, float y, float z, float size) {
  const int32_t i = Take();
  if (i < 0) return -1;
  // The particle starts without movement, and a size of 2.7 becomes 2.
  particle[i].Add(model, life, x, y, z, 0, 0, 0, TruncToInt(size));
  return i;
}

// Precondition: i is on the active list, since the index is checked only against the array. Both
// neighbours are read before any link changes. With active list 5, 3, 1, removing 3 links 5 to 1
// and puts 3 at the front of the free list.
int TStormBase::Remove(int32_t i) {
  if (!Holds(i)) return 0;
  const int32_t p = particle[i].prev;
  const int32_t n = particle[i].nxt;
  if (i == Head) {
    Head = n;
    if (Holds(n)) particle[n].prev = -1;
  }
  if (Holds(n)) particle[n].prev = p;
  if (Holds(p)) particle[p].nxt = n;
  particle[i].prev = -1;
  particle[i].nxt = Pool;
  if (Holds(Pool)) particle[Pool].prev = i;
  Pool = i;
  PoolCount += 1;
  ParticleCount -= 1;
  if (ParticleCount == 0) Head = -1;
  return 0;
}

int TStormBase::Lock() {
  Locked = 1;
  return 0;
}

int TStormBase::Unlock() {
  Locked = 0;
  return 0;
}

int TStormBase::Update(float gravity, float windX, float windY, float windZ) {
  // Returning here leaves oldtime alone, so the first walk after an unlock gets a dt that spans
  // the whole pause.
  if (Locked == 1 || Head == -1) return 0;
  const int32_t now = Now();
  const float dt = static_cast<float>(gltk::ClockSince(now, oldtime));
  for (int32_t i = Head; Holds(i);) {
    TSParticle& p = particle[i];
    // Remove points nxt into the free list, so following it afterwards would leave the active
    // list.
    const int32_t next = p.nxt;
    if (p.life > 0 && gltk::ClockSince(now, p.deathTime) >= 0) {
      Remove(i);
    } else {
      p.Update(gravity, dt, windX * p.windFX, windY * p.windFX, windZ * p.windFX);
    }
    i = next;
  }
  oldtime = now;
  return 0;
}

int TStormBase::DrawOne(bool flat, const TStormDefine& def, int32_t i, float offsetX, float offsetY,
                        float offsetZ, float dt, int32_t pitch, int32_t yaw, float tintR, float tintG,
                        float tintB, float windX, float windY, float windZ) {
  if (!Holds(i)) return 0;
  TSParticle& p = particle[i];
  // The step comes before the draw, so the particle appears at its new position. Drawing it twice
  // in a frame also moves it twice.
  p.Update(def.gravity, dt, windX * p.windFX, windY * p.windFX, windZ * p.windFX);
  const float t = gltk::LifePhase(Now(), p.birth, p.life);
  const gltk::TParticleLook look = gltk::ParticleLook(def, t);
  // Set before the draw because the particle's quad takes GL's current colour.
  gltk::Gl().Color(look.red * tintR, look.green * tintG, look.blue * tintB, look.opacity * p.alpha);
  const float fp = static_cast<float>(pitch), fy = static_cast<float>(yaw);
  if (flat) {
    p.DrawFlat(offsetX, offsetY, offsetZ, fp, fy, look.spin, look.mix, look.size);
  } else {
    p.DrawFacing(offsetX, offsetY, offsetZ, fp, fy, look.spin, look.mix, look.size);
  }
  return 0;
}

int TStormBase::DrawFacing(const TStormDefine& def, int32_t i, float offsetX, float offsetY, float offsetZ,
                           float dt, int32_t pitch, int32_t yaw, float tintR, float tintG, float tintB,
                           float windX, float windY, float windZ) {
  return DrawOne(false, def, i, offsetX, offsetY, offsetZ, dt, pitch, yaw, tintR, tintG, tintB, windX, windY,
                 windZ);
}

int TStormBase::DrawFlat(const TStormDefine& def, int32_t i, float offsetX, float offsetY, float offsetZ,
                         float dt, int32_t pitch, int32_t yaw, float tintR, float tintG, float tintB, float windX,
                         float windY, float windZ) {
  return DrawOne(true, def, i, offsetX, offsetY, offsetZ, dt, pitch, yaw, tintR, tintG, tintB, windX, windY,
                 windZ);
}

// Replaces the movement of the latest take, random spread included. Remove and Reset leave
// currentPrt as it is, so the call belongs right after an add.
int TStormBase::SetDirection(float x, float y, float z) {
  if (!Holds(currentPrt)) return 0;
  particle[currentPrt].xMov = x;
  particle[currentPrt].yMov = y;
  particle[currentPrt].zMov = z;
  return 0;
}

int TStormBase::SetWindFX(float w) {
  if (Holds(currentPrt)) particle[currentPrt].windFX = w;
  return 0;
}
