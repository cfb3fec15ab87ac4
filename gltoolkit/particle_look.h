// How a particle looks at a moment of its life: its life phase, and the
// picture mix, size, spin, opacity and colour that its storm's definition
// gives at that phase. Arithmetic only; the pool's draws apply the result.
//
//   LifePhase(now, birth, life)   ((now - birth) remainder life) / life on whole
//                                 milliseconds (the remainder takes the sign of
//                                 now - birth); 0 when life is 0 or below
//   ParticleLook(def, t)          seven random draws, in this order:
//     curve input = RotStart + r + (t fmod Time) * Width, r from 0 to the curve's Random;
//     a Time of 0 or below (or NaN) takes 0 for the (t fmod Time) term
//       1. mix     GetRange01(input of the AB fields, ABMix)
//       2. size    GetRange01(input of the scale fields, scalekind)
//       3. spin    GetRange360(input of the rotate fields, rotatekind), degrees
//       4. opacity GetRange01(input of the alpha fields, alphakind)
//     colour in two stages split at colMiddle, each channel plus a random value
//     from -Random to +Random of its stage:
//       5-7. t >= colMiddle: B + f * BDiff, f = (t - colMiddle) / colMiddle2
//            t <  colMiddle: A + f * ADiff, f = 1 - (colMiddle - t) / colMiddle
//     a stage whose length (colMiddle2, or colMiddle) is 0 or below gives its end
//     colour (f = 1): no division by zero
#pragma once

#include <cstdint>

class TStormDefine;

namespace gltk {

struct TParticleLook {
  float mix = 0, size = 0, spin = 0, opacity = 0;
  float red = 0, green = 0, blue = 0;
};

float LifePhase(int32_t now, int32_t birth, int32_t life);
TParticleLook ParticleLook(const TStormDefine& def, float t);

}  // namespace gltk
