// The colour picker's displayed colour.
//
//   LightnessChannel(c, l)   one channel c (0..255) under lightness l: below 255
//                            scaled by l / 255 and rounded down, at 255 unchanged,
//                            above 255 raised by l - 256 and held at 255
#pragma once

#include <cstdint>

int32_t LightnessChannel(int32_t c, int32_t l);
