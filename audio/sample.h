// The engine's sound record: sample data in memory and every synthesis
// parameter of that sound (loop, wave sequence, four envelopes, four LFOs,
// the modulation matrix, the rotor).
//
//   sample::init              format fields and every default; allocates
//                             length + 1 frames (the guard frame) without data
//   sample::setloop           loop mode, and the guard frame after the data
//   sample::write             stream ring writer (with data, or only advancing)
//   sample::buffersize        frames that can be written contiguously
//   sample::peek              first channel's value at a frame, signed 16-bit
//   sample::addref / free     references: the creator's one plus one per voice;
//                             free drops one and deletes the record at zero
//   the parameter accessors   stores and reads, with the few clamps noted
//   lfofunction               the shared LFO tables, 10 x 1000 points
//
// Frames hold the channels interleaved, left first. 8-bit data is unsigned
// (128 silence), anything else is read as signed 16-bit native order.
//
// Threads: the caller's thread writes the parameters while the audio thread
// renders voices of the sample, so every parameter is a Relaxed field; the
// reference count and the stream write position are atomics. The format
// fields and the data pointer are fixed once init has run.
#pragma once

#include <atomic>
#include <cstdint>

#include "audio/threading.h"

namespace audio {

constexpr int kLfoFunctions = 10;
constexpr int kLfoPoints = 1000;
constexpr int kWaveEntries = 128;
constexpr int kMatrixRows = 16;
constexpr int kMatrixColumns = 18;
constexpr int kRotorEntries = 17;

// LFO tables shared by every sample and voice; values nominally -1000..1000.
extern Relaxed<int> lfofunction[kLfoFunctions][kLfoPoints];

class sample {
 public:
  sample() = default;
  sample(const sample&) = delete;
  sample& operator=(const sample&) = delete;

  int init(int length, int hertz, int channels, int bits, void* data);
  void setloop(int mode);
  int write(const void* src, int frames, int readpos);
  int write(int frames);
  int buffersize(int readpos) const;
  int peek(int frame) const;

  void addref() { refcount.fetch_add(1, std::memory_order_relaxed); }
  // Drops one reference; true when it was the last, and the record is then
  // the caller's to delete. free() is dropref() plus that delete.
  bool dropref() { return refcount.fetch_sub(1, std::memory_order_acq_rel) == 1; }
  void free();

  void settuning(int hz) { tuning = hz; }
  void setloopstart(int f) { loopstart = f; }
  void setlooplength(int f) { looplength = f; }
  void setplayheadstart(int f) { playheadstart = f; }
  void setislooped(int v) { islooped = v; }
  void setiswavetable(int v) { iswavetable = v; }
  void setisppgwavetable(int v) { isppgwavetable = v; }
  void setwavelength(int n) { wavelength = n; }
  void setwaveloopstart(int e) { waveloopstart = e; }
  void setwavetable(int entry, int wave, int repeat);
  void setdadsr(int env, int delay, int attack, int decay, int sustain, int release);
  void setlfowave(int k, int f) { lfowave[k] = f; }
  int getlfowave(int k) const { return lfowave[k]; }
  void setlfotime(int k, int t) { lfotime[k] = t; }
  int getlfotime(int k) const { return lfotime[k]; }
  void setlfohertzrate(int k, int mhz) { lfohertzrate[k] = mhz; }
  int getlfohertzrate(int k) const { return lfohertzrate[k]; }
  void setlfolevel(int row, float amount) { lfolevel[row] = amount; }
  float getlfolevel(int row) const { return lfolevel[row]; }
  void setlfooffset(int k, int o) { lfooffset[k] = o; }
  int getlfooffset(int k) const { return lfooffset[k]; }
  void setlfovoffset(int k, int v) { lfovoffset[k] = v; }
  int getlfovoffset(int k) const { return lfovoffset[k]; }
  void setlfoscale(int k, float s) { lfoscale[k] = s; }
  float getlfoscale(int k) const { return lfoscale[k]; }
  void setlfosteps(int k, int n) { lfosteps[k] = n; }
  int getlfosteps(int k) const { return lfosteps[k]; }
  void setlfostep(int k, int i, int v) { lfostep[k][i] = v; }
  int getlfostep(int k, int i) const { return lfostep[k][i]; }
  void setmodmatrix(int row, int column, int v) { modmatrix[row][column] = v != 0 ? 1 : 0; }
  int getmodmatrix(int row, int column) const { return modmatrix[row][column]; }
  void setrotor(int index, int value) { rotor[index] = static_cast<float>(value); }
  int setrotorlevel(int index, int percent);
  static void setfunction(int f, int point, int v) { lfofunction[f][point] = v; }
  static int getfunction(int f, int point) { return lfofunction[f][point]; }

  // Format, fixed by init.
  Relaxed<int> hertz{0};
  int channels = 0;
  int bits = 0;
  int length = 0;     // frames
  int framesize = 0;  // bytes per frame
  int bytesize = 0;
  // Frames ever written into the stream ring: the writer publishes it after
  // the data (release), the renderer reads it before the data (acquire).
  std::atomic<int> writepos{0};
  std::atomic<int> refcount{1};
  uint8_t* data = nullptr;
  uint8_t* writeptr = nullptr;
  int allocsize = 0;  // nonzero: data is this record's own buffer

  Relaxed<int> tuning{0};
  Relaxed<int> loop{0};
  Relaxed<int> islooped{0};
  Relaxed<int> loopstart{0};
  Relaxed<int> looplength{0};
  Relaxed<int> playheadstart{0};
  Relaxed<int> iswavetable{0};
  Relaxed<int> isppgwavetable{0};
  Relaxed<int> waveloopstart{0};
  Relaxed<int> wavelength{1};
  Relaxed<int> wavetable[kWaveEntries];
  Relaxed<int> wavetablerepeat[kWaveEntries];
  Relaxed<int> dadsron[4];
  Relaxed<int> delay[4], attack[4], decay[4], sustain[4], release[4];
  Relaxed<int> lfowave[4];
  Relaxed<int> lfotime[4];
  Relaxed<int> lfohertzrate[4];
  Relaxed<float> lfolevel[kMatrixRows];
  Relaxed<int> lfosteps[4];
  Relaxed<int> lfostep[4][8];
  Relaxed<int> lfooffset[4];
  Relaxed<int> lfovoffset[4];
  Relaxed<float> lfoscale[4];
  Relaxed<uint8_t> modmatrix[kMatrixRows][kMatrixColumns];
  Relaxed<int> rotoractive{1};
  Relaxed<int> rotorcount{4};
  Relaxed<float> rotor[kRotorEntries];
  Relaxed<int> rotortime{250};
  Relaxed<int> rotorlevel[kRotorEntries];
  Relaxed<float> fxmix[9];
  Relaxed<int> wavetableamount{0};  // stored and read back only

 private:
  ~sample();
  friend class mixer;  // deletes a record whose last reference a voice held
  void copyframe(int to, int from);
};

}  // namespace audio
