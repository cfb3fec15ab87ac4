#include "model/anim_timeline.h"

namespace {

// The blend over an interval; 0 over an empty one. Two keys can share a
// time, a key can stand at Time itself (placed while the playhead stood
// there), and the loop's wrap can span nothing when the keys sit at 0 and
// Time: each would divide 0 by 0.
float Fraction(double part, double width) { return width == 0.0 ? 0.0f : static_cast<float>(part / width); }

}  // namespace

int32_t TAnimTimeline::Init() {
  Frame.fill(-1);
  Model.fill(-1);
  PlayRef.fill(-1);
  return 0;
}

int32_t TAnimTimeline::Copy(const TAnimTimeline* source) {
  if (source) *this = *source;
  return 0;
}

int32_t TAnimTimeline::SetScales() {
  for (int32_t k = 0; k < kKeys; ++k) {
    PlayScale[k] = -1.0f;
    if (Frame[k] > -1) {
      PlayScale[k] = static_cast<float>(static_cast<double>(Frame[k]) / static_cast<double>(Time));
    }
  }
  return 0;
}

int32_t TAnimTimeline::ReScale() {
  for (int32_t k = 0; k < kKeys; ++k) {
    if (PlayScale[k] > 0.0f) {
      // A fraction recorded against a zero length is infinite; such a key
      // keeps its time rather than becoming an undefined integer.
      const double moved = static_cast<double>(Time) * PlayScale[k];
      if (moved >= -2147483648.0 && moved < 2147483648.0) Frame[k] = static_cast<int32_t>(moved);
    }
  }
  return Reform();
}

int32_t TAnimTimeline::Reform() {
  PlayRef.fill(-1);
  std::array<int32_t, kKeys> scratch = Frame;
  for (int32_t p = 0; p < kKeys; ++p) {
    int32_t best = -1;
    for (int32_t j = 0; j < kKeys; ++j) {
      const int32_t v = scratch[j];
      if (v > -1 && v < kNoTime && (best < 0 || v < scratch[best])) best = j;
    }
    if (best < 0) break;
    PlayRef[p] = best;
    scratch[best] = -1;
  }
  FirstPos = kNoTime;
  LastPos = -1;
  for (int32_t p = 0; p < kKeys && PlayRef[p] != -1; ++p) {
    const int32_t f = Frame[PlayRef[p]];
    if (f < FirstPos) {
      FirstPos = f;
      FirstRef = PlayRef[p];
    }
    if (f > LastPos) {
      LastPos = f;
      LastRef = PlayRef[p];
    }
  }
  return 0;
}

int32_t TAnimTimeline::GetPositions(float t) {
  ARef = -1;
  BRef = -1;
  ABMix = 0.0f;
  int32_t position = -1;
  double fa = 0.0;
  const double tt = t;
  for (int32_t p = 0; p < kKeys && PlayRef[p] != -1; ++p) {
    if (tt >= static_cast<double>(Frame[PlayRef[p]])) {
      position = p;
      ARef = PlayRef[p];
      fa = Frame[PlayRef[p]];
    }
  }
  double span;
  if (position < kKeys - 1 && PlayRef[position + 1] != -1) {
    BRef = PlayRef[position + 1];
    span = static_cast<double>(Frame[BRef]) - fa;
  } else {
    span = static_cast<double>(Time) - fa;
  }
  ABMix = Fraction(tt - fa, span);

  // With no key placed there is nothing to wrap to: FirstRef and LastRef
  // would be stale and may name keys that lost their objects.
  if (loop == 0 || PlayRef[0] == -1) return 0;
  const int32_t gap = Time - LastPos;
  const int32_t w = FirstPos + gap;
  if (tt < FirstPos) {
    ABMix = Fraction(tt + gap, w);
    ARef = LastRef;
    BRef = FirstRef;
  } else if (tt > LastPos) {
    ABMix = Fraction(tt - LastPos, w);
    ARef = LastRef;
    BRef = FirstRef;
  }
  return 0;
}
