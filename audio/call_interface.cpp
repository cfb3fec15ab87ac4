/*
 * Maps integer channel handles to mixer voices and passes the caller's settings on to them. A play
 * asks the mixer for a voice, with the slot's settings record as its template, and stores that
 * voice in the slot tables, where Check finds it for later calls. Calls built on OnVoice touch
 * that voice alone, while those built on OnChannel also write the record, so the value carries
 * over to the next play. The effect calls use no handle and reach the mixer's effect record by
 * parameter code. tn_Init or tn_Reset has to open the interface before channels or effects
 * respond.
 */
#include "audio/call_interface.h"

#include <algorithm>

#include "audio/mixer.h"
#include "audio/safe_convert.h"
#include "audio/sample.h"
#include "audio/sound.h"

using audio::sound;

namespace {

constexpr int kSlots = 4096;
// One step is the lowest bit above the 12 slot bits, so adding it never disturbs the slot number.
constexpr uint32_t kSequenceStep = 0x1000;

// The channel tables: `voice` is what the calls on a slot act on (its
// current voice, or its settings record), `link` the free list (link[0]
// the first free slot, 0 none), `sequence` the word a handle carries.
struct ChannelTables {
  // The sound pointers are not owned here: dropping the tables deletes no voice.
  sound* voice[kSlots] = {};
  uint32_t link[kSlots] = {};
  uint32_t sequence[kSlots] = {};
  bool handedout[kSlots] = {};
  sound* settings[kSlots] = {};
};

struct Interface {
  std::unique_ptr<audio::audiodevice> audio;
  std::unique_ptr<ChannelTables> io;
  AudioDeviceMaker maker = nullptr;
};

// A local static is built on first use, so a maker can be installed even during static
// initialisation.
Interface& tn() {
  static Interface state;
  return state;
}

audio::mixer* Mixer() { return tn().audio ? tn().audio->getmixer() : nullptr; }

int Slot(int handle) { return handle & 0xFFF; }

// Slot 0 is refused because its link entry is the head of the free list. Handle 0x2005 is valid
// while sequence[5] is 0x2000. A returned handle still passes, so code that frees slots must test
// handedout too.
bool Valid(int handle) {
  return tn().io && handle != 0 && Slot(handle) != 0 &&
         tn().io->sequence[Slot(handle)] == (uint32_t(handle) & ~0xFFFu);
}

// Back to the defaults a new voice has: the next owner of a slot starts
// from nothing its last owner set.
void ClearSettings(sound& rec, int handle) {
  // 65536 is rate 1.0 and 4096 is volume 1.0, the scales used by tn_SetChannelRate and Fixed4096.
  rec.setrate(65536);
  rec.rate = 65536;
  rec.setvolume(4096);
  rec.volume = 4096;
  rec.setpan(0);
  rec.pan = 0;
  rec.setdepth(0);
  rec.depth = 0;
  rec.setfxmixvalues({0, 0, 0, 0, 0, 0, 0, 0, 0});
  rec.setstartdelay(0);
  rec.playstart = -1;
  rec.playend = -1;
  // Check compares this field, so the stamp is what ties the record to the slot's new owner.
  rec.handle = handle;
}

// The slot's settings record, made on first need; null without a mixer.
sound* Settings(int slot) {
  // A reference into the table, so the assignment below stores the new record. The tables must
  // exist when this is called.
  sound*& rec = tn().io->settings[slot];
  if (!rec) {
    audio::mixer* m = Mixer();
    if (!m) return nullptr;
    rec = m->allocsound(nullptr);
    ClearSettings(*rec, int(tn().io->sequence[slot] | uint32_t(slot)));
  }
  return rec;
}

// Takes the first free slot, or returns 0 when all 4095 are out. On a fresh table slot 1 goes from
// 0x1000 to 0x2000, so the first handle is 0x2001 and link[0] becomes 2. Handles can turn negative
// once bit 31 is set, so compare with 0 only for equality.
int HandOut() {
  ChannelTables& io = *tn().io;
  const uint32_t s = io.link[0];
  if (s == 0) return 0;
  io.link[0] = io.link[s];
  io.handedout[s] = true;
  io.sequence[s] += kSequenceStep;
  const int handle = int(io.sequence[s] | s);
  if (io.settings[s]) ClearSettings(*io.settings[s], handle);
  return handle;
}

// The handedout test stops a second return from linking the slot in twice, which would give two
// owners the same slot. A returned slot goes to the front and is the next one handed out.
void ReturnSlot(int handle) {
  if (!Valid(handle) || !tn().io->handedout[Slot(handle)]) return;
  ChannelTables& io = *tn().io;
  const int s = Slot(handle);
  io.voice[s] = nullptr;
  io.handedout[s] = false;
  io.link[s] = io.link[0];
  io.link[0] = uint32_t(s);
}

// The voice a channel call acts on, or null when the call must fail.
sound* Check(int handle) {
  if (!tn().audio || !Valid(handle)) return nullptr;
  const int s = Slot(handle);
  sound*& v = tn().io->voice[s];
  // Before the first play the record stands in for the voice, so settings made early are kept.
  if (!v) v = Settings(s);
  // A mismatch means the voice now serves another channel.
  return v && v->handle == handle ? v : nullptr;
}

// Marks a voice for recycling and stops it, unless the render pass has
// already freed it (status 0).
void StopVoice(sound& v) {
  v.autofree = 1;
  int st = v.status.load();
  // A failed exchange reloads st, so a 0 written by the render pass in the meantime ends the loop.
  // A plain store could overwrite that 0 and bring a freed voice back.
  while (st != 0 && !v.status.compare_exchange_weak(st, audio::kStatusStopped)) {
  }
}

template <class F>
int OnVoice(int handle, int failure, F f) {
  sound* v = Check(handle);
  return v ? f(*v) : failure;
}

// A setting reaches the channel's voice and its settings record, from which
// the channel's next play starts.
template <class F>
int OnChannel(int handle, F f) {
  sound* v = Check(handle);
  if (!v) return 0;
  f(*v);
  sound* rec = tn().io->settings[Slot(handle)];
  // Without a voice of its own the channel's v is the record itself, and f must not run on it
  // twice.
  if (rec && rec != v) f(*rec);
  return 0;
}

// For example, 0.5 gives 2048.
short Fixed4096(float x) { return audio::Low16(audio::TruncInt64(double(x) * 4096.0)); }

}  // namespace

