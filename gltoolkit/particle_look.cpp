/*
 * Turns a particle's age into the values it is drawn with. LifePhase folds the age into a fraction
 * of the life, and ParticleLook runs that fraction through four curves and a two-stage colour
 * ramp. Nothing is stored between calls, yet two calls with equal arguments can differ because of
 * the random draws.
 */
#include "gltoolkit/particle_look.h"

#include <cmath>

#include "gltoolkit/clock_random.h"
#include "gltoolkit/curve_shapes.h"
#include "model/storm_define.h"

namespace gltk {

namespace {

float CurveInput(float t, float time, float rotStart, float width, float random) {
  const float r = static_cast<float>(Rnd(0, random));
  // With time 0.25, t = 0.7 leaves 0.2, so the curve starts over at each quarter of the life.
  const float phase = time > 0 ? std::fmod(t, time) : 0.0f;
  return rotStart + r + phase * width;
}

// f of a colour stage: done / length, or the stage's end when it has no length.
float StageFactor(float done, float length) { return length > 0 ? done / length : 1.0f; }

float Channel(float start, float f, float diff, float random) {
  // The random part is drawn per channel, so it shifts the hue as well as the brightness.
  return start + f * diff + static_cast<float>(Rnd(-random, random));
}

}  // namespace

float LifePhase(int32_t now, int32_t birth, int32_t life) {
  if (life <= 0) return 0;
  const int32_t age = ClockSince(now, birth);
  // An age of 2500 with a life of 1000 gives 500 / 1000 = 0.5: past its life a particle starts the
  // cycle again.
  return static_cast<float>(age % life) / static_cast<float>(life);
}

TParticleLook ParticleLook(const TStormDefine& d, float t) {
  TParticleLook look;
  look.mix = GetRange01(CurveInput(t, d.ABTime, d.ABRotStart, d.ABWidth, d.ABRandom), d.ABMix, 0);
  look.size = GetRange01(CurveInput(t, d.scaleTime, d.scaleRotStart, d.scaleWidth, d.ScaleRandom), d.scalekind, 0);
  look.spin =
      GetRange360(CurveInput(t, d.rotateTime, d.rotateRotStart, d.rotateWidth, d.rotateRandom), d.rotatekind, 0);
  look.opacity = GetRange01(CurveInput(t, d.alphaTime, d.alphaRotStart, d.alphaWidth, d.alphaRandom), d.alphakind, 0);
  if (t >= d.colMiddle) {
    // With colMiddle 0.4 and colMiddle2 0.6, t = 0.7 gives f = 0.3 / 0.6 = 0.5.
    const float f = StageFactor(t - d.colMiddle, d.colMiddle2);
    look.red = Channel(d.colBRed, f, d.colBrDiff, d.colBRandom);
    look.green = Channel(d.colBGreen, f, d.colBgDiff, d.colBRandom);
    look.blue = Channel(d.colBBlue, f, d.colBbDiff, d.colBRandom);
  } else {
    const float f = d.colMiddle > 0 ? 1 - (d.colMiddle - t) / d.colMiddle : 1.0f;
    look.red = Channel(d.colARed, f, d.colArDiff, d.colARandom);
    look.green = Channel(d.colAGreen, f, d.colAgDiff, d.colARandom);
    look.blue = Channel(d.colABlue, f, d.colAbDiff, d.colARandom);
  }
  return look;
}

}  // namespace gltk
