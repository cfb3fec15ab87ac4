#include "render/storm_emit.h"

#include <algorithm>
#include <memory>

#include "gltoolkit/clock_random.h"
#include "gltoolkit/particle_pools.h"
#include "model/store.h"
#include "model/storm_define.h"

namespace render {

namespace {

constexpr int32_t kPoolSize = 750;
bool g_withoutSideEffects = false;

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

void EmitStep(int32_t storm, const TModel& m, const TStormDefine& d, int32_t& clock, float ox, float oy, float oz) {
  const int32_t now = int32_t(gltk::Millisecs());
  const int32_t elapsed = gltk::ClockSince(now, clock);
  TStorm& pool = PoolFor(d);
  if (d.Emit != 0 && !(elapsed > d.emitrate)) return;
  clock = gltk::ClockAdd(int32_t(gltk::Millisecs()), Jitter(d.EmitRandom));
  const int32_t life = LongerLife(d.life, gltk::Rand(0, d.lifeRandom));
  const TVertex v = EmissionPoint(m);
  pool.Add2(d.FlatFacing, d.ParticleA, d.ParticleB, storm, life, v.x + ox, v.y + oy, v.z + oz, d.xmov, d.ymov,
            d.zmov, d.xmovrand, d.ymovrand, d.zmovrand, d.Additive, d.windfx, 1.0f, 1.0f);
}

}  // namespace

void EmitStorm(int32_t storm, float ox, float oy, float oz) {
  const TModel* m = LiveModel(storm, WithDeleted::Yes);
  if (g_withoutSideEffects || !m || !m->StormDefs) return;
  EmitStep(storm, *m, *m->StormDefs, m->StormDefs->LastEmit, ox, oy, oz);
}

void EmitStormMember(int32_t storm, int32_t& slotClock, float ox, float oy, float oz) {
  const TModel* m = LiveModel(storm, WithDeleted::Yes);
  if (g_withoutSideEffects || !m || !m->StormDefs) return;
  EmitStep(storm, *m, *m->StormDefs, slotClock, ox, oy, oz);
}

bool DrawWithoutSideEffects() { return g_withoutSideEffects; }

ScopedDrawWithoutSideEffects::ScopedDrawWithoutSideEffects() : was_(g_withoutSideEffects) {
  g_withoutSideEffects = true;
}

ScopedDrawWithoutSideEffects::~ScopedDrawWithoutSideEffects() { g_withoutSideEffects = was_; }

}  // namespace render