void SetAudioDeviceMaker(AudioDeviceMaker maker) { tn().maker = maker; }
audio::audiodevice* tn_Device() { return tn().audio.get(); }
bool tn_IsOpen() { return tn().io != nullptr; }

int tn_Init(int) {
  auto device = tn().maker ? tn().maker() : audio::OpenSdlAudioDevice();
  // tn_Reset is not reached here, so an interface that is already open stays open.
  if (!device) return -1;
  return tn_Reset(std::move(device));
}

// An interface that is open is closed first: two outputs must not run.
int tn_Reset(std::unique_ptr<audio::audiodevice> device) {
  if (!device) return -1;
  if (tn().io) tn_Close();
  // The old interface is already closed by now, so a failed reset leaves none open.
  if (device->reset() != 0) {
    device->close();
    return -1;
  }
  tn().audio = std::move(device);
  auto io = std::make_unique<ChannelTables>();
  for (int s = 0; s < kSlots; ++s) {
    io->sequence[s] = kSequenceStep;
    // Chains 0 to 1, 1 to 2 and so on up to slot 4095, whose 0 ends the list.
    io->link[s] = s + 1 < kSlots ? uint32_t(s + 1) : 0;
  }
  tn().io = std::move(io);
  return 0;
}

// Dropping the tables first makes every handle invalid before the device goes. The maker stays
// installed, and closing twice does nothing more.
int tn_Close() {
  tn().io.reset();
  if (tn().audio) tn().audio->close();
  tn().audio.reset();
  return 0;
}

