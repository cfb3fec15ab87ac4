// The shared palette and the colour operations on face corners.
//
//   AddColor(r, g, b, a)          index of an equal colour, else stores a new one
//                                 (free entry first, else appended; grows by 100)
//   ColorModify(index, amount)    entry brightened (+) or darkened (-) by 2*amount per byte
//   ColorDesaturate(index)        the grey of the entry, alpha kept
//   RemoveUnusedColors()          frees entries no face corner (and no held colour
//                                 undo snapshot) uses
//   GetVertexColors(object)       running average of the picked corners' colours, 0..255
//   VertexColorAssign(o, r,g,b,a) picked corners take one colour
//   VertexColorTint(o, r,g,b, n)  picked corners blend toward (r, g, b) by n/255
//   VertexColorModify(o, amount)  ColorModify on the picked corners
//   VertexColorRandom(o, range)   ColorModify by random 1..|range| on the picked corners
//   VertexColorDesaturate(o)      ColorDesaturate on the picked corners
//   AssignBaseColor(o, r, g, b)   every corner of the object takes one opaque colour
//   GetLength(x, y, z)            length of a vector
//   ColorByte(channel)            a channel 0..1 as its byte (times 255, truncated)
//
// Bytes are clamped to 0..255. The operations take no undo snapshot and do
// not renew identities: the editor's colour commands do that around them.
// Objects that are not live, or own no geometry, are left alone.
#pragma once

#include <cstdint>

#include "model/records.h"

int32_t AddColor(int32_t r, int32_t g, int32_t b, int32_t a);
int32_t ColorModify(int32_t index, int32_t amount);
int32_t ColorDesaturate(int32_t index);
int32_t RemoveUnusedColors();
TRGBAColor GetVertexColors(int32_t object);
int32_t VertexColorAssign(int32_t object, int32_t r, int32_t g, int32_t b, int32_t a);
int32_t VertexColorTint(int32_t object, float r, float g, float b, int32_t amount);
int32_t VertexColorModify(int32_t object, int32_t amount);
int32_t VertexColorRandom(int32_t object, int32_t range);
int32_t VertexColorDesaturate(int32_t object);
int32_t AssignBaseColor(int32_t object, int32_t r, int32_t g, int32_t b);
float GetLength(float x, float y, float z);
int32_t ColorByte(float channel);
