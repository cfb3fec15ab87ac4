#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "audio/sample.h"
#include "engine_fixture.h"

namespace {

using audio::sample;

// Samples made here are freed here; the fixture is not needed.
struct Fresh {
  sample* s = new sample;
  ~Fresh() { s->free(); }
  sample* operator->() const { return s; }
};

TEST(AudioSample, FrameSizeComesFromBitsAndChannels) {
  const struct {
    int bits, channels, framesize;
  } cases[] = {{16, 2, 4}, {16, 1, 2}, {8, 1, 1}, {8, 2, 2}, {4, 1, 1}};
  for (const auto& c : cases) {
    Fresh f;
    f->init(10, 44100, c.channels, c.bits, nullptr);
    EXPECT_EQ(f->framesize, c.framesize) << c.bits << " bits, " << c.channels << " channels";
    EXPECT_EQ(f->bytesize, c.framesize * 10);
    EXPECT_EQ(f->allocsize, c.framesize * 11);  // the guard frame
  }
}

TEST(AudioSample, InitSetsEveryDefault) {
  Fresh f;
  f->init(500, 22050, 1, 16, nullptr);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(f->getlfosteps(k), 8);
    EXPECT_EQ(f->getlfohertzrate(k), 1000);
    EXPECT_EQ(f->getlfostep(k, 5), 5);
    EXPECT_EQ(f->getlfoscale(k), 1.0f);
  }
  for (int row = 0; row < 16; ++row) EXPECT_EQ(f->getlfolevel(row), 1.0f);
  EXPECT_EQ(int(f->looplength), 500);
  EXPECT_EQ(int(f->wavelength), 1);
  EXPECT_EQ(int(f->wavetable[77]), 77);
  EXPECT_EQ(int(f->wavetablerepeat[77]), 1);
  EXPECT_EQ(int(f->rotorcount), 4);
  EXPECT_EQ(int(f->rotortime), 250);
  EXPECT_EQ(int(f->rotorlevel[16]), 100);
  EXPECT_EQ(int(f->refcount), 1);
}

TEST(AudioSample, GuardFrameRepeatsTheFirstFrameWhenLoopingElseTheLast) {
  Fresh f;
  f->init(3, 44100, 2, 16, nullptr);
  const int16_t frames[] = {10, -10, 20, -20, 30, -30};
  std::memcpy(f->data, frames, sizeof frames);
  const auto guard = [&] {
    int16_t g[2];
    std::memcpy(g, f->data + 3 * f->framesize, sizeof g);
    return std::vector<int16_t>{g[0], g[1]};
  };
  f->setloop(1);
  EXPECT_EQ(guard(), (std::vector<int16_t>{10, -10}));
  EXPECT_EQ(int(f->islooped), 1);
  f->setloop(0);
  EXPECT_EQ(guard(), (std::vector<int16_t>{30, -30}));
}

// An empty sound has no frame to copy into its guard frame, nothing to
// write into and nothing to read.
TEST(AudioSample, AnEmptySoundIsHandledWithoutTouchingMemory) {
  Fresh f;
  f->init(0, 44100, 2, 16, nullptr);
  f->setloop(1);
  f->setloop(0);
  const int16_t src[4] = {};
  EXPECT_EQ(f->write(src, 2, 0), 0);
  EXPECT_EQ(f->write(5), 0);
  EXPECT_EQ(f->buffersize(0), 0);
  EXPECT_EQ(f->peek(0), 0);
}

TEST(AudioSample, AccessorsStoreOnlyWhatTheyAccept) {
  Fresh f;
  f->init(10, 44100, 1, 16, nullptr);
  f->setwavetable(5, -1, 0);    // neither a wave nor a repeat
  f->setwavetable(128, 3, 2);   // no such entry
  EXPECT_EQ(int(f->wavetable[5]), 5);
  EXPECT_EQ(int(f->wavetablerepeat[5]), 1);
  f->setwavetable(5, 9, 3);
  EXPECT_EQ(int(f->wavetable[5]), 9);
  EXPECT_EQ(int(f->wavetablerepeat[5]), 3);

  f->setdadsr(7, -5, 10, 20, 3000, 40);  // envelope 7 is envelope 0
  EXPECT_EQ(int(f->dadsron[0]), 1);
  EXPECT_EQ((std::vector<int>{f->delay[0], f->attack[0], f->decay[0], f->sustain[0], f->release[0]}),
            (std::vector<int>{0, 10, 20, 3000, 40}));

  f->setrotor(2, 3);
  EXPECT_EQ(float(f->rotor[2]), 3.0f);
  EXPECT_EQ(int(f->rotorlevel[2]), 100);
  EXPECT_EQ(f->setrotorlevel(2, 50), 1);
  EXPECT_EQ(float(f->rotor[2]), 0.5f);
  EXPECT_EQ(int(f->rotorlevel[2]), 50);

  f->setmodmatrix(3, 17, 7);
  EXPECT_EQ(f->getmodmatrix(3, 17), 1);
}

// The stream ring never overtakes its reader: with the reader at frame 0 it
// takes exactly `length` frames, and a reader further on frees room.
TEST(AudioSample, RingWriterStopsAtTheReader) {
  Fresh f;
  f->init(8, 44100, 1, 16, nullptr);
  const auto src = audiotest::Values(20, [](int i) { return i + 1; });
  EXPECT_EQ(f->write(src.data(), 5, 0), 5);
  EXPECT_EQ(f->buffersize(0), 3);
  EXPECT_EQ(f->write(src.data() + 5, 5, 0), 3);
  EXPECT_EQ(f->write(src.data(), 5, 0), 0);
  EXPECT_EQ(f->writepos.load(), 8);
  EXPECT_EQ(f->buffersize(0), 0);

  // The reader has taken 3 frames: 3 more fit, at the ring's start.
  EXPECT_EQ(f->buffersize(3), 3);
  EXPECT_EQ(f->write(src.data() + 10, 5, 3), 3);
  std::vector<int> ring;
  for (int i = 0; i < 8; ++i) ring.push_back(f->peek(i));
  EXPECT_EQ(ring, (std::vector<int>{11, 12, 13, 4, 5, 6, 7, 8}));

  // Advancing without copying: the count of whole passes over the ring.
  EXPECT_EQ(f->write(5), 2);
  EXPECT_EQ(f->writeptr, f->data + (16 % 8) * f->framesize);
}

}  // namespace
