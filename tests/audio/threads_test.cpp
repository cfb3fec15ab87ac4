// The caller's thread and the audio thread at once: one thread starts,
// changes, restarts and stops voices and sets effect parameters while
// another pulls blocks through the output's feed, as SDL's thread would.
// Run under ThreadSanitizer this shows the two sides share no field
// unsafely; here it checks that every voice is given back and every sample
// reference dropped.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "engine_fixture.h"

namespace {

using audiotest::OfflineAudio;
using audiotest::Values;

// Stops a voice as a channel does: recycle it when it ends, and end it now
// unless the render pass already freed it.
void StopVoice(audio::sound* v) {
  v->autofree = 1;
  int st = v->status.load();
  while (st != 0 && !v->status.compare_exchange_weak(st, audio::kStatusStopped)) {
  }
}

TEST(AudioThreads, VoicesChangeWhileAnotherThreadPullsBlocks) {
  OfflineAudio dev;  // the real clock: both threads read it
  dev.seedrandom(99);
  ASSERT_EQ(dev.reset(), 0);
  audio::mixer* m = dev.getmixer();

  std::vector<audio::sample*> samples;
  samples.push_back(audiotest::NewSample16(Values(3000, [](int i) { return (i * 91) % 30000 - 15000; }), 1));
  {
    std::vector<uint8_t> bytes(2 * 500);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 13);
    auto* s = audiotest::NewSample8(bytes, 2, 22050);
    s->setloop(1);
    s->setdadsr(0, 0, 10, 20, 3000, 30);
    s->setmodmatrix(4, 12, 1);
    s->setlfowave(0, 9);
    s->setlfohertzrate(0, 7000);
    s->setmodmatrix(0, 15, 1);
    samples.push_back(s);
  }
  {
    auto* s = audiotest::NewSample16(Values(64, [](int i) { return 300 * i - 9000; }), 1, 30000);
    s->setiswavetable(1);
    s->setlooplength(8);
    s->setwavelength(6);
    s->setwaveloopstart(1);
    samples.push_back(s);
  }
  std::vector<audio::sound*> settings;
  for (int k = 0; k < 3; ++k) {
    settings.push_back(m->allocsound(nullptr));
    settings.back()->setfxmixvalue(k, 80);
    settings.back()->setfxmixvalue(8, 600);
  }

  std::atomic<bool> done{false};
  std::atomic<int> blocks{0}, loud{0};
  std::atomic<bool> lastsilent{false};
  std::thread puller([&] {
    std::vector<int16_t> out(2 * 512);
    while (!done.load()) {
      dev.render(out.data(), 512);
      bool silent = true;
      for (int16_t x : out) silent = silent && x == 0;
      if (!silent) ++loud;
      lastsilent = silent;
      ++blocks;
    }
  });

  std::set<audio::sound*> made;
  std::vector<audio::sound*> held;
  for (int i = 0; i < 3000; ++i) {
    audio::sample* s = samples[size_t(i % 3)];
    // Free-running voices (every third) play once and end by themselves.
    const int status = i % 3 != 0 && i % 7 == 0 ? audio::kStatusLooping : audio::kStatusOnce;
    audio::sound* v = m->play(s, settings[size_t(i % 3)], status);
    if (v) {
      made.insert(v);
      if (i % 3 == 0) {
        v->autofree = 1;
      } else {
        held.push_back(v);
      }
    }
    for (size_t h = 0; h < held.size(); ++h) {
      audio::sound* x = held[h];
      x->setvolume(short(i * 37 % 8000));
      x->setpan(short(i % 9000 - 4500));
      x->setrate(40000 + i % 50000);
      x->getposition();
      x->getlfo(0);
      if ((i + h) % 11 == 0) x->setkeyup();
      if ((i + h) % 13 == 0) x->restart();
      if ((i + h) % 17 == 0) x->status.fetch_xor(audio::kStatusPaused);
      if ((i + h) % 19 == 0) x->setlforate(0, 3.5f);
    }
    if (held.size() > 24) {
      for (size_t h = 0; h < 8; ++h) StopVoice(held[h]);
      held.erase(held.begin(), held.begin() + 8);
    }
    m->fx.enabled = i % 400 < 200 ? audio::kFxOn : 0;
    m->fx.route = i % 12;
    m->fx.tapleft[i % 8] = 0.7f;
    m->fx.delayedleft[i % 8] = 1.0f;
    m->fx.delayoffsetleft[i % 8] = i % 3000;
    m->fx.comblengthleft[i % 8] = i % 5000;
    m->fx.combmixleft[i % 8] = 0.5f;
    if (i % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (audio::sound* x : held) StopVoice(x);

  // Every voice ends and is given back; the samples keep only their
  // creator's reference.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const auto released = [&] {
    for (audio::sample* s : samples)
      if (s->refcount.load() != 1) return false;
    return true;
  };
  while (!released() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const int after = blocks.load();
  while (blocks.load() < after + 3) std::this_thread::yield();
  done = true;
  puller.join();

  EXPECT_TRUE(released());
  EXPECT_GT(loud.load(), 0);
  EXPECT_TRUE(lastsilent.load());
  // Finished voices came back for reuse.
  EXPECT_EQ(made.count(m->allocsound(nullptr)), 1u);
  dev.close();
  for (audio::sample* s : samples) s->free();
}

}  // namespace
