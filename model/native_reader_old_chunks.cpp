// Native model reader: chunks of older files that the writer no longer
// produces. Each becomes the same scene data as its current counterpart;
// fields an older block does not carry get the values listed here.
#include "model/native_format.h"
#include "model/native_reader_internal.h"

namespace native {

namespace {

void ImageFields(MaterialBlock& m) {
  // Set overwrites whatever the block holds, so this is for layouts that carry no image fields of
  // their own.
  for (MatField f : {kImage1x, kImage1y, kImage1width, kImage1height, kImage2width, kImage2height}) m.Set(f, 0);
  m.Set(kImage2x, 99);
  m.Set(kImage2y, 99);
}

// Needs the block to be read already: a first image of 64 by 32 gives the second 64 by 32 as well.
void SecondImageFromFirst(MaterialBlock& m) {
  m.Set(kImage2width, m.ints[kImage1width]);
  m.Set(kImage2height, m.ints[kImage1height]);
}

// [SECTION] Object material chunks
void Mat6Defaults(MaterialBlock& m) { SecondImageFromFirst(m); }
void Mat5Defaults(MaterialBlock& m) { ImageFields(m); }
void Mat4Defaults(MaterialBlock& m) {
  ImageFields(m);
  m.Set(kData4, 0);
}
void Mat3Defaults(MaterialBlock& m) {
  ImageFields(m);
  m.Set(kIs2Sided, 0);
}
void Mat1Defaults(MaterialBlock& m) { ImageFields(m); }

// [SECTION] Group record defaults
void Grp9Defaults(MaterialBlock& m) { SecondImageFromFirst(m); }
void Grp7Defaults(MaterialBlock& m) { ImageFields(m); }
void Grp6Defaults(MaterialBlock& m) {
  ImageFields(m);
  m.Set(kData4, 0);
  m.Set(kSAlpha, 0);
}
// The group defaults build on each other. This function serves grp5 and grp4 directly, and grp3,
// grp2 and grup through Grp3Defaults, so a change here reaches all five.
void Grp5Defaults(MaterialBlock& m) {
  ImageFields(m);
  for (MatField f : {kData3, kData4, kSmooth, kInvert, kRaise, kSAlpha, kBump, kFade}) m.Set(f, 0);
  for (MatField f : {kRed2, kGreen2, kBlue2}) m.Set(f, 255);
}
void Grp3Defaults(MaterialBlock& m) {
  Grp5Defaults(m);
  // The block stores every field as a 32-bit integer, so a float goes in as its bit pattern; a
  // plain 1 would read back as a tiny fraction. Zero needs no such care because its bits are the
  // same in both types.
  m.Set(kAlpha, std::bit_cast<int32_t>(1.0f));
  for (MatField f : {kMaterial, kData1, kData2}) m.Set(f, 0);
}
// A "grup" record has no material block, so its material comes from these calls and, for fields
// they do not set, from the initial values of MaterialBlock.
void GrupDefaults(MaterialBlock& m) {
  Grp3Defaults(m);
  for (MatField f : {kIsLight, kIsFauxLight, kIsGlass, kReflect, kShine}) m.Set(f, 0);
  m.Set(kCastShadow, 1);
}

}  // namespace

bool Reader::Vert(int32_t size) { return Vertices(size, kOldVertexRecordBytes, false); }
bool Reader::Face(int32_t size) { return Faces(size, kOldFaceRecordBytes, FaceColors::Older); }
bool Reader::Anim(int32_t) { return ChannelChunk(kOldChannelBytes); }

bool Reader::Mat6(int32_t) { return MaterialChunk(MatLayout::M31, Mat6Defaults); }
bool Reader::Mat5(int32_t) { return MaterialChunk(MatLayout::M25, Mat5Defaults); }
bool Reader::Mat4(int32_t) { return MaterialChunk(MatLayout::M20, Mat4Defaults); }
bool Reader::Mat3(int32_t) { return MaterialChunk(MatLayout::M10, Mat3Defaults); }
// Reads the same M10 block as "mat3"; the two differ in that no defaults are applied here.
bool Reader::Mat2(int32_t) { return MaterialChunk(MatLayout::M10, nullptr); }
bool Reader::Mat1(int32_t) { return MaterialChunk(MatLayout::M6, Mat1Defaults); }

// True selects the shorter record without color3, and parts whose colour is fixed at 1.0.
bool Reader::Tree(int32_t) { return PlantChunk(true); }

// The braces fill GroupLayout in order: channel bytes, material present, material layout, tint,
// defaults. This chunk differs from "gr11" just in having no tint, which then stays 1, 1, 1.
bool Reader::Gr10(int32_t) { return GroupChunk({kChannelBytes, true, MatLayout::M34, false, nullptr}); }
bool Reader::Grp9(int32_t) { return GroupChunk({kChannelBytes, true, MatLayout::M31, false, Grp9Defaults}); }
bool Reader::Grp8(int32_t) { return GroupChunk({kOldChannelBytes, true, MatLayout::M31, false, Grp9Defaults}); }
bool Reader::Grp7(int32_t) { return GroupChunk({kOldChannelBytes, true, MatLayout::M25, false, Grp7Defaults}); }
bool Reader::Grp6(int32_t) { return GroupChunk({kOldChannelBytes, true, MatLayout::M20, false, Grp6Defaults}); }
bool Reader::Grp5(int32_t) { return GroupChunk({kOldChannelBytes, true, MatLayout::M11, false, Grp5Defaults}); }
bool Reader::Grp4(int32_t) { return GroupChunk({kOldChannelBytes, true, MatLayout::M10, false, Grp5Defaults}); }
bool Reader::Grp3(int32_t) { return GroupChunk({kOldChannelBytes, true, MatLayout::M6, false, Grp3Defaults}); }
bool Reader::Grp2(int32_t) { return GroupChunk({0, true, MatLayout::M6, false, Grp3Defaults}); }
// With hasMaterial false the layout named here is not used, but the defaults still run on the
// untouched block.
bool Reader::Grup(int32_t) { return GroupChunk({0, false, MatLayout::M6, false, GrupDefaults}); }

}  // namespace native
