// The engine's flat call interface, device and channel half: opening and
// closing the output, channel handles, playing a sound on a channel, the
// channel's settings and the eight delay-effect units. The sound half is in
// audio/sound_calls.h. Everything runs on the caller's thread.
//
//   tn_Init(mode) / tn_Reset(device) / tn_Close()   open (0, or -1) and close
//   tn_AllocChannel / tn_FreeChannel                 hand a handle out / back
//   tn_PlaySound(sound, paused, handle)              start a sound on a channel
//   tn_StopChannel                                   stop its voice, free it
//   tn_Channel... / tn_SetChannel... / tn_GetChannel...   one voice operation each
//   tn_SetGlobalFX / tn_GetGlobalFX / ...FXRoute     effect parameters by code
//
// A channel handle: bits 0-11 the slot (1..4095), bits 12-31 the slot's
// sequence word when it was handed out; 0 is no channel. A handle is valid
// while its slot's sequence word is unchanged, that is until the slot is
// handed out again, and it reaches the slot's voice only while that voice
// still carries the handle: a fire-and-forget voice that has ended and been
// reused by another channel is out of the old handle's reach.
//
// Every slot keeps a settings record of its own: what the channel calls set
// goes to it and to the channel's current voice; a play starts from it, and
// the voice keeps copies of what a restart needs.
//
// A call that cannot act returns the failure result of its row and changes
// nothing; no call reports an error in words.
#pragma once

#include <cstdint>
#include <memory>

#include "audio/sdl_audio.h"

namespace audio {
class sample;
}

int tn_Init(int mode);
int tn_Reset(std::unique_ptr<audio::audiodevice> device);
int tn_Close();

int tn_AllocChannel();
void tn_FreeChannel(int handle);
int tn_PlaySound(audio::sample* sound, int paused, int handle);
int tn_StopChannel(int handle);

int tn_ChannelRestart(int handle);
int tn_ChannelStatus(int handle);
int tn_ChannelPosition(int handle);
int tn_ChannelPlayPosition(int handle);
int tn_ChannelPlayTime(int handle);
int tn_ChannelKeyUp(int handle);
int tn_ChannelWaveTruePlayPosition(int handle);
int tn_ChannelWavePlayPosition(int handle);
int tn_ChannelWaveLength(int handle);
int tn_ChannelWaveLoopStart(int handle);
int tn_ChannelWaveTablePlayhead(int handle);
int tn_ChannelWaveTableRepeatPlayhead(int handle);
int tn_GetChannelHertzFreq(int handle);
int tn_SetChannelPlayStart(int handle, int position);
int tn_SetChannelPlayEnd(int handle, int position);
int tn_ResetChannelPlayStartEnd(int handle);
int tn_SetChannelWavetable(int handle, int on);
int tn_SetChannelPaused(int handle, int paused);
int tn_SetChannelVolume(int handle, float volume);
int tn_SetChannelPan(int handle, float pan);
int tn_SetChannelDepth(int handle, float depth);
int tn_SetChannelRate(int handle, float rate);
int tn_SetChannelAllFXSend(int handle, const int (&values)[audio::kSends]);
int tn_SetChannelFXSend(int handle, int index, int value);
int tn_GetChannelFXSend(int handle, int index);
int tn_SetChannelStartDelay(int handle, int ms);
int tn_GetChannelStartDelay(int handle);
int tn_SetChannelLFORate(int handle, int lfo, float rate);
int tn_GetChannelLFO(int handle, int lfo);

// GlobalFXParam: 1-8 the left side of a unit, 101-108 the right side
// (comb mix, tap, feed, decay, comb length, delay offset, delayed, direct),
// 201 input crossover, 202 comb crossover, 203 resample, 969 effects on.
enum GlobalFXParam : int {
  kFxCombMix = 1,
  kFxTap = 2,
  kFxFeed = 3,
  kFxDecay = 4,
  kFxCombLength = 5,
  kFxDelayOffset = 6,
  kFxDelayed = 7,
  kFxDirect = 8,
  kFxRight = 100,  // added to a left-side code
  kFxInputCrossover = 201,
  kFxCombCrossover = 202,
  kFxResample = 203,
  kFxEnable = 969,
};
int tn_SetGlobalFXRoute(int route);
int tn_GetGlobalFXRoute();
int tn_SetGlobalFX(int code, int unit, int value);
int tn_GetGlobalFX(int code, int unit);

// The device tn_Init makes: the SDL output unless a test installs another
// maker (null restores the SDL output). The open device, or null.
using AudioDeviceMaker = std::unique_ptr<audio::audiodevice> (*)();
void SetAudioDeviceMaker(AudioDeviceMaker maker);
audio::audiodevice* tn_Device();
// True while the interface is open; the sound calls need it.
bool tn_IsOpen();
