// The colour picker's displayed colour.
//
//   LightnessChannel(c, l)   one channel c (0..255) under lightness l: below 255
//                            scaled by l / 255 and rounded down, at 255 unchanged,
//                            above 255 raised by l - 256 and held at 255
//   SaturateChannels(r,g,b,s) each channel (c x s + grey x (255 - s)) div 255,
//                            grey = (r + g + b) div 3: 255 full colour, 0 grey
//   ShownColor(e)            e with r, g, b lit by its l and then saturated by
//                            its s: what a colour-group entry looks like
// Both work in 64 bits, so values read from a settings file cannot overflow.
#pragma once

#include <cstdint>

#include "framework/color.h"

int32_t LightnessChannel(int32_t c, int32_t l);
void SaturateChannels(int32_t& r, int32_t& g, int32_t& b, int32_t s);
TRGBALColor ShownColor(const TRGBALColor& e);
