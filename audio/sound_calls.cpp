/*
 * Puts a flat set of functions over the sample record, so that callers need neither its methods
 * nor its limits. Setters go through Store and getters through Read, which both ask Open first and
 * run the given lambda only on a sound that is present while the interface is open. Out-of-range
 * indexes are mostly refused, whereas many out-of-range values are clamped and still stored. The
 * function tables at the end belong to no single sound and bypass both helpers.
 */
#include "audio/sound_calls.h"

#include <algorithm>
#include <climits>

#include "audio/call_interface.h"
#include "audio/safe_convert.h"
#include "audio/sample.h"

using audio::sample;

namespace {

// The sound, or null while the interface is closed.
sample* Open(sample* s) { return tn_IsOpen() ? s : nullptr; }

// One comparison covers both ends: -1 becomes 4294967295 as an unsigned number and fails against n
// just as n itself does.
bool In(int v, int n) { return uint32_t(v) < uint32_t(n); }

// Stores through f when the sound is there and the test passes.
template <class F>
int Store(sample* s, bool ok, F f) {
  // The caller works out ok before this null test runs, so it may depend on the arguments only.
  // Limits that need the sound, such as its length, belong inside f.
  if (!Open(s) || !ok) return 0;
  f(*s);
  return 1;
}

// Returns what f returns, or closed when there is no sound to ask. f runs only on a present sound
// and may therefore use it without a test of its own.
template <class F>
int Read(sample* s, int closed, F f) {
  return Open(s) ? f(*s) : closed;
}

}  // namespace

// Gives back null when the interface is closed or the length is negative; a length of 0 is
// accepted. The caller holds the raw pointer and hands it to tn_FreeSound.
sample* tn_CreateSound(int length, int bits, int channels, int hertz, const void* data, int loop) {
  if (!tn_IsOpen() || length < 0) return nullptr;
  auto* s = new sample;
  if (loop == INT_MIN) {
    // The caller's memory is used in place here, so it has to stay valid for as long as the sound
    // can play. The cast is needed because init takes a non-const pointer.
    s->init(length, hertz, channels, bits, const_cast<void*>(data));
  } else {
    s->init(length, hertz, channels, bits, nullptr);
    // Null data skips the copy and leaves the sound as init made it, to be filled later through
    // tn_WriteSound.
    if (data) s->write(data, length, 0);
  }
  s->setloop(loop);
  return s;
}

// Goes through Read although it changes the sound, because the caller gets the result of write and
// not the plain 1 of Store.
int tn_WriteSound(sample* s, const void* data, int frames) { return Read(s, 0, [&](sample& x) { return x.write(data, frames, 0); }); }

// Returns 0 in either case, so the result does not tell whether a sound was freed.
int tn_FreeSound(sample* s) {
  if (Open(s)) s->free();
  return 0;
}

int tn_GetSoundHertz(sample* s) { return Read(s, 0, [](sample& x) { return int(x.hertz); }); }
int tn_SetSoundHertz(sample* s, int hz) { return Store(s, true, [hz](sample& x) { x.hertz = hz; }); }
// Uses Open directly because Read returns an int and could not carry a pointer.
uint8_t* tn_GetSoundSample(sample* s) { return Open(s) ? s->data : nullptr; }
int tn_GetSoundSampleLength(sample* s) { return Read(s, 0, [](sample& x) { return x.length; }); }
// Reports the channel count, so a mono sound gives 1 and a stereo one 2.
int tn_GetSoundSampleMono(sample* s) { return Read(s, 0, [](sample& x) { return x.channels; }); }
int tn_GetSoundSampleBits(sample* s) { return Read(s, 0, [](sample& x) { return x.bits; }); }
int tn_GetSoundLoop(sample* s) { return Read(s, 0, [](sample& x) { return int(x.loop); }); }
int tn_GetSoundIsLooped(sample* s) { return Read(s, 0, [](sample& x) { return int(x.islooped); }); }
int tn_SetSoundIsLooped(sample* s, int v) { return Store(s, true, [v](sample& x) { x.setislooped(v); }); }

