/*
 * Checks sample creation, conversion between formats, and WAV loading, without any sound file on
 * disk but the one a test saves itself. The small builders nest: byte writers feed the format
 * body, bodies are wrapped as chunks, and chunks are joined under a RIFF header that goes to the
 * loader through a memory stream. Content that cannot be used is expected to give a null sample,
 * while a stream that cannot seek is expected to throw.
 */
#include "platform/audio_sample.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/memory_stream.h"
#include "platform/safe_save.h"
#include "support/one_way_stream.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using Bytes = std::vector<uint8_t>;

// Low byte first, as RIFF stores numbers. The casts keep only the low 16 bits, so a value such as
// 0xFFFE goes in as FE FF.
void Put16(Bytes& b, int v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
  Put16(b, int(v & 0xFFFF));
  Put16(b, int(v >> 16));
}
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// The size field counts the body alone, not the pad byte that brings an odd body to an even
// length: 3 bytes of body make 8 + 3 + 1 = 12 bytes, with a size of 3.
Bytes Chunk(const char* tag, const Bytes& body) {
  Bytes b;
  PutTag(b, tag);
  Put32(b, uint32_t(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() & 1) b.push_back(0);
  return b;
}

// The plain body is 16 bytes. The extensible one puts 0xFFFE in the tag's place and adds 24 bytes,
// the real tag among them, for 40 in all. Rates follow from the arguments: 2 channels of 16 bits
// give 4 bytes a frame.
Bytes Fmt(int tag, int channels, int hertz, int bits, bool extensible = false) {
  Bytes f;
  Put16(f, extensible ? 0xFFFE : tag);
  Put16(f, channels);
  Put32(f, uint32_t(hertz));
  Put32(f, uint32_t(hertz * channels * bits / 8));
  Put16(f, channels * bits / 8);
  Put16(f, bits);
  if (extensible) {
    Put16(f, 22);
    Put16(f, bits);
    Put32(f, 3);
    Put16(f, tag);
    // Filler for the rest of the subformat identifier. It is not the standard PCM tail, so the
    // extensible case loads only if the loader goes by the leading tag.
    for (int i = 0; i < 14; ++i) f.push_back(uint8_t(i));
  }
  return f;
}

Bytes Wav(const std::vector<Bytes>& chunks) {
  Bytes b;
  PutTag(b, "RIFF");
  Put32(b, 0xFFFFFFFFu);  // not trusted
  PutTag(b, "WAVE");
  for (const Bytes& c : chunks) b.insert(b.end(), c.begin(), c.end());
  return b;
}

AudioSampleRef Load(const Bytes& bytes) {
  MemoryStream s(bytes);
  return LoadAudioSample(s);
}

// Two stereo frames: (1000, -2), (-32768, 32767).
const Bytes kStereo16 = {0xE8, 0x03, 0xFE, 0xFF, 0x00, 0x80, 0xFF, 0x7F};

TEST(AudioSample, FormatTables) {
  const int channels[] = {0, 1, 1, 1, 2, 2, 2};
  const int bytes[] = {0, 1, 2, 2, 2, 4, 4};
  for (int f = 0; f <= 6; ++f) {
    EXPECT_EQ(AudioChannelCount(f), channels[f]) << f;
    EXPECT_EQ(AudioBytesPerFrame(f), bytes[f]) << f;
  }
  for (int f : {-1, 7, 1000}) {
    EXPECT_EQ(AudioChannelCount(f), 0) << f;
    EXPECT_EQ(AudioBytesPerFrame(f), 0) << f;
  }
}

TEST(AudioSample, CreateHoldsLengthTimesFrameSize) {
  AudioSampleRef s = CreateAudioSample(10, 44100, SF_STEREO16LE);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->length, 10);
  EXPECT_EQ(s->hertz, 44100);
  EXPECT_EQ(s->format, SF_STEREO16LE);
  EXPECT_EQ(s->ByteSize(), 40u);
  // An empty sample is valid and distinct from a refused one: length 0 gives an object with no
  // bytes, length -1 gives null.
  EXPECT_EQ(CreateAudioSample(0, 22050, SF_MONO8)->ByteSize(), 0u);
  EXPECT_EQ(CreateAudioSample(-1, 44100, SF_MONO16LE), nullptr);
  EXPECT_EQ(CreateAudioSample(4, 44100, 7), nullptr);
}

