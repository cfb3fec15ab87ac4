#include "render/particle_pass.h"

#include <cmath>
#include <cstdio>

#include "core/view_state.h"
#include "gltoolkit/clock_random.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/particle_pools.h"
#include "model/model_record.h"
#include "model/store.h"
#include "render/frame_storms.h"
#include "render/render_state.h"

namespace render {

namespace {

// An angle cut to whole degrees; a value no int holds (or NaN) gives 0.
int32_t WholeDegrees(float v) {
  if (!(std::fabs(v) < 2147483520.0f)) return 0;
  return static_cast<int32_t>(v);
}

// The definition a particle is drawn with: its storm object's, while that slot holds one
// that is not deleted (a deleted storm shows nothing).
const TStormDefine* DefinitionOf(const TSParticle& p) {
  TModel* m = LiveModel(p.model, WithDeleted::Yes);
  return StormEmits(m) ? m->StormDefs.get() : nullptr;
}

}  // namespace

void WalkPool(int32_t slot, bool flat, int32_t a, int32_t b) {
  TStorm* pool = Storm[slot].get();
  if (!pool) return;
  const int32_t now = int32_t(gltk::Millisecs());
  // The clock runs on while the pool is empty: else the next particle's
  // first step would cover the whole gap and start it far along its path.
  if (pool->Head == -1) {
    pool->oldtime = now;
    return;
  }
  const float dt = float(gltk::ClockSince(now, pool->oldtime));
  pool->Lock();
  for (int32_t i = pool->Head; i >= 0 && i < int32_t(pool->particle.size());) {
    const TSParticle& p = pool->particle[size_t(i)];
    const int32_t next = p.nxt;
    const TStormDefine* def = DefinitionOf(p);
    if ((p.life > 0 && gltk::ClockSince(now, p.deathTime) >= 0) || !def) {
      pool->Remove(i);
    } else if (flat) {
      pool->DrawFlat(*def, i, 0, 0, 0, dt, a, b, 1, 1, 1, GLWindX, GLWindY, GLWindZ);
    } else {
      pool->DrawFacing(*def, i, 0, 0, 0, dt, a, b, 1, 1, 1, GLWindX, GLWindY, GLWindZ);
    }
    i = next;
  }
  pool->Unlock();
  pool->oldtime = now;
}

}  // namespace render

int DrawGLParticles() {
  if (!ParticleShader) return 0;
  ParticleShader->Enable();
  if (ParticleMapImage) {
    if (!Particles && !ParticleMapName.empty()) {
      std::printf("-- New textures name=%s\n", ParticleMapName.c_str());
      std::fflush(stdout);
      Particles = std::make_unique<TGLTextures>();
      Particles->LoadRGBA(0, ParticleMapName);
    }
    if (Particles) {
      gltk::GLApi& gl = gltk::Gl();
      Particles->RenderBind(*ParticleShader, 0, "TextureMap");
      const int32_t a = render::WholeDegrees(nFullrot.x + 90);
      const int32_t b = render::WholeDegrees(180 - nFullrot.y);
      gl.Enable(gltk::kBlend);
      render::WalkPool(0, true, a, b);
      render::WalkPool(1, false, a, b);
      gl.Disable(gltk::kBlend);
    }
  }
  ParticleShader->Disable();
  return 0;
}
