/*
 * Gathers the material fields of an object or a group slot into one plain struct and packs them
 * into the floats of a draw. Both MaterialOf overloads go through the Fields template, so the two
 * record types share a single field list, and MaterialAttributes pairs up the result with
 * PackMaterial.
 */
#include "render/material_pack.h"

#include <cmath>

#include "model/kind_records.h"
#include "model/model_record.h"

namespace render {

namespace {

// raise comes in as an argument because the two record types spell that field differently; the
// other fields read here must have the same name in both.
template <class Record>
TMaterialValues Fields(const Record& r, int32_t raise) {
  TMaterialValues v;
  v.isLight = r.isLight;
  v.isGlass = r.isGlass;
  v.isFauxLight = r.isFauxLight;
  v.reflect = r.reflect;
  v.shine = r.shine;
  v.material = r.material;
  v.data1 = r.data1;
  v.data2 = r.data2;
  v.data3 = r.data3;
  v.data4 = r.data4;
  v.fade = r.fade;
  v.smooth = r.smooth;
  v.Invert = r.Invert;
  v.raise = raise;
  v.SAlpha = r.SAlpha;
  v.SSS = r.SSS;
  v.SSScatter = r.SSScatter;
  v.SSBounce = r.SSBounce;
  v.bump = r.bump;
  v.red2 = static_cast<float>(r.red2);
  v.green2 = static_cast<float>(r.green2);
  v.blue2 = static_cast<float>(r.blue2);
  v.image1x = r.image1x;
  v.image1y = r.image1y;
  v.image1width = r.image1width;
  v.image1height = r.image1height;
  v.image2x = r.image2x;
  v.image2y = r.image2y;
  v.image2width = r.image2width;
  v.image2height = r.image2height;
  return v;
}

}  // namespace

TMaterialValues MaterialOf(const TModel& m) { return Fields(m, m.raise); }
TMaterialValues MaterialOf(const TGroup& slot) { return Fields(slot, slot.Raise); }

// The pair (7, 3) gives 7 + 103 * 100 = 10307. So does (107, 2), so a pair stays distinct only
// while a is within 0..99.
float PackMaterial(int64_t a, int64_t b) { return static_cast<float>(a + (b + 100) * 100); }

TMaterialAttributes MaterialAttributes(const TMaterialValues& v, bool textureMapLoaded, Set7Q q) {
  TMaterialAttributes out;
  if (textureMapLoaded && v.image1x >= 0) {
    out.set1 = {PackMaterial(v.image1x, v.image1y), PackMaterial(v.image2x, v.image2y), -1,
                PackMaterial(v.image1width, v.image1height)};
  } else {
    // Plain zeros differ from a packed pair of zeros, which would be 10000.
    out.set1 = {0, 0, -1, 0};
  }
  out.set4 = {PackMaterial(v.reflect, v.shine), PackMaterial(v.SSS, v.SSScatter), -1,
              static_cast<float>(v.isLight)};
  out.set6 = {PackMaterial(v.material, v.bump), PackMaterial(v.data1, v.data2), -1,
              PackMaterial(v.SAlpha, v.data4)};
  // With SSBounce 0 and smooth 1 this is 1 for Smooth and 10100 for the packed form.
  const float set7q =
      q == Set7Q::Smooth ? static_cast<float>(v.smooth) : PackMaterial(v.SSBounce, v.smooth);
  out.set7 = {PackMaterial(v.data3, v.fade), PackMaterial(v.image2width, v.image2height), -1, set7q};
  out.fog = PackMaterial(v.Invert, v.raise);
  // Truncated toward zero as an integer would be, without the conversion
  // that overflows for the values a file can hold.
  out.normal = {std::trunc(v.red2 + v.green2 * 256.0f), 0.0f, v.blue2};
  return out;
}

}  // namespace render
