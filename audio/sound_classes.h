// The sound and channel classes through which callers use the engine,
// whatever driver made the object. The bodies here are the null driver's:
// a plain sound has no sample data and a plain channel never plays (every
// operation returns 0 and changes nothing). The mixer driver's classes
// override them (audio/tarnell_driver.h).
//
//   TSound::Play / Cue     a channel that plays the sound / holds it paused
//   TSound::Load           a sound from an audio sample, a file or a stream,
//                          made by the current driver; null when none loads
//   TSound editing         TestCut, Insert, Cut, CopyRange, Copy, CopyData,
//                          Extend, StereoToMono, MonoToStereo (new sounds of
//                          the current driver; audio/sound_editing.cpp)
//   the 65 parameters      GetAudioSample .. GetLFOScale, ints throughout
//   TChannel               35 operations: Stop .. GetAudioFXRoute
//
// Sounds and channels are shared objects: a channel given back by Play is
// the same object when the sound went on the channel passed in. A sound
// whose last reference goes drops its sample; a channel's frees its handle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/audio_sample.h"

namespace platform {
class Stream;
}

class TSound;
class TChannel;
using SoundRef = std::shared_ptr<TSound>;
using ChannelRef = std::shared_ptr<TChannel>;

// What a sound can be loaded from: a sample in memory, a file, or a stream.
using SoundSource = std::variant<platform::AudioSampleRef, std::string, platform::Stream*>;

class TChannel {
 public:
  virtual ~TChannel() = default;

  virtual int Stop() { return 0; }
  virtual int SetPaused(int) { return 0; }
  virtual int SetVolume(float) { return 0; }
  virtual int SetPan(float) { return 0; }
  virtual int SetDepth(float) { return 0; }
  virtual int SetRate(float) { return 0; }
  virtual int Playing() { return 0; }
  virtual int Restart() { return 0; }
  virtual int SetAllFxSend(float, float, float, float, float, float, float, float, float) { return 0; }
  virtual int SetFXSend(float, float) { return 0; }
  virtual int GetFXSend(float) { return 0; }
  virtual int SetStartDelay(float) { return 0; }
  virtual int GetStartDelay() { return 0; }
  virtual int SetPlayStart(int) { return 0; }
  virtual int SetPlayEnd(int) { return 0; }
  virtual int ResetPlayStartEnd() { return 0; }
  virtual int GetHertzFreq() { return 0; }
  virtual int GetPosition() { return 0; }
  virtual int GetPlayTime() { return 0; }
  virtual int GetPlayPosition() { return 0; }
  virtual int GetWaveTruePlayPosition() { return 0; }
  virtual int GetWavePlayPosition() { return 0; }
  virtual int SetWavetable(int) { return 0; }
  virtual int Wavetable() { return 0; }
  virtual int WaveLoopStart() { return 0; }
  virtual int WaveLength() { return 0; }
  virtual int GetWaveTablePlayhead() { return 0; }
  virtual int WaveTableRepeatPlayhead() { return 0; }
  virtual int SetLFOHertz(int, float) { return 0; }
  virtual int GetLFO(int) { return 0; }
  virtual int KeyUp() { return 0; }
  virtual int SetAudioFX(int, int, int) { return 0; }
  virtual int GetAudioFX(int, int) { return 0; }
  virtual int SetAudioFXRoute(float) { return 0; }
  virtual int GetAudioFXRoute() { return 0; }
};

class TSound : public std::enable_shared_from_this<TSound> {
 public:
  virtual ~TSound() = default;

  virtual ChannelRef Play(const ChannelRef& channel);
  virtual ChannelRef Cue(const ChannelRef& channel);
  static SoundRef Load(const SoundSource& source, int flags);

  virtual int TestCut(int start, int end);
  virtual SoundRef Insert(int position, const SoundRef& sound, int reverse);
  virtual SoundRef Cut(int start, int end);
  virtual SoundRef CopyRange(int start, int end);
  virtual SoundRef Copy();
  virtual int CopyData(const SoundRef& sound);
  virtual SoundRef Extend(const SoundRef& sound, float factor);
  virtual SoundRef StereoToMono(const SoundRef& sound, int mode);
  virtual SoundRef MonoToStereo(const SoundRef& sound, int mode);

