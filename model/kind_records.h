// Kind records: what group, plant, text and pose objects carry besides
// their geometry. They refer to other scene objects by index into Models and
// own no vertices or faces of their own.
//
//   TAnim                 one animation channel (five per object and per group slot)
//   TAnim::copy           all eight fields of a source; null changes nothing
//   TGroup                one member slot of a group (TModel::GroupObjects)
//   TGroup::CopyAnim      five channels at once; any null copies none
//   TGroupSlots           the 131 member slots of a group, made on first use
//   TTreePart             one of the four parts of a plant
//   TTreePart::Set        five profile percentages, truncated
//   TTree                 the plant record (TModel::TreeObject)
//   TTree::FillProfile    one 100-step profile row from five percentages
//   TFontDefine           glyph tables of a text object (TModel::FontDefs)
//   TFontDefine::Init     every glyph -1 (none), selection 0
//   TFontDefine::copy     the three glyph tables; the metrics stay the target's
//   TPose                 bone rotations of a pose object (TModel::Pose)
//   TPose::Init / Copy    zero the rotations / take rig and rotations
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "model/records.h"

class TAnim {
 public:
  int32_t speed = 0;       // above 0: the channel runs while animation plays
  float fSpeed = 0.0f;     // rate factor of the phase
  float scale = 1.0f;      // output = wave * scale + offset
  float offset = 0.0f;
  int32_t wave = 0;        // AnimWave: 0 saw, 1 four steps, 2 triangle, 3 square
  int32_t reverse = 0;
  int32_t send = 0;        // AnimTarget; 0 off
  int32_t timeoffset = 0;  // phase offset, ms; not saved

  int32_t copy(const TAnim* source);
};

using TAnimRef = std::shared_ptr<TAnim>;
using TAnimChannels = std::array<TAnimRef, 5>;

// Copies a..e into the five channels; when any of them is null nothing changes.
// Missing target channels are made first.
int32_t CopyAnimChannels(TAnimChannels& target, const TAnim* a, const TAnim* b, const TAnim* c,
                         const TAnim* d, const TAnim* e);

class TGroup {
 public:
  TGroup();

  int32_t Model = 0;        // object index of the member
  TAnimChannels AnimGroup;  // the member's own channels; empty until made
  TVertex Scale;            // the four transforms start at (1, 1, 1); fillers set them
  TVertex Rotate;
  TVertex BRotate;
  TVertex Move;
  int32_t StormLastEmit = 0;  // clock at creation
  int32_t Visible = 1;
  int32_t Deleted = 0;
  int32_t isLight = 0, isFauxLight = 0, isGlass = 0;
  int32_t image1x = 0, image1y = 0, image1width = 0, image1height = 0;
  int32_t image2x = 99, image2y = 99, image2width = 0, image2height = 0;
  int32_t is2Sided = 0;
  int32_t castShadow = 1;
  float alpha = 1.0f;
  int32_t alphaOn = 0;
  int32_t material = 0, data1 = 0, data2 = 0, data3 = 0, data4 = 0;
  int32_t smooth = 0, Invert = 0, Raise = 0, SAlpha = 0, SSS = 0, SSScatter = 0, SSBounce = 0,
          bump = 0, fade = 0;
  int32_t red2 = 255, green2 = 255, blue2 = 255;
  float red3 = 1.0f, green3 = 1.0f, blue3 = 1.0f;
  int32_t reflect = 0, shine = 0, surface = 0;

  int32_t CopyAnim(const TAnim* a, const TAnim* b, const TAnim* c, const TAnim* d, const TAnim* e) {
    return CopyAnimChannels(AnimGroup, a, b, c, d, e);
  }
};

using TGroupRef = std::shared_ptr<TGroup>;

