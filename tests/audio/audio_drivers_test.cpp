// The driver registry: start-up registration, choosing and starting a
// driver, the names list and the exit hook.
#include <gtest/gtest.h>

#include "audio/tarnell_driver.h"
#include "interface_fixture.h"
#include "platform/audio_device.h"

namespace {

using audiotest::BufferDevice;

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitAudioDriverUnit();
    SetAudioDeviceMaker(&BufferDevice::Make);
  }
  void TearDown() override {
    ShutdownAudioDriver();
    SetAudioDeviceMaker(nullptr);
  }
};

// Registration opens nothing; the first use starts "Tarnell"; names match
// in any case; a failed choice leaves the null driver for good.
TEST_F(RegistryTest, ChoosingDrivers) {
  InitAudioDriverUnit();  // again: nothing more is made
  EXPECT_EQ(AudioDrivers(), (std::vector<std::string>{"Tarnell", "Tarnell CoreAudio", "Null"}));
  EXPECT_EQ(CurrentAudioDriver, nullptr);
  EXPECT_FALSE(platform::AudioSystemStarted());
  EXPECT_FALSE(tn_IsOpen());

  const int made = BufferDevice::made;
  const struct {
    const char* step;
    std::function<int()> call;
    int result;
    const char* current;  // null: none
    bool open;
    int devices;  // buffer devices made so far in this test
  } steps[] = {
      {"first use", [] { return GetAudioDriver() != nullptr; }, 1, "Tarnell", true, 1},
      {"capitals", [] { return SetAudioDriver("TARNELL"); }, 1, "Tarnell", true, 2},
      {"the other mixer driver", [] { return SetAudioDriver("tarnell coreaudio"); }, 1, "Tarnell CoreAudio", true, 3},
      {"exists starts nothing", [] { return AudioDriverExists("null"); }, 1, "Tarnell CoreAudio", true, 3},
      {"no such driver", [] { return SetAudioDriver("Nowhere"); }, 0, "Null", false, 3},
      {"no second try", [] { return GetAudioDriver() == NullAudioDriver; }, 1, "Null", false, 3},
      {"null", [] { return SetAudioDriver("Null"); }, 1, "Null", false, 3},
      {"exit hook", [] { return ShutdownAudioDriver(); }, 0, nullptr, false, 3},
      {"exit hook without a driver", [] { return ShutdownAudioDriver(); }, 0, nullptr, false, 3},
      {"exists", [] { return AudioDriverExists("Tarnell") + AudioDriverExists("Tarnel"); }, 1, nullptr, false, 3},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    EXPECT_EQ(s.call(), s.result);
    EXPECT_EQ(CurrentAudioDriver ? CurrentAudioDriver->Name() : "", s.current ? s.current : "");
    EXPECT_EQ(tn_IsOpen(), s.open);
    EXPECT_EQ(BufferDevice::made - made, s.devices);
  }
}

// A mixer driver whose output does not start: the null driver serves.
TEST_F(RegistryTest, AFailedStartLeavesTheNullDriver) {
  SetAudioDeviceMaker([]() -> std::unique_ptr<audio::audiodevice> { return nullptr; });
  EXPECT_EQ(GetAudioDriver(), NullAudioDriver);
  EXPECT_FALSE(tn_IsOpen());
  SoundRef s = TSound::Load(platform::CreateAudioSample(10, 44100, platform::SF_MONO16LE), 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetAudioSampleLength(), 0);
  EXPECT_EQ(s->Play(nullptr)->Playing(), 0);
}

// Drivers other units register stand ahead of the engine's; the list names
// at most the 100 newest.
TEST_F(RegistryTest, AtMostTheHundredNewestDriversAreListed) {
  struct Named : TAudioDriver {
    std::string name;
    std::string Name() override { return name; }
  };
  TAudioDriver* const before = AudioDriverList;
  std::vector<Named*> extra;
  for (int i = 0; i < 101; ++i) {
    extra.push_back(new Named);
    extra.back()->name = "extra " + std::to_string(i);
  }
  const auto names = AudioDrivers();
  EXPECT_EQ(names.size(), 100u);
  EXPECT_EQ(names.front(), "extra 100");
  EXPECT_EQ(names.back(), "extra 1");
  EXPECT_EQ(AudioDriverExists("Null"), 1);
  AudioDriverList = before;
  for (Named* d : extra) delete d;
}

TEST(AudioDriverList, GlobalCallsTakeNoSoundOrChannel) {
  EXPECT_EQ(PlaySound(nullptr, nullptr), nullptr);
  EXPECT_EQ(ChannelPlaying(nullptr), 0);
  EXPECT_EQ(GetChannelStartDelay(nullptr), 0);
  EXPECT_EQ(StopChannel(nullptr), 0);
  auto plain = std::make_shared<TChannel>();
  EXPECT_EQ(GetChannelStartDelay(plain), 0);
}

}  // namespace
