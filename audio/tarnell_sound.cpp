/*
 * Wraps one engine sample in a reference-counted object and forwards its settings to the engine's
 * tn_ calls. The object holds only the engine handle, so getters ask the engine afresh and nothing
 * is cached here. Playing goes through one shared routine that turns the engine's integer channel
 * handle into a channel object. The handle must be set before any other method is used, and it is
 * released when the last reference goes.
 */
#include <algorithm>

#include "audio/call_interface.h"
#include "audio/sound_calls.h"
#include "audio/tarnell_driver.h"

namespace {
// The class's setters answer 0, whatever the call returned.
int Zero(int) { return 0; }
}  // namespace

// Takes over the sample: the destructor frees it, so the caller must not free it too or wrap it
// twice. The second argument is ignored.
std::shared_ptr<TTarnellSound> TTarnellSound::CreateWithSound(audio::sample* sound, const platform::AudioSampleRef&) {
  auto s = std::make_shared<TTarnellSound>();
  s->tn_sound = sound;
  return s;
}

TTarnellSound::~TTarnellSound() { tn_FreeSound(tn_sound); }

// A channel of another driver plays nothing. Playing on the channel given
// returns that same object; otherwise a new channel holds the new handle.
ChannelRef TTarnellSound::Start(const ChannelRef& channel, int paused) {
  TTarnellChannel* own = nullptr;
  if (channel) {
    own = dynamic_cast<TTarnellChannel*>(channel.get());
    // Without this return a foreign channel would look like no channel at all, and the sound would
    // start on a new one.
    if (!own) return nullptr;
  }
  // Handle 0 stands for no channel in both directions: passed in when the caller named none, and
  // returned when nothing was started.
  const int h = tn_PlaySound(tn_sound, paused, own ? own->tn_channel : 0);
  if (h == 0) return nullptr;
  // If the channel given holds 5 and the engine answers 5, the caller keeps its object; if it
  // answers 9, a new object holds 9 and the old one still holds 5.
  if (own && own->tn_channel == h) return channel;
  return TTarnellChannel::CreateWithChannel(h);
}

ChannelRef TTarnellSound::Play(const ChannelRef& channel) { return Start(channel, 0); }
ChannelRef TTarnellSound::Cue(const ChannelRef& channel) { return Start(channel, 1); }

