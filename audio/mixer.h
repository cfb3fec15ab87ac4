// The mixer: owns the voices and their buses. The caller's thread starts
// voices with play; the audio thread calls a mixing pass once per block,
// which takes the new voices into its active list, renders every voice and
// hands finished voices back for reuse.
//
//   mixer::allocsound         a voice ready to start (reused or new), with the
//                             settings' targets (caller's thread)
//   mixer::play               starts a voice, which copies the settings' start
//                             delay, play range and sends; null when it cannot
//   mixer::mix / mixfx        render pass into the dry bus / all nine buses
//   mixer::mix16 / mix16fx    pass, then bus >> 4 limited to 16 bits, bus cleared
//   mixer::mix8 / mix16s      the same into 8-bit bytes / added into 16-bit pairs
//   mixer::releaseall / releasesound   give voices back (audio thread)
//   mixer::compute            one block of one delay-effect unit
//   mixer::zerobuffer, combine   16-bit buffer helpers; combine adds any number
//                             of sources into a destination, limited to 16 bits
//   mixer::setclock / seedrandom   the clock and the audio thread's generator
//
// Two rings connect the threads: newvoices (caller -> audio thread) and
// freevoices (audio thread -> caller), 4096 slots each, and a third hands
// samples whose last reference a voice dropped back to the caller's thread,
// which deletes them at its next allocsound or play (freeing memory can
// take the allocator's lock). Only with that ring full would the audio
// thread delete a sample itself.
//
// A voice that plays has a 20 ms start offset: it starts sounding 20 ms after
// its play call, placed to the frame within the block.
#pragma once

#include <cstdint>
#include <memory>

#include "audio/delay_fx.h"
#include "audio/engine_clock.h"
#include "audio/output.h"
#include "audio/sound.h"
#include "audio/spsc_ring.h"

namespace audio {

class sample;

constexpr int kRingSlots = 4096;
constexpr int kBuses = 9;  // bus 0 dry, bus k the send to effect unit k - 1

class mixer : public output {
 public:
  explicit mixer(int buslength_);
  ~mixer() override;

  sound* allocsound(output* settings);
  sound* play(sample* s, output* settings, int status);

  QV_AUDIO_THREAD void mix(int count);
  QV_AUDIO_THREAD void mixfx(int count);
  QV_AUDIO_THREAD void mix16(int16_t* out, int count);
  QV_AUDIO_THREAD void mix16fx(int16_t* const out[kBuses], int count);
  QV_AUDIO_THREAD void mix8(uint8_t* out, int count);
  QV_AUDIO_THREAD void mix16s(int16_t* out, int count);
  QV_AUDIO_THREAD void releaseall();
  QV_AUDIO_THREAD void releasesound(sound* v);

  QV_AUDIO_THREAD void compute(int unit, const int16_t* input, int linesize, int count);
  QV_AUDIO_THREAD static void zerobuffer(int16_t* buffer, int count);
  QV_AUDIO_THREAD static void combine(int16_t* dest, const int16_t* const* sources, int n, int count);

  // Install before the output runs.
  void setclock(MsClock c) { clock = c; }
  void seedrandom(uint32_t seed) { random.seed(seed); }
  uint32_t now() const { return clock.now(); }
  QV_AUDIO_THREAD uint32_t nextrandom() { return random.next(); }

  // Deletes the samples the audio thread handed back (caller's thread).
  void freeretired();
  // How many voices this mixer has made (caller's thread).
  int voicesmade() const { return voicesmade_; }

  std::unique_ptr<int32_t[]> buses[kBuses];
  int buslength = 0;
  Relaxed<int> outputrate{0};
  Relaxed<int> outputchannels{0};
  DelayFX fx;
  sound* voices = nullptr;  // active list, audio thread only
  SpscRing<sound, kRingSlots> newvoices;
  SpscRing<sound, kRingSlots> freevoices;

 private:
  template <class Render>
  QV_AUDIO_THREAD void pass(int count, Render render);
  QV_AUDIO_THREAD int clampcount(int count) const;
  QV_AUDIO_THREAD void dropsample(sound* v);

  SpscRing<sample, kRingSlots> retired_;
  MsClock clock;
  RenderRandom random;
  sound* allvoices_ = nullptr;  // every voice made, freed with the mixer
  int voicesmade_ = 0;
};

}  // namespace audio