int tn_AllocChannel() { return tn().io && tn().audio ? HandOut() : 0; }

// The voice plays on to its end and is then recycled.
void tn_FreeChannel(int handle) {
  if (!Valid(handle) || !tn().io->handedout[Slot(handle)]) return;
  const int s = Slot(handle);
  sound* v = tn().io->voice[s];
  // Leaves alone the settings record and a voice that has passed to another channel.
  if (v && v != tn().io->settings[s] && v->handle == handle) v->autofree = 1;
  ReturnSlot(handle);
}

// Handle 0 takes a new slot, a valid handle reuses its own, and a stale one plays nothing and
// comes back unchanged. With handle 0 the new handle is returned even if the mixer gives no voice,
// and its slot stays taken until it is stopped or freed.
int tn_PlaySound(audio::sample* snd, int paused, int handle) {
  if (!tn().audio || !tn().io || !snd) return handle;
  const int given = handle;
  sound* rec = nullptr;
  if (handle == 0) {
    handle = HandOut();
    if (handle) rec = Settings(Slot(handle));
  } else if (Valid(handle)) {
    rec = Settings(Slot(handle));
  }
  audio::mixer* m = Mixer();
  if (!m || !rec) return handle;
  int status = snd->loop != 0 ? audio::kStatusLooping : audio::kStatusOnce;
  // Part of the starting status, so a paused sound does not run before the pause takes hold.
  if (paused) status |= audio::kStatusPaused;
  sound* v = m->play(snd, rec, status);
  if (!v) return handle;

  const int s = Slot(handle);
  sound* prev = tn().io->voice[s];
  // The old voice stops only after the new one exists; if the mixer has none to give, the old
  // sound plays on.
  if (prev && prev != rec && prev->handle == handle) StopVoice(*prev);
  tn().io->voice[s] = v;
  v->handle = handle;
  // Only a voice started with handle 0 is marked for recycling; one on the caller's own channel is
  // not.
  v->autofree = given == 0 ? 1 : 0;
  // A play range serves one play; the voice keeps its own for restarts.
  rec->playstart = 0;
  rec->playend = 0;
  return handle;
}

int tn_StopChannel(int handle) {
  // Must come before ReturnSlot, which clears the slot's voice pointer.
  if (sound* v = Check(handle)) StopVoice(*v);
  ReturnSlot(handle);
  return 0;
}

int tn_ChannelRestart(int h) {
  return OnVoice(h, 0, [](sound& v) {
    v.restart();
    return 0;
  });
}
// 0 stands both for a voice out of reach and for one the render pass has freed.
int tn_ChannelStatus(int h) { return OnVoice(h, 0, [](sound& v) { return v.status.load(); }); }
int tn_ChannelPosition(int h) { return OnVoice(h, 0, [](sound& v) { return v.getposition(); }); }
int tn_ChannelPlayPosition(int h) { return OnVoice(h, 0, [](sound& v) { return v.getplayposition(); }); }
int tn_ChannelPlayTime(int h) { return OnVoice(h, 0, [](sound& v) { return v.getplaytime(); }); }
int tn_ChannelKeyUp(int h) { return OnVoice(h, 0, [](sound& v) { return v.setkeyup(); }); }
int tn_ChannelWaveTruePlayPosition(int h) { return OnVoice(h, 0, [](sound& v) { return v.getwavetrueplayposition(); }); }
int tn_ChannelWavePlayPosition(int h) { return OnVoice(h, 0, [](sound& v) { return v.getwaveplayposition(); }); }
int tn_ChannelWaveLength(int h) { return OnVoice(h, 0, [](sound& v) { return v.getwavelength(); }); }
int tn_ChannelWaveLoopStart(int h) { return OnVoice(h, 0, [](sound& v) { return v.getwavelpstart(); }); }
int tn_ChannelWaveTablePlayhead(int h) { return OnVoice(h, 0, [](sound& v) { return v.getwavetableplayhead(); }); }
int tn_ChannelWaveTableRepeatPlayhead(int h) {
  return OnVoice(h, 1, [](sound& v) { return v.getwavetablerepeatplayhead(); });
}
// Gives -1 when the interface is closed, but 1 when it is open and the handle reaches no voice.
int tn_GetChannelHertzFreq(int h) {
  if (!tn().io) return -1;
  return OnVoice(h, 1, [](sound& v) { return v.gethertzfreq(); });
}

