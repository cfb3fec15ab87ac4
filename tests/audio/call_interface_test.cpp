// The call interface's device, channel and effect calls.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "interface_fixture.h"

namespace {

using audiotest::InterfaceTest;
using audiotest::Values;

constexpr int kSlot1 = 0x2001;

TEST_F(InterfaceTest, HandlesComeFromTheFreeListWithTheirSequence) {
  EXPECT_EQ(tn_AllocChannel(), 0x2001);
  EXPECT_EQ(tn_AllocChannel(), 0x2002);
  tn_FreeChannel(0x2001);
  tn_FreeChannel(0x2001);  // twice: the second does nothing
  EXPECT_EQ(tn_AllocChannel(), 0x3001);
  EXPECT_EQ(tn_AllocChannel(), 0x2003);
  int last = 0;
  for (int i = 3; i < 4095; ++i) last = tn_AllocChannel();
  EXPECT_EQ(last, 0x2000 + 4095);
  EXPECT_EQ(tn_AllocChannel(), 0);
}

// After its slot is handed out again an old handle fails every call, with
// each call's failure result, and cannot reach the new owner's voice.
TEST_F(InterfaceTest, AStaleHandleFailsAndCannotTouchTheSlotsNewVoice) {
  audio::sample* s = Sound(Values(50000, [](int) { return 64; }));
  const int old = tn_AllocChannel();
  tn_FreeChannel(old);
  const int now = tn_AllocChannel();
  ASSERT_EQ(now & 0xFFF, old & 0xFFF);
  ASSERT_EQ(tn_PlaySound(s, 0, now), now);
  Render(64);

  const struct {
    const char* name;
    std::function<int(int)> call;
    int failure;
  } calls[] = {
      {"status", tn_ChannelStatus, 0},
      {"position", tn_ChannelPosition, 0},
      {"play time", tn_ChannelPlayTime, 0},
      {"wave length", tn_ChannelWaveLength, 0},
      {"wave loop start", tn_ChannelWaveLoopStart, 0},
      {"repeat playhead", tn_ChannelWaveTableRepeatPlayhead, 1},
      {"hertz", tn_GetChannelHertzFreq, 1},
      {"start delay", tn_GetChannelStartDelay, 0},
      {"volume", [](int h) { return tn_SetChannelVolume(h, 0.0f); }, 0},
      {"pause", [](int h) { return tn_SetChannelPaused(h, 1); }, 0},
      {"stop", tn_StopChannel, 0},
  };
  for (const auto& c : calls) EXPECT_EQ(c.call(old), c.failure) << c.name;
  tn_FreeChannel(old);
  EXPECT_EQ(tn_ChannelStatus(now), audio::kStatusOnce);
  EXPECT_EQ(Render(64)[10], 64);  // still at full volume
  EXPECT_NE(tn_AllocChannel() & 0xFFF, now & 0xFFF);
}

// A fire-and-forget voice that ends is reused by another channel; the old
// handle is still valid, but no longer reaches that voice.
TEST_F(InterfaceTest, AFreeRunningVoiceReusedByAnotherChannelIsOutOfTheOldHandlesReach) {
  audio::sample* shortone = Sound(Values(10, [](int) { return 100; }));
  audio::sample* longone = Sound(Values(50000, [](int) { return 64; }));
  const int second = tn_AllocChannel();
  tn_SetChannelVolume(second, 1.0f);
  const int first = tn_PlaySound(shortone, 0, 0);
  EXPECT_EQ(first, 0x2002);
  Render(64);  // it ends and goes back to the mixer, its sample released
  EXPECT_EQ(shortone->refcount.load(), 1);
  const int voices = m->voicesmade();
  EXPECT_EQ(tn_PlaySound(longone, 0, second), second);
  EXPECT_EQ(m->voicesmade(), voices);  // the second channel plays the same voice
  Render(64);
  EXPECT_EQ(tn_ChannelStatus(first), 0);
  tn_StopChannel(first);
  tn_SetChannelVolume(first, 0.0f);
  EXPECT_EQ(tn_ChannelStatus(second), audio::kStatusOnce);
  EXPECT_EQ(Render(64)[10], 64);
}

TEST_F(InterfaceTest, PlayingOnABusyChannelStopsItsFirstVoice) {
  audio::sample* a = Sound(Values(50000, [](int) { return 640; }));
  audio::sample* b = Sound(Values(50000, [](int) { return 64; }));
  const int h = tn_AllocChannel();
  EXPECT_EQ(tn_PlaySound(a, 0, h), h);
  Render(64);
  EXPECT_EQ(tn_PlaySound(b, 0, h), h);
  Render(64);
  EXPECT_EQ(a->refcount.load(), 1);  // the first voice went back to the mixer
  EXPECT_EQ(Render(64)[10], 64);
  EXPECT_EQ(tn_ChannelStatus(h), audio::kStatusOnce);
}

// Handle 0 hands out a channel whose voice is recycled when it ends; a
// channel's holder frees the handle (as a dropped channel object does). Many
// such plays leave the number of voices ever made small.
TEST_F(InterfaceTest, FireAndForgetPlaysKeepTheVoiceCountBounded) {
  audio::sample* s = Sound(Values(16, [](int) { return 100; }));
  // The voice a play starts carries its handle; only handle 0 makes it autofree.
  const int held = tn_AllocChannel();
  for (int given : {held, 0}) {
    const int h = tn_PlaySound(s, 0, given);
    Render(1);
    ASSERT_NE(m->voices, nullptr);
    EXPECT_EQ(m->voices->handle, h);
    EXPECT_EQ(int(m->voices->autofree), given == 0 ? 1 : 0) << given;
  }
  tn_StopChannel(held);
  for (int i = 0; i < 10000; ++i) {
    const int h = tn_PlaySound(s, 0, 0);
    ASSERT_NE(h, 0) << i;
    tn_FreeChannel(h);
    if (i % 4 == 3) Render(32);
  }
  Render(32);
  EXPECT_EQ(s->refcount.load(), 1);
  EXPECT_LT(m->voicesmade(), 16);
}

// Volume, pan and depth are x 4096 kept to 16 bits; on a value of 64 a
// steady block outputs volume / 64.
TEST_F(InterfaceTest, ChannelVolumeAndRateConversions) {
  const struct {
    float volume;
    int out;
  } volumes[] = {{1.0f, 4096 / 64}, {0.5f, 2048 / 64}, {-0.25f, -1024 / 64}, {8.0f, -32768 / 64}};
  audio::sample* s = Sound(Values(50000, [](int) { return 64; }));
  for (const auto& c : volumes) {
    const int h = tn_AllocChannel();
    tn_SetChannelVolume(h, c.volume);
    tn_PlaySound(s, 0, h);
    Render(16);
    EXPECT_EQ(Render(16)[0], c.out) << c.volume;
    tn_StopChannel(h);
    Render(16);
  }
  // Rate 2.0 is 131072: two source frames per output frame.
  const int h = tn_AllocChannel();
  tn_SetChannelRate(h, 2.0f);
  tn_PlaySound(s, 0, h);
  Render(100);
  EXPECT_EQ(tn_ChannelPosition(h), 200);
}

TEST_F(InterfaceTest, StartDelayIsTakenOnlyUpTo10000Ms) {
  const int h = tn_AllocChannel();
  tn_SetChannelStartDelay(h, 10000);
  EXPECT_EQ(tn_GetChannelStartDelay(h), 10000);
  tn_SetChannelStartDelay(h, 10001);
  tn_SetChannelStartDelay(h, -1);
  EXPECT_EQ(tn_GetChannelStartDelay(h), 10000);
  EXPECT_EQ(tn_ChannelStatus(h), audio::kStatusStopped);  // its settings record
}

// Play range and sends set on a channel reach the voice it plays next and
// stay with that voice for its restarts; the range then serves one play.
TEST_F(InterfaceTest, RestartReplaysWithTheVoicesOwnSettings) {
  audio::sample* s = Sound(Values(5000, [](int i) { return i; }));
  const int h = tn_AllocChannel();
  tn_SetChannelPlayStart(h, 1000);
  tn_SetChannelPlayEnd(h, 1200);
  tn_PlaySound(s, 0, h);
  Render(100);
  EXPECT_EQ(tn_ChannelPosition(h), 1100);
  tn_ChannelRestart(h);
  Render(100);
  EXPECT_EQ(tn_ChannelPosition(h), 1100);
  Render(200);
  EXPECT_EQ(tn_ChannelStatus(h), audio::kStatusStopped);  // ended at 1200
  tn_PlaySound(s, 0, h);
  Render(100);
  EXPECT_EQ(tn_ChannelPosition(h), 100);

  tn_SetChannelPlayStart(h, 80);
  tn_SetChannelPlayEnd(h, 60);  // not past the start: none
  tn_PlaySound(s, 0, h);
  Render(100);
  EXPECT_EQ(tn_ChannelPosition(h), 180);
}

TEST_F(InterfaceTest, GlobalEffectParametersByCode) {
  audiotest::BufferDevice::Render(16);  // the first block sets the units up
  const struct {
    int code, value, readback;
  } cases[] = {
      {kFxCombMix, 50, 50},      {kFxCombMix, 53, 52},          {kFxDecay, 500, 500},
      {kFxCombMix + kFxRight, 100, 100}, {kFxDelayOffset, -5, 0},  {kFxDelayOffset, 40000, 32767},
      {kFxCombLength + kFxRight, 40000, 32768}, {kFxResample, 300, 100}, {kFxResample, -250, -100},
      {kFxInputCrossover, 25, 25}, {150, 7, 0},
  };
  for (const auto& c : cases) {
    tn_SetGlobalFX(c.code, 3, c.value);
    EXPECT_EQ(tn_GetGlobalFX(c.code, 3), c.readback) << c.code << " = " << c.value;
  }
  tn_SetGlobalFX(kFxTap, 8, 40);
  EXPECT_EQ(tn_GetGlobalFX(kFxTap, 8), 0);
  tn_SetGlobalFX(kFxEnable, 0, 1);
  EXPECT_EQ(tn_GetGlobalFX(kFxEnable, 0), 1);
  EXPECT_EQ(int(m->fx.enabled), audio::kFxOn);
  tn_SetGlobalFX(kFxEnable, 0, 2);
  EXPECT_EQ(tn_GetGlobalFX(kFxEnable, 0), 0);
  tn_SetGlobalFXRoute(7);
  EXPECT_EQ(tn_GetGlobalFXRoute(), 7);
}

TEST(AudioCallInterface, ClosedInterfaceGivesItsDefaults) {
  tn_Close();
  auto* s = audiotest::NewSample16(Values(10, [](int) { return 1; }), 1);
  EXPECT_EQ(tn_PlaySound(s, 0, 0x2001), 0x2001);
  EXPECT_EQ(tn_GetChannelHertzFreq(0x2001), -1);
  EXPECT_EQ(tn_AllocChannel(), 0);
  EXPECT_EQ(tn_GetGlobalFX(kFxTap, 0), 0);
  EXPECT_EQ(tn_CreateSound(10, 16, 1, 44100, nullptr, 0), nullptr);
  EXPECT_EQ(tn_Close(), 0);
  s->free();
}

// A device that does not start leaves the interface closed.
TEST(AudioCallInterface, ResetFailsWithoutAWorkingDevice) {
  struct Closed : audio::sdlaudio {
    bool opendevice() override { return false; }
  };
  EXPECT_EQ(tn_Reset(nullptr), -1);
  EXPECT_EQ(tn_Reset(std::make_unique<Closed>()), -1);
  EXPECT_FALSE(tn_IsOpen());
  EXPECT_EQ(tn_Device(), nullptr);
}

}  // namespace
