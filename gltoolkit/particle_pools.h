// The particle pools the storms emit into. Storm objects pick a pool by
// their definition's FlatFacing; the pool is made and init(750)'d at the
// first emission that picks it and lives until the program ends.
//
//   Storm[0]   flat particles
//   Storm[1]   camera-facing particles
//   Storm[2]   unused
//
// A pool is a fixed set of particles (particle.h) on two index-linked lists
// through their nxt and prev, each ending in -1: the free list from Pool and
// the active list from Head (-1 when empty). After init(n) the pool holds
// n + 1 particles; the last (index TotalCount) is a reserve never handed
// out, so at most n are active and the free list is never empty.
// PoolCount + ParticleCount = n. Taking pops the front of the free list and
// pushes onto the front of the active list; removing does the reverse, so
// the active list runs from the newest particle to the oldest.
//
//   init(n)          prints "Storm3 Init count=<n>", makes particles 0..n (n is kept to
//                    0..1000, the pool's room), counts, Reset
//   Reset()          free list 0, 1, ..., TotalCount; Pool 0, Head -1; counts unchanged
//   Add2(...)        takes a particle and starts it; the index, or -1 (nothing changed, no
//                    random drawn) when only the reserve is left or the pool has no
//                    particles yet. After taking, the movement spreads are drawn z, y, x:
//                    movement = mov + a random value from -movrand to +movrand
//   Add(...)         takes one and starts it through the particle's Add (nothing calls it)
//   Remove(i)        active particle i to the front of the free list; an index outside
//                    the pool changes nothing
//   Lock(), Unlock() Locked = 1 / 0; only Update looks at it
//   Update(g, wind)  unless locked or empty: walk from Head (nxt read first), remove
//                    those with life > 0 and deathTime <= now, step the others by
//                    dt = now - oldtime; then oldtime = now (nothing calls it)
//   DrawFacing(def, i, offset, dt, pitch, yaw, tint, wind)   step particle i (wind times its
//                    windFX), read its life phase from the clock, work out its look
//                    (particle_look.h), glColor(colour * tint, opacity * alpha), draw it
//                    facing the camera
//   DrawFlat(...)    the same, drawn flat
//   SetDirection(x, y, z), SetWindFX(w)   movement / wind factor of currentPrt (nothing calls them)
//
// Add2 neither tests nor sets Locked. A particle whose life is 0 or below
// is drawn at phase 0 and never expires.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gltoolkit/particle.h"

class TStormDefine;

class TStormBase {
 public:
  static constexpr int32_t kMaxCount = 1000;  // the pool's room: particles 0..1000

  TStormBase();
  virtual ~TStormBase() = default;

  std::vector<TSParticle> particle;  // empty until init
  int32_t ParticleCount = -1;  // particles on the active list
  int32_t PoolCount = -1;      // particles that can still be handed out
  int32_t TotalCount = -1;     // index of the last particle (the reserve)
  int32_t Pool = 0;            // first particle of the free list
  int32_t Head = -1;           // first particle of the active list, -1 when empty
  int32_t currentPrt = -1;     // particle most recently handed out
  int32_t Locked = 0;          // 1 while a caller walks the lists
  int32_t locked2 = 0;         // 1 while Add2 takes a particle; nothing reads it
  int32_t oldtime;             // clock of the last walk that found particles

  int init(int32_t n);
  int Reset();
  int Remove(int32_t i);
  int Lock();
  int Unlock();
  int Update(float gravity, float windX, float windY, float windZ);
  int DrawFacing(const TStormDefine& def, int32_t i, float offsetX, float offsetY, float offsetZ, float dt,
                 int32_t pitch, int32_t yaw, float tintR, float tintG, float tintB, float windX, float windY,
                 float windZ);
  int DrawFlat(const TStormDefine& def, int32_t i, float offsetX, float offsetY, float offsetZ, float dt,
               int32_t pitch, int32_t yaw, float tintR, float tintG, float tintB, float windX, float windY,
               float windZ);
  int Add2(int32_t flatFacing, int32_t particleA, int32_t particleB, int32_t model, int32_t life, float x, float y,
           float z, float xmov, float ymov, float zmov, float xmovrand, float ymovrand, float zmovrand,
           int32_t additive, float windfx, float scale, float alpha);
  int Add(int32_t model, int32_t life, float x, float y, float z, float size);
  int SetDirection(float x, float y, float z);
  int SetWindFX(float w);

 private:
  bool Holds(int32_t i) const { return i >= 0 && i < static_cast<int32_t>(particle.size()); }
  int32_t Take();
  int DrawOne(bool flat, const TStormDefine& def, int32_t i, float offsetX, float offsetY, float offsetZ,
              float dt, int32_t pitch, int32_t yaw, float tintR, float tintG, float tintB, float windX,
              float windY, float windZ);
};

class TStorm : public TStormBase {};

extern std::shared_ptr<TStorm> Storm[3];
