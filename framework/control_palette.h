// The control palette: bits 11 to 18 of a painter's style word pick one of 48
// colours (index n has the style value n * 2048; 0 and 49..255 pick none).
//   SetVuisColor(style, apply)  load the picked colour into AppCol; when the
//                               word is above 1024 and apply is set, make AppCol
//                               the drawing colour; returns the word's bits 0..8
//   kPaletteSize                number of palette entries
#pragma once

#include <cstdint>

constexpr int kPaletteSize = 48;

int SetVuisColor(int32_t style, int apply);
