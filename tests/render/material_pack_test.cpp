// The material values as the model shader receives them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "render/material_pack.h"

namespace {

using render::MaterialAttributes;
using render::PackMaterial;
using render::Set7Q;
using render::TMaterialValues;

TEST(MaterialPack, PacksTwoIntegersIntoOneFloat) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  const struct {
    int64_t a, b;
    float want;
  } cases[] = {
      {0, 0, 10000},
      {3, 5, 10503},
      {7, -100, 7},
      {-1, 0, 9999},
      {5, 20, 12005},
      {3, 50, 15003},
      // A file can hold any value: no 32-bit overflow near the limits.
      {kMax, 0, float(kMax + 10000)},
      {0, kMax, float((kMax + 100) * 100)},
      {kMax, kMax, float(kMax + (kMax + 100) * 100)},
      {kMin, kMin, float(kMin + (kMin + 100) * 100)},
      {kMin, -100, float(kMin)},
  };
  for (const auto& c : cases) EXPECT_EQ(PackMaterial(c.a, c.b), c.want) << c.a << ", " << c.b;
}

TEST(MaterialPack, AttributesOfOneDraw) {
  TMaterialValues v;
  v.isLight = 1;
  v.reflect = 5, v.shine = 20;
  v.SSS = 1, v.SSScatter = 2, v.SSBounce = 7, v.smooth = 1;
  v.material = 3, v.bump = 4, v.data1 = 6, v.data2 = 8, v.data3 = 9, v.data4 = 11;
  v.SAlpha = 12, v.fade = 13, v.Invert = 14, v.raise = 15;
  v.red2 = 10, v.green2 = 2, v.blue2 = 7;
  v.image1x = 0, v.image1y = 1, v.image1width = 2, v.image1height = 3;
  v.image2x = 4, v.image2y = 5, v.image2width = 6, v.image2height = 7;

  const auto packed = MaterialAttributes(v, true, Set7Q::PackedBounceSmooth);
  EXPECT_EQ(packed.set1, (std::array<float, 4>{10100, 10504, -1, 10302}));
  EXPECT_EQ(packed.set4, (std::array<float, 4>{12005, 10201, -1, 1}));
  EXPECT_EQ(packed.set6, (std::array<float, 4>{10403, 10806, -1, 11112}));
  EXPECT_EQ(packed.set7, (std::array<float, 4>{11309, 10706, -1, 10107}));
  EXPECT_EQ(packed.fog, 11514);
  EXPECT_EQ(packed.normal, (std::array<float, 3>{522, 0, 7}));

  // Two-sided and member draws send smooth alone as set 7's last value.
  EXPECT_EQ(MaterialAttributes(v, true, Set7Q::Smooth).set7[3], 1);

  // Set 1 carries values only with an atlas loaded and a first rectangle at 0 or more.
  EXPECT_EQ(MaterialAttributes(v, false, Set7Q::Smooth).set1, (std::array<float, 4>{0, 0, -1, 0}));
  v.image1x = -1;
  EXPECT_EQ(MaterialAttributes(v, true, Set7Q::Smooth).set1, (std::array<float, 4>{0, 0, -1, 0}));
}

TEST(MaterialPack, NormalCarriesTheSecondColour) {
  const struct {
    float red2, green2, blue2;
    std::array<float, 3> want;
  } cases[] = {
      {10, 2, 7, {522, 0, 7}},
      {200, 100, 50, {25800, 0, 50}},
      {-10, 0, 0, {-10, 0, 0}},
      // Far beyond an int: truncated toward zero without overflow.
      {3e9f, 3e9f, 1, {std::trunc(3e9f + 3e9f * 256), 0, 1}},
  };
  for (const auto& c : cases) {
    TMaterialValues v;
    v.red2 = c.red2, v.green2 = c.green2, v.blue2 = c.blue2;
    EXPECT_EQ(MaterialAttributes(v, false, Set7Q::Smooth).normal, c.want) << c.red2 << ", " << c.green2;
  }
}

}  // namespace