const uint8_t* TTarnellSound::GetAudioSample() { return tn_GetSoundSample(tn_sound); }
int TTarnellSound::GetAudioSampleLength() { return tn_GetSoundSampleLength(tn_sound); }
int TTarnellSound::GetAudioSampleMono() { return tn_GetSoundSampleMono(tn_sound); }
int TTarnellSound::GetAudioSampleBits() { return tn_GetSoundSampleBits(tn_sound); }
int TTarnellSound::GetHertzFreq() { return tn_GetSoundHertz(tn_sound); }
// The engine's answer is dropped, so 0 does not prove that the rate was accepted; read it back to
// find out.
int TTarnellSound::SetHertzFreq(int hz) { return Zero(tn_SetSoundHertz(tn_sound, hz)); }
int TTarnellSound::SetFunction(int f, int point, int value) { return Zero(tn_SetSoundFunction(tn_sound, f, point, value)); }
int TTarnellSound::GetFunction(int f, int point) { return tn_GetSoundFunction(tn_sound, f, point); }
int TTarnellSound::InitFunctions() {
  // Each table point goes through SetFunction, whose result is dropped, so filling the tables
  // reports no failure.
  FillLfoFunctions([this](int f, int point, int value) { SetFunction(f, point, value); });
  return 0;
}
int TTarnellSound::SetPlayheadStart(int f) { return Zero(tn_SetSoundPlayheadStart(tn_sound, f)); }
// Nothing is range-checked here. The renderer clamps per block: in a sample of 1000 frames, a loop
// start of 900 with a length of 300 loops over 100 frames.
int TTarnellSound::SetLoopStart(int f) { return Zero(tn_SetSoundLoopStart(tn_sound, f)); }
int TTarnellSound::SetLoopLength(int f) { return Zero(tn_SetSoundLoopLength(tn_sound, f)); }
int TTarnellSound::GetLoop() { return tn_GetSoundLoop(tn_sound); }
int TTarnellSound::GetIsLooped() { return tn_GetSoundIsLooped(tn_sound); }
int TTarnellSound::SetIsLooped(int v) { return Zero(tn_SetSoundIsLooped(tn_sound, v)); }
int TTarnellSound::SetADSR(int env, int d, int a, int dc, int su, int r) { return Zero(tn_SetSoundADSR(tn_sound, env, d, a, dc, su, r)); }
int TTarnellSound::GetDelay(int env) { return tn_GetSoundDelay(tn_sound, env); }
int TTarnellSound::GetAttack(int env) { return tn_GetSoundAttack(tn_sound, env); }
int TTarnellSound::GetDecay(int env) { return tn_GetSoundDecay(tn_sound, env); }
int TTarnellSound::GetSustain(int env) { return tn_GetSoundSustain(tn_sound, env); }
int TTarnellSound::GetRelease(int env) { return tn_GetSoundRelease(tn_sound, env); }
int TTarnellSound::SetWaveTableAmount(int n) { return Zero(tn_SetSoundWaveTableAmount(tn_sound, n)); }
int TTarnellSound::GetWaveTableAmount() { return tn_GetSoundWaveTableAmount(tn_sound); }
// In the renderer a loop start of -1 ends the voice after the last sequence entry; otherwise the
// sequence resumes at that entry.
int TTarnellSound::SetWaveLoopStart(int e) { return Zero(tn_SetSoundWaveLoopStart(tn_sound, e)); }
int TTarnellSound::SetWaveLength(int n) { return Zero(tn_SetSoundWaveLength(tn_sound, n)); }
int TTarnellSound::SetIsWaveTable(int v) { return Zero(tn_SetSoundIsWavetable(tn_sound, v)); }
int TTarnellSound::GetIsWaveTable() { return tn_GetSoundIsWavetable(tn_sound); }
// In this mode the renderer ignores the sequence and its repeats: first table entry 6 plus wave
// offset 5, with a wave length of 8, picks wave 3.
int TTarnellSound::SetIsPPGWaveTable(int v) { return Zero(tn_SetSoundIsPPGWavetable(tn_sound, v)); }
int TTarnellSound::GetIsPPGWaveTable() { return tn_GetSoundIsPPGWavetable(tn_sound); }
int TTarnellSound::WaveLoopStart() { return tn_GetSoundWaveLoopStart(tn_sound); }
int TTarnellSound::WaveLength() { return tn_GetSoundWaveLength(tn_sound); }
int TTarnellSound::WaveTable(int e) { return tn_GetSoundWaveTable(tn_sound, e); }
int TTarnellSound::WaveTableRepeat(int e) { return tn_GetSoundWaveTableRepeat(tn_sound, e); }
int TTarnellSound::SetWaveTable(int e, int wave) { return Zero(tn_SetSoundWaveTable(tn_sound, e, wave)); }
// The renderer counts total passes: a repeat of 3 plays the wave three times, while 0 and 1 both
// play it once.
int TTarnellSound::SetWaveTableRepeat(int e, int repeat) { return Zero(tn_SetSoundWaveTableRepeat(tn_sound, e, repeat)); }
int TTarnellSound::SetWaveTableRep(int e, int wave, int repeat) { return Zero(tn_SetSoundWaveTableRep(tn_sound, e, wave, repeat)); }
int TTarnellSound::SetLFOWave(int k, int f) { return Zero(tn_SetSoundLFOWave(tn_sound, k, f)); }
int TTarnellSound::GetLFOWave(int k) { return tn_GetSoundLFOWave(tn_sound, k); }
// A voice whose LFO time is 0 measures its phase from the start of play; any other value follows
// the free-running clock.
int TTarnellSound::SetLFOTime(int k, int t) { return Zero(tn_SetSoundLFOTime(tn_sound, k, t)); }
int TTarnellSound::GetLFOTime(int k) { return tn_GetSoundLFOTime(tn_sound, k); }
int TTarnellSound::SetLFOHertzRate(int k, int mhz) { return Zero(tn_SetSoundLFOHertzRate(tn_sound, k, mhz)); }
int TTarnellSound::GetLFOHertzRate(int k) { return tn_GetSoundLFOHertzRate(tn_sound, k); }
int TTarnellSound::SetLFOSteps(int k, int n) { return Zero(tn_SetSoundLFOSteps(tn_sound, k, n)); }
int TTarnellSound::GetLFOSteps(int k) { return tn_GetSoundLFOSteps(tn_sound, k); }
int TTarnellSound::SetLFOStep(int k, int i, int v) { return Zero(tn_SetSoundLFOStep(tn_sound, k, i, v)); }
int TTarnellSound::GetLFOStep(int k, int i) { return tn_GetSoundLFOStep(tn_sound, k, i); }
// Phase wraps at 1000 table points, so with nothing else added 1250 lands on point 250 and -250 on
// 750.
int TTarnellSound::SetLFOOffset(int k, int o) { return Zero(tn_SetSoundLFOOffset(tn_sound, k, o)); }
int TTarnellSound::GetLFOOffset(int k) { return tn_GetSoundLFOOffset(tn_sound, k); }
int TTarnellSound::SetMatrixLevel(int row, int percent) { return Zero(tn_SetSoundLFOLevel(tn_sound, row, percent)); }
// Levels above 100 percent read as 100 (there is no lower bound).
int TTarnellSound::GetMatrixLevel(int row) { return std::min(tn_GetSoundLFOLevel(tn_sound, row), 100); }
// In the modulation code, columns 12 to 15 route a row to volume, pitch, wave and pan. Rows 0 to 3
// are the LFOs, 4 to 7 the envelopes, 8 to 11 the inverted envelopes and 12 the rotor.
int TTarnellSound::SetModMatrix(int row, int column, int on) { return Zero(tn_SetSoundModMatrix(tn_sound, row, column, on)); }
int TTarnellSound::GetModMatrix(int row, int column) { return tn_GetSoundModMatrix(tn_sound, row, column); }
// The rotor setters hand back the engine's own answer instead of a fixed 0.
int TTarnellSound::SetRotorActive(int on) { return tn_SetSoundRotorActive(tn_sound, on); }
int TTarnellSound::GetRotorActive() { return tn_GetSoundRotorActive(tn_sound); }
int TTarnellSound::SetRotorTime(int ms) { return tn_SetSoundRotorTime(tn_sound, ms); }
int TTarnellSound::GetRotorTime() { return tn_GetSoundRotorTime(tn_sound); }
// Steps run from 1, not 0: a count of 4 gives 1, 2, 3, 4, 1, and the renderer raises a count below
// 1 to 1.
int TTarnellSound::SetRotorCount(int n) { return tn_SetSoundRotorCount(tn_sound, n); }
int TTarnellSound::GetRotorCount() { return tn_GetSoundRotorCount(tn_sound); }
int TTarnellSound::SetRotor(int step, int value) { return tn_SetSoundRotor(tn_sound, step, value); }
int TTarnellSound::GetRotor(int step) { return tn_GetSoundRotor(tn_sound, step); }
int TTarnellSound::SetRotorLevel(int entry, int percent) { return tn_SetSoundRotorLevel(tn_sound, entry, percent); }
int TTarnellSound::GetRotorLevel(int entry) { return tn_GetSoundRotorLevel(tn_sound, entry); }
int TTarnellSound::SetLFOVertical(int k, int o) { return Zero(tn_SetSoundLFOVerticalOffset(tn_sound, k, o)); }
int TTarnellSound::GetLFOVertical(int k) { return tn_GetSoundLFOVerticalOffset(tn_sound, k); }
int TTarnellSound::SetLFOScale(int k, int s) { return Zero(tn_SetSoundLFOScale(tn_sound, k, s)); }
int TTarnellSound::GetLFOScale(int k) { return tn_GetSoundLFOScale(tn_sound, k); }
