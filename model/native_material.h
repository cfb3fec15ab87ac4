// Material blocks of the native model file: the 34 values of "mat7" and of
// each "gr11" record, and the shorter blocks of older files. TModel and
// TGroup carry the same material fields (TGroup spells raise "Raise"), so
// one template serves both.
//
//   MatField                    the 34 fields in file order
//   MatLayout                   the blocks by number of values (M34 .. M6)
//   MaterialLayout(layout)      a block's fields in file order
//   MaterialBlock               values read from a file, with the fields present
//   ApplyMaterial(target, blk)  the fields present go to a TModel or TGroup
//   MaterialValue(src, field)   one field of a TModel or TGroup as the int32 written
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>

#include "model/kind_records.h"
#include "model/model_record.h"

namespace native {

enum MatField : int32_t {
  kImage1x, kImage1y, kImage1width, kImage1height, kImage2x, kImage2y, kImage2width,
  kImage2height, kAlphaOn, kIsLight, kIsFauxLight, kIsGlass, kIs2Sided, kCastShadow, kReflect,
  kShine, kAlpha, kMaterial, kData1, kData2, kData3, kData4, kSmooth, kInvert, kRaise, kSAlpha,
  kSSS, kSSScatter, kSSBounce, kBump, kFade, kRed2, kGreen2, kBlue2, kMatFieldCount
};

enum class MatLayout { M34, M31, M25, M20, M11, M10, M6 };

std::span<const MatField> MaterialLayout(MatLayout layout);

struct MaterialBlock {
  int32_t ints[kMatFieldCount] = {};
  float alpha = 0.0f;
  uint64_t present = 0;

  bool Has(MatField f) const { return (present >> f) & 1u; }
  void Set(MatField f, int32_t raw) {
    if (f == kAlpha) alpha = std::bit_cast<float>(raw);
    else ints[f] = raw;
    present |= uint64_t{1} << f;
  }
};

// The int32 field of a TModel or TGroup that a material value names; null for alpha.
template <class T>
int32_t* MaterialInt(T& t, MatField f) {
  switch (f) {
    case kImage1x: return &t.image1x;
    case kImage1y: return &t.image1y;
    case kImage1width: return &t.image1width;
    case kImage1height: return &t.image1height;
    case kImage2x: return &t.image2x;
    case kImage2y: return &t.image2y;
    case kImage2width: return &t.image2width;
    case kImage2height: return &t.image2height;
    case kAlphaOn: return &t.alphaOn;
    case kIsLight: return &t.isLight;
    case kIsFauxLight: return &t.isFauxLight;
    case kIsGlass: return &t.isGlass;
    case kIs2Sided: return &t.is2Sided;
    case kCastShadow: return &t.castShadow;
    case kReflect: return &t.reflect;
    case kShine: return &t.shine;
    case kMaterial: return &t.material;
    case kData1: return &t.data1;
    case kData2: return &t.data2;
    case kData3: return &t.data3;
    case kData4: return &t.data4;
    case kSmooth: return &t.smooth;
    case kInvert: return &t.Invert;
    case kRaise:
      if constexpr (std::is_same_v<std::remove_const_t<T>, TGroup>) return &t.Raise;
      else return &t.raise;
    case kSAlpha: return &t.SAlpha;
    case kSSS: return &t.SSS;
    case kSSScatter: return &t.SSScatter;
    case kSSBounce: return &t.SSBounce;
    case kBump: return &t.bump;
    case kFade: return &t.fade;
    case kRed2: return &t.red2;
    case kGreen2: return &t.green2;
    case kBlue2: return &t.blue2;
    default: return nullptr;
  }
}

template <class T>
void ApplyMaterial(T& target, const MaterialBlock& block) {
  for (int32_t f = 0; f < kMatFieldCount; ++f) {
    const auto field = static_cast<MatField>(f);
    if (!block.Has(field)) continue;
    if (field == kAlpha) target.alpha = block.alpha;
    else *MaterialInt(target, field) = block.ints[f];
  }
}

// The raw 32 bits a writer stores for one field.
template <class T>
int32_t MaterialValue(const T& source, MatField f) {
  if (f == kAlpha) return std::bit_cast<int32_t>(source.alpha);
  return *MaterialInt(const_cast<T&>(source), f);
}

}  // namespace native
