/*
 * Counts milliseconds on a steady clock, which changes to the system time do not move, unless a
 * replacement source is set.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {
const auto kStart = std::chrono::steady_clock::now();
ClockSource g_source = nullptr;
}  // namespace

void SetClockSource(ClockSource fn) { g_source = fn; }

uint32_t Millisecs() {
  if (g_source) return g_source();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kStart).count();
  // Keeps the low 32 bits: 4294967296 ms reads as 0.
  return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

void Delay(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
