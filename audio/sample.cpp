/*
 * Sets up a sound's memory and default parameters, fills it as a stream ring and ends its life by
 * reference count. init has to come first, since it fixes the length, framesize and data that the
 * other methods index by. Both write overloads advance writepos, a running frame count that is
 * wrapped into the ring only when a place in data is worked out.
 */
#include "audio/sample.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace audio {

Relaxed<int> lfofunction[kLfoFunctions][kLfoPoints];

sample::~sample() {
  // allocsize stays 0 for memory passed to init, which therefore remains its supplier's to
  // release.
  if (allocsize) delete[] data;
}

void sample::free() {
  if (dropref()) delete this;
}

int sample::init(int length_, int hertz_, int channels_, int bits_, void* data_) {
  if (allocsize) delete[] data;
  data = nullptr;
  allocsize = 0;

  hertz = hertz_;
  channels = channels_;
  bits = bits_;
  length = std::max(length_, 0);
  // Fewer than 8 bits count as 8, so 8-bit stereo takes 2 bytes a frame and 16-bit stereo 4.
  framesize = channels > 0 ? (std::max(bits, 8) * channels) / 8 : 0;
  if (data_) {
    data = static_cast<uint8_t*>(data_);
  } else {
    // The guard frame after the last one; a size past int's range or a
    // failed allocation leaves an empty sound that no voice will play.
    const int64_t bytes = int64_t(framesize) * (int64_t(length) + 1);
    // For 1000 frames of 16-bit stereo this is 4 * 1001 = 4004 bytes, zeroed.
    if (bytes > 0 && bytes <= INT_MAX) data = new (std::nothrow) uint8_t[size_t(bytes)]();
    if (data) {
      allocsize = int(bytes);
    } else if (bytes > 0) {
      length = 0;
    }
  }
  bytesize = int(std::min<int64_t>(int64_t(framesize) * length, INT_MAX));
  writepos.store(0, std::memory_order_relaxed);
  refcount.store(1, std::memory_order_relaxed);
  writeptr = data;

  loopstart = 0;
  looplength = length;
  playheadstart = 0;
  iswavetable = 0;
  isppgwavetable = 0;
  waveloopstart = 0;
  wavelength = 1;
  for (int i = 0; i < kWaveEntries; ++i) {
    wavetable[i] = i;
    wavetablerepeat[i] = 1;
  }
  for (int k = 0; k < 4; ++k) {
    dadsron[k] = 0;
    lfowave[k] = 0;
    lfotime[k] = 0;
    lfohertzrate[k] = 1000;
    lfosteps[k] = 8;
    for (int i = 0; i < 8; ++i) lfostep[k][i] = i;
    lfooffset[k] = 0;
    lfovoffset[k] = 0;
    lfoscale[k] = 1.0f;
  }
  for (int r = 0; r < kMatrixRows; ++r) {
    lfolevel[r] = 1.0f;
    for (int c = 0; c < kMatrixColumns; ++c) modmatrix[r][c] = 0;
  }
  rotoractive = 1;
  rotorcount = 4;
  rotortime = 250;
  for (int i = 0; i < kRotorEntries; ++i) {
    rotor[i] = 1.0f;
    rotorlevel[i] = 100;
  }
  return 0;
}

void sample::copyframe(int to, int from) {
  std::memmove(data + size_t(to) * framesize, data + size_t(from) * framesize, size_t(framesize));
}

// The guard frame repeats the first frame for a looping sound, the last one
// otherwise, so interpolating past the last frame reads a sensible value. An
// empty sound has no frame to copy.
void sample::setloop(int mode) {
  loop = mode;
  islooped = mode;
  if (!data || length < 1) return;
  // Copies the frame as it stands now, so if the first or last frame changes later, the guard
  // matches again only after another call.
  copyframe(length, mode != 0 ? 0 : length - 1);
}

namespace {
// The remainder takes the sign of v, so m is added to bring it into 0..m-1: Mod(-3, 8) goes -3, 5,
// 5.
int Mod(int64_t v, int m) { return int(((v % m) + m) % m); }
}  // namespace

int sample::write(const void* src, int frames, int readpos) {
  if (!src || frames <= 0 || length < 1 || !data) return 0;
  const auto* from = static_cast<const uint8_t*>(src);
  int done = 0;
  while (done < frames) {
    const int wp = writepos.load(std::memory_order_relaxed);
    if (int64_t(wp) - readpos >= length) break;
    const int w = Mod(wp, length);
    const int r = Mod(readpos, length);
    // Each turn copies one unbroken stretch, up to the reader or the ring's end. With length 100,
    // writepos 80 and readpos 50, it fills 80..99, then 0..49, and stops 100 frames ahead of the
    // reader.
    const int end = w < r ? r : length;
    int n = std::min(end - w, frames - done);
    if (n <= 0) break;
    std::memcpy(data + size_t(w) * framesize, from, size_t(n) * framesize);
    from += size_t(n) * framesize;
    done += n;
    writepos.store(wp + n, std::memory_order_release);
    writeptr = data + size_t(Mod(int64_t(wp) + n, length)) * framesize;
  }
  return done;
}

int sample::write(int frames) {
  if (length < 1 || !data) return 0;
  const int wp = writepos.load(std::memory_order_relaxed) + std::max(frames, 0);
  writepos.store(wp, std::memory_order_release);
  writeptr = data + size_t(wp % length) * framesize;
  // Counts completed trips round the ring: at length 100, position 250 returns 2 and leaves
  // writeptr at frame 50.
  return wp / length;
}

int sample::buffersize(int readpos) const {
  if (length < 1) return 0;
  const int wp = writepos.load(std::memory_order_relaxed);
  if (int64_t(wp) - readpos >= length) return 0;
  const int w = Mod(wp, length);
  const int r = Mod(readpos, length);
  // Equal places mean an empty ring here, as a full one has already returned 0.
  return (r - w == 0 || r < w) ? length - w : r - w;
}

// 16-bit data is read signed, as the renderer reads it.
int sample::peek(int frame) const {
  if (!data || frame < 0 || frame >= length) return 0;
  const uint8_t* p = data + size_t(frame) * framesize;
  // Moves unsigned 8-bit onto the signed 16-bit scale: 128 gives 0 and 255 gives 32512.
  if (bits == 8) return p[0] * 256 - 32768;
  int16_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void sample::setwavetable(int entry, int wave, int repeat) {
  if (entry < 0 || entry >= kWaveEntries) return;
  // A negative wave or a repeat below 1 keeps the stored value, so either can be changed alone.
  if (wave >= 0) wavetable[entry] = wave;
  if (repeat > 0) wavetablerepeat[entry] = repeat;
}

void sample::setdadsr(int env, int delay_, int attack_, int decay_, int sustain_, int release_) {
  // An envelope number outside 0..3 changes envelope 0 instead.
  if (env < 0 || env > 3) env = 0;
  delay[env] = std::max(delay_, 0);
  attack[env] = std::max(attack_, 0);
  decay[env] = std::max(decay_, 0);
  sustain[env] = std::max(sustain_, 0);
  release[env] = std::max(release_, 0);
  dadsron[env] = 1;
}

int sample::setrotorlevel(int index, int percent) {
  rotorlevel[index] = percent;
  rotor[index] = static_cast<float>(percent) / 100.0f;
  return 1;
}

}  // namespace audio