// Loop points and the play-head start stay inside the sample.
int tn_SetSoundLoopStart(sample* s, int f) {
  // The limit is read inside the lambda, once the sound is known to exist. With a length of 100, a
  // start of 150 becomes 100 and -5 becomes 0.
  return Store(s, true, [f](sample& x) { x.setloopstart(std::clamp(f, 0, x.length)); });
}
int tn_SetSoundLoopLength(sample* s, int f) {
  return Store(s, true, [f](sample& x) { x.setlooplength(std::clamp(f, 0, x.length)); });
}
int tn_GetSoundLoopStart(sample* s) { return Read(s, 0, [](sample& x) { return int(x.loopstart); }); }
int tn_GetSoundLoopLength(sample* s) { return Read(s, 0, [](sample& x) { return int(x.looplength); }); }
int tn_SetSoundPlayheadStart(sample* s, int f) {
  // The last valid start is length - 1, so 100 in a sound of 100 frames becomes 99. The inner max
  // keeps the upper limit at 0 for an empty sound, since std::clamp needs its low limit not to
  // exceed its high one.
  return Store(s, true, [f](sample& x) { x.setplayheadstart(std::clamp(f, 0, std::max(x.length - 1, 0))); });
}

int tn_SetSoundWaveTableAmount(sample* s, int n) { return Store(s, true, [n](sample& x) { x.wavetableamount = n; }); }
int tn_GetSoundWaveTableAmount(sample* s) { return Read(s, 0, [](sample& x) { return int(x.wavetableamount); }); }
int tn_SetSoundWaveLoopStart(sample* s, int e) { return Store(s, true, [e](sample& x) { x.setwaveloopstart(e); }); }
int tn_GetSoundWaveLoopStart(sample* s) { return Read(s, -1, [](sample& x) { return int(x.waveloopstart); }); }
int tn_SetSoundWaveLength(sample* s, int n) {
  // A sequence keeps at least one entry, so 0 is stored as 1.
  return Store(s, true, [n](sample& x) { x.setwavelength(std::clamp(n, 1, audio::kWaveEntries)); });
}
int tn_GetSoundWaveLength(sample* s) { return Read(s, 1, [](sample& x) { return int(x.wavelength); }); }
int tn_SetSoundIsWavetable(sample* s, int v) { return Store(s, true, [v](sample& x) { x.setiswavetable(v); }); }
int tn_GetSoundIsWavetable(sample* s) { return Read(s, 0, [](sample& x) { return int(x.iswavetable); }); }
int tn_SetSoundIsPPGWavetable(sample* s, int v) { return Store(s, true, [v](sample& x) { x.setisppgwavetable(v); }); }
int tn_GetSoundIsPPGWavetable(sample* s) { return Read(s, 0, [](sample& x) { return int(x.isppgwavetable); }); }
// The sample itself ignores entries outside 0..127, waves below 0 and
// repeats below 1; these report 1 whenever the interface is open.
int tn_SetSoundWaveTable(sample* s, int e, int w) { return Store(s, true, [=](sample& x) { x.setwavetable(e, w, -1); }); }
// The -1 passed as the wave is ignored by the sample, which leaves the entry's wave as it was and
// changes only its repeat. Setting the wave alone works the same way with a repeat of -1.
int tn_SetSoundWaveTableRepeat(sample* s, int e, int r) {
  return Store(s, true, [=](sample& x) { x.setwavetable(e, -1, r); });
}
int tn_SetSoundWaveTableRep(sample* s, int e, int w, int r) {
  return Store(s, true, [=](sample& x) { x.setwavetable(e, w, r); });
}
int tn_GetSoundWaveTable(sample* s, int e) {
  return Read(s, -1, [e](sample& x) { return In(e, audio::kWaveEntries) ? int(x.wavetable[e]) : -1; });
}
int tn_GetSoundWaveTableRepeat(sample* s, int e) {
  return Read(s, -1, [e](sample& x) { return In(e, audio::kWaveEntries) ? int(x.wavetablerepeat[e]) : -1; });
}

int tn_SetSoundADSR(sample* s, int env, int d, int a, int dc, int su, int r) {
  return Store(s, true, [=](sample& x) { x.setdadsr(env, d, a, dc, su, r); });
}

namespace {
// An envelope's stored time, or `unset` when it was never set.
int Envelope(sample* s, int env, audio::Relaxed<int> (sample::*field)[4], int unset) {
  // The member pointer lets one function serve all five getters. In has to come first, because it
  // keeps a bad env from indexing dadsron. A closed interface, a bad env and an envelope never set
  // give the same result.
  return Read(s, unset, [=](sample& x) { return In(env, 4) && x.dadsron[env] == 1 ? int((x.*field)[env]) : unset; });
}
}  // namespace

