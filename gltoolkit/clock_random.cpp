/*
 * Sends clock and random reads through replaceable function pointers, using the platform's source
 * while a pointer is null.
 */
#include "gltoolkit/clock_random.h"

#include "platform/clock.h"
#include "platform/random.h"

namespace gltk {

namespace {

ClockSource g_clock = nullptr;
RndSource g_rnd = nullptr;
RandSource g_rand = nullptr;

}  // namespace

uint32_t Millisecs() { return g_clock ? g_clock() : platform::Millisecs(); }
double Rnd(double lo, double hi) { return g_rnd ? g_rnd(lo, hi) : platform::Rnd(lo, hi); }
int32_t Rand(int32_t lo, int32_t hi) { return g_rand ? g_rand(lo, hi) : platform::Rand(lo, hi); }

void SetClockSource(ClockSource fn) { g_clock = fn; }

// The pointers are tested separately, so one null argument returns only that draw to the platform.
void SetRandomSource(RndSource rnd, RandSource rand) {
  g_rnd = rnd;
  g_rand = rand;
}

}  // namespace gltk
