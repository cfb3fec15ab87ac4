// Audio samples: sound data in memory, in one of the class library's seven
// formats, made empty, loaded from WAV files or converted between formats.
//
//   TAudioSample                        samples (bytes), length (frames), hertz, format
//   TAudioSample::ByteSize()            bytes of data: length x bytes per frame
//   TAudioSample::Convert(format)       a new sample holding the same sound in another format
//   AudioChannelCount(format)           0, 1 or 2
//   AudioBytesPerFrame(format)          0, 1, 2, 2, 2, 4, 4 for formats 0..6
//   CreateAudioSample(length,hz,format) a new sample of length frames
//   LoadAudioSample(path)               a WAV file's sound; null when it cannot be opened or read
//   LoadAudioSample(stream)             the same from a stream, from its position on
//
// Formats: 0 none, 1 mono 8-bit, 2 mono 16-bit little-endian, 3 mono 16-bit
// big-endian, 4 stereo 8-bit, 5 stereo 16-bit little-endian, 6 stereo 16-bit
// big-endian. Stereo frames hold the left value, then the right. 8-bit values
// are unsigned with silence at 128, as WAV files store them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Stream;

enum AudioFormat : int {
  SF_NONE = 0,
  SF_MONO8 = 1,
  SF_MONO16LE = 2,
  SF_MONO16BE = 3,
  SF_STEREO8 = 4,
  SF_STEREO16LE = 5,
  SF_STEREO16BE = 6,
};

// 0 for format 0 and for codes outside 0..6.
int AudioChannelCount(int format);
int AudioBytesPerFrame(int format);

struct TAudioSample {
  std::vector<uint8_t> samples;
  int length = 0;  // frames
  int hertz = 0;
  int format = SF_NONE;

  size_t ByteSize() const { return samples.size(); }
  // Null when either format is 0 or unknown. Mono becomes stereo with the
  // value on both sides; stereo becomes mono as the mean of the two.
  std::shared_ptr<TAudioSample> Convert(int to_format) const;
};

using AudioSampleRef = std::shared_ptr<TAudioSample>;

// Null for a negative length or an unknown format code. The data is zeroed
// here; callers that fill every value need not rely on it.
AudioSampleRef CreateAudioSample(int length, int hertz, int format);

// PCM WAV files of 1 or 2 channels at 8 or 16 bits. Null for anything else,
// and for a damaged or truncated file. A stream that cannot seek is the
// caller's mistake, not the file's: it raises std::runtime_error with the
// text "Stream is not seekable".
AudioSampleRef LoadAudioSample(const std::string& path);
AudioSampleRef LoadAudioSample(Stream& stream);

}  // namespace platform