  // The sample data: 8- or 16-bit values, channels interleaved.
  virtual const uint8_t* GetAudioSample() { return nullptr; }
  virtual int GetAudioSampleLength() { return 0; }
  virtual int GetAudioSampleMono() { return 0; }
  virtual int GetAudioSampleBits() { return 0; }
  virtual int GetHertzFreq() { return 0; }
  virtual int SetHertzFreq(int) { return 0; }
  virtual int SetFunction(int, int, int) { return 0; }
  virtual int GetFunction(int, int) { return 0; }
  virtual int InitFunctions() { return 0; }
  virtual int SetPlayheadStart(int) { return 0; }
  virtual int SetLoopStart(int) { return 0; }
  virtual int SetLoopLength(int) { return 0; }
  virtual int GetLoop() { return 0; }
  virtual int GetIsLooped() { return 0; }
  virtual int SetIsLooped(int) { return 0; }
  virtual int SetADSR(int, int, int, int, int, int) { return 0; }
  virtual int GetDelay(int) { return 0; }
  virtual int GetAttack(int) { return 0; }
  virtual int GetDecay(int) { return 0; }
  virtual int GetSustain(int) { return 0; }
  virtual int GetRelease(int) { return 0; }
  virtual int SetWaveTableAmount(int) { return 0; }
  virtual int GetWaveTableAmount() { return 0; }
  virtual int SetWaveLoopStart(int) { return 0; }
  virtual int SetWaveLength(int) { return 0; }
  virtual int SetIsWaveTable(int) { return 0; }
  virtual int GetIsWaveTable() { return 0; }
  virtual int SetIsPPGWaveTable(int) { return 0; }
  virtual int GetIsPPGWaveTable() { return 0; }
  virtual int WaveLoopStart() { return 0; }
  virtual int WaveLength() { return 0; }
  virtual int WaveTable(int) { return 0; }
  virtual int WaveTableRepeat(int) { return 0; }
  virtual int SetWaveTable(int, int) { return 0; }
  virtual int SetWaveTableRepeat(int, int) { return 0; }
  virtual int SetWaveTableRep(int, int, int) { return 0; }
  virtual int SetLFOWave(int, int) { return 0; }
  virtual int GetLFOWave(int) { return 0; }
  virtual int SetLFOTime(int, int) { return 0; }
  virtual int GetLFOTime(int) { return 0; }
  virtual int SetLFOHertzRate(int, int) { return 0; }
  virtual int GetLFOHertzRate(int) { return 0; }
  virtual int SetLFOSteps(int, int) { return 0; }
  virtual int GetLFOSteps(int) { return 0; }
  virtual int SetLFOStep(int, int, int) { return 0; }
  virtual int GetLFOStep(int, int) { return 0; }
  virtual int SetLFOOffset(int, int) { return 0; }
  virtual int GetLFOOffset(int) { return 0; }
  virtual int SetMatrixLevel(int, int) { return 0; }
  virtual int GetMatrixLevel(int) { return 0; }
  virtual int SetModMatrix(int, int, int) { return 0; }
  virtual int GetModMatrix(int, int) { return 0; }
  virtual int SetRotorActive(int) { return 0; }
  virtual int GetRotorActive() { return 0; }
  virtual int SetRotorTime(int) { return 0; }
  virtual int GetRotorTime() { return 0; }
  virtual int SetRotorCount(int) { return 0; }
  virtual int GetRotorCount() { return 0; }
  virtual int SetRotor(int, int) { return 0; }
  virtual int GetRotor(int) { return 0; }
  virtual int SetRotorLevel(int, int) { return 0; }
  virtual int GetRotorLevel(int) { return 0; }
  virtual int SetLFOVertical(int, int) { return 0; }
  virtual int GetLFOVertical(int) { return 0; }
  virtual int SetLFOScale(int, int) { return 0; }
  virtual int GetLFOScale(int) { return 0; }
};
