/*
 * Turns colour names and numbers into RGB components and converts between components and packed
 * 0xRRGGBB values. Text lookups go through NamedColorNumber, whose result indexes the fixed table;
 * SetNum is the one place that copies a table entry into a colour. The same table is packed into
 * gIntColor by a static object during program start.
 */
#include "framework/color.h"

#include <algorithm>

namespace {

struct NamedColor {
  const char* name;
  int r, g, b;
};

// Number 17 answers to a second name, "darkred" (see NamedColorNumber).
constexpr NamedColor kNamedColors[kNamedColorCount] = {
    {"white", 255, 255, 255},      {"lightestgrey", 220, 220, 220},
    {"snowgrey", 200, 200, 200},   {"lightergrey", 180, 180, 180},
    {"grey", 127, 128, 128},       {"darkgrey", 64, 64, 64},
    {"red", 255, 0, 0},            {"green", 0, 255, 0},
    {"blue", 0, 0, 255},           {"yellow", 255, 255, 0},
    {"cyan", 0, 255, 255},         {"magenta", 255, 0, 255},
    {"purple", 128, 0, 128},       {"lightpurple", 255, 0, 128},
    {"darkblue", 0, 0, 128},       {"orange", 255, 165, 0},
    {"brown", 165, 42, 42},        {"maroon", 128, 0, 0},
    {"violet", 141, 56, 201},      {"lightviolet", 173, 88, 233},
    {"skyblue", 198, 222, 255},    {"lightblue", 173, 223, 255},
    {"duskblue", 91, 140, 231},    {"pink", 247, 120, 161},
    {"lightgreen", 40, 210, 40},   {"seagreen", 78, 137, 117},
    {"springgreen", 74, 160, 44},  {"darkgreen", 37, 65, 23},
    {"lime", 108, 196, 23},        {"lemon", 238, 250, 74},
    {"apricot", 255, 243, 128},    {"gold", 212, 160, 23},
    {"lightgold", 253, 208, 23},   {"darkgold", 175, 120, 23},
    {"khaki", 130, 120, 57},       {"darkorange", 195, 86, 23},
    {"yellowgreen", 177, 251, 23}, {"olive", 128, 128, 0},
    {"darkpurple", 70, 27, 126},   {"plum", 185, 59, 143},
    {"coral", 247, 101, 65},       {"lightcoral", 231, 116, 113},
    {"salmon", 230, 116, 81},      {"lightsalmon", 249, 150, 107},
    {"sandybrown", 238, 154, 77},  {"hotpink", 246, 96, 171},
    {"darkhotpink", 125, 34, 82},  {"black", 0, 0, 0},
    {"darkestgrey", 34, 34, 34},   {"lightgrey", 148, 148, 148},
    {"darkergrey", 96, 96, 96},
};

// Changes only ASCII A to Z, so the result does not depend on the locale and other bytes pass
// through unaltered.
std::string Lower(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Exact match on the lower-cased text against "0".."50" and the names;
// -1 when nothing matches.
int NamedColorNumber(const std::string& text) {
  const std::string key = Lower(text);
  for (int n = 0; n < kNamedColorCount; ++n) {
    // The number is compared as text, so "7" finds green, while "07" or " 7" finds nothing.
    if (key == std::to_string(n) || key == kNamedColors[n].name) return n;
  }
  if (key == "darkred") return 17;
  return -1;
}

int Clamp255(int v) { return std::clamp(v, 0, 255); }

}  // namespace

int32_t gIntColor[kNamedColorCount] = {};

int TMColor::SetNum(int number) {
  // Also catches the -1 that NamedColorNumber gives for unknown text, which is how SetName falls
  // back to white.
  if (number < 0 || number >= kNamedColorCount) number = 0;  // white
  r = kNamedColors[number].r;
  g = kNamedColors[number].g;
  b = kNamedColors[number].b;
  return 0;
}

int TMColor::SetName(const std::string& text) { return SetNum(NamedColorNumber(text)); }

// The result 0 is ambiguous: it stands for white as well as for text that matched nothing.
int TMColor::GetNum(const std::string& text) const { return std::max(NamedColorNumber(text), 0); }

int TMColor::Copy(const TMColor& other) {
  r = other.r;
  g = other.g;
  b = other.b;
  return 0;
}

// For example, 0xFFA500 gives 255, 165, 0. The masks also drop any sign bits that the right shift
// brings in from a negative value.
int TMColor::SetRGB(int32_t packed) {
  r = (packed >> 16) & 255;
  g = (packed >> 8) & 255;
  b = packed & 255;
  return 0;
}

// Works on the arguments alone, not on this colour's components. Values are masked rather than
// clamped: 256 packs as 0 and -1 as 255.
int TMColor::GetIntCol(int32_t red, int32_t green, int32_t blue) const {
  return ((red & 255) << 16) | ((green & 255) << 8) | (blue & 255);
}

int TMColor::SetCol(int32_t red, int32_t green, int32_t blue) {
  r = red;
  g = green;
  b = blue;
  return 0;
}

// Clamping loses the excess, so opposite shifts need not cancel: 250 raised by 10 becomes 255, and
// lowering that by 10 gives 245. Even a delta of 0 pulls components left out of range by SetCol
// back to 0..255.
int TMColor::Modify(int32_t delta) {
  r = Clamp255(r + delta);
  g = Clamp255(g + delta);
  b = Clamp255(b + delta);
  return 0;
}

void InitIntColors() {
  TMColor c;
  for (int n = 0; n < kNamedColorCount; ++n) {
    // GetIntCol reads only its arguments, so the colour just set has to be passed back in; entry
    // 15 becomes 0xFFA500.
    c.SetNum(n);
    gIntColor[n] = c.GetIntCol(c.r, c.g, c.b);
  }
}

namespace {

// The packed table is ready before anything runs: the colour unit fills it
// at program start, as its start-up always has.
struct IntColorsAtStart {
  // The named table is constexpr, so it is already filled when this constructor runs.
  IntColorsAtStart() { InitIntColors(); }
} const kIntColorsAtStart;

}  // namespace
