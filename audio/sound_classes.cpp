#include "audio/sound_classes.h"

#include "audio/audio_drivers.h"
#include "platform/stream.h"

ChannelRef TSound::Play(const ChannelRef&) { return std::make_shared<TChannel>(); }

ChannelRef TSound::Cue(const ChannelRef&) { return std::make_shared<TChannel>(); }

// A sample in memory is used as it is; a file or a stream is read first. A
// stream that cannot seek raises the sample loader's "Stream is not
// seekable" error.
SoundRef TSound::Load(const SoundSource& source, int flags) {
  platform::AudioSampleRef sample;
  if (const auto* s = std::get_if<platform::AudioSampleRef>(&source)) {
    sample = *s;
  } else if (const auto* path = std::get_if<std::string>(&source)) {
    sample = platform::LoadAudioSample(*path);
  } else if (platform::Stream* stream = std::get<platform::Stream*>(source)) {
    sample = platform::LoadAudioSample(*stream);
  }
  if (!sample) return nullptr;
  return GetAudioDriver()->CreateSound(sample, flags);
}