int tn_GetSoundDelay(sample* s, int env) { return Envelope(s, env, &sample::delay, 0); }
int tn_GetSoundAttack(sample* s, int env) { return Envelope(s, env, &sample::attack, 0); }
int tn_GetSoundDecay(sample* s, int env) { return Envelope(s, env, &sample::decay, 0); }
// An unset sustain reads as 4095, just under the 4096 that EnvelopeAt uses as full level, while
// the other four read as 0.
int tn_GetSoundSustain(sample* s, int env) { return Envelope(s, env, &sample::sustain, 0xFFF); }
int tn_GetSoundRelease(sample* s, int env) { return Envelope(s, env, &sample::release, 0); }

// ---- LFOs --------------------------------------------------------------

int tn_SetSoundLFOWave(sample* s, int k, int f) {
  // A bad function number is refused and not clamped, so the LFO keeps the wave it had.
  return Store(s, In(k, 4) && In(f, audio::kLfoFunctions), [=](sample& x) { x.setlfowave(k, f); });
}
int tn_GetSoundLFOWave(sample* s, int k) { return Read(s, 0, [k](sample& x) { return In(k, 4) ? x.getlfowave(k) : 0; }); }
int tn_SetSoundLFOTime(sample* s, int k, int t) {
  return Store(s, In(k, 4) && (t == 0 || t == 1), [=](sample& x) { x.setlfotime(k, t); });
}
int tn_GetSoundLFOTime(sample* s, int k) { return Read(s, 0, [k](sample& x) { return In(k, 4) ? x.getlfotime(k) : 0; }); }
int tn_SetSoundLFOHertzRate(sample* s, int k, int mhz) {
  // The rate is in thousandths of a hertz: 2500 means 2.5 Hz once sound::start has divided it by
  // 1000. Zero is accepted.
  return Store(s, In(k, 4) && mhz >= 0, [=](sample& x) { x.setlfohertzrate(k, mhz); });
}
int tn_GetSoundLFOHertzRate(sample* s, int k) {
  return Read(s, 0, [k](sample& x) { return In(k, 4) ? x.getlfohertzrate(k) : 0; });
}
// 1..7, although a new sound starts with 8.
int tn_SetSoundLFOSteps(sample* s, int k, int n) {
  return Store(s, In(k, 4), [=](sample& x) { x.setlfosteps(k, std::clamp(n, 1, 7)); });
}
int tn_GetSoundLFOSteps(sample* s, int k) { return Read(s, 0, [k](sample& x) { return In(k, 4) ? x.getlfosteps(k) : 0; }); }
int tn_SetSoundLFOStep(sample* s, int k, int i, int v) {
  // Only a bad LFO number makes this return 0. Step 9 with value 50 is stored as step 7 with value
  // 47 and still returns 1.
  return Store(s, In(k, 4), [=](sample& x) { x.setlfostep(k, std::clamp(i, 0, 7), std::clamp(v, 0, 47)); });
}
int tn_GetSoundLFOStep(sample* s, int k, int i) {
  // Clamps the step as the setter does, so an out-of-range step reads the entry that the setter
  // would have written.
  return Read(s, 0, [=](sample& x) { return In(k, 4) ? x.getlfostep(k, std::clamp(i, 0, 7)) : 0; });
}
int tn_SetSoundLFOOffset(sample* s, int k, int o) {
  return Store(s, In(k, 4), [=](sample& x) { x.setlfooffset(k, std::clamp(o, 0, 999)); });
}
int tn_GetSoundLFOOffset(sample* s, int k) { return Read(s, 0, [k](sample& x) { return In(k, 4) ? x.getlfooffset(k) : 0; }); }
int tn_SetSoundLFOVerticalOffset(sample* s, int k, int o) {
  return Store(s, In(k, 4), [=](sample& x) { x.setlfovoffset(k, std::clamp(o, -999, 999)); });
}
int tn_GetSoundLFOVerticalOffset(sample* s, int k) {
  return Read(s, 0, [k](sample& x) { return In(k, 4) ? x.getlfovoffset(k) : 0; });
}
int tn_SetSoundLFOScale(sample* s, int k, int t) {
  // Thousandths become a fraction within -0.999..0.999: 250 gives 0.25, 1000 gives 0.999 and -1500
  // gives -0.999.
  return Store(s, In(k, 4), [=](sample& x) { x.setlfoscale(k, t > 999 ? 0.999f : float(std::max(t, -999) / 1000.0)); });
}
int tn_GetSoundLFOScale(sample* s, int k) {
  return Read(s, 0, [k](sample& x) { return In(k, 4) ? audio::TruncInt(x.getlfoscale(k) * 1000.0f) : 0; });
}
int tn_SetSoundLFOLevel(sample* s, int row, int percent) {
  // The percentage is stored as a factor without a limit, so 150 becomes 1.5. Rows run past the
  // four LFOs, hence the test against kMatrixRows and not 4.
  return Store(s, In(row, audio::kMatrixRows), [=](sample& x) { x.setlfolevel(row, float(percent) / 100.0f); });
}
int tn_GetSoundLFOLevel(sample* s, int row) {
  return Read(s, 0, [row](sample& x) {
    return In(row, audio::kMatrixRows) ? audio::TruncInt(x.getlfolevel(row) * 100.0f) : 0;
  });
}
int tn_SetSoundModMatrix(sample* s, int row, int column, int on) {
  return Store(s, In(row, audio::kMatrixRows) && In(column, audio::kMatrixColumns),
               [=](sample& x) { x.setmodmatrix(row, column, on); });
}
// A 0 can also mean that the row or column is outside the matrix.
int tn_GetSoundModMatrix(sample* s, int row, int column) {
  return Read(s, 0, [=](sample& x) {
    return In(row, audio::kMatrixRows) && In(column, audio::kMatrixColumns) ? x.getmodmatrix(row, column) : 0;
  });
}

