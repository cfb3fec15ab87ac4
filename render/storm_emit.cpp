#include "render/storm_emit.h"

#include <algorithm>
#include <memory>

#include "gltoolkit/clock_random.h"
#include "gltoolkit/particle_pools.h"
#include "model/store.h"
#include "model/storm_define.h"
#include "render/frame_storms.h"

namespace render {

namespace {

constexpr int32_t kPoolSize = 750;
bool g_withoutSideEffects = false;
int64_t g_born = 0;

// The pool a definition picks, made on first use.
TStorm& PoolFor(const TStormDefine& d) {
  std::shared_ptr<TStorm>& slot = Storm[d.FlatFacing == 0 ? 1 : 0];
  if (!slot) {
    slot = std::make_shared<TStorm>();
    slot->init(kPoolSize);
  }
  return *slot;
}

// A jitter of -spread..+spread; a spread of INT32_MIN has no positive twin.
int32_t Jitter(int32_t spread) {
  const int32_t lo = spread == INT32_MIN ? INT32_MAX : -spread;
  return gltk::Rand(lo, spread);
}

// life + extra without overflowing: a huge life from a file stays huge.
int32_t LongerLife(int32_t life, int32_t extra) {
  const int64_t sum = int64_t(life) + extra;
  return int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// The storm's first vertex, or the origin when it owns none the store holds.
TVertex EmissionPoint(const TModel& m) {
  if (m.VertexStart > m.VertexEnd || m.VertexStart < 0 || m.VertexStart >= VertexCount) return TVertex(0, 0, 0);
  const TVertexSel& v = Vertexes[m.VertexStart];
  return TVertex(v.x, v.y, v.z);
}

// The particle's values past its place: the definition's wind factor, then
// the pool's motion scale and alpha.
struct TBirth {
  float x = 0, y = 0, z = 0;
  float windfx = 0, scale = 1, alpha = 1;
};

void Offer(TStorm& pool, int32_t storm, const TStormDefine& d, const TBirth& b) {
  const int32_t life = LongerLife(d.life, gltk::Rand(0, d.lifeRandom));
  if (pool.Add2(d.FlatFacing, d.ParticleA, d.ParticleB, storm, life, b.x, b.y, b.z, d.xmov, d.ymov, d.zmov, d.xmovrand,
            d.ymovrand, d.zmovrand, d.Additive, b.windfx, b.scale, b.alpha) >= 0) {
    ++g_born;
  }
}

// A particle is due at `now` on that clock (step 3).
bool Due(const TStormDefine& d, int32_t clock, int32_t now) {
  return d.Emit == 0 || gltk::ClockSince(now, clock) > d.emitrate;
}

// One timed step; `birth` is asked for only once a particle is due.
template <typename Birth>
void EmitStep(int32_t storm, const TStormDefine& d, int32_t& clock, Birth birth) {
  const int32_t now = int32_t(gltk::Millisecs());
  TStorm& pool = PoolFor(d);
  if (!Due(d, clock, now)) return;
  clock = gltk::ClockAdd(int32_t(gltk::Millisecs()), Jitter(d.EmitRandom));
  Offer(pool, storm, d, birth());
}

TBirth AtVertex(const TModel& m, const TStormDefine& d, float ox, float oy, float oz) {
  const TVertex v = EmissionPoint(m);
  return {v.x + ox, v.y + oy, v.z + oz, d.windfx, 1.0f, 1.0f};
}

const TStormDefine* EmittingStorm(const TModel* m) {
  return g_withoutSideEffects || !StormEmits(m) ? nullptr : m->StormDefs.get();
}

}  // namespace

void EmitStorm(int32_t storm, float ox, float oy, float oz) {
  const TModel* m = LiveModel(storm, WithDeleted::Yes);
  const TStormDefine* d = EmittingStorm(m);
  if (!d) return;
  EmitStep(storm, *d, m->StormDefs->LastEmit, [&] { return AtVertex(*m, *d, ox, oy, oz); });
}

void EmitStormMember(int32_t storm, int32_t& slotClock, float ox, float oy, float oz) {
  const TModel* m = LiveModel(storm, WithDeleted::Yes);
  const TStormDefine* d = EmittingStorm(m);
  if (!d) return;
  EmitStep(storm, *d, slotClock, [&] { return AtVertex(*m, *d, ox, oy, oz); });
}

void EmitStormAt(int32_t storm, float x, float y, float z, float scale, float alpha) {
  const TModel* m = LiveModel(storm, WithDeleted::Yes);
  const TStormDefine* d = EmittingStorm(m);
  if (!d) return;
  EmitStep(storm, *d, m->StormDefs->LastEmit, [&] { return TBirth{x, y, z, d->windfx, scale, alpha}; });
}

void OfferStormParticle(int32_t storm, float x, float y, float z, float windfx, float scale, float alpha) {
  const TStormDefine* d = EmittingStorm(LiveModel(storm, WithDeleted::Yes));
  if (!d) return;
  Offer(PoolFor(*d), storm, *d, {x, y, z, windfx, scale, alpha});
}

bool BirthDue(int32_t current) {
  const int32_t now = int32_t(gltk::Millisecs());
  bool due = false;
  ForFrameStorms(current, [&due, now](int32_t storm, int32_t& clock) {
    due = due || Due(*Models[storm]->StormDefs, clock, now);
  });
  return due;
}

int64_t ParticlesBorn() { return g_born; }

bool DrawWithoutSideEffects() { return g_withoutSideEffects; }

ScopedDrawWithoutSideEffects::ScopedDrawWithoutSideEffects() : was_(g_withoutSideEffects) {
  g_withoutSideEffects = true;
}

ScopedDrawWithoutSideEffects::~ScopedDrawWithoutSideEffects() { g_withoutSideEffects = was_; }

}  // namespace render
