// The mixer's effect record: the routing number, the effects switch and
// eight stereo delay-effect units. Each unit runs one block through an input
// cross-mix, a delay tap per side and a feedback comb line per side with
// cross-feed, into its own output buffer, which it can then re-index at
// another speed (resample).
//
//   DelayFX::allocate   a unit's output buffer and four lines (caller's thread,
//                       when the output is reset)
//   DelayFX::init       clears a unit: route 0, parameters and positions 0,
//                       buffer and lines silent (audio thread; allocates nothing)
//   mixer::compute      one block of one unit (declared with the mixer)
//
// Parameters (per unit, left and right sides alike; weights 1.0 = unity):
//   tap        weight of the delay tap in the output
//   combmix    weight of the comb sample in the output
//   feed       share of the tap fed into the comb
//   decay      factor on the stored comb sample each pass
//   comblength comb period in frames (used as 0..32768)
//   delayoffset delay in frames (used as 0..32767)
//   direct / delayed  weights of the current and the delayed input in the tap
//   inputcrossover 0 none .. 1 channels swapped; combcrossover 0 .. 1 ping-pong;
//   resample   speed factor - 1 (used as -1..1)
//
// Threads: the caller's thread sets the parameters, `route` and `enabled`
// at any time (Relaxed words); lines, positions and buffers belong to the
// audio thread once the output runs.
#pragma once

#include <cstdint>
#include <memory>

#include "audio/threading.h"

namespace audio {

constexpr int kFxUnits = 8;
constexpr int kFxOn = 969;  // `enabled` turns the effects on only with this value

struct DelayFX {
  Relaxed<int> route{0};
  std::unique_ptr<int16_t[]> unitbuffer[kFxUnits];
  std::unique_ptr<int16_t[]> comblineleft[kFxUnits];
  std::unique_ptr<int16_t[]> comblineright[kFxUnits];
  std::unique_ptr<int16_t[]> delaylineleft[kFxUnits];
  std::unique_ptr<int16_t[]> delaylineright[kFxUnits];
  Relaxed<int> enabled{0};

  Relaxed<float> tapleft[kFxUnits], combmixleft[kFxUnits], feedleft[kFxUnits], decayleft[kFxUnits];
  Relaxed<int> comblengthleft[kFxUnits], delayoffsetleft[kFxUnits];
  Relaxed<float> directleft[kFxUnits], delayedleft[kFxUnits];
  Relaxed<float> tapright[kFxUnits], combmixright[kFxUnits], feedright[kFxUnits], decayright[kFxUnits];
  Relaxed<int> comblengthright[kFxUnits], delayoffsetright[kFxUnits];
  Relaxed<float> directright[kFxUnits], delayedright[kFxUnits];
  Relaxed<float> inputcrossover[kFxUnits], combcrossover[kFxUnits], resample[kFxUnits];

  int delayposleft[kFxUnits] = {};
  int delayposright[kFxUnits] = {};
  int combposleft[kFxUnits] = {};
  int combposright[kFxUnits] = {};

  // What allocate made, so that no size a caller passes reaches past it.
  int buffersize[kFxUnits] = {};
  int linesize[kFxUnits] = {};

  void allocate(int unit, int buffersize, int linesize);
  QV_AUDIO_THREAD void init(int unit, int buffersize, int linesize);
};

}  // namespace audio
