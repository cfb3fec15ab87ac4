/*
 * Turns plain global audio calls into virtual calls on the driver, sound or channel behind them.
 * Loading a sound or allocating a channel goes through GetAudioDriver, so the first such call may
 * itself choose and start a driver; playing, cueing and the channel calls act on the object passed
 * in. Selection walks the list that the TAudioDriver constructor builds and leaves its result in
 * CurrentAudioDriver.
 */
#include "audio/audio_drivers.h"

#include "platform/text_convert.h"

// Null before any constructor runs, so a driver that is a static object in another source file
// finds a usable head to link to.
TAudioDriver* AudioDriverList = nullptr;
TAudioDriver* CurrentAudioDriver = nullptr;
TAudioDriver* NullAudioDriver = nullptr;

// _succ takes the old head before the body replaces it.
TAudioDriver::TAudioDriver() : _succ(AudioDriverList) { AudioDriverList = this; }

SoundRef TAudioDriver::CreateSound(const platform::AudioSampleRef&, int) { return std::make_shared<TSound>(); }

ChannelRef TAudioDriver::AllocChannel() { return std::make_shared<TChannel>(); }

SoundRef TAudioDriver::LoadSound(const SoundSource& source, int flags) { return TSound::Load(source, flags); }

// The exit hook is not installed here: the editor's shutdown runs it while
// the window and SDL are still there.
int InitAudioUnit() {
  // SetAudioDriver comes through here on every call; without the test each call would link another
  // "Null" driver into the list.
  if (!NullAudioDriver) NullAudioDriver = new TAudioDriver;
  return 0;
}

TAudioDriver* GetAudioDriver() {
  if (CurrentAudioDriver) return CurrentAudioDriver;
  if (SetAudioDriver("Tarnell") == 1) return CurrentAudioDriver;
  SetAudioDriver("Null");
  return CurrentAudioDriver;
}

int SetAudioDriver(const std::string& name) {
  const std::string wanted = platform::ToLower(name);
  // Runs before the name is looked up: an unknown name still ends the current driver, and choosing
  // the current one again restarts it.
  ShutdownAudioDriver();
  InitAudioUnit();
  // Set before the search, so both failure exits leave a non-null driver, which GetAudioDriver's
  // callers dereference unchecked.
  CurrentAudioDriver = NullAudioDriver;
  for (TAudioDriver* d = AudioDriverList; d; d = d->_succ) {
    if (platform::ToLower(d->Name()) != wanted) continue;
    // The first match decides; an older driver of the same name is not tried when this one fails
    // to start.
    if (!d->Startup()) return 0;
    CurrentAudioDriver = d;
    return 1;
  }
  return 0;
}

std::vector<std::string> AudioDrivers() {
  std::vector<std::string> names;
  for (TAudioDriver* d = AudioDriverList; d && names.size() < 100; d = d->_succ) names.push_back(d->Name());
  return names;
}

// Does not call InitAudioUnit, so the null driver counts only once something has made it.
int AudioDriverExists(const std::string& name) {
  const std::string wanted = platform::ToLower(name);
  for (TAudioDriver* d = AudioDriverList; d; d = d->_succ)
    if (platform::ToLower(d->Name()) == wanted) return 1;
  return 0;
}

int ShutdownAudioDriver() {
  if (CurrentAudioDriver) {
    CurrentAudioDriver->Shutdown();
    CurrentAudioDriver = nullptr;
  }
  return 0;
}

SoundRef LoadSound(const SoundSource& source, int flags) { return GetAudioDriver()->LoadSound(source, flags); }
ChannelRef PlaySound(const SoundRef& sound, const ChannelRef& channel) { return sound ? sound->Play(channel) : nullptr; }
ChannelRef CueSound(const SoundRef& sound, const ChannelRef& channel) { return sound ? sound->Cue(channel) : nullptr; }
ChannelRef AllocChannel() { return GetAudioDriver()->AllocChannel(); }

namespace {
// A channel call's result; 0 without a channel.
template <class F>
int OnChannel(const ChannelRef& channel, F f) {
  return channel ? f(*channel) : 0;
}
// The setters answer 0 whatever the channel did.
template <class F>
int Set(const ChannelRef& channel, F f) {
  OnChannel(channel, f);
  return 0;
}
}  // namespace

int StopChannel(const ChannelRef& c) { return Set(c, [](TChannel& x) { return x.Stop(); }); }
int ChannelPlaying(const ChannelRef& c) { return OnChannel(c, [](TChannel& x) { return x.Playing(); }); }
int GetPosition(const ChannelRef& c) { return OnChannel(c, [](TChannel& x) { return x.GetPosition(); }); }
int SetChannelVolume(const ChannelRef& c, float v) { return Set(c, [v](TChannel& x) { return x.SetVolume(v); }); }
int SetChannelPan(const ChannelRef& c, float p) { return Set(c, [p](TChannel& x) { return x.SetPan(p); }); }
int SetChannelDepth(const ChannelRef& c, float d) { return Set(c, [d](TChannel& x) { return x.SetDepth(d); }); }
int SetChannelRate(const ChannelRef& c, float r) { return Set(c, [r](TChannel& x) { return x.SetRate(r); }); }
int PauseChannel(const ChannelRef& c) { return Set(c, [](TChannel& x) { return x.SetPaused(1); }); }
int ResumeChannel(const ChannelRef& c) { return Set(c, [](TChannel& x) { return x.SetPaused(0); }); }
int InitChannel(const ChannelRef& c) { return Set(c, [](TChannel& x) { return x.Restart(); }); }
int SetChannelStartDelay(const ChannelRef& c, float d) {
  return Set(c, [d](TChannel& x) { return x.SetStartDelay(d); });
}
int GetChannelStartDelay(const ChannelRef& c) { return OnChannel(c, [](TChannel& x) { return x.GetStartDelay(); }); }
