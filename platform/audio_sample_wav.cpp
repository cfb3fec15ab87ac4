// WAV files as audio samples.
//
// Layout (all numbers little-endian):
//   0  "RIFF", uint32 size of the rest (not trusted), "WAVE"
//   12 chunks: 4-character id, uint32 size, data, one pad byte after an odd size
//   "fmt " (at least 16 bytes): uint16 format (1 PCM, 0xFFFE extensible),
//          uint16 channels, uint32 sample rate, uint32 bytes per second,
//          uint16 bytes per frame, uint16 bits per value; extensible adds
//          uint16 extra size, uint16 valid bits, uint32 channel mask and a
//          16-byte subformat GUID whose first two bytes are the real format
//   "data": the frames
// Other chunks are skipped by their size. Every size is checked against the
// bytes actually left in the stream before anything is read or allocated.
#include "platform/audio_sample.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/little_endian.h"
#include "platform/stream.h"

namespace platform {

namespace {

constexpr int kPcm = 1;
constexpr int kExtensible = 0xFFFE;

struct WavFormat {
  int channels = 0;
  int bits = 0;
  int hertz = 0;
};

// The sample format for a fmt chunk, 0 when we cannot play it.
int FormatOf(const uint8_t* fmt, uint32_t size, WavFormat* wf) {
  int tag = LoadLE16(fmt);
  if (tag == kExtensible) {
    if (size < 40) return SF_NONE;
    tag = LoadLE16(fmt + 24);
  }
  if (tag != kPcm) return SF_NONE;
  wf->channels = LoadLE16(fmt + 2);
  uint32_t rate = LoadLE32(fmt + 4);
  wf->bits = LoadLE16(fmt + 14);
  if (rate == 0 || rate > 0x7FFFFFFFu) return SF_NONE;
  wf->hertz = int(rate);
  // The frame size is worked out from channels and bits, not taken from the
  // file, so a lying header cannot make frames overlap or overrun.
  if (wf->channels == 1 && wf->bits == 8) return SF_MONO8;
  if (wf->channels == 1 && wf->bits == 16) return SF_MONO16LE;
  if (wf->channels == 2 && wf->bits == 8) return SF_STEREO8;
  if (wf->channels == 2 && wf->bits == 16) return SF_STEREO16LE;
  return SF_NONE;
}

}  // namespace

AudioSampleRef LoadAudioSample(Stream& s) {
  if (!s.Seek(s.Pos())) throw std::runtime_error("Stream is not seekable");
  uint8_t head[12];
  if (!s.ReadBytes(head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) {
    return nullptr;
  }
  int format = SF_NONE;
  WavFormat wf;
  int64_t data_at = -1, data_size = 0;
  while (format == SF_NONE || data_at < 0) {
    uint8_t chunk[8];
    if (!s.ReadBytes(chunk, 8)) return nullptr;
    const uint32_t size = LoadLE32(chunk + 4);
    const int64_t left = s.Size() - s.Pos();
    if (int64_t(size) > left) return nullptr;  // truncated
    const int64_t next = s.Pos() + int64_t(size) + int64_t(size & 1);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) return nullptr;
      uint8_t fmt[40] = {};
      if (!s.ReadBytes(fmt, std::min<uint32_t>(size, sizeof fmt))) return nullptr;
      format = FormatOf(fmt, size, &wf);
      if (format == SF_NONE) return nullptr;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data_at = s.Pos();
      data_size = size;
    }
    // The pad byte after the last chunk may be missing.
    if (!s.Seek(std::min(next, s.Size()))) return nullptr;
  }
  const int step = AudioBytesPerFrame(format);
  const int64_t frames = data_size / step;
  if (frames > 0x7FFFFFFF) return nullptr;
  AudioSampleRef sample = CreateAudioSample(int(frames), wf.hertz, format);
  if (!sample || !s.Seek(data_at) || !s.ReadBytes(sample->samples.data(), sample->samples.size())) return nullptr;
  return sample;
}

AudioSampleRef LoadAudioSample(const std::string& path) {
  StreamPtr s = ReadStream(path);
  if (!s) return nullptr;
  return LoadAudioSample(*s);
}

}  // namespace platform
