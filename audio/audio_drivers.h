// The registry of output drivers and the global audio calls.
//
// Every driver links itself at the head of one process-wide list when it is
// made, so the list reads newest first; drivers are never unlinked. At most
// one driver is current. TAudioDriver itself is the null driver ("Null"): it
// starts at once and makes sounds without data and channels that never play.
//
//   InitAudioUnit            once per process: the null driver (later calls
//                            return at once); opens nothing
//   GetAudioDriver           the current driver; with none, starts "Tarnell",
//                            else falls back to the null driver for good
//   SetAudioDriver(name)     shuts the current driver down, then starts the
//                            first driver of that name (any case): 1, else 0
//                            with the null driver current
//   AudioDrivers             the names, newest first, at most 100
//   AudioDriverExists(name)  1 when a driver has that name; starts nothing
//   ShutdownAudioDriver      shuts the current driver down; the editor's
//                            shutdown calls it (nothing without a driver)
//   LoadSound .. GetChannelStartDelay   forward to a sound, a channel or the
//                            current driver; a null sound or channel gives
//                            null or 0
#pragma once

#include <string>
#include <vector>

#include "audio/sound_classes.h"

class TAudioDriver {
 public:
  TAudioDriver();
  TAudioDriver(const TAudioDriver&) = delete;
  TAudioDriver& operator=(const TAudioDriver&) = delete;
  virtual ~TAudioDriver() = default;

  virtual std::string Name() { return "Null"; }
  virtual int Startup() { return 1; }
  virtual int Shutdown() { return 0; }
  virtual SoundRef CreateSound(const platform::AudioSampleRef& sample, int flags);
  virtual ChannelRef AllocChannel();
  virtual SoundRef LoadSound(const SoundSource& source, int flags);

  TAudioDriver* _succ = nullptr;  // the next older driver
};

extern TAudioDriver* AudioDriverList;
extern TAudioDriver* CurrentAudioDriver;
extern TAudioDriver* NullAudioDriver;

int InitAudioUnit();
TAudioDriver* GetAudioDriver();
int SetAudioDriver(const std::string& name);
std::vector<std::string> AudioDrivers();
int AudioDriverExists(const std::string& name);
int ShutdownAudioDriver();

SoundRef LoadSound(const SoundSource& source, int flags);
ChannelRef PlaySound(const SoundRef& sound, const ChannelRef& channel);
ChannelRef CueSound(const SoundRef& sound, const ChannelRef& channel);
ChannelRef AllocChannel();
int StopChannel(const ChannelRef& channel);
int ChannelPlaying(const ChannelRef& channel);
int GetPosition(const ChannelRef& channel);
int SetChannelVolume(const ChannelRef& channel, float volume);
int SetChannelPan(const ChannelRef& channel, float pan);
int SetChannelDepth(const ChannelRef& channel, float depth);
int SetChannelRate(const ChannelRef& channel, float rate);
int PauseChannel(const ChannelRef& channel);
int ResumeChannel(const ChannelRef& channel);
int InitChannel(const ChannelRef& channel);
int SetChannelStartDelay(const ChannelRef& channel, float delay);
int GetChannelStartDelay(const ChannelRef& channel);
