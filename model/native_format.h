// The native model file (".3do"): one polygon model, group, plant, particle
// storm or text object per file, with the polygon objects a container uses
// and a palette of the colours its faces use.
//
// [SECTION] Byte layout
// Little-endian, no gaps. int32, int16 (low 16 bits), float32 (IEEE single),
// byte, tag (4 ASCII characters). "Text" is one byte per character (the low
// 8 bits of its code); "counted text" is an int32 count, then the text.
//
//   header   "RIFF" int32 -1 "QUOB" int32 -1                      (16 bytes)
//   chunk    tag, int32 size, payload
//
//   "form"  16  int16 version (1), class (1 polygon, 2 other), count, 5 x 0
//   "guin"   4  int32 4 (group, plant and text files, right after "form")
//   "cols"  4+4n int32 n (<= 2049), n x bytes r g b a   file palette
//   "moid"   n  text: identity of the member whose chunks follow
//   object chunks, in this order, for every polygon object:
//   "name"   n  text                 "guid"  n  text
//   "ani2" 140  5 channels: i speed, f fSpeed, i wave, i reverse, i send, f scale, f offset
//   "mat7" 136  34 material values (kMaterialFields order; alpha is the only float)
//   "axis"  12  f x y z pivot
//   "vrt2" 16v  per vertex f x y z, f wind-bend weight
//   "bend"  12  f bend, bendjitter, bendjitterspeed
//   "lod1"   4  i LOD
//   "fac2" 48f  per face i v1 v2 v3 (from the object's first vertex),
//               i three file palette indices (-1 in storm files), f tx1 ty1 tx2 ty2 tx3 ty3
//   "strm"  a+4+b  counted name, counted identity   (payload a+b+8 bytes)
//   "stdf" 260  65 storm parameters (TStormDefine order, LastEmit left out)
//   "tre2"  a+16+26r  counted name, i r, i seed, i age, r x 116-byte part records:
//               i part, i running number, i visible, 14 i shape values,
//               i red, green, blue (hundredths, see kPlantColorScale), f red3 green3 blue3,
//               5 i profile, i rndFactor
//   "gr11"  a+8+86n   counted name, i n, n x 344-byte slot records:
//               i ordinal, i visible, 5 x 28-byte channels, 34 material values,
//               f red3 green3 blue3, f Scale Rotate BRotate Move (x y z each)
//   "font"  a+8+86e   counted name, i e, 7 i metrics, e x (i style, i char, i ordinal)
//
// Files per kind: polygon "form" "cols" object; group/plant/text "form" "guin"
// "cols" ("moid" object)* then "gr11"/"tre2"/"font"; storm "form" "strm" "vrt2"
// "lod1" "fac2" "stdf". Members are numbered 0, 1, ... in "moid" order (the
// file ordinal). The size fields of "strm", "tre2", "gr11" and "font" are not
// byte counts and are never used to find the next chunk.
//
// Older files also carry "vert", "face", "anim", "mat1".."mat6", "tree",
// "grup", "grp2".."grp9" and "gr10" (native_reader_old_chunks.cpp).
//
//   ToFileText(s)     UTF-8 text -> one byte per character (low 8 bits of each code)
//   FromFileText(s)   file bytes -> UTF-8 text (each byte is the character with that code)
#pragma once

#include <cstdint>
#include <string>

namespace native {

constexpr int32_t kHeaderSize = 16;
constexpr int32_t kMaxFileColors = 2049;  // most entries a "cols" chunk may hold
constexpr int32_t kCharacters = 96;       // text objects: characters 0..95
constexpr int32_t kPlantParts = 4;

constexpr int32_t kChannelBytes = 28;      // "ani2" channel and "gr11" channel
constexpr int32_t kOldChannelBytes = 20;   // "anim" and the older group chunks
constexpr int32_t kMaterialValues = 34;    // "mat7"
constexpr int32_t kVertexRecordBytes = 16;  // "vrt2"
constexpr int32_t kFaceRecordBytes = 48;    // "fac2"
constexpr int32_t kOldVertexRecordBytes = 12;  // "vert"
constexpr int32_t kOldFaceRecordBytes = 24;    // "face"
constexpr int32_t kGroupRecordBytes = 344;
constexpr int32_t kGroupRecordValues = 86;
constexpr int32_t kPlantRecordBytes = 116;
constexpr int32_t kPlantRecordValues = 26;  // what the "tre2" size field counts per record
constexpr int32_t kStormValues = 65;

// Plant part colours: our files keep hundredths (0.37 is 37), but files of
// the older layout hold the colour truncated to a whole number, 0 or 1 (a
// part read from a "tree" chunk is 1.0). So a stored 1 reads as 1.0, and a
// writer never stores 1: a colour that rounds to one hundredth is stored 0.
constexpr float kPlantColorScale = 100.0f;
int32_t PlantColorToFile(float colour);
float PlantColorFromFile(int32_t stored);

std::string ToFileText(const std::string& text);
std::string FromFileText(const std::string& bytes);

}  // namespace native
