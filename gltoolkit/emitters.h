// Emitters and spawners: two process-wide tables of particle-source
// settings, slots made on demand, and the draw of one spawn point and
// direction from an emitter. Nothing in the editor emits through them yet;
// the camera's emitter gizmo reads them.
//
//   InitEmitterUnit()            start-up, once (the camera unit runs it): both tables empty
//   CheckForValidEmitter(i)      -1 outside 0..29; else makes an empty slot's emitter and, for
//                                i below 20, loads preset i into it; returns i
//   CheckForValidSpawner(i)      the same over the spawners, 0..39
//   EmitterAt(i), SpawnerAt(i)   the slot's object; null outside the table or while empty
//   GetEmitterVector(i, flag, P, Y, X, Z)   one spawn position and direction from emitter i about
//                                P in the frame (Y, X, Z) into gVec*; 1 when drawn, 0 (nothing
//                                changed) for a zero flag or a slot outside the table or empty
//
// TEmitter presets (SetDefault 0..20) set the direction spreads only; the
// spawn area stays. TSpawner presets 1..19 set rate 1 and time 1000 / k.
// Filled slots are never emptied. The draws come from the program's one
// generator through gltoolkit/clock_random.h, in the order of
// GetEmitterVector's comment.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

int InitEmitterUnit();

class TEmitter {
 public:
  float spreadx = 0;          // half-width of the spawn area along the frame's x axis
  float spready = 0;          // half the spawn depth along its y axis (drawn in 0..2 * spready)
  float spreadz = 0;          // half-width along its z axis
  float dirspreadx = 1;       // half-range of the direction along x
  float dirspreadz = 1;       // half-range of the direction along z
  float dirspreadfrom = -0.1f;  // the direction along y is drawn in from..to
  float dirspreadto = 0.1f;

  int SetDefault(int32_t preset);
};

class TSpawner {
 public:
  int32_t rate = 1;         // particles per interval
  int32_t time = 1000;      // the interval
  int32_t Life = 10000;     // particle life
  int32_t LifeRandom = 10;  // its random part

  int SetSpawn(int32_t rate, int32_t time);
  int SetDefault(int32_t preset);
};

constexpr int32_t kEmitterSlots = 30;
constexpr int32_t kSpawnerSlots = 40;

extern std::array<std::unique_ptr<TEmitter>, kEmitterSlots> gEmitters;
extern std::array<std::unique_ptr<TSpawner>, kSpawnerSlots> gSpawners;

// The position and the direction of the last GetEmitterVector that drew.
extern float gVecx, gVecy, gVecz;
extern float gVecDirx, gVecDiry, gVecDirz;

int32_t CheckForValidEmitter(int32_t index);
int32_t CheckForValidSpawner(int32_t index);
TEmitter* EmitterAt(int32_t index);
TSpawner* SpawnerAt(int32_t index);

int GetEmitterVector(int32_t index, int32_t flag, float px, float py, float pz, float yx, float yy, float yz,
                     float xx, float xy, float xz, float zx, float zy, float zz);
