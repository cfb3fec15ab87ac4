// TAnimTimeline: the key-frame timeline of an animation object (kind 14).
// Twelve keys, each showing one scene object from a time in milliseconds.
//
//   Init()            every key empty (Frame, Model, PlayRef -1)
//   Copy(source)      every field; null changes nothing
//   SetScales()       records each key's time as a fraction of Time
//   ReScale()         moves keys to their fraction of the current Time, then Reform
//   Reform()          rebuilds the play order and the first and last key
//   GetPositions(t)   sets ARef, BRef and ABMix for playhead time t; ABMix
//                     is 0 where the keys' interval (or the loop's wrap) is empty
//
// Readers of the result: A = ARef, B = BRef; -1 in one takes the other; both
// -1 draws nothing; A == B draws Model[A] alone; else a blend by ABMix.
#pragma once

#include <array>
#include <cstdint>

class TAnimTimeline {
 public:
  static constexpr int32_t kKeys = 12;
  static constexpr int32_t kNoTime = 99999999;  // frames at or above this are never played

  int32_t Time = 2000;                // length, ms
  std::array<int32_t, kKeys> Frame{};  // key time, ms; -1 not placed
  std::array<int32_t, kKeys> Model{};  // object shown at the key; -1 none
  std::array<int32_t, kKeys> PlayRef{};  // placed keys in play order, then -1
  std::array<float, kKeys> PlayScale{};  // Frame / Time; -1 not placed
  int32_t loop = 0;      // 1: wraps from the last key to the first
  int32_t FirstPos = 0;  // time and key of the earliest key (Reform)
  int32_t FirstRef = 0;
  int32_t LastPos = 0;   // time and key of the latest key
  int32_t LastRef = 0;
  int32_t ARef = -1;     // result of the last GetPositions
  int32_t BRef = -1;
  float ABMix = 0.0f;

  int32_t Init();
  int32_t Copy(const TAnimTimeline* source);
  int32_t SetScales();
  int32_t ReScale();
  int32_t Reform();
  int32_t GetPositions(float t);
};
