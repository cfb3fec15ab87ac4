#include "gltoolkit/emitters.h"

#include "gltoolkit/clock_random.h"

std::array<std::unique_ptr<TEmitter>, kEmitterSlots> gEmitters;
std::array<std::unique_ptr<TSpawner>, kSpawnerSlots> gSpawners;

float gVecx = 0, gVecy = 0, gVecz = 0;
float gVecDirx = 0, gVecDiry = 0, gVecDirz = 0;

int InitEmitterUnit() {
  // The tables are made with the program, every slot empty.
  static bool done = false;
  if (done) return 0;
  done = true;
  return 0;
}

namespace {

// Direction spreads per preset: x, z, y from, y to. Rows 1 and 10 are
// alike, and so are 6 and 13.
constexpr float kEmitterPresets[21][4] = {
    {1.0f, 1.0f, 0.0f, 1.0f},   {1.0f, 1.0f, -0.1f, 0.1f}, {0.0f, 0.0f, 1.0f, 1.0f},   {0.3f, 0.3f, 0.5f, 1.0f},
    {0.6f, 0.6f, 0.5f, 1.0f},   {0.1f, 0.1f, 0.5f, 1.0f},  {1.0f, 1.0f, -1.0f, 1.0f},  {1.0f, 0.0f, -1.0f, 1.0f},
    {0.0f, 1.0f, -1.0f, 1.0f},  {1.0f, 1.0f, 0.0f, 0.0f},  {1.0f, 1.0f, -0.1f, 0.1f},  {1.0f, 1.0f, -0.3f, 0.3f},
    {1.0f, 1.0f, -0.5f, 0.5f},  {1.0f, 1.0f, -1.0f, 1.0f}, {1.0f, 1.0f, 0.5f, 1.0f},   {0.1f, 0.1f, 1.0f, 1.0f},
    {0.1f, 0.1f, -1.0f, -1.0f}, {0.0f, 0.0f, -1.0f, 1.0f}, {0.1f, 0.1f, -1.0f, 1.0f},  {0.2f, 0.2f, -1.0f, 1.0f},
    {0.3f, 0.3f, -1.0f, 1.0f},
};

// Presets 1..19: 1000 divided by these, the fraction dropped.
constexpr int32_t kSpawnerDivisors[19] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 100, 200, 300, 500, 1000};

// Presets load only into slots below this.
constexpr int32_t kPresetSlots = 20;

// A draw rounded to single precision, as every spread is kept.
float Draw(float lo, float hi) { return float(gltk::Rnd(lo, hi)); }

}  // namespace

int TEmitter::SetDefault(int32_t preset) {
  if (preset < 0 || preset > 20) return 0;
  const float* row = kEmitterPresets[preset];
  dirspreadx = row[0];
  dirspreadz = row[1];
  dirspreadfrom = row[2];
  dirspreadto = row[3];
  return 0;
}

int TSpawner::SetSpawn(int32_t r, int32_t t) {
  rate = r;
  time = t;
  return 0;
}

int TSpawner::SetDefault(int32_t preset) {
  if (preset < 1 || preset > 19) return 0;
  rate = 1;
  time = 1000 / kSpawnerDivisors[preset - 1];
  return 0;
}

int32_t CheckForValidEmitter(int32_t index) {
  if (index < 0 || index >= kEmitterSlots) return -1;
  std::unique_ptr<TEmitter>& slot = gEmitters[size_t(index)];
  if (!slot) slot = std::make_unique<TEmitter>();
  if (index < kPresetSlots) slot->SetDefault(index);
  return index;
}

int32_t CheckForValidSpawner(int32_t index) {
  if (index < 0 || index >= kSpawnerSlots) return -1;
  std::unique_ptr<TSpawner>& slot = gSpawners[size_t(index)];
  if (!slot) slot = std::make_unique<TSpawner>();
  if (index < kPresetSlots) slot->SetDefault(index);
  return index;
}

TEmitter* EmitterAt(int32_t index) {
  return index >= 0 && index < kEmitterSlots ? gEmitters[size_t(index)].get() : nullptr;
}

TSpawner* SpawnerAt(int32_t index) {
  return index >= 0 && index < kSpawnerSlots ? gSpawners[size_t(index)].get() : nullptr;
}

// Draws, in this order: the spawn offsets along x, z and y (y in 0..2 *
// spready), then the direction along x, z and y. The depth offset along y
// goes into the direction too, and the direction's z is negated.
int GetEmitterVector(int32_t index, int32_t flag, float px, float py, float pz, float yx, float yy, float yz,
                     float xx, float xy, float xz, float zx, float zy, float zz) {
  const TEmitter* e = EmitterAt(index);
  if (flag == 0 || !e) return 0;
  const float rx = Draw(-e->spreadx, e->spreadx);
  const float rz = Draw(-e->spreadz, e->spreadz);
  const float ry = Draw(0, e->spready * 2.0f);
  gVecx = px + zx * rz + xx * rx + yx * ry;
  gVecy = py + zy * rz + xy * rx + yy * ry;
  gVecz = pz + zz * rz + xz * rx + yz * ry;
  const float dx = Draw(-e->dirspreadx, e->dirspreadx);
  const float dz = Draw(-e->dirspreadz, e->dirspreadz);
  const float dy = Draw(e->dirspreadfrom, e->dirspreadto);
  gVecDirx = yx * dy + zx * dz + xx * dx + yx * ry;
  gVecDiry = yy * dy + zy * dz + xy * dx + yy * ry;
  gVecDirz = -(yz * dy + zz * dz + xz * dx + yz * ry);
  return 1;
}
