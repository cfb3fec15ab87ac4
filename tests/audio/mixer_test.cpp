// The mixer: starting voices, the render pass and its rings, the 16-bit
// conversion, and the life of voices and samples.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine_fixture.h"

namespace {

using audiotest::EngineTest;
using audiotest::Values;

TEST(AudioMixer, PlayNeedsAnOutputRate) {
  audio::mixer m(64);
  auto* s = audiotest::NewSample16(Values(10, [](int) { return 1; }), 1);
  audio::sound* settings = m.allocsound(nullptr);
  EXPECT_EQ(m.play(s, settings, audio::kStatusOnce), nullptr);
  m.outputrate = 44100;
  EXPECT_EQ(m.play(s, nullptr, audio::kStatusOnce), nullptr);
  EXPECT_EQ(m.play(nullptr, settings, audio::kStatusOnce), nullptr);
  EXPECT_NE(m.play(s, settings, audio::kStatusOnce), nullptr);
  EXPECT_EQ(s->refcount.load(), 2);
  s->free();
}

// Samples the renderer could only read past their end are not played.
TEST(AudioMixer, PlayRefusesSamplesItCannotRead) {
  audio::mixer m(64);
  m.outputrate = 44100;
  audio::sound* settings = m.allocsound(nullptr);
  const struct {
    const char* name;
    int length, channels, bits;
  } cases[] = {{"no frames", 0, 1, 16}, {"no channels", 10, 0, 16}, {"three channels", 10, 3, 16},
               {"4 bits, read as 16", 10, 1, 4}, {"12 bits, read as 16", 10, 1, 12}};
  for (const auto& c : cases) {
    auto* s = new audio::sample;
    s->init(c.length, 44100, c.channels, c.bits, nullptr);
    s->setloop(1);
    EXPECT_EQ(m.play(s, settings, audio::kStatusOnce), nullptr) << c.name;
    EXPECT_EQ(s->refcount.load(), 1) << c.name;
    s->free();
  }
}

// Bus values are shifted right by 4 and limited to 16 bits; the bus is
// cleared as it is read.
TEST(AudioMixer, Mix16ConvertsAndSaturates) {
  const struct {
    int32_t bus;
    int16_t out;
  } cases[] = {{1600, 100},    {-1600, -100},        {15, 0},           {-1, -1},
               {524287, 32767}, {524288, 32767},     {2000000000, 32767}, {-524288, -32768},
               {-524289, -32768}, {-2000000000, -32768}};
  audio::mixer m(20);
  for (size_t i = 0; i < std::size(cases); ++i) m.buses[0][i] = cases[i].bus;
  std::vector<int16_t> out(20, 7);
  m.mix16(out.data(), 20);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(out[i], cases[i].out) << cases[i].bus;
    EXPECT_EQ(m.buses[0][i], 0);
  }
}

TEST(AudioMixer, CountZeroConvertsTheWholeBus) {
  audio::mixer m(8192);
  for (int i = 0; i < 8192; ++i) m.buses[0][i] = 32;
  std::vector<int16_t> out(8193, -5);
  m.mix16(out.data(), 0);
  EXPECT_EQ(std::count(out.begin(), out.end() - 1, 2), 8192);
  EXPECT_EQ(out[8192], -5);
}

bool Listed(const audio::mixer& m, const audio::sound* v) {
  for (const audio::sound* x = m.voices; x; x = x->next)
    if (x == v) return true;
  return false;
}

// A free-running voice goes back for reuse in the pass it ends, its sample
// losing its reference; a channel's voice stays listed, stopped, until its
// channel lets it go.
TEST_F(EngineTest, FinishedVoicesAreRecycledOrKeptStopped) {
  auto* s = Own(audiotest::NewSample16(Values(100, [](int) { return 1000; }), 1));
  audio::sound* loose = m->play(s, settings, audio::kStatusOnce);
  loose->autofree = 1;
  audio::sound* channel = m->play(s, settings, audio::kStatusOnce);
  clock.ms += 25;
  EXPECT_EQ(s->refcount.load(), 3);
  Render(200);
  EXPECT_EQ(loose->status.load(), 0);
  EXPECT_FALSE(Listed(*m, loose));
  EXPECT_EQ(channel->status.load(), audio::kStatusStopped);
  EXPECT_TRUE(Listed(*m, channel));
  EXPECT_EQ(s->refcount.load(), 2);
  EXPECT_EQ(m->allocsound(nullptr), loose);

  channel->autofree = 1;
  Render(16);
  EXPECT_FALSE(Listed(*m, channel));
  EXPECT_EQ(s->refcount.load(), 1);
}

