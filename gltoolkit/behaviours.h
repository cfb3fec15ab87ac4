// Value behaviours: how a particle's values change over its life. A
// TSimpleBehaviour follows a curve shape (gltoolkit/curve_shapes.h) over a
// repeating period of milliseconds, or at a given position; TBehaviour
// bundles eleven of them, TParticleBehaviour adds pictures, their mixes and
// two colour gradients. A process-wide table of 50 particle behaviours is
// filled on demand; the camera's particle drawing reads it.
//
//   InitBehaviourUnit()          start-up, once (the camera unit runs it): the table empty
//   CheckForValidBehaviour(i)    -1 outside 0..49; else makes an empty slot's behaviour; returns i
//   BehaviourAt(i)               the slot's behaviour; null outside the table or while empty
// TSimpleBehaviour (value = nMin + nMax * shape: nMax is a width, not a bound)
//   SetMinMax(min, max)          nMin, nMax
//   GetValue0(start)             GetRange(nMin, nMax, phase, nRangeType, 0) with
//                                phase = ((clock - start) mod nTime) / nTime
//   GetValue(start, offset)      the same with phase ((clock - start + offset) mod nTime) / nTime
//   GetValue01(start, offset)    GetRange01 of that phase: the bare shape
//   GetPos(position)             GetRange(nMin, nMax, position, nRangeType, 0)
// The clock sums wrap in 32 bits, the remainder takes the dividend's sign
// (a start in the future gives a phase of 0 or below), and an nTime of 0
// gives the phase 0.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "gltoolkit/gradient.h"

int InitBehaviourUnit();

class TSimpleBehaviour {
 public:
  float nMin = 0;          // base value
  float nMax = 1;          // width of the range
  int32_t nRangeType = 1;  // curve kind
  int32_t nTime = 10000;   // period in milliseconds
  int32_t nRandomStart = 0;  // kept; nothing reads it

  int SetMinMax(float min, float max);
  float GetValue0(int32_t start) const;
  float GetValue(int32_t start, int32_t offset) const;
  float GetValue01(int32_t start, int32_t offset) const;
  float GetPos(float position) const;

 private:
  float Phase(int32_t start, int32_t offset) const;
};

class TBehaviour {
 public:
  TSimpleBehaviour xsize, ysize, zsize;
  TSimpleBehaviour zrotate, xrotate, yrotate;
  TSimpleBehaviour weight, speed;
  TSimpleBehaviour randomSize, randomRotate, randomSpeed;
};

class TParticleBehaviour : public TBehaviour {
 public:
  int32_t ATex = 31;       // first particle picture
  int32_t BTex = 21;       // second particle picture
  TSimpleBehaviour ABMix;  // mix between the two
  TGradient AColor;
  TSimpleBehaviour CAlpha;
  int32_t CTex = 34;
  TSimpleBehaviour CMix;
  TGradient CColor;

  // Sizes rise (kind 2); weight, speed and the random parts are constant
  // (kind 3), speed at 0.04.
  TParticleBehaviour();
};

constexpr int32_t kBehaviourSlots = 50;

extern std::array<std::unique_ptr<TParticleBehaviour>, kBehaviourSlots> Behaviours;

int32_t CheckForValidBehaviour(int32_t index);
TParticleBehaviour* BehaviourAt(int32_t index);
