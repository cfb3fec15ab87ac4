#include "audio/sound.h"

#include <algorithm>

#include "audio/mixer.h"
#include "audio/safe_convert.h"
#include "audio/sample.h"

namespace audio {

sound::sound(mixer* owner_) { owner = owner_; }

// The setters store the target; a paused voice renders nothing, so its
// current value follows at once.
void sound::setrate(int r) {
  targetrate = r;
  if (status.load(std::memory_order_relaxed) & kStatusPaused) rate = r;
}

void sound::setvolume(short v) {
  targetvolume = v;
  if (status.load(std::memory_order_relaxed) & kStatusPaused) volume = v;
}

void sound::setpan(short p) {
  targetpan = p;
  if (status.load(std::memory_order_relaxed) & kStatusPaused) pan = p;
}

// A 32.32 position in frames of the playing sample; 0 without one.
int sound::inframes(uint64_t pos32_32) const {
  const sample* s = sampleref.load(std::memory_order_acquire);
  if (!s || !s->channels) return 0;
  return static_cast<int>(static_cast<uint32_t>(pos32_32 >> 32)) / s->channels;
}

int sound::getposition() { return inframes(totalposition); }
int sound::getplayposition() { return inframes(position); }
int sound::getwavetrueplayposition() { return inframes(wavetrueposition); }
int sound::getwaveplayposition() { return inframes(waveposition); }

int sound::getplaytime() {
  if (!sampleref.load(std::memory_order_acquire)) return 0;
  return ClockDiff(owner->now(), playtime);
}

int sound::getwavelength() {
  const sample* s = sampleref.load(std::memory_order_acquire);
  return s ? int(s->wavelength) : 1;
}

int sound::getwavelpstart() {
  const sample* s = sampleref.load(std::memory_order_acquire);
  return s ? int(s->waveloopstart) : -1;
}

int sound::setlforate(int lfo, float hz) {
  if (lfo < 0 || lfo > 3) return 0;
  lfohertzrate[lfo] = TruncInt(hz * 1000.0f);
  lfohertz[lfo] = hz;
  return 1;
}

int sound::getlfo(int lfo) { return lfo >= 0 && lfo <= 3 ? TruncInt(lfoout[lfo]) : 0; }

// A key-up while the note's start is still delayed waits for that delay, so
// the release follows the note.
int sound::setkeyup() {
  const uint32_t now = owner->now();
  const int after = keyupdelay;
  if (after > 0) {
    keyupat = now + uint32_t(after);
  } else {
    keyuptime.exchange(now, std::memory_order_relaxed);
  }
  return 0;
}

void sound::restart() {
  requesttime = owner->now();
  requests.fetch_or(kRequestRestart, std::memory_order_release);
}

// A restart asked for earlier must not undo the stop when it is carried out.
void sound::stop() {
  requests.fetch_and(~kRequestRestart, std::memory_order_relaxed);
  stopflag = 1;
  flush();
}

void sound::flush() { requests.fetch_or(kRequestFlush, std::memory_order_release); }

// Adds status bits unless the voice is stopped (1) or free (0): a stop the
// caller's thread writes meanwhile must not turn into a playing status.
// Returns the status after the change.
QV_AUDIO_THREAD int sound::addstatus(int bits) {
  int st = status.load(std::memory_order_relaxed);
  while (st != 0 && st != kStatusStopped && (st & bits) != bits) {
    if (status.compare_exchange_weak(st, st | bits, std::memory_order_relaxed)) return st | bits;
  }
  return st;
}

QV_AUDIO_THREAD void sound::takerequests() {
  const int r = requests.exchange(0, std::memory_order_acquire);
  if (!r) return;
  sample* s = sampleref.load(std::memory_order_relaxed);
  if (!s) return;
  // A voice stopped since the request (status 1, or 0 once freed) stays
  // stopped, as it would had the restart run at once.
  const int st = status.load(std::memory_order_relaxed);
  if ((r & kRequestRestart) && st != kStatusStopped && st != 0) start(s, settings, requesttime, false);
  if ((r & kRequestFlush) && status.load(std::memory_order_relaxed) == kStatusStreaming && s->length > 0) {
    const int64_t written = s->writepos.load(std::memory_order_acquire);
    position = uint64_t((written % s->length) * s->channels) << 32;
    totalposition = uint64_t(written * s->channels) << 32;
  }
}

void sound::start(sample* s, output* from, uint32_t now, bool fromplay) {
  // Everything from the settings first: they are this voice itself when
  // the mixer starts it.
  const int delayms = from->startdelay;
  const int start = from->playstart;
  const int end = from->playend;
  int sends[kSends];
  for (int i = 0; i < kSends; ++i) sends[i] = from->fxmixvalue[i];

  const int C = s->channels;
  starttime = now - 1 + uint32_t(delayms);
  startdelayms = delayms;
  const int64_t first = int64_t(C) * s->playheadstart + (start >= 0 ? start : 0);
  const uint64_t pos = uint64_t(ClampI64(first, 0, int64_t(s->length) * C)) << 32;
  position = pos;
  totalposition = pos;
  endposition = end >= 0 ? end : 0;
  for (int i = 0; i < 8; ++i) s->fxmix[i] = float(sends[i]) / 100.0f;
  s->fxmix[8] = float(sends[8]) / 1000.0f;

  lastvolume = 0;
  mixcount = 0;
  waveposition = 0;
  wavetrueposition = 0;
  if (s->iswavetable) {
    if (fromplay) {
      status.fetch_or(kStatusWavetable, std::memory_order_relaxed);
    } else {
      addstatus(kStatusWavetable);
    }
  }
  waveindex = 0;
  waveplayhead = int(s->wavetable[0]);
  waverepeat = int(s->wavetablerepeat[0]);

  playtime = now;
  keyuptime.store(0, std::memory_order_relaxed);
  keyupat = 0;
  keyupdelay = delayms;
  std::fill(envlevel, envlevel + 4, 0);
  stopflag = 0;

  rotorstep = 1;
  rotorclock = now;
  rotoron = s->rotoractive;
  lastpan = fromplay ? owner->getpan(1) : int(targetpan);

  for (int k = 0; k < 4; ++k) {
    const int wave = s->lfowave[k];
    lfowave[k] = wave >= 0 && wave < kLfoFunctions ? wave : 0;
    lfotime[k] = s->lfotime[k];
    lfolevel[k] = s->lfolevel[k];
    lfohertzrate[k] = int(s->lfohertzrate[k]);
    lfohertz[k] = float(s->lfohertzrate[k]) / 1000.0f;
    lfooffset[k] = s->lfooffset[k];
    lfovoffset[k] = s->lfovoffset[k];
    lfoscale[k] = s->lfoscale[k];
    if (fromplay) {
      lfoindex[k] = 999;
      lforandom[k] = 0;
    }
  }
  if (fromplay) requests.store(0, std::memory_order_relaxed);
}

EnvelopeLevel EnvelopeAt(int t, bool released, int dt, int delay, int attack, int decay, int sustain, int release,
                         float held) {
  EnvelopeLevel e;
  if (!released) {
    const float tf = float(t);
    if (tf <= float(delay)) return e;
    const float tp = tf - float(delay);
    if (tp <= float(attack)) {
      e.level = tp / float(attack) * 4096.0f;
    } else if (tp < float(attack) + float(decay)) {
      e.level = 4096.0f - (4096.0f - float(sustain)) * std::min(tp - float(attack), float(decay)) / float(decay);
      e.finished = e.level < 1.0f;
    } else {
      e.level = float(sustain);
    }
    return e;
  }
  // A release of 0 ends the envelope at the key-up (rather than 0 / 0).
  const float d = float(std::max(dt, 0));
  if (release > 0 && d <= float(release)) {
    e.level = held * (1.0f - d / float(release));
  } else {
    e.finished = true;
  }
  return e;
}

int sound::adsr(uint32_t start, int scale, int delay_, int attack_, int decay_, int sustain_, int release_,
                int lastlevel) {
  const uint32_t now = owner->now();
  const uint32_t up = keyuptime.load(std::memory_order_relaxed);
  const EnvelopeLevel e = EnvelopeAt(ClockDiff(now, start), up != 0, ClockDiff(now, up), delay_, attack_, decay_,
                                     sustain_, release_, float(lastlevel));
  if (e.finished) return -1;
  return TruncInt(float(scale) / 4096.0f * e.level);
}

}  // namespace audio
