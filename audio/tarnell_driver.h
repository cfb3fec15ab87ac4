// The mixer driver: the engine's sounds and channels behind the driver,
// sound and channel classes, each operation one call of the tn_ interface.
//
//   InitAudioDriverUnit       once per process (later calls return at once):
//                             the audio unit's null driver, then the drivers
//                             "Tarnell CoreAudio" (mode 0) and "Tarnell"
//                             (mode -1); nothing is opened
//   TTarnellAudioDriver       Startup opens the interface (tn_Init) and, the
//                             first time, fills the LFO tables; Shutdown
//                             closes it
//   TTarnellSound             one tn_ sound; dropping the object drops the
//                             sound's reference
//   TTarnellChannel           one channel handle; Stop stops and gives it up,
//                             dropping the object frees a handle still held
//   FillLfoFunctions          the ten LFO tables, point by point
#pragma once

#include <functional>
#include <string>

#include "audio/audio_drivers.h"

namespace audio {
class sample;
}

int InitAudioDriverUnit();

// The table values of every point, written through `set`(function, point,
// value) in the order 0, 5, 6, 7, 8, 9, 1, 2, 3, 4 per point. Function 9
// draws 20 numbers from the program's random generator.
void FillLfoFunctions(const std::function<void(int, int, int)>& set);

class TTarnellAudioDriver : public TAudioDriver {
 public:
  static TTarnellAudioDriver* Create(const std::string& name, int mode);

  std::string Name() override { return _name; }
  int Startup() override;
  int Shutdown() override;
  SoundRef CreateSound(const platform::AudioSampleRef& sample, int flags) override;
  ChannelRef AllocChannel() override;

  std::string _name;
  int _mode = 0;
};

class TTarnellChannel : public TChannel {
 public:
  static std::shared_ptr<TTarnellChannel> CreateWithChannel(int handle);
  ~TTarnellChannel() override;

  int Stop() override;
  int SetPaused(int paused) override;
  int SetVolume(float v) override;
  int SetPan(float p) override;
  int SetDepth(float d) override;
  int SetRate(float r) override;
  int Playing() override;
  int Restart() override;
  int SetAllFxSend(float, float, float, float, float, float, float, float, float) override;
  int SetFXSend(float index, float value) override;
  int GetFXSend(float index) override;
  int SetStartDelay(float ms) override;
  int GetStartDelay() override;
  int SetPlayStart(int position) override;
  int SetPlayEnd(int position) override;
  int ResetPlayStartEnd() override;
  int GetHertzFreq() override;
  int GetPosition() override;
  int GetPlayTime() override;
  int GetPlayPosition() override;
  int GetWaveTruePlayPosition() override;
  int GetWavePlayPosition() override;
  int SetWavetable(int on) override;
  int Wavetable() override;
  int WaveLoopStart() override;
  int WaveLength() override;
  int GetWaveTablePlayhead() override;
  int WaveTableRepeatPlayhead() override;
  int SetLFOHertz(int lfo, float rate) override;
  int GetLFO(int lfo) override;
  int KeyUp() override;
  int SetAudioFX(int code, int unit, int value) override;
  int GetAudioFX(int code, int unit) override;
  int SetAudioFXRoute(float route) override;
  int GetAudioFXRoute() override;
  int Position();

  int tn_channel = 0;
};

class TTarnellSound : public TSound {
 public:
  static std::shared_ptr<TTarnellSound> CreateWithSound(audio::sample* sound, const platform::AudioSampleRef& sample);
  ~TTarnellSound() override;

  ChannelRef Play(const ChannelRef& channel) override;
  ChannelRef Cue(const ChannelRef& channel) override;

  const uint8_t* GetAudioSample() override;
  int GetAudioSampleLength() override;
  int GetAudioSampleMono() override;
  int GetAudioSampleBits() override;
  int GetHertzFreq() override;
  int SetHertzFreq(int hz) override;
  int SetFunction(int f, int point, int value) override;
  int GetFunction(int f, int point) override;
  int InitFunctions() override;
  int SetPlayheadStart(int f) override;
  int SetLoopStart(int f) override;
  int SetLoopLength(int f) override;
  int GetLoop() override;
  int GetIsLooped() override;
  int SetIsLooped(int v) override;
  int SetADSR(int env, int delay, int attack, int decay, int sustain, int release) override;
  int GetDelay(int env) override;
  int GetAttack(int env) override;
  int GetDecay(int env) override;
  int GetSustain(int env) override;
  int GetRelease(int env) override;
  int SetWaveTableAmount(int n) override;
  int GetWaveTableAmount() override;
  int SetWaveLoopStart(int e) override;
  int SetWaveLength(int n) override;
  int SetIsWaveTable(int v) override;
  int GetIsWaveTable() override;
  int SetIsPPGWaveTable(int v) override;
  int GetIsPPGWaveTable() override;
  int WaveLoopStart() override;
  int WaveLength() override;
  int WaveTable(int e) override;
  int WaveTableRepeat(int e) override;
  int SetWaveTable(int e, int wave) override;
  int SetWaveTableRepeat(int e, int repeat) override;
  int SetWaveTableRep(int e, int wave, int repeat) override;
  int SetLFOWave(int k, int f) override;
  int GetLFOWave(int k) override;
  int SetLFOTime(int k, int t) override;
  int GetLFOTime(int k) override;
  int SetLFOHertzRate(int k, int mhz) override;
  int GetLFOHertzRate(int k) override;
  int SetLFOSteps(int k, int n) override;
  int GetLFOSteps(int k) override;
  int SetLFOStep(int k, int i, int v) override;
  int GetLFOStep(int k, int i) override;
  int SetLFOOffset(int k, int o) override;
  int GetLFOOffset(int k) override;
  int SetMatrixLevel(int row, int percent) override;
  int GetMatrixLevel(int row) override;
  int SetModMatrix(int row, int column, int on) override;
  int GetModMatrix(int row, int column) override;
  int SetRotorActive(int on) override;
  int GetRotorActive() override;
  int SetRotorTime(int ms) override;
  int GetRotorTime() override;
  int SetRotorCount(int n) override;
  int GetRotorCount() override;
  int SetRotor(int step, int value) override;
  int GetRotor(int step) override;
  int SetRotorLevel(int entry, int percent) override;
  int GetRotorLevel(int entry) override;
  int SetLFOVertical(int k, int o) override;
  int GetLFOVertical(int k) override;
  int SetLFOScale(int k, int s) override;
  int GetLFOScale(int k) override;
  // Always 0: the loop is read with tn_GetSoundLoopStart and ...Length.
  int GetLoopStart() { return 0; }
  int GetLoopLength() { return 0; }

  audio::sample* tn_sound = nullptr;

 private:
  ChannelRef Start(const ChannelRef& channel, int paused);
};
