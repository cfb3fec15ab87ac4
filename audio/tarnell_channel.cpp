/*
 * Puts the channel operations of the base class onto the tn_ interface, with the integer handle as
 * the object's only state. Most methods hand that handle straight to one call; the effect unit and
 * route methods use none. Setters that go through Zero drop the call's result, while getters,
 * KeyUp and SetAudioFX pass a result back. After Stop the handle is 0, and later channel calls are
 * still made with that 0.
 */
#include <algorithm>

#include "audio/call_interface.h"
#include "audio/safe_convert.h"
#include "audio/tarnell_driver.h"

using audio::TruncInt;

namespace {
// The class's setters answer 0, whatever the call returned.
int Zero(int) { return 0; }
}  // namespace

// The new object takes over the handle and frees it when destroyed, so one handle must not be
// wrapped twice. Zero is not checked here; AllocChannel tests for it before calling.
std::shared_ptr<TTarnellChannel> TTarnellChannel::CreateWithChannel(int handle) {
  auto c = std::make_shared<TTarnellChannel>();
  c->tn_channel = handle;
  return c;
}

// A channel dropped without Stop gives its handle back; its voice plays on
// to its end.
TTarnellChannel::~TTarnellChannel() {
  // Zero means no handle is held, as after Stop or in an object built without one.
  if (tn_channel) tn_FreeChannel(tn_channel);
}

int TTarnellChannel::Stop() {
  tn_StopChannel(tn_channel);
  // Without this reset the destructor would free a handle that Stop has already given up.
  tn_channel = 0;
  return 0;
}

int TTarnellChannel::SetPaused(int paused) { return Zero(tn_SetChannelPaused(tn_channel, paused)); }
int TTarnellChannel::SetVolume(float v) { return Zero(tn_SetChannelVolume(tn_channel, v)); }
int TTarnellChannel::SetPan(float p) { return Zero(tn_SetChannelPan(tn_channel, p)); }
int TTarnellChannel::SetDepth(float d) { return Zero(tn_SetChannelDepth(tn_channel, d)); }
int TTarnellChannel::SetRate(float r) { return Zero(tn_SetChannelRate(tn_channel, r)); }

// Playing: neither stopped (bit 1) nor paused (0x10), and not free (0).
int TTarnellChannel::Playing() {
  // The status is read once, so all three tests below judge the same value.
  const int st = tn_ChannelStatus(tn_channel);
  return st != 0 && !(st & audio::kStatusStopped) && !(st & audio::kStatusPaused) ? 1 : 0;
}

int TTarnellChannel::Restart() { return Zero(tn_ChannelRestart(tn_channel)); }

int TTarnellChannel::SetAllFxSend(float a, float b, float c, float d, float e, float f, float g, float h, float i) {
  // Argument order is the send index: a goes to send 0, b to send 1, and i to send 8.
  const int values[audio::kSends] = {TruncInt(a), TruncInt(b), TruncInt(c), TruncInt(d), TruncInt(e),
                                     TruncInt(f), TruncInt(g), TruncInt(h), TruncInt(i)};
  tn_SetChannelAllFXSend(tn_channel, values);
  return 0;
}
// The index is converted just as in GetFXSend, so the same float reaches the same send in both.
int TTarnellChannel::SetFXSend(float index, float value) { return Zero(tn_SetChannelFXSend(tn_channel, TruncInt(index), TruncInt(value))); }
int TTarnellChannel::GetFXSend(float index) { return tn_GetChannelFXSend(tn_channel, TruncInt(index)); }
int TTarnellChannel::SetStartDelay(float ms) { return Zero(tn_SetChannelStartDelay(tn_channel, TruncInt(ms))); }
int TTarnellChannel::GetStartDelay() { return tn_GetChannelStartDelay(tn_channel); }
int TTarnellChannel::SetPlayStart(int position) { return Zero(tn_SetChannelPlayStart(tn_channel, position)); }
int TTarnellChannel::SetPlayEnd(int position) { return Zero(tn_SetChannelPlayEnd(tn_channel, position)); }
int TTarnellChannel::ResetPlayStartEnd() { return Zero(tn_ResetChannelPlayStartEnd(tn_channel)); }
int TTarnellChannel::GetHertzFreq() { return tn_GetChannelHertzFreq(tn_channel); }
int TTarnellChannel::GetPosition() { return tn_ChannelPosition(tn_channel); }
// Same value as GetPosition, but not part of TChannel, so it needs a pointer to this class.
int TTarnellChannel::Position() { return tn_ChannelPosition(tn_channel); }
int TTarnellChannel::GetPlayTime() { return tn_ChannelPlayTime(tn_channel); }
int TTarnellChannel::GetPlayPosition() { return tn_ChannelPlayPosition(tn_channel); }
int TTarnellChannel::GetWaveTruePlayPosition() { return tn_ChannelWaveTruePlayPosition(tn_channel); }
int TTarnellChannel::GetWavePlayPosition() { return tn_ChannelWavePlayPosition(tn_channel); }
int TTarnellChannel::SetWavetable(int on) { return Zero(tn_SetChannelWavetable(tn_channel, on)); }
// The mask is applied before the choice, so the answer is 1 or 0, not the raw status bit.
int TTarnellChannel::Wavetable() { return tn_ChannelStatus(tn_channel) & audio::kStatusWavetable ? 1 : 0; }
int TTarnellChannel::WaveLoopStart() { return tn_ChannelWaveLoopStart(tn_channel); }
int TTarnellChannel::WaveLength() { return tn_ChannelWaveLength(tn_channel); }
int TTarnellChannel::GetWaveTablePlayhead() { return tn_ChannelWaveTablePlayhead(tn_channel); }
int TTarnellChannel::WaveTableRepeatPlayhead() { return tn_ChannelWaveTableRepeatPlayhead(tn_channel); }
int TTarnellChannel::SetLFOHertz(int lfo, float rate) { return Zero(tn_SetChannelLFORate(tn_channel, lfo, rate)); }
// Limited to -1000..1000: a reading of 1500 comes back as 1000.
int TTarnellChannel::GetLFO(int lfo) { return std::clamp(tn_GetChannelLFO(tn_channel, lfo), -1000, 1000); }
int TTarnellChannel::KeyUp() { return tn_ChannelKeyUp(tn_channel); }
// The effect units belong to the device, whatever channel is asked.
int TTarnellChannel::SetAudioFX(int code, int unit, int value) { return tn_SetGlobalFX(code, unit, value); }
int TTarnellChannel::GetAudioFX(int code, int unit) { return tn_GetGlobalFX(code, unit); }
// No handle is passed, so the route set through one channel object is the one GetAudioFXRoute asks
// for through another.
int TTarnellChannel::SetAudioFXRoute(float route) { return Zero(tn_SetGlobalFXRoute(TruncInt(route))); }
int TTarnellChannel::GetAudioFXRoute() { return tn_GetGlobalFXRoute(); }
