/*
 * Runs the delay-effect units in the order one table row gives and adds chosen unit outputs to the
 * dry buffer. RunEffectsPass first has the mixer render its voices into the nine 16-bit buffers,
 * then RunFxRoute walks the row and passes each step's input to mixer::compute. Steps hand audio
 * on only through the units' own buffers, so a unit that reads another has to stand after it in
 * the row.
 */
#include "audio/fx_routes.h"

#include <algorithm>

namespace audio {

namespace {

constexpr RouteStep S(int unit, int send) { return {uint8_t(unit), RouteStep::kSend, uint8_t(send)}; }
constexpr RouteStep U(int unit, int from) { return {uint8_t(unit), RouteStep::kUnit, uint8_t(from)}; }
constexpr RouteStep Sum(int unit, int mask) { return {uint8_t(unit), RouteStep::kSum, uint8_t(mask)}; }
// One bit per unit, 0..7, so a whole set fits the byte: Bits({1, 4}) is 2 | 16 = 18.
constexpr uint8_t Bits(std::initializer_list<int> units) {
  uint8_t m = 0;
  for (int u : units) m = uint8_t(m | (1 << u));
  return m;
}

}  // namespace

// Array position is running order, not unit number: row 5 runs unit 4 before unit 2, whose sum
// reads it.
const FxRoute kFxRouteTable[kRoutes] = {
    {{S(0, 1), S(1, 2), S(2, 3), S(3, 4), S(4, 5), S(5, 6), S(6, 7), S(7, 8)}, 0xFF},
    {{S(0, 1), S(1, 2), S(2, 3), S(3, 4), S(4, 5), S(5, 6), S(6, 7), U(7, 0)}, Bits({1, 2, 3, 4, 5, 6, 7})},
    {{S(0, 1), U(1, 0), S(2, 3), U(3, 2), S(4, 5), U(5, 4), S(6, 7), U(7, 6)}, Bits({1, 3, 5, 7})},
    {{S(0, 1), U(1, 0), U(2, 1), S(3, 4), U(4, 3), U(5, 4), S(6, 7), S(7, 8)}, Bits({2, 5, 6, 7})},
    {{S(0, 1), U(1, 0), S(2, 4), U(3, 2), S(4, 5), S(5, 6), S(6, 7), S(7, 8)}, Bits({1, 3, 4, 5, 6, 7})},
    {{S(0, 1), U(1, 0), S(3, 4), U(4, 3), Sum(2, Bits({1, 4})), S(5, 6), U(6, 5), S(7, 8)}, Bits({2, 6, 7})},
    {{S(0, 1), S(1, 2), S(2, 3), Sum(3, Bits({0, 1, 2})), S(4, 5), U(5, 4), S(6, 7), U(7, 6)}, Bits({3, 5, 7})},
    {{S(0, 1), S(1, 2), S(2, 3), Sum(3, Bits({0, 1, 2})), S(4, 5), S(5, 6), S(6, 7), Sum(7, Bits({4, 5, 6}))},
     Bits({3, 7})},
    {{S(0, 1), S(1, 2), S(2, 3), S(3, 4), S(4, 5), S(5, 6), Sum(6, 0x3F), U(7, 6)}, Bits({7})},
    {{S(0, 1), S(1, 2), S(2, 3), S(3, 4), S(4, 5), S(5, 6), S(6, 7), Sum(7, 0x7F)}, Bits({7})},
};

namespace {

// The unit outputs named by a mask, in unit order.
QV_AUDIO_THREAD int Outputs(const DelayFX& fx, uint8_t mask, const int16_t* out[kFxUnits]) {
  int n = 0;
  for (int u = 0; u < kFxUnits; ++u)
    if (mask & (1 << u)) out[n++] = fx.unitbuffer[u].get();
  return n;
}

}  // namespace

QV_AUDIO_THREAD void RunFxRoute(mixer& m, int route, int16_t* const buffers[kBuses], int n) {
  if (route < 0 || route >= kRoutes) return;
  const FxRoute& r = kFxRouteTable[route];
  const int16_t* sources[kFxUnits];
  for (const RouteStep& step : r.steps) {
    int16_t* own = m.fx.unitbuffer[step.unit].get();
    switch (step.kind) {
      case RouteStep::kSend:
        m.compute(step.unit, buffers[step.source], 32768, n);
        break;
      case RouteStep::kUnit:
        m.compute(step.unit, m.fx.unitbuffer[step.source].get(), 32768, n);
        break;
      case RouteStep::kSum:
        if (!own) break;
        // combine adds to what the buffer holds, so without the clear the unit's previous block
        // would join the sum.
        mixer::zerobuffer(own, n);
        mixer::combine(own, sources, Outputs(m.fx, step.source, sources), n);
        m.compute(step.unit, own, 32768, n);
        break;
    }
  }
  mixer::combine(buffers[0], sources, Outputs(m.fx, r.dry, sources), n);
}

QV_AUDIO_THREAD void RunEffectsPass(mixer& m, int route, int16_t* const buffers[kBuses], int frames) {
  // Counts from here on are 16-bit values, two per frame: 256 frames make 512.
  const int n = 2 * frames;
  m.mix16fx(buffers, n);
  RunFxRoute(m, route, buffers, n);
}

QV_AUDIO_THREAD void mixer::zerobuffer(int16_t* buffer, int count) {
  if (buffer && count > 0) std::fill(buffer, buffer + count, int16_t(0));
}

// dest = dest + every source, summed in 32 bits and limited to 16 bits.
QV_AUDIO_THREAD void mixer::combine(int16_t* dest, const int16_t* const* sources, int n, int count) {
  if (!dest) return;
  // One missing source cancels the whole addition and leaves dest as it was.
  for (int s = 0; s < n; ++s)
    if (!sources[s]) return;
  for (int i = 0; i < count; ++i) {
    int32_t sum = dest[i];
    for (int s = 0; s < n; ++s) sum += sources[s][i];
    // Limiting waits for the full sum, so 30000 + 10000 - 15000 gives 25000, while 30000 + 10000
    // alone ends at 32767.
    dest[i] = int16_t(std::clamp(sum, -32768, 32767));
  }
}

}  // namespace audio