TEST(AudioSample, ConvertBetweenFormats) {
  AudioSampleRef src = CreateAudioSample(2, 8000, SF_STEREO16LE);
  src->samples = kStereo16;
  struct Row {
    int format;
    Bytes bytes;
  };
  // For 8 bits, 1000 is 0x03E8, whose high byte 3 becomes 131, and -2 is 0xFFFE, whose high byte
  // -1 becomes 127. In mono, (1000 - 2) / 2 = 499 is 0x01F3, which narrows to 1 + 128 = 129.
  const Row rows[] = {
      {SF_STEREO16LE, kStereo16},
      {SF_STEREO16BE, {0x03, 0xE8, 0xFF, 0xFE, 0x80, 0x00, 0x7F, 0xFF}},
      {SF_STEREO8, {131, 127, 0, 255}},                   // high bytes, offset by 128
      {SF_MONO16LE, {0xF3, 0x01, 0x00, 0x00}},            // means: 499, 0 (rounded toward zero)
      {SF_MONO16BE, {0x01, 0xF3, 0x00, 0x00}},
      {SF_MONO8, {129, 128}},
  };
  for (const Row& r : rows) {
    AudioSampleRef out = src->Convert(r.format);
    ASSERT_NE(out, nullptr) << r.format;
    EXPECT_EQ(out->format, r.format);
    EXPECT_EQ(out->length, 2);
    EXPECT_EQ(out->hertz, 8000);
    EXPECT_EQ(out->samples, r.bytes) << r.format;
    // Back to stereo 16-bit little-endian: big-endian is exact.
    if (r.format == SF_STEREO16BE) {
      EXPECT_EQ(out->Convert(SF_STEREO16LE)->samples, kStereo16);
    }
  }
  // Mono to stereo puts the value on both sides.
  AudioSampleRef mono = CreateAudioSample(2, 8000, SF_MONO8);
  // Going up from 8 bits takes the offset off first: 0 becomes -128, or 0x8000, and 200 becomes
  // 72, or 0x4800.
  mono->samples = {0, 200};
  EXPECT_EQ(mono->Convert(SF_STEREO16LE)->samples, (Bytes{0x00, 0x80, 0x00, 0x80, 0x00, 0x48, 0x00, 0x48}));
  // Nothing to convert from or to.
  EXPECT_EQ(src->Convert(SF_NONE), nullptr);
  EXPECT_EQ(src->Convert(9), nullptr);
  EXPECT_EQ(CreateAudioSample(2, 8000, SF_NONE)->Convert(SF_MONO16LE), nullptr);
  // Data shorter than the length claims: converted as far as it goes.
  AudioSampleRef short_data = CreateAudioSample(4, 8000, SF_MONO16LE);
  // Four mono frames need 8 bytes and only 3 remain. The result still has the full claimed length,
  // 4 frames of 4 bytes, hence 16.
  short_data->samples.resize(3);
  AudioSampleRef widened = short_data->Convert(SF_STEREO16LE);
  ASSERT_NE(widened, nullptr);
  EXPECT_EQ(widened->ByteSize(), 16u);
}