int tn_SetChannelPlayStart(int h, int position) {
  return OnChannel(h, [position](sound& v) { v.playstart = position >= -1 ? position : -1; });
}
int tn_SetChannelPlayEnd(int h, int position) {
  // Each object checks the end against its own playstart, so set the start first; a later start
  // does not recheck the end. With start 1000, an end of 500 becomes -1 and 2000 is kept.
  return OnChannel(h, [position](sound& v) { v.playend = position >= 0 && position > v.playstart ? position : -1; });
}
int tn_ResetChannelPlayStartEnd(int h) {
  return OnChannel(h, [](sound& v) {
    v.playstart = -1;
    v.playend = -1;
  });
}
namespace {
// Sets or clears one status bit of the channel's voice, in one atomic step.
int StatusBit(int h, int bit, int on) {
  // Does not write the record beside the voice: the next play builds its status from the sample's
  // loop field and the paused argument.
  return OnVoice(h, 0, [bit, on](sound& v) {
    if (on) {
      v.status.fetch_or(bit);
    } else {
      v.status.fetch_and(~bit);
    }
    return 0;
  });
}
}  // namespace

int tn_SetChannelWavetable(int h, int on) { return StatusBit(h, audio::kStatusWavetable, on); }
int tn_SetChannelPaused(int h, int paused) { return StatusBit(h, audio::kStatusPaused, paused); }
// Volume, pan and depth: x 4096, kept to 16 bits (8.0 wraps to -32768).
int tn_SetChannelVolume(int h, float volume) {
  return OnChannel(h, [volume](sound& v) { v.setvolume(Fixed4096(volume)); });
}
int tn_SetChannelPan(int h, float pan) {
  return OnChannel(h, [pan](sound& v) { v.setpan(Fixed4096(pan)); });
}
int tn_SetChannelDepth(int h, float depth) {
  return OnChannel(h, [depth](sound& v) { v.setdepth(Fixed4096(depth)); });
}
int tn_SetChannelRate(int h, float rate) {
  // Rate 0.5 becomes 32768.
  return OnChannel(h, [rate](sound& v) { v.setrate(audio::TruncInt(double(rate) * 65536.0)); });
}
int tn_SetChannelAllFXSend(int h, const int (&values)[audio::kSends]) {
  return OnChannel(h, [&values](sound& v) { v.setfxmixvalues(values); });
}
int tn_SetChannelFXSend(int h, int index, int value) {
  return OnChannel(h, [index, value](sound& v) { v.setfxmixvalue(index, value); });
}
int tn_GetChannelFXSend(int h, int index) { return OnVoice(h, 0, [index](sound& v) { return v.getfxmixvalue(index); }); }
int tn_SetChannelStartDelay(int h, int ms) {
  return OnChannel(h, [ms](sound& v) {
    // The unsigned cast turns negative values into huge ones, so one test keeps 0 to 10000;
    // otherwise the old delay stays.
    if (uint32_t(ms) <= 10000) v.setstartdelay(ms);
  });
}
int tn_GetChannelStartDelay(int h) { return OnVoice(h, 0, [](sound& v) { return v.getstartdelay(); }); }
// Reaches the current voice only, and only for lfo 0 to 3.
int tn_SetChannelLFORate(int h, int lfo, float rate) {
  return OnVoice(h, 0, [lfo, rate](sound& v) {
    if (uint32_t(lfo) < 4) v.setlforate(lfo, rate);
    return 0;
  });
}
int tn_GetChannelLFO(int h, int lfo) {
  return OnVoice(h, 0, [lfo](sound& v) { return uint32_t(lfo) < 4 ? v.getlfo(lfo) : 0; });
}

