/*
 * Allocates sample buffers and converts them between formats. Convert reads values as signed
 * 16-bit numbers, copies or averages the channels at that width, then writes them in the target
 * format, so no pair of formats needs code of its own. Bytes are put together by hand, which makes
 * the result independent of the machine's byte order.
 */
#include "platform/audio_sample.h"

#include <algorithm>

namespace platform {

namespace {

// Both tables are indexed by format code and end at 6, so Known must accept a code before it is
// used here.
constexpr int kChannels[] = {0, 1, 1, 1, 2, 2, 2};
constexpr int kBytesPerFrame[] = {0, 1, 2, 2, 2, 4, 4};

bool Known(int format) { return format >= SF_NONE && format <= SF_STEREO16BE; }

bool Is8Bit(int format) { return format == SF_MONO8 || format == SF_STEREO8; }
bool IsBigEndian(int format) { return format == SF_MONO16BE || format == SF_STEREO16BE; }

// One value as a signed 16-bit number, whatever the format stores.
int ReadValue(const uint8_t* p, int format) {
  // Maps 0 to -32768, 128 to 0 and 255 to 32512; WriteValue turns these back into the same bytes.
  if (Is8Bit(format)) return (int(p[0]) - 128) * 256;
  uint16_t u = IsBigEndian(format) ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[1] << 8 | p[0]);
  return int(int16_t(u));
}

void WriteValue(uint8_t* p, int format, int v) {
  if (Is8Bit(format)) {
    p[0] = uint8_t((v >> 8) + 128);
    return;
  }
  uint16_t u = uint16_t(int16_t(v));
  if (IsBigEndian(format)) {
    p[0] = uint8_t(u >> 8);
    p[1] = uint8_t(u);
  } else {
    p[0] = uint8_t(u);
    p[1] = uint8_t(u >> 8);
  }
}

}  // namespace

int AudioChannelCount(int format) { return Known(format) ? kChannels[format] : 0; }

int AudioBytesPerFrame(int format) { return Known(format) ? kBytesPerFrame[format] : 0; }

AudioSampleRef CreateAudioSample(int length, int hertz, int format) {
  if (length < 0 || !Known(format)) return nullptr;
  auto sample = std::make_shared<TAudioSample>();
  sample->samples.resize(size_t(length) * size_t(AudioBytesPerFrame(format)));
  sample->length = length;
  sample->hertz = hertz;
  sample->format = format;
  return sample;
}

AudioSampleRef TAudioSample::Convert(int to_format) const {
  const int from_channels = AudioChannelCount(format);
  const int to_channels = AudioChannelCount(to_format);
  // Also keeps the divisions by from_step and to_channels below from dividing by zero.
  if (from_channels == 0 || to_channels == 0) return nullptr;
  const size_t from_step = size_t(AudioBytesPerFrame(format));
  // A sample whose data is shorter than its length claims is converted as
  // far as its data goes; the rest stays silent.
  const size_t frames = std::min(size_t(length), samples.size() / from_step);
  AudioSampleRef out = CreateAudioSample(length, hertz, to_format);
  if (!out) return nullptr;
  const size_t to_step = size_t(AudioBytesPerFrame(to_format));
  const size_t half = to_step / size_t(to_channels);
  // The new buffer is zeroed, but 0 is the lowest value in unsigned 8-bit, not silence, so a tail
  // without source data needs 128.
  if (Is8Bit(to_format)) std::fill(out->samples.begin(), out->samples.end(), uint8_t(128));
  for (size_t i = 0; i < frames; ++i) {
    const uint8_t* src = samples.data() + i * from_step;
    int left = ReadValue(src, format);
    int right = from_channels == 2 ? ReadValue(src + from_step / 2, format) : left;
    uint8_t* dst = out->samples.data() + i * to_step;
    if (to_channels == 1) {
      // The sum is formed in int and cannot overflow; an odd sum rounds toward zero, so -3 becomes
      // -1.
      WriteValue(dst, to_format, (left + right) / 2);
    } else {
      WriteValue(dst, to_format, left);
      WriteValue(dst + half, to_format, right);
    }
  }
  return out;
}

}  // namespace platform
