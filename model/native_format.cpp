/*
 * Converts values between memory and the native model file: text to and from single bytes, plant
 * colours to and from whole numbers, and a material block's layout to the list of its fields in
 * file order. The functions keep no changing state and touch no file, so they can be called in any
 * order. The two directions of text and of colour must be changed together, or saved files read
 * back differently.
 */
#include "model/native_format.h"

#include <cmath>

#include "model/native_material.h"

namespace native {

namespace {

// Decodes one UTF-8 sequence at s[i]; a byte that starts no valid sequence
// stands for itself, so any text gives some characters and never fails.
uint32_t NextCode(const std::string& s, size_t& i) {
  const auto b0 = static_cast<uint8_t>(s[i]);
  size_t extra = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) extra = 1;
  else if (b0 >= 0xE0 && b0 <= 0xEF) extra = 2;
  else if (b0 >= 0xF0 && b0 <= 0xF4) extra = 3;
  // A sequence cut off by the end of the text counts as a single byte, so s[i + k] below stays
  // inside the string.
  if (extra == 0 || i + extra >= s.size()) {
    ++i;
    return b0;
  }
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
  // further bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
  uint32_t code = b0 & (0x3Fu >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    const auto b = static_cast<uint8_t>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return b0;
    }
    code = (code << 6) | (b & 0x3Fu);
  }
  i += extra + 1;
  return code;
}

}  // namespace

std::string ToFileText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // NextCode moves i forward by at least one, so the loop ends. Codes above 255 lose their high
  // bits: U+20AC is stored as AC.
  for (size_t i = 0; i < text.size();) out.push_back(static_cast<char>(NextCode(text, i) & 0xFF));
  return out;
}

std::string FromFileText(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<uint8_t>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      // Codes 0x80 to 0xFF need two UTF-8 bytes: E9 becomes C3 A9, which ToFileText turns back
      // into E9.
      out.push_back(static_cast<char>(0xC0 | (b >> 6)));
      out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
  }
  return out;
}

int32_t PlantColorToFile(float colour) {
  const double p = std::round(static_cast<double>(colour) * kPlantColorScale);
  // Written as a negated range test so that NaN, which fails both comparisons, also gives 0 and
  // never reaches the cast.
  if (!(p > -2147483648.0 && p < 2147483648.0)) return 0;
  const auto stored = static_cast<int32_t>(p);
  return stored == 1 ? 0 : stored;  // 1 stands for 1.0 in older files
}

float PlantColorFromFile(int32_t stored) {
  return stored == 1 ? 1.0f : static_cast<float>(stored) / kPlantColorScale;
}

std::span<const MatField> MaterialLayout(MatLayout layout) {
  // The arrays are static because the returned span only points at them. Their order is the byte
  // order in the file, so moving an entry shifts every value after it.
  static constexpr MatField kM34[] = {
      kImage1x, kImage1y, kImage1width, kImage1height, kImage2x, kImage2y, kImage2width,
      kImage2height, kAlphaOn, kIsLight, kIsFauxLight, kIsGlass, kIs2Sided, kCastShadow, kReflect,
      kShine, kAlpha, kMaterial, kData1, kData2, kData3, kData4, kSmooth, kInvert, kRaise, kSAlpha,
      kSSS, kSSScatter, kSSBounce, kBump, kFade, kRed2, kGreen2, kBlue2};
  static constexpr MatField kM31[] = {
      kImage1x, kImage1y, kImage1width, kImage1height, kImage2x, kImage2y, kIsLight, kIsFauxLight,
      kIsGlass, kIs2Sided, kCastShadow, kReflect, kShine, kAlpha, kMaterial, kData1, kData2, kData3,
      kData4, kSmooth, kInvert, kRaise, kSAlpha, kSSS, kSSScatter, kSSBounce, kBump, kFade, kRed2,
      kGreen2, kBlue2};
  static constexpr MatField kM25[] = {
      kIsLight, kIsFauxLight, kIsGlass, kIs2Sided, kCastShadow, kReflect, kShine, kAlpha, kMaterial,
      kData1, kData2, kData3, kData4, kSmooth, kInvert, kRaise, kSAlpha, kSSS, kSSScatter,
      kSSBounce, kBump, kFade, kRed2, kGreen2, kBlue2};
  static constexpr MatField kM20[] = {
      kIsLight, kIsFauxLight, kIsGlass, kIs2Sided, kCastShadow, kReflect, kShine, kAlpha, kMaterial,
      kData1, kData2, kData3, kSmooth, kInvert, kRaise, kBump, kFade, kRed2, kGreen2, kBlue2};
  static constexpr MatField kM11[] = {kIsLight, kIsFauxLight, kIsGlass, kIs2Sided, kCastShadow,
                                      kReflect, kShine, kAlpha, kMaterial, kData1, kData2};
  static constexpr MatField kM10[] = {kIsLight, kIsFauxLight, kIsGlass, kCastShadow, kReflect,
                                      kShine, kAlpha, kMaterial, kData1, kData2};
  static constexpr MatField kM6[] = {kIsLight, kIsFauxLight, kIsGlass, kCastShadow, kReflect, kShine};
  switch (layout) {
    case MatLayout::M34: return kM34;
    case MatLayout::M31: return kM31;
    case MatLayout::M25: return kM25;
    case MatLayout::M20: return kM20;
    case MatLayout::M11: return kM11;
    case MatLayout::M10: return kM10;
    case MatLayout::M6: return kM6;
  }
  // Reached only by a value that is no enumerator; the empty span then describes a block without
  // fields.
  return {};
}

}  // namespace native
