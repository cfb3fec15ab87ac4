/*
 * Evaluates particle curves against the toolkit clock and owns the table of behaviours they belong
 * to. The clock-driven getters share one phase calculation and pass its result to the shape
 * functions, so the handling of period and wrap-around lives in a single place. Table entries are
 * made by CheckForValidBehaviour; BehaviourAt only looks them up.
 */
#include "gltoolkit/behaviours.h"

#include "gltoolkit/clock_random.h"
#include "gltoolkit/curve_shapes.h"

std::array<std::unique_ptr<TParticleBehaviour>, kBehaviourSlots> Behaviours;

int InitBehaviourUnit() {
  // The table is made with the program, every slot empty.
  static bool done = false;
  if (done) return 0;
  done = true;
  return 0;
}

int32_t CheckForValidBehaviour(int32_t index) {
  if (index < 0 || index >= kBehaviourSlots) return -1;
  std::unique_ptr<TParticleBehaviour>& slot = Behaviours[size_t(index)];
  // A filled slot is left alone, so repeated calls keep its settings and pointers from BehaviourAt
  // stay good.
  if (!slot) slot = std::make_unique<TParticleBehaviour>();
  return index;
}

TParticleBehaviour* BehaviourAt(int32_t index) {
  return index >= 0 && index < kBehaviourSlots ? Behaviours[size_t(index)].get() : nullptr;
}

int TSimpleBehaviour::SetMinMax(float min, float max) {
  nMin = min;
  nMax = max;
  return 0;
}

float TSimpleBehaviour::Phase(int32_t start, int32_t offset) const {
  if (nTime == 0) return 0;
  // With nTime 10000 and a start 25000 ms ago, offset 0, the remainder is 5000 and the phase 0.5.
  const int32_t age = gltk::ClockAdd(gltk::ClockSince(int32_t(gltk::Millisecs()), start), offset);
  // In 64 bits: the one 32-bit remainder that overflows (INT32_MIN by -1) is 0.
  const int64_t rest = int64_t(age) % int64_t(nTime);
  return float(rest) / float(nTime);
}

float TSimpleBehaviour::GetValue0(int32_t start) const { return GetRange(nMin, nMax, Phase(start, 0), nRangeType, 0.0f); }

float TSimpleBehaviour::GetValue(int32_t start, int32_t offset) const {
  return GetRange(nMin, nMax, Phase(start, offset), nRangeType, 0.0f);
}

float TSimpleBehaviour::GetValue01(int32_t start, int32_t offset) const {
  return GetRange01(Phase(start, offset), nRangeType, 0.0f);
}

float TSimpleBehaviour::GetPos(float position) const { return GetRange(nMin, nMax, position, nRangeType, 0.0f); }

TParticleBehaviour::TParticleBehaviour() {
  xsize.nRangeType = 2;
  ysize.nRangeType = 2;
  for (TSimpleBehaviour* b : {&weight, &speed, &randomSize, &randomRotate, &randomSpeed}) b->nRangeType = 3;
  speed.nMin = 0.04f;
}
