// The once-per-block part of a voice's rendering: four envelopes, four LFOs
// with their cross-modulation, the modulation matrix and the rotor, giving
// the volume factor, pitch offset, wave offset, pan offset and rotor pitch
// factor of the block. Float work only; the per-frame loops are elsewhere.
#include <cmath>

#include "audio/mixer.h"
#include "audio/safe_convert.h"
#include "audio/sample.h"
#include "audio/sound.h"

namespace audio {

// LFO k's phase: the offset, a phase term and t x rate x a rate factor,
// where the terms come from the earlier LFOs through the matrix. LFO k - 1
// acts directly through columns 2k and 2k + 1 (rate factor |out / 100|,
// phase out >> 2, each 1 when its cell is clear); for each earlier LFO j + 1,
// columns 2j + 2 and 2j + 3 multiply in its rate factor and add its phase
// term. So LFO 1 with no cell set runs one table point ahead of LFO 0.
QV_AUDIO_THREAD void sound::runlfos(const sample& s, uint32_t now) {
  for (int k = 0; k < 4; ++k) lfoprev[k] = lfoout[k];
  double F[4] = {1.0, 1.0, 1.0, 1.0};
  int64_t Q[4] = {0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    if (k > 0) {
      const float src = lfoout[k - 1];
      const int c = 2 * k;
      double f = s.modmatrix[k][c] ? std::fabs(double(TruncInt(src / 100.0f))) : 1.0;
      int64_t p = s.modmatrix[k][c + 1] ? int64_t(TruncInt(src) >> 2) : 1;
      for (int j = 0; j + 1 < k; ++j) {
        if (s.modmatrix[k][2 * j + 2]) f *= F[j + 1];
        if (s.modmatrix[k][2 * j + 3]) p += Q[j + 1];
      }
      F[k] = f;
      Q[k] = p;
    }
    // In double precision and reduced modulo 1000 before the conversion:
    // the free-running clock times a rate soon leaves int's range.
    const double t = lfotime[k] == 0 ? double(ClockDiff(now, playtime)) : double(now);
    const double x = double(lfooffset[k]) + double(Q[k]) + t * double(float(lfohertz[k])) * F[k];
    int i = 0;
    if (std::isfinite(x)) {
      i = int(std::fmod(x, 1000.0));
      if (i < 0) i += 1000;
    }
    int value;
    if (lfowave[k] == 9) {
      // Held random: a new value each time the phase wraps.
      if (i < lfoindex[k]) lforandom[k] = int(owner->nextrandom() % 2000) - 1000;
      value = lforandom[k];
    } else {
      value = lfofunction[lfowave[k]][i];
    }
    lfoindex[k] = i;
    float out = (float(4 * int64_t(lfovoffset[k])) + float(value) * lfoscale[k]) * lfolevel[k];
    if (out > 4096.0f) out = 4096.0f;
    lfoout[k] = out;
  }
}

QV_AUDIO_THREAD sound::Modulation sound::modulate(const sample& s, uint32_t now, int wavelength) {
  // Envelopes: E 0..4095 running, -1 finished, 4095 when not set.
  float E[4];
  float e[4];
  const uint32_t up = keyuptime.load(std::memory_order_relaxed);
  for (int j = 0; j < 4; ++j) {
    E[j] = 4095.0f;
    if (s.dadsron[j]) {
      const EnvelopeLevel lv = EnvelopeAt(ClockDiff(now, playtime + uint32_t(startdelayms)), up != 0,
                                          ClockDiff(now, up), s.delay[j], s.attack[j], s.decay[j], s.sustain[j],
                                          s.release[j], float(envlevel[j]));
      const int level = lv.finished ? -1 : TruncInt(lv.level * 4095.0f / 4096.0f);
      if (up == 0) envlevel[j] = level;
      E[j] = float(level);
    }
    e[j] = E[j] / 4096.0f;
  }

  runlfos(s, now);
  float o[4];
  for (int k = 0; k < 4; ++k) {
    float v = lfoout[k];
    for (int j = 0; j < 4; ++j)
      if (s.modmatrix[k][8 + j]) v *= e[j];
    lfoout[k] = v;
    o[k] = v;
  }

  Modulation m;
  const auto M = [&s](int r, int c) { return s.modmatrix[r][c] != 0; };
  for (int k = 0; k < 4; ++k) {
    if (M(k, 12)) m.V = m.V + o[k] / 1024.0f;
    if (M(k, 13)) m.P = TruncInt(float(m.P) + 16.0f * o[k]);
    if (M(k, 14)) m.W = TruncInt(float(m.W) + o[k] / 32.0f);
    if (M(k, 15)) m.N = TruncInt(float(m.N) + 2.0f * o[k]);
  }
  const float waves = float(wavelength - 1);
  for (int j = 0; j < 4; ++j) {
    const int r = 4 + j;
    const float a = s.lfolevel[r];
    if (M(r, 12)) m.V = m.V * a * e[j];
    if (M(r, 13)) m.P = TruncInt(float(m.P) + 16.0f * E[j] * a);
    if (M(r, 14)) m.W = TruncInt(float(m.W) + waves * e[j] * a);
    if (M(r, 15)) m.N = TruncInt(float(m.N) + a * E[j]);
    if (M(r, 16)) rotoron = a * E[j] > 2047.0f;
  }
  for (int j = 0; j < 4; ++j) {
    const int r = 8 + j;
    const float a = s.lfolevel[r];
    if (M(r, 12)) m.V = m.V * (4095.0f - E[j]) / 4096.0f * a;
    if (M(r, 13)) m.P = TruncInt(float(m.P) - 16.0f * E[j] * a);
    if (M(r, 14)) m.W = TruncInt(float(m.W) + a * waves * (1.0f - e[j]));
    if (M(r, 15)) m.N = TruncInt(float(m.N) - a * E[j]);
    if (M(r, 16)) rotoron = -E[j] * a > 2047.0f;
  }

  if (!rotoron) return m;
  float R = s.lfolevel[12];
  for (int j = 0; j < 4; ++j)
    if (M(12, 8 + j)) R = R * (e[j] * s.lfolevel[4 + j]);
  bool trigger = false;
  for (int k = 0; k < 4; ++k)
    if (M(k, 1) && lfoprev[k] < 0.0f && o[k] > 0.0f) trigger = true;
  const int steps = ClampInt(s.rotorcount, 1, kRotorEntries - 1);
  if (trigger || ClockDiff(now, rotorclock) > s.rotortime) {
    rotorclock = now;
    if (++rotorstep > steps) rotorstep = 1;
  }
  if (rotorstep < 1 || rotorstep >= kRotorEntries) rotorstep = 1;
  const float v = s.rotor[rotorstep];
  if (M(12, 12)) m.V = m.V * v / 3.0f * R;
  if (M(12, 13)) m.K = (v - 1.0f) * R + 1.0f;
  if (M(12, 14)) m.W = TruncInt(float(m.W) + (v - 1.0f) * R * 100.0f);
  if (M(12, 15)) m.N = TruncInt(float(m.N) + R * (v / 1.5f - 1.0f) * 4096.0f);
  return m;
}

}  // namespace audio
