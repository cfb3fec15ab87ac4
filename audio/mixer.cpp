#include "audio/mixer.h"

#include <algorithm>
#include <climits>

#include "audio/safe_convert.h"
#include "audio/sample.h"

namespace audio {

mixer::mixer(int buslength_) : buslength(std::max(buslength_, 0)) {
  status.store(0, std::memory_order_relaxed);
  for (auto& bus : buses) bus.reset(new int32_t[size_t(buslength)]());
}

mixer::~mixer() {
  // The output has stopped: every voice and sample is this thread's now.
  for (sound* v = allvoices_; v;) {
    sound* next = v->allnext;
    if (sample* s = v->sampleref.exchange(nullptr)) s->free();
    delete v;
    v = next;
  }
  freeretired();
}

void mixer::freeretired() {
  while (sample* s = retired_.pop()) delete s;
}

sound* mixer::allocsound(output* settings) {
  freeretired();
  sound* v = freevoices.pop();
  if (!v) {
    v = new sound(this);
    v->allnext = allvoices_;
    allvoices_ = v;
    ++voicesmade_;
  }
  const bool from = settings != nullptr;
  const int r = from ? settings->getrate(1) : 65536;
  const auto vol = static_cast<int16_t>(from ? settings->getvolume(1) : 4096);
  const auto p = static_cast<int16_t>(from ? settings->getpan(1) : 0);
  const auto d = static_cast<int16_t>(from ? settings->getdepth(1) : 0);
  v->rate = r;
  v->targetrate = r;
  v->volume = vol;
  v->targetvolume = vol;
  v->pan = p;
  v->targetpan = p;
  v->depth = d;
  v->targetdepth = d;
  return v;
}

namespace {

// The renderer reads whole frames of 8-bit or 16-bit values, one past the
// position; a sample that cannot hold that is not played.
bool Playable(const sample& s) {
  if (s.channels != 1 && s.channels != 2) return false;
  if (!s.data || s.length < 1) return false;
  const int bytes = s.bits == 8 ? s.channels : 2 * s.channels;
  return s.framesize >= bytes;
}

}  // namespace

sound* mixer::play(sample* s, output* settings, int status_) {
  if (!settings || !s || s->channels == 0 || outputrate == 0) return nullptr;
  if (!Playable(*s)) return nullptr;
  // A full ring refuses rather than overwrite a voice not yet taken.
  if (newvoices.full()) return nullptr;

  sound* v = allocsound(settings);
  s->addref();
  v->status.store(status_, std::memory_order_relaxed);
  // The caller sets these after play; until then a recycled voice must not
  // carry its last life's channel or its permission to be recycled.
  v->handle = 0;
  v->autofree = 0;
  v->sampleref.store(s, std::memory_order_relaxed);
  // The voice keeps its own copy of what a restart reads, so a restart never
  // reads another voice, which may by then serve another channel.
  v->startdelay = int(settings->startdelay);
  v->playstart = int(settings->playstart);
  v->playend = int(settings->playend);
  for (int i = 0; i < kSends; ++i) v->fxmixvalue[i] = int(settings->fxmixvalue[i]);
  v->settings = v;
  v->start(s, v, now(), true);
  newvoices.push(v);
  return v;
}

QV_AUDIO_THREAD int mixer::clampcount(int count) const { return std::clamp(count, 0, buslength); }

QV_AUDIO_THREAD void mixer::dropsample(sound* v) {
  sample* s = v->sampleref.exchange(nullptr, std::memory_order_acq_rel);
  // The caller's thread deletes it; only a full hand-back ring makes this
  // thread do it itself.
  if (s && s->dropref() && !retired_.push(s)) delete s;
}

QV_AUDIO_THREAD void mixer::releasesound(sound* v) {
  dropsample(v);
  // With the ring full the voice is not reused, but stays the mixer's.
  freevoices.push(v);
}

QV_AUDIO_THREAD void mixer::releaseall() {
  while (sound* v = voices) {
    voices = v->next;
    releasesound(v);
  }
}

template <class Render>
QV_AUDIO_THREAD void mixer::pass(int count, Render render) {
  count = clampcount(count);
  const uint32_t t = now();
  while (sound* v = newvoices.pop()) {
    v->next = voices;
    voices = v;
    const int64_t ahead = std::max<int64_t>(0, ClockDiff(v->playtime + 20, t));
    v->delayframes = int(std::min<int64_t>(ahead * outputrate / 1000, INT_MAX));
  }
  sound* prev = nullptr;
  for (sound* v = voices; v;) {
    sound* next = v->next;
    const int r = render(*v, count);
    bool unlink = r == -1;
    if (r == 1) {
      if (v->autofree) {
        v->status.exchange(0, std::memory_order_relaxed);
        unlink = true;
      } else {
        v->status.exchange(kStatusStopped, std::memory_order_relaxed);
      }
    }
    if (unlink) {
      (prev ? prev->next : voices) = next;
      releasesound(v);
    } else {
      prev = v;
    }
    v = next;
  }
}

QV_AUDIO_THREAD void mixer::mix(int count) {
  int32_t* dry = buses[0].get();
  pass(count, [dry](sound& v, int n) { return v.mix(dry, n); });
}

QV_AUDIO_THREAD void mixer::mixfx(int count) {
  int32_t* all[kBuses];
  for (int k = 0; k < kBuses; ++k) all[k] = buses[k].get();
  pass(count, [&all](sound& v, int n) { return v.mixfx(all, n); });
}

namespace {

QV_AUDIO_THREAD int16_t Sat16(int32_t v) { return int16_t(std::clamp(v, -32768, 32767)); }

}  // namespace

QV_AUDIO_THREAD void mixer::mix16(int16_t* out, int count) {
  count = count == 0 ? buslength : clampcount(count);
  mix(count);
  int32_t* bus = buses[0].get();
  for (int i = 0; i < count; ++i) {
    out[i] = Sat16(bus[i] >> 4);
    bus[i] = 0;
  }
}

QV_AUDIO_THREAD void mixer::mix16fx(int16_t* const out[kBuses], int count) {
  count = count == 0 ? buslength : clampcount(count);
  mixfx(count);
  for (int k = 0; k < kBuses; ++k) {
    int32_t* bus = buses[k].get();
    for (int i = 0; i < count; ++i) {
      out[k][i] = Sat16(bus[i] >> 4);
      bus[i] = 0;
    }
  }
}

QV_AUDIO_THREAD void mixer::mix8(uint8_t* out, int count) {
  count = count == 0 ? buslength : clampcount(count);
  mix(count);
  int32_t* bus = buses[0].get();
  for (int i = 0; i < count; ++i) {
    out[i] = uint8_t(std::clamp((bus[i] >> 16) + 128, 0, 255));
    bus[i] = 0;
  }
}

QV_AUDIO_THREAD void mixer::mix16s(int16_t* out, int count) {
  count = count == 0 ? buslength : clampcount(count);
  mix(count);
  int32_t* bus = buses[0].get();
  for (int i = 0; i < count; ++i) {
    const int32_t add = bus[i] >> 8;
    out[2 * i] = Sat16(out[2 * i] + add);
    out[2 * i + 1] = Sat16(out[2 * i + 1] + add);
    bus[i] = 0;
  }
}

}  // namespace audio
