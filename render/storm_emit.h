// Storm emission while drawing: a storm object drawn in the 3D view, by
// itself or as a group member, may add one particle to one of the two
// particle pools (gltoolkit/particle_pools.h). Nothing is drawn for it.
//
//   EmitStorm(storm, ox, oy, oz)                   one emission step of storm object `storm`
//                                                  drawn by itself, on its definition's LastEmit
//   EmitStormMember(storm, slotClock, ox, oy, oz)  the same for a storm drawn as a group member,
//                                                  on the slot's StormLastEmit
// Both give birth at the storm's first vertex plus (ox, oy, oz).
//   EmitStormAt(storm, x, y, z, scale, alpha)      the nested draw's step, on LastEmit: born at
//                                                  (x, y, z) itself, the pool's motion scale and
//                                                  alpha from the draw
//   OfferStormParticle(storm, x, y, z, windfx, scale, alpha)
//                                                  steps 2, 5 and 6 alone, with the given wind
//                                                  factor: no timing, the clock untouched
//
// The step, D being the storm's definition:
//   1. elapsed = now - clock, 32-bit, wrapping
//   2. pool: Storm[1] when D.FlatFacing is 0, else Storm[0]; made and init(750)'d when empty,
//      whether or not a particle is due
//   3. due when D.Emit is 0 or elapsed > D.emitrate (equal is not due); else stop, clock unchanged
//   4. clock = a fresh clock reading + Rand(-EmitRandom, +EmitRandom)
//   5. life = D.life + Rand(0, lifeRandom)
//   6. Add2(FlatFacing, ParticleA, ParticleB, storm, life, V + offset, mov, movrand, Additive,
//      windfx, 1, 1); a refusal (full pool) is ignored: the clock stays moved
// Draws, in this order: the emission jitter, the life jitter, then (inside Add2, only when
// the pool accepts) the z, y, x movement spreads.
// V is the storm's first vertex as stored (no sign change, no rotation or scale of the draw);
// a storm whose vertex range is empty or outside the store is born at the offset alone.
// A storm with no definition, or deleted (nested draws reach deleted objects), emits
// nothing: a deleted storm shows nothing.
//
//   BirthDue(current)                              a storm that a frame drawn now with that
//                                                  current object takes a step for
//                                                  (ForFrameStorms, frame_storms.h) would give
//                                                  birth (step 3): what a frame works out that
//                                                  the 2D views' marks show
//   ParticlesBorn()                                particles born so far (pools that took them)
//
// While the draw runs without side effects (ScopedDrawWithoutSideEffects: the draw that
// follows a pick) the step does nothing at all: no pool, no particle, the clock unchanged.
#pragma once

#include <cstdint>

namespace render {

void EmitStorm(int32_t storm, float ox, float oy, float oz);
void EmitStormMember(int32_t storm, int32_t& slotClock, float ox, float oy, float oz);
void EmitStormAt(int32_t storm, float x, float y, float z, float scale, float alpha);
void OfferStormParticle(int32_t storm, float x, float y, float z, float windfx, float scale, float alpha);

bool BirthDue(int32_t current);
int64_t ParticlesBorn();
bool DrawWithoutSideEffects();

class ScopedDrawWithoutSideEffects {
 public:
  ScopedDrawWithoutSideEffects();
  ~ScopedDrawWithoutSideEffects();
  ScopedDrawWithoutSideEffects(const ScopedDrawWithoutSideEffects&) = delete;
  ScopedDrawWithoutSideEffects& operator=(const ScopedDrawWithoutSideEffects&) = delete;

 private:
  bool was_;
};

}  // namespace render