TEST(AudioSample, LoadsPcmWavFiles) {
  // Stereo 16-bit, with an odd-sized chunk (and its pad byte) before "fmt ".
  AudioSampleRef s = Load(Wav({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", Fmt(1, 2, 44100, 16)), Chunk("data", kStereo16)}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->format, SF_STEREO16LE);
  EXPECT_EQ(s->hertz, 44100);
  EXPECT_EQ(s->length, 2);
  EXPECT_EQ(s->samples, kStereo16);

  // Mono 8-bit with the data before the format; a trailing part frame is dropped.
  s = Load(Wav({Chunk("data", {1, 2, 3}), Chunk("fmt ", Fmt(1, 1, 11025, 8))}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->format, SF_MONO8);
  EXPECT_EQ(s->length, 3);
  EXPECT_EQ(s->samples, (Bytes{1, 2, 3}));
  // Three bytes hold one whole 2-byte frame, so the length is 1.
  s = Load(Wav({Chunk("fmt ", Fmt(1, 1, 8000, 16)), Chunk("data", {1, 2, 3})}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->length, 1);

  // The extensible header with a PCM subformat.
  s = Load(Wav({Chunk("fmt ", Fmt(1, 1, 48000, 16, true)), Chunk("data", {0x34, 0x12})}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->format, SF_MONO16LE);
  EXPECT_EQ(s->hertz, 48000);

  // From a file.
  qvtest::TempDir dir;
  Bytes file = Wav({Chunk("fmt ", Fmt(1, 2, 22050, 8)), Chunk("data", {10, 20, 30, 40})});
  ASSERT_TRUE(SaveBytes(dir / "a.wav", file));
  s = LoadAudioSample(dir / "a.wav");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->format, SF_STEREO8);
  EXPECT_EQ(s->length, 2);
  EXPECT_EQ(LoadAudioSample(dir / "missing.wav"), nullptr);
}

TEST(AudioSample, UnplayableOrDamagedFilesGiveNone) {
  // 12 bytes of header, 24 of format chunk and 16 of data chunk make 52. The samples come last and
  // need no pad byte, so even a cut of one byte takes away sound data.
  const Bytes good = Wav({Chunk("fmt ", Fmt(1, 2, 44100, 16)), Chunk("data", kStereo16)});
  // Every truncation: none, and no read outside the data.
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_EQ(Load(Bytes(good.begin(), good.begin() + long(n))), nullptr) << n;
  }
  Bytes not_riff = good;
  not_riff[0] = 'X';
  Bytes not_wave = good;
  not_wave[8] = 'X';
  Bytes short_fmt = Fmt(1, 2, 44100, 16);
  // Fourteen bytes end just before the bits-per-sample field, so the sample width cannot be known.
  short_fmt.resize(14);
  Bytes huge_data = Wav({Chunk("fmt ", Fmt(1, 2, 44100, 16))});
  // Written by hand because Chunk would store the true size. The body starts at offset 44, and
  // adding 0xFFFFFFF0 to that in 32 bits wraps round to 28, so a bounds check done that way would
  // let it pass.
  PutTag(huge_data, "data");
  Put32(huge_data, 0xFFFFFFF0u);
  huge_data.insert(huge_data.end(), kStereo16.begin(), kStereo16.end());
  const std::pair<const char*, Bytes> bad[] = {
      {"not RIFF", not_riff},
      {"not WAVE", not_wave},
      {"float", Wav({Chunk("fmt ", Fmt(3, 2, 44100, 32)), Chunk("data", kStereo16)})},
      {"24-bit", Wav({Chunk("fmt ", Fmt(1, 1, 44100, 24)), Chunk("data", {0, 0, 0})})},
      {"3 channels", Wav({Chunk("fmt ", Fmt(1, 3, 44100, 16)), Chunk("data", kStereo16)})},
      {"0 channels", Wav({Chunk("fmt ", Fmt(1, 0, 44100, 16)), Chunk("data", kStereo16)})},
      {"rate 0", Wav({Chunk("fmt ", Fmt(1, 2, 0, 16)), Chunk("data", kStereo16)})},
      {"extensible float", Wav({Chunk("fmt ", Fmt(3, 2, 44100, 32, true)), Chunk("data", kStereo16)})},
      {"short fmt", Wav({Chunk("fmt ", short_fmt), Chunk("data", kStereo16)})},
      {"no fmt", Wav({Chunk("data", kStereo16)})},
      {"no data", Wav({Chunk("fmt ", Fmt(1, 2, 44100, 16))})},
      {"data past the end", huge_data},
  };
  for (const auto& [what, bytes] : bad) EXPECT_EQ(Load(bytes), nullptr) << what;
}

TEST(AudioSample, AStreamThatCannotSeekIsARunTimeError) {
  qvtest::OneWayStream s;
  try {
    // Not reported as null like a damaged file: the caller gets an exception, and its exact text
    // is part of what is checked.
    LoadAudioSample(s);
    FAIL() << "no error raised";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Stream is not seekable");
  }
}

}  // namespace