// ---- effect units -----------------------------------------------------

namespace {

// Where a parameter code lives in the effect record and how its integer
// value is stored: a real divided by `scale`, or a whole number limited to
// what the unit's lines hold.
struct FxParam {
  // At most one of the two member pointers is set; both null marks an unknown code.
  audio::Relaxed<float> (audio::DelayFX::*real)[audio::kFxUnits] = nullptr;
  audio::Relaxed<int> (audio::DelayFX::*whole)[audio::kFxUnits] = nullptr;
  float scale = 1.0f;
  int lo = INT32_MIN, hi = INT32_MAX;
};

FxParam Param(int code) {
  using F = audio::DelayFX;
  // Code 104 becomes 4 with the right side chosen, while 201 to 203 lie outside the range and are
  // matched as they are.
  const bool right = code > kFxRight && code <= kFxRight + kFxDirect;
  switch (right ? code - kFxRight : code) {
    case kFxCombMix: return {right ? &F::combmixright : &F::combmixleft, nullptr, 100.0f};
    case kFxTap: return {right ? &F::tapright : &F::tapleft, nullptr, 100.0f};
    case kFxFeed: return {right ? &F::feedright : &F::feedleft, nullptr, 100.0f};
    // Decay counts in thousandths, so 500 is stored as 0.5; the other real parameters count in
    // hundredths.
    case kFxDecay: return {right ? &F::decayright : &F::decayleft, nullptr, 1000.0f};
    case kFxCombLength: return {nullptr, right ? &F::comblengthright : &F::comblengthleft, 1.0f, 0, 32768};
    case kFxDelayOffset: return {nullptr, right ? &F::delayoffsetright : &F::delayoffsetleft, 1.0f, 0, 32767};
    case kFxDelayed: return {right ? &F::delayedright : &F::delayedleft, nullptr, 100.0f};
    case kFxDirect: return {right ? &F::directright : &F::directleft, nullptr, 100.0f};
    case kFxInputCrossover: return {&F::inputcrossover, nullptr, 100.0f};
    case kFxCombCrossover: return {&F::combcrossover, nullptr, 100.0f};
    case kFxResample: return {&F::resample, nullptr, 100.0f, -100, 100};
    default: return {};
  }
}

}  // namespace

int tn_SetGlobalFXRoute(int route) {
  if (audio::mixer* m = Mixer()) m->fx.route = route;
  return 0;
}

int tn_GetGlobalFXRoute() {
  audio::mixer* m = Mixer();
  return m ? int(m->fx.route) : 0;
}

int tn_SetGlobalFX(int code, int unit, int value) {
  audio::mixer* m = Mixer();
  if (!m) return 0;
  // Handled before the unit check, so unit is ignored here; a value other than 1 switches the
  // effects off.
  if (code == kFxEnable) {
    m->fx.enabled = value == 1 ? audio::kFxOn : 0;
    return 0;
  }
  const FxParam p = Param(code);
  if (uint32_t(unit) >= audio::kFxUnits) return 0;
  value = std::clamp(value, p.lo, p.hi);
  // An unknown code has neither pointer and changes nothing.
  if (p.real) (m->fx.*p.real)[unit] = float(value) / p.scale;
  if (p.whole) (m->fx.*p.whole)[unit] = value;
  return 0;
}

int tn_GetGlobalFX(int code, int unit) {
  audio::mixer* m = Mixer();
  if (!m) return 0;
  if (code == kFxEnable) return m->fx.enabled == audio::kFxOn ? 1 : 0;
  const FxParam p = Param(code);
  if (uint32_t(unit) >= audio::kFxUnits) return 0;
  // Undoes the scaling of tn_SetGlobalFX: a stored tap of 0.5 reads back as 50.
  if (p.real) return audio::TruncInt(float((m->fx.*p.real)[unit]) * p.scale);
  if (p.whole) return (m->fx.*p.whole)[unit];
  return 0;
}
