// TStormDefine: every parameter of one particle storm object (kind 10),
// reached through TModel::StormDefs. The builder makes one with these
// defaults for each kind-10 object; the file reader overwrites the stored
// fields; the storm duplicate copies it.
//
//   copy(source)   all fields, LastEmit included; a null source changes nothing
//
// The four curves share one layout: kind, Time, Start, RotStart, End, Width,
// Random. Colours are 0..1; the editor keeps colArDiff = colBRed - colARed
// (and so on) and colBrDiff = colCRed - colBRed.
#pragma once

#include <cstdint>

class TStormDefine {
 public:
  int32_t Emit = 1;          // 0: emit at every 3D draw; else every emitrate ms
  int32_t EmitRandom = 0;    // +/- spread added to LastEmit after an emission
  int32_t emitrate = 1000;   // ms between emissions
  int32_t LastEmit = 0;      // run-time clock of the last emission; not saved
  int32_t FlatFacing = 0;    // 0 camera-facing pool, else flat pool
  int32_t ParticleA = 0;     // first atlas picture
  int32_t ParticleB = 1;     // second atlas picture
  int32_t ABMix = 2;         // curve kind of the A/B picture mix
  float ABTime = 1.0f;
  float ABStart = 0.0f;
  float ABRotStart = 0.0f;
  float ABEnd = 1.0f;
  float ABWidth = 1.0f;
  float ABRandom = 0.0f;
  int32_t life = 1000;       // ms
  int32_t lifeRandom = 0;    // extra 0..lifeRandom ms
  float gravity = 0.0f;
  float windfx = 0.0f;
  int32_t scalekind = 2;
  float scaleTime = 1.0f;
  float scaleStart = 0.0f;
  float scaleRotStart = 0.0f;
  float scaleEnd = 1.0f;
  float scaleWidth = 1.0f;
  float ScaleRandom = 0.0f;
  int32_t alphakind = 2;
  float alphaTime = 1.0f;
  float alphaStart = 0.0f;
  float alphaRotStart = 0.0f;
  float alphaEnd = 1.0f;
  float alphaWidth = 1.0f;
  float alphaRandom = 0.0f;
  int32_t rotatekind = 2;
  float rotateTime = 1.0f;
  float rotateStart = 0.0f;
  float rotateRotStart = 0.0f;
  float rotateEnd = 1.0f;
  float rotateWidth = 1.0f;
  float rotateRandom = 0.0f;
  int32_t Additive = 0;      // 0 blended, else added
  float xmov = 0.0f, ymov = 0.0f, zmov = 0.0f;
  float xmovrand = 0.0f, ymovrand = 0.0f, zmovrand = 0.0f;
  float colMiddle = 0.25f;   // phase where stage A->B ends
  float colMiddle2 = 0.75f;  // length of stage B->C
  float colARed = 1.0f, colAGreen = 0.0f, colABlue = 0.0f;
  float colARandom = 0.0f;
  float colArDiff = -1.0f, colAgDiff = 1.0f, colAbDiff = 0.0f;
  float colBRed = 0.0f, colBGreen = 1.0f, colBBlue = 0.0f;
  float colBRandom = 0.0f;
  float colBrDiff = 0.0f, colBgDiff = -1.0f, colBbDiff = 1.0f;
  float colCRed = 0.0f, colCGreen = 0.0f, colCBlue = 1.0f;
  float colCRandom = 0.0f;

  int32_t copy(const TStormDefine* source) {
    if (source) *this = *source;
    return 0;
  }
};
