// The material values every model renderer hands the model shader, and how
// they travel: per draw, as texture-coordinate sets 1, 4, 6 and 7 (third
// component always -1), the fog coordinate and the normal. Most carry two
// integers a and b packed into one float as a + (b + 100) * 100. No GL here.
//
//   TMaterialValues              the thirty material fields, in the renderer parameter order
//   MaterialOf(model), (slot)    those fields of an object record, or of a group member slot
//   PackMaterial(a, b)           a + (b + 100) * 100, in 64-bit integers, then as a float
//   Set7Q                        what set 7's fourth value carries (packed pair or smooth alone)
//   TMaterialAttributes          the values of one draw: sets 1, 4, 6, 7, fog coordinate, normal
//   MaterialAttributes(v, map, q)  those values; `map`: a texture atlas is loaded
//
// The packing is formed in 64-bit integers: values a loaded file carries
// may be anything, and a + (b + 100) * 100 overflows 32 bits near the
// limits. Below the limits the result is the one 32-bit arithmetic gives.
#pragma once

#include <array>
#include <cstdint>

class TModel;
class TGroup;

namespace render {

struct TMaterialValues {
  int32_t isLight = 0, isGlass = 0, isFauxLight = 0;
  int32_t reflect = 0, shine = 0, material = 0;
  int32_t data1 = 0, data2 = 0, data3 = 0, data4 = 0;
  int32_t fade = 0, smooth = 0, Invert = 0, raise = 0, SAlpha = 0;
  int32_t SSS = 0, SSScatter = 0, SSBounce = 0, bump = 0;
  float red2 = 0, green2 = 0, blue2 = 0;  // the record's integers as floats
  int32_t image1x = 0, image1y = 0, image1width = 0, image1height = 0;
  int32_t image2x = 0, image2y = 0, image2width = 0, image2height = 0;
};

TMaterialValues MaterialOf(const TModel& m);
TMaterialValues MaterialOf(const TGroup& slot);

float PackMaterial(int64_t a, int64_t b);

enum class Set7Q {
  PackedBounceSmooth,  // pack(SSBounce, smooth): the one-sided solid, glyph and voxel renderers
  Smooth,              // smooth alone: the two-sided and group-member renderers
};

struct TMaterialAttributes {
  std::array<float, 4> set1{}, set4{}, set6{}, set7{};
  float fog = 0;
  std::array<float, 3> normal{};
};

TMaterialAttributes MaterialAttributes(const TMaterialValues& v, bool textureMapLoaded, Set7Q q);

}  // namespace render
