// One voice's block: the gate and start delay, the playback step, pan and
// volume of the block, then one specialised frame loop per sample format
// (8 or 16 bits, mono or stereo) and path (steady or ramping) that reads the
// sample with linear interpolation and adds it into the buses.
//
// Per frame, in order: gains from the pan, the interpolated value, the bus,
// the four positions advance, the wave boundary, pan/gain/increment ramps,
// the region check (follow the wave, loop back, or end).
//
// What callers can set is clamped once per block: loop start and length and
// the play end into the sample, the sequence length into 1..128, a wave
// number used only when its wave lies inside the sample (else wave 0), and
// the position is kept inside the sample, so a frame is never read past the
// guard frame.
#include <algorithm>
#include <climits>
#include <cstring>

#include "audio/mixer.h"
#include "audio/safe_convert.h"
#include "audio/sample.h"
#include "audio/sound.h"

namespace audio {

namespace {

constexpr int64_t kMaxStep = 1411200;  // 21.5 source frames per output frame, 16.16

// The dry bus: each frame's two values added as integers.
struct DryTarget {
  int32_t* bus;
  QV_AUDIO_THREAD void prepare(const sample&) {}
  QV_AUDIO_THREAD void add(int frame, int64_t left, int64_t right) {
    int32_t* p = bus + 2 * frame;
    p[0] = int32_t(uint32_t(p[0]) + uint32_t(left));
    p[1] = int32_t(uint32_t(p[1]) + uint32_t(right));
  }
};

// All nine buses, each value scaled by its send (bus 0 by the dry level),
// added in single precision and truncated back.
struct SendTarget {
  int32_t* const* buses;
  float send[kSends] = {};
  QV_AUDIO_THREAD void prepare(const sample& s) {
    for (int k = 0; k < kSends; ++k) send[k] = s.fxmix[k];
  }
  QV_AUDIO_THREAD void add(int frame, int64_t left, int64_t right) {
    const float l = float(left);
    const float r = float(right);
    for (int k = 0; k < kSends; ++k) {
      const float f = send[k == 0 ? 8 : k - 1];
      int32_t* p = buses[k] + 2 * frame;
      p[0] = TruncInt(float(p[0]) + f * l);
      p[1] = TruncInt(float(p[1]) + f * r);
    }
  }
};

QV_AUDIO_THREAD inline int32_t Word(const uint8_t* d, int64_t i) {
  int16_t v;
  std::memcpy(&v, d + 2 * i, sizeof v);
  return v;
}

// The value at a 32.32 position in sample units, interpolated to the next
// value of the same channel; stereo positions may fall between the halves
// of a frame. Products are 64-bit: a 16-bit difference times a 16-bit
// fraction overflows 32 bits.
template <bool Eight, bool Stereo>
QV_AUDIO_THREAD inline void ReadFrame(const uint8_t* d, uint64_t pos, int32_t& l, int32_t& r) {
  const int64_t pi = int64_t(pos >> 32);
  const uint32_t pf = uint32_t(pos);
  if constexpr (!Stereo) {
    const int64_t f = pf >> 16;
    if constexpr (Eight) {
      const int32_t s0 = d[pi], s1 = d[pi + 1];
      l = s0 * 256 - 32768 + int32_t(((s1 - s0) * f) >> 8);
    } else {
      const int32_t s0 = Word(d, pi), s1 = Word(d, pi + 1);
      l = s0 + int32_t((int64_t(s1 - s0) * f) >> 16);
    }
    r = l;
  } else {
    const int64_t b = pi & ~int64_t(1);
    const int64_t f = ((pi & 1) << 15) | (pf >> 17);
    const int64_t ri = pi | 1;
    if constexpr (Eight) {
      l = d[b] * 256 - 32768 + int32_t(((int32_t(d[b + 2]) - d[b]) * f) >> 8);
      r = d[ri] * 256 - 32768 + int32_t(((int32_t(d[b + 3]) - d[ri]) * f) >> 8);
    } else {
      const int32_t l0 = Word(d, b), l1 = Word(d, b + 2), r0 = Word(d, ri), r1 = Word(d, b + 3);
      l = l0 + int32_t((int64_t(l1 - l0) * f) >> 16);
      r = r0 + int32_t((int64_t(r1 - r0) * f) >> 16);
    }
  }
}

// Everything one block's frame loop works on; stored back afterwards.
struct Block {
  const sample* s = nullptr;
  const uint8_t* data = nullptr;
  int64_t LC = 0;  // sample units in the sample
  uint64_t pos = 0, total = 0, wave = 0, wavetrue = 0;
  uint64_t inc = 0;
  int64_t incstep = 0;
  int32_t gain = 0, gainstep = 0;
  float pan = 0.0f, panstep = 0.0f;
  int64_t wavelen = 0, loopend = 0, wrap = 0;
  bool loopbit = false, wavebit = false;
  int waveindex = 0, waveplayhead = 0, waverepeat = 1;
  int W = 0, wavelength = 1, waveloopstart = 0;
  bool direct = false;
  int64_t wavebase = 0;
};

QV_AUDIO_THREAD void SetWaveBase(Block& b) {
  const int64_t w = b.waveplayhead;
  b.wavebase = w >= 0 && (w + 1) * b.wavelen <= b.LC ? w * b.wavelen : 0;
}

// One step of the wave sequence; false when it ends the voice.
QV_AUDIO_THREAD bool StepSequence(Block& b) {
  if (b.waverepeat >= 2) {
    --b.waverepeat;
    return true;
  }
  ++b.waveindex;
  if (b.waveindex >= b.wavelength) {
    if (b.waveloopstart == -1) return false;
    b.waveindex = b.waveloopstart;
  }
  const int e = ClampInt(int64_t(b.waveindex) + b.W, 0, b.wavelength - 1);
  b.waveplayhead = b.s->wavetable[e];
  b.waverepeat = b.s->wavetablerepeat[e];
  return true;
}

// The wave position is brought back into its wave modulo the wave length,
// the sequence stepping once per wave crossed (a silent block jumps across
// several); direct mode picks the wave by a true modulo. False when the
// sequence ends the voice.
QV_AUDIO_THREAD bool WaveWrap(Block& b) {
  if (b.wavelen <= 0) return true;
  const uint64_t len = uint64_t(b.wavelen) << 32;
  if (b.wave <= len) return true;
  const uint64_t wraps = (b.wave - 1) / len;
  b.wave -= wraps * len;
  if (b.direct) {
    const int64_t w = int64_t(b.s->wavetable[0]) + b.W;
    b.waveplayhead = int(((w % b.wavelength) + b.wavelength) % b.wavelength);
  } else {
    for (uint64_t n = 0; n < wraps; ++n)
      if (!StepSequence(b)) return false;
  }
  SetWaveBase(b);
  return true;
}

// After each frame: follow the wave, or loop back, or end (false). A loop
// whose play end lies below the wrap loops over what lies before the end,
// so the position never goes below 0.
QV_AUDIO_THREAD bool Region(Block& b) {
  if (b.wavebit && b.wavelen > 0) {
    const int64_t ip = std::min(b.wavebase + int64_t(b.wave >> 32), b.LC - 1);
    b.pos = (uint64_t(ip) << 32) | (b.wave & 0xFFFFFFFFu);
    return true;
  }
  int64_t ip = int64_t(b.pos >> 32);
  if (ip < b.loopend) return true;
  if (!b.loopbit) return false;
  const int64_t start = std::max<int64_t>(0, b.loopend - b.wrap);
  const int64_t len = b.loopend - start;
  if (len <= 0) return false;
  ip = start + (ip - start) % len;
  b.pos = (uint64_t(ip) << 32) | (b.pos & 0xFFFFFFFFu);
  return true;
}

template <bool Eight, bool Stereo, bool Ramp, class Target>
QV_AUDIO_THREAD bool Frames(Block& b, Target& t, int first, int frames) {
  for (int n = 0; n < frames; ++n) {
    const int32_t g = Ramp ? (b.gain >> 8) : b.gain;
    const int32_t p = Low16(TruncInt(b.pan));
    int32_t lg = g, rg = g;
    if (p > 0) lg = ((4096 - p) * g) >> 12;
    if (p < 0) rg = ((p + 4096) * g) >> 12;
    int32_t lv, rv;
    ReadFrame<Eight, Stereo>(b.data, b.pos, lv, rv);
    t.add(first + n, (int64_t(lg) * lv) >> 8, (int64_t(rg) * rv) >> 8);
    b.pos += b.inc;
    b.total += b.inc;
    b.wave += b.inc;
    b.wavetrue += b.inc;
    if (!WaveWrap(b)) return false;
    b.pan += b.panstep;
    if constexpr (Ramp) {
      b.gain += b.gainstep;
      b.inc += uint64_t(b.incstep);
    }
    if (!Region(b)) return false;
  }
  return true;
}

template <bool Ramp, class Target>
QV_AUDIO_THREAD bool RunFrames(Block& b, Target& t, int first, int frames, bool eight, bool stereo) {
  if (eight) return stereo ? Frames<true, true, Ramp>(b, t, first, frames) : Frames<true, false, Ramp>(b, t, first, frames);
  return stereo ? Frames<false, true, Ramp>(b, t, first, frames) : Frames<false, false, Ramp>(b, t, first, frames);
}

// Playback step in 16.16 source frames per output frame, whatever the
// output rate, limited so a voice never plays backwards or races.
QV_AUDIO_THREAD int64_t Step(int rate, float K, int64_t base) {
  const float x = float(rate) * K * float(base) / 44100.0f;
  if (!(x > 0.0f)) return 0;
  if (x >= float(kMaxStep)) return kMaxStep;
  return int64_t(x);
}

}  // namespace

template <class Target>
QV_AUDIO_THREAD int sound::render(Target& target, int count) {
  takerequests();

  int st = status.load(std::memory_order_relaxed);
  if (st == kStatusStopped) return 1;
  if (st & kStatusPaused) return -2;
  if (st == 0) return -1;
  if (stopflag) return 1;
  const sample* sp = sampleref.load(std::memory_order_relaxed);
  if (!sp) return 1;
  const sample& s = *sp;
  if (s.islooped) {
    st = addstatus(kStatusLooping);
    if (st == kStatusStopped) return 1;
    if (st == 0) return -1;
  }

  const uint32_t now = owner->now();
  const uint32_t at = keyupat;
  if (at != 0 && ClockDiff(now, at) > 0) {
    uint32_t held = 0;
    keyuptime.compare_exchange_strong(held, now, std::memory_order_relaxed);
  }
  if (ClockDiff(now, starttime) < 0) return 0;

  int frames = count / 2;
  int first = 0;
  if (delayframes != 0) {
    if (delayframes >= frames) {
      delayframes -= frames;
      return 0;
    }
    if (delayframes > 0) {
      first = delayframes;
      frames -= delayframes;
    }
    delayframes = 0;
  }
  if (frames <= 0) return 0;
  target.prepare(s);

  const int wavelength = ClampInt(s.wavelength, 1, kWaveEntries);
  Modulation m = modulate(s, now, wavelength);
  const int64_t base = int64_t(s.hertz) + m.P + s.tuning;
  const int64_t stepnow = Step(rate, m.K, base);
  const int64_t steptarget = Step(targetrate, m.K, base);
  m.W = std::max(m.W, 0);
  if (!(m.V >= 0.0f)) m.V = 0.0f;
  if (m.V > 4095.0f) m.V = 4095.0f;
  m.N = std::clamp(m.N, -4095, 4095);

  const int C = s.channels;
  // A streaming voice waits while its writer has not supplied the frames
  // this block needs; both sides counted in frames.
  if ((st & kStatusStreaming) &&
      s.writepos.load(std::memory_order_acquire) < int64_t(uint32_t(totalposition >> 32)) / C + ((stepnow * frames) >> 16))
    return 0;

  const int newpan = Low16(int(targetpan) + m.N);
  const int oldpan = lastpan;
  lastpan = newpan;

  // A volume factor far above 1 would give a gain past 16 bits: limited.
  const int newvol = ClampInt(TruncInt64(m.V * float(targetvolume)), -32768, 32767);
  const int oldvol = mixcount == 0 ? 0 : lastvolume;
  lastvolume = newvol;
  if (mixcount < INT_MAX) ++mixcount;
  if (keyuptime.load(std::memory_order_relaxed) != 0 && newvol <= 0) return 1;

  const int64_t L = s.length;
  const int64_t ls = ClampI64(s.loopstart, 0, L);
  const int64_t ll = ClampI64(s.looplength, 0, L - ls);
  const int64_t wrap = ll >= 1 ? ll : L;
  int64_t loopend = wrap;
  if (ls > 0 && ll > 0) loopend = std::min(ls + ll, L);

  Block b;
  b.s = &s;
  b.data = s.data;
  b.LC = L * C;
  b.wavelen = ll >= 1 ? ll * C : 0;
  b.wrap = wrap * C;
  b.loopend = loopend * C;
  if (endposition > 0) b.loopend = std::min(endposition, b.LC);
  b.loopbit = (st & kStatusLooping) != 0;
  b.wavebit = (st & kStatusWavetable) != 0;
  b.pos = position;
  b.total = totalposition;
  b.wave = waveposition;
  b.wavetrue = wavetrueposition;
  b.waveindex = waveindex;
  b.waveplayhead = waveplayhead;
  b.waverepeat = waverepeat;
  b.W = m.W;
  b.wavelength = wavelength;
  b.waveloopstart = s.waveloopstart;
  b.direct = s.isppgwavetable != 0;
  SetWaveBase(b);

  const auto store = [this, &b](bool alive) {
    position = b.pos;
    totalposition = b.total;
    waveposition = b.wave;
    wavetrueposition = b.wavetrue;
    waveindex = b.waveindex;
    waveplayhead = b.waveplayhead;
    waverepeat = b.waverepeat;
    return alive ? 0 : 1;
  };
  // Callers may have moved the loop, the play end or the start past the
  // position since the last block: place it before the first read.
  if (int64_t(b.pos >> 32) >= b.loopend && !Region(b)) return store(false);

  const bool steady = oldvol == newvol && stepnow == steptarget;
  if (steady && newvol == 0) {
    // Silent: no per-frame work, the positions jump the whole block.
    volume = 0;
    const uint64_t jump = (uint64_t(stepnow) * uint64_t(C) * uint64_t(frames)) << 16;
    b.pos += jump;
    b.total += jump;
    b.wave += jump;
    b.wavetrue += jump;
    return store(WaveWrap(b) && Region(b));
  }

  b.pan = float(oldpan);
  b.panstep = float(newpan - oldpan) / float(frames);
  b.inc = (uint64_t(stepnow) * uint64_t(C)) << 16;
  const bool eight = s.bits == 8;
  const bool stereo = C == 2;
  if (steady) {
    b.gain = newvol;
    return store(RunFrames<false>(b, target, first, frames, eight, stereo));
  }
  b.gain = oldvol * 256;
  b.gainstep = (newvol * 256 - oldvol * 256) / frames;
  b.incstep = ((steptarget - stepnow) * C * 65536) / frames;
  rate = int(targetrate);
  volume = int16_t(targetvolume);
  return store(RunFrames<true>(b, target, first, frames, eight, stereo));
}

QV_AUDIO_THREAD int sound::mix(int32_t* bus, int count) {
  DryTarget t{bus};
  return render(t, count);
}

QV_AUDIO_THREAD int sound::mixfx(int32_t* const buses[kSends], int count) {
  SendTarget t{buses};
  return render(t, count);
}

}  // namespace audio
