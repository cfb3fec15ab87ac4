// The 3D frame's particle pass: steps, retires and draws the live particles
// of both pools with the particle program and the particle map.
//
//   DrawGLParticles()   only while ParticleShader exists: Enable it; then, only while
//                       ParticleMapImage is loaded:
//     1. Particles null and ParticleMapName set: "-- New textures name=<name>", a new
//        Particles with the map loaded into slot 0
//     2. Particles set: RenderBind slot 0 to "TextureMap"; A = trunc(nFullrot.x + 90),
//        B = trunc(180 - nFullrot.y); blend on; WalkPool(0, flat), WalkPool(1, facing);
//        blend off
//     then Disable the program (with or without a map)
//   WalkPool(slot, flat, a, b)   a missing pool is skipped; an empty one only gets
//                       oldtime = now. Else now = clock once, dt = now - oldtime; Lock; from Head,
//                       reading nxt first: a particle with life > 0 and now >= deathTime is
//                       removed; one whose object no longer holds a storm definition, or
//                       is deleted, is removed too (nothing to draw it with; a deleted storm
//                       shows nothing); any other is drawn flat
//                       (pool 0) or facing (pool 1) with its storm's definition, offset 0,
//                       dt, angles (a, b), tint 1 and the frame's wind; Unlock; oldtime = now.
//   Particles with life 0 or below are drawn every frame and never retired.
#pragma once

#include <cstdint>

namespace render {

void WalkPool(int32_t slot, bool flat, int32_t a, int32_t b);

}  // namespace render

int DrawGLParticles();
