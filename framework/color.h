// Colours of the framework.
//
// TMColor: an RGB colour of three ints with a fixed table of 51 named colours.
//   GetRed/GetGreen/GetBlue   the components
//   SetNum(n)                 named colour n (0..50), white otherwise
//   SetName(text)             named colour by name or number text, any case; white otherwise
//   GetNum(text)              number of a named colour, 0 when nothing matches
//   Copy(other)               take another colour's components
//   SetRGB(packed)            from 0xRRGGBB (higher bits ignored)
//   GetIntCol(r, g, b)        0xRRGGBB of the arguments' low 8 bits
//   SetCol(r, g, b)           store as given, no clamping
//   Modify(delta)             add delta to each component, clamp to 0..255
//   SetFGDark(factor)         drawing colour = components * factor (not clamped)
//   SetFG()                   drawing colour = components
// TRGBALColor: the colour picker's record (r, g, b, a, lightness, saturation).
// MultiplyColor / ModifyColor scale or shift the current drawing colour.
// gIntColor holds the named colours packed; InitIntColors() fills it.
#pragma once

#include <cstdint>
#include <string>

class TMColor {
 public:
  int32_t r = 0;
  int32_t g = 0;
  int32_t b = 0;

  int GetRed() const { return r; }
  int GetGreen() const { return g; }
  int GetBlue() const { return b; }
  int SetNum(int number);
  int SetName(const std::string& text);
  int GetNum(const std::string& text) const;
  int Copy(const TMColor& other);
  int SetRGB(int32_t packed);
  int GetIntCol(int32_t red, int32_t green, int32_t blue) const;
  int SetCol(int32_t red, int32_t green, int32_t blue);
  int Modify(int32_t delta);
  // These two only change the drawing layer's colour; its alpha stays.
  int SetFGDark(float factor) const;
  int SetFG() const;
};

class TRGBALColor {
 public:
  int32_t r = 255;
  int32_t g = 0;
  int32_t b = 0;
  int32_t a = 255;
  int32_t l = 255;  // lightness setting of the colour picker
  int32_t s = 255;  // saturation setting of the colour picker
};

constexpr int kNamedColorCount = 51;

// Packed named colours, entry n = named colour n. Filled by InitIntColors().
extern int32_t gIntColor[kNamedColorCount];
void InitIntColors();

// Both change only red, green and blue of the drawing colour, clamped to 0..255.
int MultiplyColor(float factor);
int ModifyColor(int delta);
