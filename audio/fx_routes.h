// The ten fixed routings of the eight delay-effect units, and the effects
// pass that renders every voice into the nine buses and runs one routing.
//
//   route | units in order, with their input          | added to the dry buffer
//   ------+--------------------------------------------+------------------------
//     0   | u0..u7 from sends 1..8                     | u0..u7
//     1   | u0..u6 from sends 1..7; u7 from u0         | u1..u7
//     2   | u0<s1 u1<u0 u2<s3 u3<u2 u4<s5 u5<u4        | u1 u3 u5 u7
//         | u6<s7 u7<u6                                |
//     3   | u0<s1 u1<u0 u2<u1 u3<s4 u4<u3 u5<u4        | u2 u5 u6 u7
//         | u6<s7 u7<s8                                |
//     4   | u0<s1 u1<u0 u2<s4 u3<u2 u4..u7<s5..s8      | u1 u3 u4 u5 u6 u7
//     5   | u0<s1 u1<u0 u3<s4 u4<u3 u2<(u1+u4)         | u2 u6 u7
//         | u5<s6 u6<u5 u7<s8                          |
//     6   | u0..u2<s1..s3 u3<(u0+u1+u2) u4<s5 u5<u4    | u3 u5 u7
//         | u6<s7 u7<u6                                |
//     7   | u0..u2<s1..s3 u3<(u0+u1+u2) u4..u6<s5..s7  | u3 u7
//         | u7<(u4+u5+u6)                              |
//     8   | u0..u5<s1..s6 u6<(u0+..+u5) u7<u6          | u7
//     9   | u0..u6<s1..s7 u7<(u0+..+u6)                | u7
//
// A unit fed a sum first clears its own buffer, adds the listed units'
// outputs into it (limited to 16 bits) and then runs in place.
#pragma once

#include <cstdint>

#include "audio/mixer.h"

namespace audio {

constexpr int kRoutes = 10;

struct RouteStep {
  enum Kind : uint8_t { kSend, kUnit, kSum };
  uint8_t unit;
  Kind kind;
  uint8_t source;  // send number 1..8, unit number, or a bit per summed unit
};

struct FxRoute {
  RouteStep steps[kFxUnits];
  uint8_t dry;  // a bit per unit added to the dry buffer
};

extern const FxRoute kFxRouteTable[kRoutes];

// Runs the units of `route` (0..9) over n samples of the nine 16-bit
// buffers (0 dry, k the send to unit k - 1) and adds the outputs it lists
// into buffer 0.
QV_AUDIO_THREAD void RunFxRoute(mixer& m, int route, int16_t* const buffers[kBuses], int n);

// The effects pass of one block of `frames` frames: every voice into the
// nine buses, converted into the 16-bit buffers, then the routing.
QV_AUDIO_THREAD void RunEffectsPass(mixer& m, int route, int16_t* const buffers[kBuses], int frames);

}  // namespace audio
