/*
 * Turns the colour bits of a painter's style word into a change of the shared AppCol object and
 * hands the low bits back to the caller. The colour is kept in AppCol between calls, so a word
 * that picks nothing leaves the previous colour in place, and that colour can still be made the
 * drawing colour. Loading and applying are separate steps: with apply at 0 the picked colour is
 * loaded and waits in AppCol.
 */
#include "framework/control_palette.h"

#include "framework/theme_colors.h"

namespace {

// A few entries follow the named-colour table instead of holding fixed values.
struct PaletteEntry {
  // Read only when name is nullptr; in a named entry these three numbers have no effect on what is
  // drawn.
  int r, g, b;
  const char* name;  // nullptr: fixed value
};

// An entry's place is its meaning: style index n reads element n - 1, so inserting or moving a row
// recolours every style word that points at or past it. A row too many fails to compile, but a
// missing one is filled with zeros, which is a fixed black.
constexpr PaletteEntry kPalette[kPaletteSize] = {
    {140, 140, 140, nullptr},      // 1
    {91, 140, 231, "duskblue"},    // 2
    {133, 102, 222, nullptr},      // 3
    {255, 0, 128, nullptr},        // 4
    {230, 10, 0, nullptr},         // 5
    {200, 50, 50, nullptr},        // 6
    {195, 86, 23, nullptr},        // 7
    {238, 154, 77, nullptr},       // 8
    {212, 160, 23, nullptr},       // 9
    {255, 165, 0, "orange"},       // 10
    {108, 196, 23, nullptr},       // 11
    {40, 210, 40, "lightgreen"},   // 12
    {70, 250, 70, nullptr},        // 13
    {28, 206, 156, nullptr},       // 14
    {183, 231, 247, nullptr},      // 15
    {190, 190, 190, nullptr},      // 16
    {255, 255, 255, nullptr},      // 17
    {65, 208, 255, nullptr},       // 18
    {173, 88, 233, "lightviolet"}, // 19
    {245, 194, 247, nullptr},      // 20
    {250, 70, 50, nullptr},        // 21
    {247, 101, 65, nullptr},       // 22
    {230, 116, 81, nullptr},       // 23
    {249, 150, 107, nullptr},      // 24
    {253, 208, 23, nullptr},       // 25
    {255, 243, 128, nullptr},      // 26
    {238, 250, 74, "lemon"},       // 27
    {225, 251, 50, nullptr},       // 28
    {228, 255, 176, nullptr},      // 29
    {165, 238, 215, nullptr},      // 30
    {217, 243, 250, nullptr},      // 31
    {200, 200, 200, "snowgrey"},   // 32
    {44, 148, 7, nullptr},         // 33
    {172, 244, 87, nullptr},       // 34
    {165, 42, 42, nullptr},        // 35
    {117, 10, 10, nullptr},        // 36
    {50, 0, 0, nullptr},           // 37
    {55, 55, 55, nullptr},         // 38
    {0, 0, 128, nullptr},          // 39
    {37, 65, 23, "darkgreen"},     // 40
    {30, 30, 30, nullptr},         // 41
    {128, 0, 0, nullptr},          // 42
    {128, 0, 128, nullptr},        // 43
    {80, 80, 80, nullptr},         // 44
    {130, 10, 0, nullptr},         // 45
    {92, 96, 108, nullptr},        // 46
    {40, 40, 198, nullptr},        // 47
    {153, 122, 222, nullptr},      // 48
};

}  // namespace

int SetVuisColor(int32_t style, int apply) {
  // For style 20485, which is 10 * 2048 + 5, the shift gives 10, so entry 10 ("orange") is picked
  // and the call returns 5. Bits above 18 are masked away: 524288 (256 * 2048) gives index 0.
  const int index = (style >> 11) & 255;
  // Index 0 has no entry, and without the upper bound an index such as 49 would read past the
  // table.
  if (index >= 1 && index <= kPaletteSize) {
    const PaletteEntry& e = kPalette[index - 1];
    if (e.name)
      AppCol.SetName(e.name);
    else
      AppCol.SetCol(e.r, e.g, e.b);
  }
  // The whole word is compared, not the index: 1025..2047 re-applies
  // whatever AppCol already held.
  if (style > 1024 && apply != 0) AppCol.SetFG();
  // Keeps values 0 to 511. Bits 9 and 10 belong neither to this result nor to the index, yet they
  // do count in the comparison with 1024 above.
  return style & 511;
}
