// TSParticle: one particle of a storm. It lives in a pool (particle_pools.h),
// which starts it, steps it once per 3D frame and works out its colour,
// picture mix, size and spin; the particle applies them. Times are
// milliseconds of the toolkit's clock (clock_random.h). Positions go to GL
// as they are (z keeps its sign). Every operation returns 0.
//
//   Add2(...)          start: birth = now, deathTime = birth + life, position and previous
//                      position = (x, y, z), movement as given (spreads already added),
//                      AddMethod = kOne when additive else kOneMinusSrcAlpha, yGrav = 0
//   Add(...)           a plainer start (only the pool's Add calls it): windFX 0, scale = size;
//                      pictures, flatFacing, AddMethod and alpha stay as the last start left them
//   Update(g, dt, wx, wy, wz)   step = dt * scale; previous = position; move by
//                      (wind + movement) * step, y also by yGrav * step; then yGrav -= g * step
//                      (the fall speed changes after the move); wind arrives times windFX
//   DrawFacing(offset, pitch, yaw, spin, mix, size)   the quad facing the camera, in the
//                      current colour: set 1 = (ParticleA, ParticleB, -1, mix);
//                      blend (kSrcAlpha, AddMethod); push; translate offset, then position;
//                      turn yaw about y, pitch about x, spin about z; one quad of half-side
//                      size * scale in z = 0; pop
//   DrawFlat(...)      the same with 90 in place of pitch: the quad lies flat
//   Draw3d(pitch, yaw, spin, mix, size)   DrawFacing without the offset, flat when flatFacing
//                      is not 0 (nothing calls it)
//   Draw2d(ox, oy, viewScale, view)   a cross of two 10-pixel lines in the 2D view's colour,
//                      centred on the position projected into view 0 front, 1 top, 2 side
#pragma once

#include <cstdint>

#include "gltoolkit/gl_enums.h"

class TSParticle {
 public:
  int32_t nxt = 0;       // next particle of the pool list holding this one, -1 at the end
  int32_t prev = 0;      // previous particle of that list, -1 at the front
  int32_t model = -1;    // index of the storm object that emitted it
  float scale = 1.0f;    // multiplies the drawn size and the step
  float px = 0, py = 0, pz = 0;        // position before the last step
  float x = 0, y = 0, z = 0;           // position
  float xMov = 0, yMov = 0, zMov = 0;  // movement per millisecond at scale 1
  int32_t flatFacing = 0;  // nonzero: a flat particle
  int32_t ParticleA = 0;   // first atlas picture
  int32_t ParticleB = 0;   // second atlas picture
  float yGrav = 0;         // vertical speed gained from gravity (negative is down)
  float windFX = 0;        // factor on the wind vector
  float Speed = 0;         // always 0; nothing reads it
  int32_t AddMethod = static_cast<int32_t>(gltk::kOneMinusSrcAlpha);  // destination blend factor
  float alpha = 1.0f;      // opacity factor
  int32_t birth = 0;       // clock when started
  int32_t life = 0;        // milliseconds
  int32_t deathTime = 0;   // birth + life

  int Add2(int32_t flatFacing, int32_t particleA, int32_t particleB, int32_t model, int32_t life, float x,
           float y, float z, float xMov, float yMov, float zMov, float scale, int32_t additive, float windFX,
           float alpha);
  int Add(int32_t model, int32_t life, float x, float y, float z, float xMov, float yMov, float zMov,
          int32_t size);
  int Update(float gravity, float dt, float windX, float windY, float windZ);
  int DrawFacing(float offsetX, float offsetY, float offsetZ, float pitch, float yaw, float spin, float mix,
                 float size);
  int DrawFlat(float offsetX, float offsetY, float offsetZ, float pitch, float yaw, float spin, float mix,
               float size);
  int Draw3d(float pitch, float yaw, float spin, float mix, float size);
  int Draw2d(float originX, float originY, float viewScale, int32_t view);

 private:
  void Start(int32_t model, int32_t life, float x, float y, float z, float xMov, float yMov, float zMov);
  void Quad(bool offset, float offsetX, float offsetY, float offsetZ, float pitch, float yaw, float spin,
            float mix, float size) const;
};
