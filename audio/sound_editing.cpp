// Sample editing: new sounds built from a sound's frames (and another's, for
// Insert), handed to the current driver as 44100 Hz sounds that do not loop.
// A sound is read only through its operations: GetAudioSample,
// GetAudioSampleLength (n frames), GetAudioSampleMono (c channels) and
// GetAudioSampleBits. Ranges are half open, [start, end).
//
// An operation that cannot act returns the sound itself: a failed check, no
// sample, data that is not 16-bit, an Insert of a sound with another channel
// count or at a position outside 0..n (each of these read past the data).
#include <algorithm>
#include <cstring>
#include <vector>

#include "audio/audio_drivers.h"
#include "audio/sound_classes.h"

namespace {

// A sound's values as read through its operations.
struct Values {
  const uint8_t* data = nullptr;
  int n = 0;  // frames
  int c = 0;  // channels
  int16_t at(int64_t i) const {
    int16_t v;
    std::memcpy(&v, data + 2 * i, sizeof v);
    return v;
  }
  // The values of frame f, in order.
  void frame(int64_t f, std::vector<int16_t>& out) const {
    for (int ch = 0; ch < c; ++ch) out.push_back(at(f * c + ch));
  }
};

// False when the sound holds data that cannot be read as 16-bit frames of
// one or two channels. An empty sound reads as no frames.
bool Read(TSound& s, Values& v) {
  v.data = s.GetAudioSample();
  v.n = std::max(s.GetAudioSampleLength(), 0);
  v.c = s.GetAudioSampleMono();
  if (v.n == 0) return true;
  return v.data && (v.c == 1 || v.c == 2) && s.GetAudioSampleBits() == 16;
}

int FormatFor(int channels) { return channels == 1 ? platform::SF_MONO16LE : platform::SF_STEREO16LE; }

// A new sound of the current driver holding `values`, or `self` when no
// sample or sound can be made.
SoundRef Make(TSound& self, const std::vector<int16_t>& values, int format) {
  const int channels = platform::AudioChannelCount(format);
  auto sample = platform::CreateAudioSample(int(values.size()) / channels, 44100, format);
  if (!sample) return self.shared_from_this();
  if (!values.empty()) std::memcpy(sample->samples.data(), values.data(), values.size() * sizeof(int16_t));
  SoundRef made = GetAudioDriver()->CreateSound(sample, 0);
  return made ? made : self.shared_from_this();
}

}  // namespace

int TSound::TestCut(int start, int end) {
  const int64_t length = int64_t(end) - start;
  if (start < 0 || length < 1) return 1;
  if (int64_t(start) > int64_t(GetAudioSampleLength()) * GetAudioSampleMono()) return 2;
  return -1;
}

SoundRef TSound::Insert(int position, const SoundRef& other, int reverse) {
  Values me, in;
  if (!other || !Read(*this, me) || !Read(*other, in) || in.n < 1) return shared_from_this();
  if (in.c != me.c || position < 0 || position > me.n) return shared_from_this();
  std::vector<int16_t> out;
  for (int f = 0; f < position; ++f) me.frame(f, out);
  for (int j = 0; j < in.n; ++j) in.frame(reverse ? in.n - 1 - j : j, out);
  for (int f = position; f < me.n; ++f) me.frame(f, out);
  return Make(*this, out, FormatFor(me.c));
}

namespace {

// The range [start, end) limited to the sound, or false when it is not
// usable (the receiver is returned then).
bool Range(int start, int end, int n, int& length) {
  const int64_t len = int64_t(end) - start;
  if (start < 0 || len < 1 || start > n) return false;
  length = int(std::min<int64_t>(len, n - start));
  return true;
}

}  // namespace

SoundRef TSound::Cut(int start, int end) {
  Values me;
  int length = 0;
  if (!Read(*this, me) || !Range(start, end, me.n, length)) return shared_from_this();
  std::vector<int16_t> out;
  for (int f = 0; f < start; ++f) me.frame(f, out);
  for (int f = start + length; f < me.n; ++f) me.frame(f, out);
  return Make(*this, out, FormatFor(me.c));
}

SoundRef TSound::CopyRange(int start, int end) {
  Values me;
  int length = 0;
  if (!Read(*this, me) || !Range(start, end, me.n, length)) return shared_from_this();
  std::vector<int16_t> out;
  for (int f = start; f < start + length; ++f) me.frame(f, out);
  return Make(*this, out, FormatFor(me.c));
}

SoundRef TSound::Copy() {
  Values me;
  if (!Read(*this, me)) return shared_from_this();
  std::vector<int16_t> out;
  for (int f = 0; f < me.n; ++f) me.frame(f, out);
  return Make(*this, out, FormatFor(me.c));
}

// The flags and envelopes; the other sound's sequence length and loop start
// go to this sound's loop length and loop start, as the program has it.
int TSound::CopyData(const SoundRef& other) {
  if (!other) return 0;
  SetIsLooped(other->GetIsLooped());
  SetIsWaveTable(other->GetIsWaveTable());
  SetIsPPGWaveTable(other->GetIsPPGWaveTable());
  SetLoopLength(other->WaveLength());
  SetLoopStart(other->WaveLoopStart());
  for (int k = 0; k < 4; ++k)
    SetADSR(k, other->GetDelay(k), other->GetAttack(k), other->GetDecay(k), other->GetSustain(k), other->GetRelease(k));
  return 0;
}

// Shorter or longer without resampling: the first frames, then silence.
SoundRef TSound::Extend(const SoundRef&, float factor) {
  Values me;
  if (!(factor >= 0.1f) || factor > 4.0f || factor == 1.0f) return shared_from_this();
  if (!Read(*this, me) || (me.c != 1 && me.c != 2)) return shared_from_this();
  const int m = int(float(me.n) * factor);
  std::vector<int16_t> out;
  for (int f = 0; f < std::min(me.n, m); ++f) me.frame(f, out);
  out.resize(size_t(m) * size_t(me.c), 0);
  return Make(*this, out, FormatFor(me.c));
}

// Mode 1 the left value, 2 the right, else their sum limited to
// -32767..32767 (not halved).
SoundRef TSound::StereoToMono(const SoundRef&, int mode) {
  Values me;
  if (!Read(*this, me) || me.c != 2) return shared_from_this();
  std::vector<int16_t> out;
  for (int f = 0; f < me.n; ++f) {
    const int l = me.at(2 * int64_t(f)), r = me.at(2 * int64_t(f) + 1);
    out.push_back(int16_t(mode == 1 ? l : mode == 2 ? r : std::clamp(l + r, -32767, 32767)));
  }
  return Make(*this, out, platform::SF_MONO16LE);
}

// Mode 1 left only, 2 right only, 3 the right one value ahead (the last
// frame repeats its value, as the guard frame after the data holds), else
// the value on both sides.
SoundRef TSound::MonoToStereo(const SoundRef&, int mode) {
  Values me;
  if (!Read(*this, me) || me.c != 1) return shared_from_this();
  std::vector<int16_t> out;
  for (int f = 0; f < me.n; ++f) {
    const int16_t v = me.at(f);
    const int16_t next = me.at(std::min(f + 1, me.n - 1));
    out.push_back(mode == 2 ? int16_t(0) : v);
    out.push_back(mode == 1 ? int16_t(0) : mode == 3 ? next : v);
  }
  return Make(*this, out, platform::SF_STEREO16LE);
}
