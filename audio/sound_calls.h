// The engine's flat call interface, sound half: creating, filling and
// freeing sounds, and every sound parameter. A sound is its `sample`
// record. While the interface is closed, or without a sound, each call
// changes nothing and returns the default noted below (0 unless said);
// setters return 1 when they stored something.
//
// Indexes are tested as unsigned numbers: LFO 0..3, function 0..9,
// envelope 0..3, matrix row 0..15 and column 0..17, rotor step 1..16 for
// the value calls and entry 0..16 for the level calls, sequence entry
// 0..127. Values that reach the renderer are kept inside what it can play:
// loop points and the play-head start inside the sample, the sequence
// length 1..128.
#pragma once

#include <cstdint>

namespace audio {
class sample;
}

// length frames of `bits`-bit values, `channels` channels. With loop
// 0x80000000 the sound plays the caller's memory in place (length + 1
// frames, the last one the guard frame); otherwise data (if any) is copied.
audio::sample* tn_CreateSound(int length, int bits, int channels, int hertz, const void* data, int loop);
int tn_WriteSound(audio::sample* s, const void* data, int frames);
int tn_FreeSound(audio::sample* s);

int tn_GetSoundHertz(audio::sample* s);
int tn_SetSoundHertz(audio::sample* s, int hertz);
uint8_t* tn_GetSoundSample(audio::sample* s);  // null while closed
int tn_GetSoundSampleLength(audio::sample* s);
int tn_GetSoundSampleMono(audio::sample* s);
int tn_GetSoundSampleBits(audio::sample* s);
int tn_GetSoundLoop(audio::sample* s);
int tn_GetSoundIsLooped(audio::sample* s);
int tn_SetSoundIsLooped(audio::sample* s, int flag);
int tn_SetSoundLoopStart(audio::sample* s, int frame);
int tn_SetSoundLoopLength(audio::sample* s, int frames);
int tn_GetSoundLoopStart(audio::sample* s);
int tn_GetSoundLoopLength(audio::sample* s);
int tn_SetSoundPlayheadStart(audio::sample* s, int frame);
int tn_SetSoundWaveTableAmount(audio::sample* s, int count);
int tn_GetSoundWaveTableAmount(audio::sample* s);
int tn_SetSoundWaveLoopStart(audio::sample* s, int entry);
int tn_GetSoundWaveLoopStart(audio::sample* s);  // -1 closed
int tn_SetSoundWaveLength(audio::sample* s, int count);
int tn_GetSoundWaveLength(audio::sample* s);  // 1 closed
int tn_SetSoundIsWavetable(audio::sample* s, int flag);
int tn_GetSoundIsWavetable(audio::sample* s);
int tn_SetSoundIsPPGWavetable(audio::sample* s, int flag);
int tn_GetSoundIsPPGWavetable(audio::sample* s);
int tn_SetSoundWaveTable(audio::sample* s, int entry, int wave);
int tn_SetSoundWaveTableRepeat(audio::sample* s, int entry, int repeat);
int tn_SetSoundWaveTableRep(audio::sample* s, int entry, int wave, int repeat);
int tn_GetSoundWaveTable(audio::sample* s, int entry);        // -1 closed or bad entry
int tn_GetSoundWaveTableRepeat(audio::sample* s, int entry);  // -1 closed or bad entry

int tn_SetSoundADSR(audio::sample* s, int env, int delay, int attack, int decay, int sustain, int release);
int tn_GetSoundDelay(audio::sample* s, int env);
int tn_GetSoundAttack(audio::sample* s, int env);
int tn_GetSoundDecay(audio::sample* s, int env);
int tn_GetSoundSustain(audio::sample* s, int env);  // 0xFFF when not set or closed
int tn_GetSoundRelease(audio::sample* s, int env);

int tn_SetSoundLFOWave(audio::sample* s, int lfo, int function);
int tn_GetSoundLFOWave(audio::sample* s, int lfo);
int tn_SetSoundLFOTime(audio::sample* s, int lfo, int mode);
int tn_GetSoundLFOTime(audio::sample* s, int lfo);
int tn_SetSoundLFOHertzRate(audio::sample* s, int lfo, int millihertz);
int tn_GetSoundLFOHertzRate(audio::sample* s, int lfo);
int tn_SetSoundLFOSteps(audio::sample* s, int lfo, int count);
int tn_GetSoundLFOSteps(audio::sample* s, int lfo);
int tn_SetSoundLFOStep(audio::sample* s, int lfo, int step, int value);
int tn_GetSoundLFOStep(audio::sample* s, int lfo, int step);
int tn_SetSoundLFOOffset(audio::sample* s, int lfo, int offset);
int tn_GetSoundLFOOffset(audio::sample* s, int lfo);
int tn_SetSoundLFOVerticalOffset(audio::sample* s, int lfo, int offset);
int tn_GetSoundLFOVerticalOffset(audio::sample* s, int lfo);
int tn_SetSoundLFOScale(audio::sample* s, int lfo, int thousandths);
int tn_GetSoundLFOScale(audio::sample* s, int lfo);
int tn_SetSoundLFOLevel(audio::sample* s, int row, int percent);
int tn_GetSoundLFOLevel(audio::sample* s, int row);
int tn_SetSoundModMatrix(audio::sample* s, int row, int column, int on);
int tn_GetSoundModMatrix(audio::sample* s, int row, int column);

int tn_SetSoundRotorActive(audio::sample* s, int on);
int tn_GetSoundRotorActive(audio::sample* s);
int tn_SetSoundRotorTime(audio::sample* s, int ms);
int tn_GetSoundRotorTime(audio::sample* s);  // 250 closed
int tn_SetSoundRotorCount(audio::sample* s, int count);
int tn_GetSoundRotorCount(audio::sample* s);  // 4 closed
// Step s sets rotor entry s - 1 and reads rotor level s, as the program has it.
int tn_SetSoundRotor(audio::sample* s, int step, int value);
int tn_GetSoundRotor(audio::sample* s, int step);  // 1 closed
int tn_SetSoundRotorLevel(audio::sample* s, int entry, int percent);
int tn_GetSoundRotorLevel(audio::sample* s, int entry);

// The shared LFO tables (the sound is not used): point clamped to 0..999.
int tn_SetSoundFunction(audio::sample* s, int function, int point, int value);
int tn_GetSoundFunction(audio::sample* s, int function, int point);