// ---- rotor ---------------------------------------------------------------

int tn_SetSoundRotorActive(sample* s, int on) { return Store(s, true, [on](sample& x) { x.rotoractive = on; }); }
int tn_GetSoundRotorActive(sample* s) { return Read(s, 0, [](sample& x) { return int(x.rotoractive); }); }
int tn_SetSoundRotorTime(sample* s, int ms) { return Store(s, true, [ms](sample& x) { x.rotortime = ms; }); }
int tn_GetSoundRotorTime(sample* s) { return Read(s, 250, [](sample& x) { return int(x.rotortime); }); }
int tn_SetSoundRotorCount(sample* s, int n) {
  // A count outside 2..16 is refused, so 1 returns 0 and leaves the old count in place.
  return Store(s, n >= 2 && n <= 16, [n](sample& x) { x.rotorcount = n; });
}
int tn_GetSoundRotorCount(sample* s) { return Read(s, 4, [](sample& x) { return int(x.rotorcount); }); }
int tn_SetSoundRotor(sample* s, int step, int value) {
  return Store(s, step >= 1 && step <= 16, [=](sample& x) { x.setrotor(step - 1, value); });
}
int tn_GetSoundRotor(sample* s, int step) {
  // Two defaults meet here: 1 without an open sound, 0 for a bad step on an open one. Step 16 is
  // still a valid index because the levels have entries 0..16.
  return Read(s, 1, [step](sample& x) { return step >= 1 && step <= 16 ? int(x.rotorlevel[step]) : 0; });
}
int tn_SetSoundRotorLevel(sample* s, int e, int percent) {
  return Store(s, In(e, audio::kRotorEntries), [=](sample& x) { x.setrotorlevel(e, percent); });
}
int tn_GetSoundRotorLevel(sample* s, int e) {
  return Read(s, 0, [e](sample& x) { return In(e, audio::kRotorEntries) ? int(x.rotorlevel[e]) : 0; });
}

// Tests the interface itself instead of using Store, which would refuse a null sound although none
// is needed. The table is shared, so a change reaches every sound whose LFO uses that function. A
// bad function is refused, but point 1000 is written as 999.
int tn_SetSoundFunction(sample*, int f, int point, int value) {
  if (!tn_IsOpen() || !In(f, audio::kLfoFunctions)) return 0;
  sample::setfunction(f, std::clamp(point, 0, audio::kLfoPoints - 1), value);
  return 1;
}

// A 0 may be a stored value, a closed interface or a bad function number.
int tn_GetSoundFunction(sample*, int f, int point) {
  if (!tn_IsOpen() || !In(f, audio::kLfoFunctions)) return 0;
  return sample::getfunction(f, std::clamp(point, 0, audio::kLfoPoints - 1));
}