// The member slots of a group object (TModel::GroupObjects), indexed 0..130
// like an array of 131 TGroupRef, empty (null) until filled. Only groups use
// them, and a scene holds tens of thousands of other objects (every voxel
// is one), so the table itself is made the first time a slot is reached
// through a non-const record; until then every slot reads as empty. Copies
// share the TGroup records, as copies of the pointers always did.
class TGroupSlots {
 public:
  static constexpr size_t kSlots = 131;
  using Slots = std::array<TGroupRef, kSlots>;

  TGroupSlots() = default;
  TGroupSlots(const TGroupSlots& other) : table_(other.table_ ? std::make_unique<Slots>(*other.table_) : nullptr) {}
  TGroupSlots& operator=(const TGroupSlots& other) {
    if (this != &other) table_ = other.table_ ? std::make_unique<Slots>(*other.table_) : nullptr;
    return *this;
  }
  TGroupSlots(TGroupSlots&&) noexcept = default;
  TGroupSlots& operator=(TGroupSlots&&) noexcept = default;

  // Reading through a const record never makes the table.
  const TGroupRef& operator[](size_t i) const { return Table()[i]; }
  TGroupRef& operator[](size_t i) {
    if (!table_) table_ = std::make_unique<Slots>();
    return (*table_)[i];
  }
  static constexpr size_t size() { return kSlots; }
  Slots::const_iterator begin() const { return Table().begin(); }
  Slots::const_iterator end() const { return Table().end(); }
  bool Made() const { return table_ != nullptr; }

 private:
  const Slots& Table() const {
    static const Slots kEmpty{};
    return table_ ? *table_ : kEmpty;
  }
  std::unique_ptr<Slots> table_;
};

class TTreePart {
 public:
  int32_t model = -1;  // object index of the part's mesh, -1 none
  int32_t visible = 1;
  int32_t ysizetype = 0, ysizefrom = 10, ysizeto = 80;
  int32_t xzsizetype = 0, xzsizefrom = 10, xzsizeto = 80;
  int32_t xbend = 0, zbend = 0;
  int32_t ybendstart = 20, ybendend = 30;
  int32_t twist = 0;
  int32_t count = 1;
  int32_t ystart = 0, yEnd = 0;
  float red = 0.0f, green = 0.0f, blue = 0.0f;
  float red3 = 1.0f, green3 = 1.0f, blue3 = 1.0f;
  std::array<int32_t, 5> profile{};  // percent
  int32_t rndFactor = 0;

  int32_t Set(float p0, float p1, float p2, float p3, float p4);
};

class TTree {
 public:
  int32_t seed = 0;
  int32_t age = 0;
  static constexpr int kParts = 4;                       // trunk, branch, leaf, flower
  std::array<std::shared_ptr<TTreePart>, kParts> Part;  // made when a part gets a mesh
  float profile[3][100] = {};                           // row r belongs to part r + 1

  int32_t FillProfile(int32_t row, float a, float b, float c, float d, float e);
};

class TFontDefine {
 public:
  static constexpr int32_t kGlyphs = 96;  // character codes 32..127
  std::array<int32_t, kGlyphs> model{};      // glyph object of code k + 32, -1 none
  std::array<int32_t, kGlyphs> boldModel{};  // bold glyph object, -1 none
  std::array<int32_t, kGlyphs> selection{};  // 1 selected in the font editor
  int32_t fontAscender = 20;
  int32_t fontCapsline = 5;
  int32_t fontDescender = 15;
  int32_t fontXHeight = 40;
  int32_t fontCrossline1 = 10;
  int32_t fontCrossline2 = 15;
  int32_t fontCharWidth = 20;

  int32_t Init();
  int32_t copy(const TFontDefine* source);
};

class TPose {
 public:
  static constexpr int32_t kBones = 50;
  int32_t rig = -1;  // object index of the posed rig, -1 none
  std::array<float, kBones> xrot{}, yrot{}, zrot{};  // degrees, one entry per posed bone

  int32_t Init();
  int32_t Copy(const TPose* source);
};
