#include "audio/delay_fx.h"

#include <algorithm>
#include <cstring>

#include "audio/mixer.h"
#include "audio/safe_convert.h"

namespace audio {

void DelayFX::allocate(int unit, int buffersize_, int linesize_) {
  if (unit < 0 || unit >= kFxUnits) return;
  buffersize_ = std::max(buffersize_, 0);
  linesize_ = std::max(linesize_, 0);
  unitbuffer[unit].reset(new int16_t[size_t(buffersize_) + 2]());
  comblineleft[unit].reset(new int16_t[size_t(linesize_) + 2]());
  comblineright[unit].reset(new int16_t[size_t(linesize_) + 2]());
  delaylineleft[unit].reset(new int16_t[size_t(linesize_) + 2]());
  delaylineright[unit].reset(new int16_t[size_t(linesize_) + 2]());
  buffersize[unit] = buffersize_;
  linesize[unit] = linesize_;
}

// Clears what allocate made (never more), so the first render call can set
// the units up without allocating.
QV_AUDIO_THREAD void DelayFX::init(int unit, int buffersize_, int linesize_) {
  route = 0;
  if (unit < 0 || unit >= kFxUnits) return;
  tapleft[unit] = 0.0f;
  combmixleft[unit] = 0.0f;
  feedleft[unit] = 0.0f;
  decayleft[unit] = 0.0f;
  comblengthleft[unit] = 0;
  delayoffsetleft[unit] = 0;
  directleft[unit] = 0.0f;
  delayedleft[unit] = 0.0f;
  tapright[unit] = 0.0f;
  combmixright[unit] = 0.0f;
  feedright[unit] = 0.0f;
  decayright[unit] = 0.0f;
  comblengthright[unit] = 0;
  delayoffsetright[unit] = 0;
  directright[unit] = 0.0f;
  delayedright[unit] = 0.0f;
  inputcrossover[unit] = 0.0f;
  combcrossover[unit] = 0.0f;
  resample[unit] = 0.0f;
  delayposleft[unit] = delayposright[unit] = 0;
  combposleft[unit] = combposright[unit] = 0;
  const size_t buf = size_t(std::clamp(buffersize_, 0, buffersize[unit]));
  const size_t line = size_t(std::clamp(linesize_, 0, linesize[unit]));
  if (unitbuffer[unit]) std::memset(unitbuffer[unit].get(), 0, buf * sizeof(int16_t));
  for (auto* l : {&comblineleft, &comblineright, &delaylineleft, &delaylineright})
    if ((*l)[unit]) std::memset((*l)[unit].get(), 0, line * sizeof(int16_t));
}

namespace {

// One side of a unit, its parameters read once per block and clamped to
// what the lines hold.
struct Side {
  float tap, combmix, feed, decay, direct, delayed;
  int comblength, delayoffset;
  int16_t* comb;
  int16_t* delay;
  int combpos, delaypos;
};

// Delay: store the input `offset` frames ahead of the read position, read
// the slot under it, and weigh the two into the tap.
QV_AUDIO_THREAD inline int16_t Tap(Side& s, int16_t x, int linesize) {
  s.delay[(s.delayoffset + s.delaypos) % linesize] = x;
  const int16_t d = s.delay[s.delaypos];
  if (++s.delaypos >= linesize) s.delaypos = 0;
  return Low16(TruncInt64(float(x) * s.direct + float(d) * s.delayed));
}

}  // namespace

// Each frame: input cross-mix, a delay tap per side, a comb per side whose
// output is read before its slot is rewritten with the decayed value plus
// the fed tap (x 0.7, cross-fed between the sides), the output, and last
// an in-place re-indexing of the block at the resample speed.
QV_AUDIO_THREAD void mixer::compute(int unit, const int16_t* input, int linesize, int count) {
  if (!input || unit < 0 || unit >= kFxUnits || !fx.unitbuffer[unit]) return;
  if (count <= 0) count = buslength;
  count = std::min(count, fx.buffersize[unit]) & ~1;  // whole frames
  linesize = std::clamp(linesize, 1, std::max(fx.linesize[unit], 1));
  if (fx.linesize[unit] < 1) return;
  const int maxcomb = std::min(32768, fx.linesize[unit]);

  Side L{fx.tapleft[unit], fx.combmixleft[unit], fx.feedleft[unit], fx.decayleft[unit], fx.directleft[unit],
         fx.delayedleft[unit], std::clamp(int(fx.comblengthleft[unit]), 0, maxcomb),
         std::clamp(int(fx.delayoffsetleft[unit]), 0, 32767), fx.comblineleft[unit].get(),
         fx.delaylineleft[unit].get(), fx.combposleft[unit], fx.delayposleft[unit]};
  Side R{fx.tapright[unit], fx.combmixright[unit], fx.feedright[unit], fx.decayright[unit], fx.directright[unit],
         fx.delayedright[unit], std::clamp(int(fx.comblengthright[unit]), 0, maxcomb),
         std::clamp(int(fx.delayoffsetright[unit]), 0, 32767), fx.comblineright[unit].get(),
         fx.delaylineright[unit].get(), fx.combposright[unit], fx.delayposright[unit]};
  const float c = fx.inputcrossover[unit];
  const float k = fx.combcrossover[unit];
  float rs = fx.resample[unit];
  if (!(rs == rs)) rs = 0.0f;
  rs = std::clamp(rs, -1.0f, 1.0f);
  int16_t* out = fx.unitbuffer[unit].get();
  // Positions left by a larger line or comb length fall back to the start.
  for (Side* s : {&L, &R}) {
    if (s->delaypos >= linesize) s->delaypos = 0;
    if (s->combpos >= maxcomb) s->combpos = 0;
  }

  for (int i = 0; i < count; i += 2) {
    const int16_t inl = input[i];
    const int16_t inr = input[i + 1];
    const int16_t xl = Low16(TruncInt64(float(inr) * c + float(inl) * (1.0f - c)));
    const int16_t xr = Low16(TruncInt64(float(inl) * c + float(inr) * (1.0f - c)));
    const int16_t tl = Tap(L, xl, linesize);
    const int16_t tr = Tap(R, xr, linesize);

    const int16_t vl = Low16(TruncInt64(float(L.comb[L.combpos]) * L.decay));
    L.comb[L.combpos] = vl;
    const int32_t outl = TruncInt(float(vl) * L.combmix + float(tl) * L.tap);
    const int16_t vr = Low16(TruncInt64(float(R.comb[R.combpos]) * R.decay));
    R.comb[R.combpos] = vr;
    const int32_t outr = TruncInt(float(vr) * R.combmix + float(tr) * R.tap);

    const int64_t fl = TruncInt64(0.7 * double(int64_t(vl) + TruncInt(float(tl) * L.feed)));
    const int64_t fr = TruncInt64(0.7 * double(int64_t(vr) + TruncInt(float(tr) * R.feed)));
    L.comb[L.combpos] = Low16(TruncInt64(float(fr) * k + float(fl) * (1.0f - k)));
    R.comb[R.combpos] = Low16(TruncInt64(float(fl) * k + float(fr) * (1.0f - k)));
    if (++L.combpos >= L.comblength) L.combpos = 0;
    if (++R.combpos >= R.comblength) R.combpos = 0;

    out[i] = Low16(outl);
    out[i + 1] = Low16(outr);
  }
  fx.combposleft[unit] = L.combpos;
  fx.combposright[unit] = R.combpos;
  fx.delayposleft[unit] = L.delaypos;
  fx.delayposright[unit] = R.delaypos;

  const float f = rs + 1.0f;
  if (!(f > 0.0f)) return;
  for (int j = 0; j < count; j += 2) {
    int s = int(float(j) * f);
    if (s >= count) s -= count;
    int t = int(float(j + 1) * f);
    if (t >= count) t -= count;
    const int a = 2 * (s / 2);
    const int b = 2 * (t / 2) + 1;
    out[j] = out[a];
    out[j + 1] = out[b];
  }
}

}  // namespace audio
