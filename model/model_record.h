// TModel: one scene object. Its index in Models is its identity.
//
//   ModelType            the kinds (nType values)
//   KindOwnsGeometry     false for kinds whose vertex and face ranges are not their own
//   TModel               the object record; see the field comments
//   TModel::SetGuid      renews GUID unless locked; unique even within one millisecond
//   TModel::CopyAnim     five channels at once; any null copies none
//
// Kind records are shared by reference (std::shared_ptr); a null pointer is
// "none". Bone trees (TBone) are defined by the bone code; here they are
// only held.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/anim_timeline.h"
#include "model/kind_records.h"
#include "model/records.h"
#include "model/storm_define.h"

class TBone;

namespace ModelType {
constexpr int32_t Polygon = 0;
constexpr int32_t Group = 1;
constexpr int32_t Figure = 2;  // reference figure
constexpr int32_t Bone = 3;
constexpr int32_t Rig = 4;
constexpr int32_t IKBone = 5;
constexpr int32_t Light = 7;
constexpr int32_t Plant = 8;
constexpr int32_t Wind = 9;
constexpr int32_t Storm = 10;
constexpr int32_t Text = 11;
constexpr int32_t Voxel = 12;
constexpr int32_t Pose = 13;
constexpr int32_t Animation = 14;
}  // namespace ModelType

// Groups, plants and text objects hold other objects by index; their own
// ranges read back from a file as 0..0 and would name the built-in "axis",
// so geometry operations must never follow them.
inline bool KindOwnsGeometry(int32_t kind) {
  return kind != ModelType::Group && kind != ModelType::Plant && kind != ModelType::Text;
}

class TModel {
 public:
  static constexpr int32_t kGroupSlots = static_cast<int32_t>(TGroupSlots::kSlots);

  std::string name;
  std::string GUIDin;    // identity at the last save or load
  std::string GUID;      // current identity; differs from GUIDin once edited
  std::string filename;  // group file the object came from; nothing reads it
  std::string date;
  std::string time;
  int32_t modified = 0;
  int32_t nType = 0;     // ModelType
  TAnimChannels AnimModel;  // five channels; the builder makes them
  std::shared_ptr<TAnimTimeline> TimeLine;  // kind 14
  std::shared_ptr<TPose> Pose;              // kind 13
  TVertex Axis;          // pivot in model space (y grows downward); builder sets (0,0,0)
  int32_t FaceStart = 0;  // faces FaceStart..FaceEnd inclusive; FaceEnd = FaceStart-1: none
  int32_t FaceEnd = 0;
  int32_t FacePointer = 0;
  int32_t VertexStart = 0;  // vertices VertexStart..VertexEnd inclusive
  int32_t VertexEnd = 0;
  int32_t LOD = 127;        // level-of-detail bit mask
  int32_t alphaOn = 0;
  float bend = 0.0f;        // wind bend; builder sets 1.0
  float bendjitter = 0.0f;
  float bendjitterspeed = 5.0f;
  std::shared_ptr<TBone> BoneSystem;   // root of a rig's bone tree
  std::shared_ptr<TBone> CurrentBone;  // bone being edited
  int32_t CurrentBoneRef = 0;
  TGroupSlots GroupObjects;  // members of a group; the table is made on first use
  int32_t GroupObjectCount = -1;   // last member slot filled, -1 none
  int32_t GroupObjectSelect = -1;  // selected member slot, -1 none
  std::shared_ptr<TTree> TreeObject;         // kind 8
  std::shared_ptr<TStormDefine> StormDefs;   // kind 10
  std::shared_ptr<TFontDefine> FontDefs;     // kind 11
  int32_t Visible = 0;   // the builder leaves 0; each creator sets it
  int32_t ListOpen = 0;
  int32_t Deleted = 0;   // 1: deleted; slot and ranges stay
  int32_t Saved = 0;     // file ordinal during a container save
  int32_t isLight = 0, isFauxLight = 0, isGlass = 0, is2Sided = 0;
  int32_t image1x = 0, image1y = 0, image1width = 0, image1height = 0;  // image1x < 0: untextured
  int32_t image2x = 99, image2y = 99, image2width = 0, image2height = 0;
  int32_t castShadow = 1;
  float alpha = 1.0f;
  int32_t material = 0;  // MaterialKind
  int32_t data1 = 0, data2 = 0, data3 = 0, data4 = 0;
  int32_t smooth = 0, Invert = 0, raise = 0, SAlpha = 0, SSS = 0, SSScatter = 0, SSBounce = 0,
          bump = 0, fade = 0, reflect = 0, shine = 0;
  int32_t surface = 0;
  int32_t red2 = 255, green2 = 255, blue2 = 255;  // tint 0..255
  float boneLength = 1.0f;
  int32_t locked = 0;     // 1: loaded from a file or locked; SetGuid leaves GUID alone
  float heightFrom0 = 0.0f;

  int32_t SetGuid();
  int32_t CopyAnim(const TAnim* a, const TAnim* b, const TAnim* c, const TAnim* d, const TAnim* e) {
    return CopyAnimChannels(AnimModel, a, b, c, d, e);
  }
};

using TModelRef = std::shared_ptr<TModel>;