// Voices keep flowing through both rings past their wrap from slot 4095 to
// slot 0, and recycled voices are reused rather than new ones made.
TEST_F(EngineTest, ManyPlaysAcrossPassesWorkOverTheRingsWrap) {
  auto* s = Own(audiotest::NewSample16(Values(8, [](int) { return 8000; }), 1));
  std::set<audio::sound*> made;
  for (int i = 0; i < 5000; ++i) {
    audio::sound* v = m->play(s, settings, audio::kStatusOnce);
    ASSERT_NE(v, nullptr) << i;
    v->autofree = 1;
    made.insert(v);
    clock.ms += 25;
    const auto out = Render(32);
    ASSERT_NE(out[2], 0) << i;
    ASSERT_EQ(out[2 * 20], 0) << i;  // ended after its 8 frames
  }
  EXPECT_EQ(m->newvoices.writeindex(), 5000 % audio::kRingSlots);
  EXPECT_EQ(m->newvoices.readindex(), 5000 % audio::kRingSlots);
  EXPECT_LE(made.size(), 2u);
  EXPECT_EQ(s->refcount.load(), 1);
}

TEST_F(EngineTest, AFullRingRefusesThePlay) {
  auto* s = Own(audiotest::NewSample16(Values(8, [](int) { return 1; }), 1));
  for (int i = 0; i < audio::kRingSlots - 1; ++i) ASSERT_NE(m->play(s, settings, audio::kStatusOnce), nullptr) << i;
  EXPECT_EQ(m->play(s, settings, audio::kStatusOnce), nullptr);
  EXPECT_EQ(s->refcount.load(), audio::kRingSlots);
  Render(16);  // the pass takes them all
  EXPECT_NE(m->play(s, settings, audio::kStatusOnce), nullptr);
}

// The creator may free a sample while voices play it: it lives until the
// last of them is released (the sanitizers catch any read after that).
TEST_F(EngineTest, ASampleFreedWhileVoicesPlayItLivesUntilTheirRelease) {
  auto* s = audiotest::NewSample16(Values(300, [](int i) { return 10 * i; }), 1);
  audio::sound* longer = m->play(s, settings, audio::kStatusOnce);
  audio::sound* shorter = m->allocsound(nullptr);
  shorter->playend = 100;
  shorter = m->play(s, shorter, audio::kStatusOnce);
  longer->autofree = 1;
  shorter->autofree = 1;
  clock.ms += 25;
  s->free();
  EXPECT_EQ(s->refcount.load(), 2);
  Render(1);
  auto out = Render(150);  // the shorter voice ends at frame 100
  EXPECT_EQ(out[2 * 50], 2 * 10 * 51);
  EXPECT_EQ(out[2 * 120], 10 * 121);
  EXPECT_EQ(s->refcount.load(), 1);
  out = Render(150);
  EXPECT_EQ(out[2 * 100], 10 * 251);
  EXPECT_FALSE(Listed(*m, longer));
}

// A streaming voice waits while the writer is behind; the write position
// and the play position are compared in frames, stereo included.
TEST_F(EngineTest, StreamingVoiceWaitsForItsWriter) {
  auto* s = new audio::sample;
  s->init(8192, 44100, 2, 16, nullptr);
  Own(s);
  const std::vector<int16_t> block(2 * 4096, 500);
  EXPECT_EQ(s->write(block.data(), 4096, 0), 4096);
  auto* v = PlayNow(s, audio::kStatusStreaming);
  std::vector<int> positions;
  for (int i = 0; i < 6; ++i) {
    Render(1024);
    positions.push_back(v->getposition());
  }
  EXPECT_EQ(positions, (std::vector<int>{1024, 2048, 3072, 4096, 4096, 4096}));
  EXPECT_EQ(s->write(block.data(), 4096, 0), 4096);
  Render(1024);
  EXPECT_EQ(v->getposition(), 5120);
}

// A restart is carried out by the render pass before the voice's next
// block, all at once: until then the voice is untouched.
TEST_F(EngineTest, RestartTakesEffectAtTheNextBlock) {
  auto* s = Own(audiotest::NewSample16(Values(5000, [](int i) { return i; }), 1));
  auto* v = PlayNow(s);
  Render(1000);
  EXPECT_EQ(v->getplayposition(), 1000);
  const uint32_t played = v->playtime;
  clock.ms += 500;
  const uint32_t restarted = clock.ms;
  v->restart();
  EXPECT_EQ(v->getplayposition(), 1000);
  EXPECT_EQ(uint32_t(v->playtime), played);
  clock.ms += 30;
  Render(300);
  EXPECT_EQ(v->getplayposition(), 300);
  EXPECT_EQ(uint32_t(v->playtime), restarted);
  const auto out = Render(2);
  EXPECT_EQ(out[0], 300);
}

}  // namespace
