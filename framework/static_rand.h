// Repeatable random numbers.
//   GetSeed(text)        integer seed of a seed text ("RANDOM": the generator's own state)
//   SetSeed(text)        prints the seed line and seeds the platform generator
//   fastrand(lo, hi)     lo..hi from the C runtime's generator
//   SeedRandomAtStartup  seeds the platform generator from the clock, once at start-up
//   TStaticRand          1000 numbers drawn once, handed out from a settable cursor:
//     Init(text)         seed with the text, fill the table, reset the cursor
//     SetPos(p)          cursor = p mod 1000 (keeps the sign)
//     reset()            cursor = num[0] * 1000
//     random()           step the cursor, return the number under it
//     randomPos(p)       step the cursor, return the number p places further on
//   GLRand               the renderer's plant random table; its start-up calls Init("tree")
#pragma once

#include <cstdint>
#include <string>

int32_t GetSeed(const std::string& text);
int SetSeed(const std::string& text);
int fastrand(int lo, int hi);
void SeedRandomAtStartup();

class TStaticRand {
 public:
  static constexpr int kSize = 1000;

  float num[kSize] = {};
  int32_t pos = 0;

  int Init(const std::string& seed);
  int SetPos(int32_t p);
  int reset();
  float random();
  float randomPos(int32_t p);
};

extern TStaticRand GLRand;
