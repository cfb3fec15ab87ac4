// TGradient: a colour ramp of 101 steps (positions 0..100) for red, green,
// blue and alpha, set by up to nine edit points and filled between them by
// straight lines. A particle look reads it by its life phase in percent.
//
//   construction            ramp 0, every edit point unset (-1), then yellow at 0, green at 50,
//                           magenta at 100, alpha 0 / 1 / 0, spread
//   SetEditCol(p, r, g, b)  point p (clamped to 0..8) at position trunc(p * 12.5): the raw values
//                           into the ramp, trunc(value * 255) into the edit entries (a value at or
//                           below -1/255 leaves that channel unset); no spread
//   SetEditAlpha(p, a)      the same for alpha
//   CalculateSpread()       CalculateRGBSpread, then CalculateAlphaSpread
//   CalculateRGBSpread()    from point 0, segment by segment to the next point set for colour (any
//                           channel set): each channel from edit/255 in steps of
//                           (next - this) / ((next - i) * 12.5) per position, both ends written;
//                           positions after the last set point keep their values
//   CalculateAlphaSpread()  the same walk over alpha alone
//   SetGLColor(pos)         the current colour := the ramp at trunc(pos)
//   SetGLRGB(pos)           the secondary colour := its red, green and blue there
// Positions outside 0..100 (and NaN) read the nearest end of the ramp.
#pragma once

#include <array>
#include <cstdint>

class TGradient {
 public:
  static constexpr int kSteps = 101;
  static constexpr int kPoints = 9;

  std::array<float, kSteps> red{}, green{}, blue{}, alpha{};
  // Entries 0..8 are the edit points (0..255 when set, -1 when not); entry 9 is spare.
  std::array<int32_t, 10> redEdit{}, greenEdit{}, blueEdit{}, alphaEdit{};

  TGradient();

  int CalculateSpread();
  int CalculateRGBSpread();
  int CalculateAlphaSpread();
  int SetEditCol(int32_t point, float r, float g, float b);
  int SetEditAlpha(int32_t point, float a);
  int SetGLColor(float position) const;
  int SetGLRGB(float position) const;
};
