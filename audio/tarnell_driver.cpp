#include "audio/tarnell_driver.h"

#include <algorithm>
#include <cmath>

#include "audio/call_interface.h"
#include "audio/sound_calls.h"
#include "platform/random.h"

int InitAudioDriverUnit() {
  static const bool done = [] {
    InitAudioUnit();
    TTarnellAudioDriver::Create("Tarnell CoreAudio", 0);
    TTarnellAudioDriver::Create("Tarnell", -1);
    return true;
  }();
  (void)done;
  return 0;
}

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;
// sin of x degrees, x worked out as the program does: a whole number over a
// single-precision constant.
double SinDeg(float x) { return std::sin(double(x) * kDegree); }
}  // namespace

void FillLfoFunctions(const std::function<void(int, int, int)>& set) {
  int held = 0;
  for (int i = 0; i < 1000; ++i) {
    const double quarter = 2000.0 * SinDeg(float(i) / 11.088f);
    const double fast = 2000.0 * SinDeg(float(4 * i) / 11.088f);
    set(0, i, int(1000.0 * SinDeg(float(i) / 2.7777f)));
    set(5, i, int(quarter - 1000.0));
    set(6, i, int(-(quarter - 1000.0)));
    set(7, i, i < 250 ? int(fast - 1000.0) : 1000);
    set(8, i, i < 250 ? int(1000.0 - fast) : -1000);
    if (i % 50 == 0) held = platform::Rand(-1000, 1000);
    set(9, i, held);
    set(1, i, i < 250 ? 4 * i : i < 750 ? 2000 - 4 * i : 4 * i - 4000);
    set(2, i, i < 500 ? 2 * i : 2 * i - 2000);
    set(3, i, i < 500 ? -2 * i : 2000 - 2 * i);
    set(4, i, i < 500 ? 1000 : -1000);
  }
}

TTarnellAudioDriver* TTarnellAudioDriver::Create(const std::string& name, int mode) {
  auto* d = new TTarnellAudioDriver;
  d->_name = name;
  d->_mode = mode;
  return d;
}

// The LFO tables are filled the first time a mixer driver starts: without
// them every LFO would give only its offset.
int TTarnellAudioDriver::Startup() {
  if (tn_Init(_mode == -1 ? 0 : _mode) == -1) return 0;
  static bool filled = false;
  if (!filled) {
    FillLfoFunctions([](int f, int point, int value) { tn_SetSoundFunction(nullptr, f, point, value); });
    filled = true;
  }
  return 1;
}

int TTarnellAudioDriver::Shutdown() {
  tn_Close();
  return 0;
}

// Big-endian 16-bit samples become little-endian first; the data is copied
// into the new sound. Flag 1 makes it loop.
SoundRef TTarnellAudioDriver::CreateSound(const platform::AudioSampleRef& given, int flags) {
  if (!given) return nullptr;
  platform::AudioSampleRef sample = given;
  if (sample->format == platform::SF_MONO16BE) sample = sample->Convert(platform::SF_MONO16LE);
  if (sample && sample->format == platform::SF_STEREO16BE) sample = sample->Convert(platform::SF_STEREO16LE);
  if (!sample) return nullptr;
  const int channels = platform::AudioChannelCount(sample->format);
  if (channels == 0) return nullptr;
  const int bytes = platform::AudioBytesPerFrame(sample->format);
  const int bits = bytes * 8 / channels;
  // No more frames than the data holds.
  const int length = int(std::min<size_t>(size_t(std::max(sample->length, 0)), sample->samples.size() / size_t(bytes)));
  audio::sample* s = tn_CreateSound(length, bits, channels, sample->hertz, sample->samples.data(), flags & 1 ? -1 : 0);
  return TTarnellSound::CreateWithSound(s, sample);
}

ChannelRef TTarnellAudioDriver::AllocChannel() {
  const int h = tn_AllocChannel();
  return h ? TTarnellChannel::CreateWithChannel(h) : nullptr;
}
