#include "platform/audio_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// A feed that writes a ramp, left = n, right = -n, at most `chunk` frames a
// call, and stops after `limit` frames in all.
struct Ramp {
  int chunk = 0;
  int limit = 1 << 30;
  int next = 0;
  std::atomic<int> calls{0};

  static int Feed(void* user, int16_t* out, int frames) {
    auto* r = static_cast<Ramp*>(user);
    r->calls++;
    int n = std::min({frames, r->chunk, r->limit - r->next});
    for (int i = 0; i < n; ++i) {
      out[2 * i] = static_cast<int16_t>(r->next + i);
      out[2 * i + 1] = static_cast<int16_t>(-(r->next + i));
    }
    r->next += n;
    return n;
  }
};

TEST(AudioDevice, RenderFillsTheBufferThroughTheFeed) {
  platform::AudioDevice dev;
  Ramp ramp;
  ramp.chunk = 100;  // fewer than asked: the device asks again
  ramp.limit = 250;  // then nothing more: the rest is silence
  dev.SetFeed(&Ramp::Feed, &ramp);
  std::vector<int16_t> buf(2 * 300, 7777);
  dev.Render(buf.data(), 300);
  EXPECT_EQ(ramp.calls, 4);  // 100, 100, 50, then 0
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(buf[2 * i], i < 250 ? i : 0);
    ASSERT_EQ(buf[2 * i + 1], i < 250 ? -i : 0);
  }

  dev.SetFeed(nullptr, nullptr);
  std::vector<int16_t> quiet(2 * 16, 5);
  dev.Render(quiet.data(), 16);
  EXPECT_EQ(quiet, std::vector<int16_t>(32, 0));
}

TEST(AudioDevice, AFeedThatOverclaimsCannotOverrunTheBuffer) {
  platform::AudioDevice dev;
  dev.SetFeed([](void*, int16_t* out, int frames) {
    for (int i = 0; i < 2 * frames; ++i) out[i] = 1;
    return frames * 10;
  }, nullptr);
  std::vector<int16_t> buf(2 * 64 + 2, -3);
  dev.Render(buf.data(), 64);
  EXPECT_EQ(buf[127], 1);
  EXPECT_EQ(buf[128], -3);  // guard sample untouched
}

TEST(AudioDevice, RunsOnTheDummyDriverAndPullsFromTheFeed) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::AudioDevice dev;
  Ramp ramp;
  ramp.chunk = 1 << 30;
  dev.SetFeed(&Ramp::Feed, &ramp);
  EXPECT_FALSE(platform::AudioSystemStarted());  // making a device starts nothing
  ASSERT_TRUE(dev.Open());
  EXPECT_TRUE(platform::AudioSystemStarted());
  EXPECT_TRUE(dev.IsOpen());
  EXPECT_EQ(dev.DriverName(), "dummy");
  EXPECT_GT(dev.BlockFrames(), 0);
  EXPECT_FALSE(dev.IsRunning());

  dev.Start();
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (ramp.calls < 3 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(ramp.calls, 3);
  dev.Stop();

  // Rendering while open goes through the same feed, safely beside SDL's thread.
  std::vector<int16_t> buf(2 * 8);
  int from = ramp.next;
  dev.Render(buf.data(), 8);
  EXPECT_EQ(buf[0], static_cast<int16_t>(from));

  dev.Close();
  EXPECT_FALSE(dev.IsOpen());
  EXPECT_FALSE(platform::AudioSystemStarted());  // it stopped what it started
  EXPECT_EQ(dev.DriverName(), "");
  dev.Close();  // twice is harmless
  ASSERT_TRUE(dev.Open());  // and it opens again
  dev.Close();
  unsetenv("SDL_AUDIODRIVER");
}

// A machine whose own audio cannot be opened (here: a driver that does not
// exist) still gets a running device, on the dummy driver.
TEST(AudioDevice, FallsBackToTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  platform::AudioDevice dev;
  EXPECT_TRUE(dev.Open());
  EXPECT_EQ(dev.DriverName(), "dummy");
  dev.Close();
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
