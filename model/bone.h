// Bone records of a rig (an object of kind 4): the tree node TBone, the bone
// panel's press state TBoneEdit, and two records nothing uses yet.
//
// Tree shape: every bone has three link slots. `child` and `nxtHub` start at
// the bone's joint; `nxtBone` starts at a hub's joint, or, for any other
// bone, where that bone itself starts. The joint is the start point plus
// (movex, movey, movez), in rig space: the rig-space point (x, y, z) lies at
// model position (x, y, -z). The root starts at the rig's second vertex.
//
// Numbers: each bone's refNumber names its rotation slot (refNumber - 1) in a
// pose, so only 1..kMaxBoneRef can be posed.
//
//   NextBoneRef(root)       number for a new bone: highest in use + 1, else the
//                           lowest free one; 0 when the rig already has all 50
//   MaxBoneRef(root)        highest refNumber in the tree, 0 for none
//   CountBones(root)        bones reachable from root
//   PoseSlot(rots, ref)     rots[ref - 1], 0 for a number outside 1..50
//   BoneParentIs(b, p)      b's parent is p (both may be null)
//
// Walks over a tree stop at kMaxBoneDepth levels, so a damaged (cyclic) tree
// ends the walk instead of the program.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/kind_records.h"

constexpr int32_t kMaxBoneRef = TPose::kBones;
constexpr int32_t kMaxBoneDepth = 256;

class TBone;
using TBoneRef = std::shared_ptr<TBone>;

class TBone {
 public:
  std::string name;
  int32_t kind = 0;       // 1 hub, 2 leg, 3 arm, 4 spine
  int32_t refNumber = 0;  // the bone's number in its rig; 1 the root
  int32_t isMoving = 0;   // 1 while its panel rectangle is dragged
  int32_t selected = 0;   // 1 while it is its rig's current bone (written by the 2D drawing)
  std::weak_ptr<TBone> parent;  // bone that was current when this one was added
  TBoneRef child;    // first bone of the chain hanging from the joint
  TBoneRef nxtHub;   // next hub, from the joint
  TBoneRef nxtBone;  // hub: first bone of its list; other bones: next of the same list
  int32_t red = 0, green = 0, blue = 0;
  int32_t screenx = 0, screeny = 0;  // panel rectangle, cells from the panel's centre
  int32_t screenwidth = 0, screenheight = 0;
  int32_t Part = -1;      // attached object, -1 none
  float scalex = 0.5f;    // overall scale of the attached object
  float scaley = 1.0f;    // extra scale of its x and z
  float scalez = 1.0f;    // extra scale of its y and z
  float movex = 0.0f, movey = 0.0f, movez = 0.0f;  // joint from start, rig space
  float rotx = 0.0f, roty = 0.0f, rotz = 0.0f;     // attached object's rotation
  float keyx = 90.0f, keyxmin = 0.0f, keyxmax = 0.0f;   // left view plane
  float keyy = -90.0f, keyymin = 0.0f, keyymax = 0.0f;  // top view plane
  float keyz = 90.0f, keyzmin = 0.0f, keyzmax = 0.0f;   // front view plane
};

class TBoneEdit {
 public:
  int32_t edit = 0;         // panel tool: 0, 10 or 11
  int32_t currentbone = 0;  // refNumber selected in the panel, 0 none
  int32_t downx = 0, downy = 0;  // panel cell of the last press
};

class TBoneFrame {
 public:
  float rotx = 0.0f, roty = 0.0f, rotz = 0.0f;
};

class TKeyFrame {
 public:
  std::array<std::shared_ptr<TBoneFrame>, 48> key;
};

int32_t NextBoneRef(const TBone* root);
int32_t MaxBoneRef(const TBone* root);
int32_t CountBones(const TBone* root);

inline float PoseSlot(const std::array<float, TPose::kBones>& rots, int32_t ref) {
  return ref >= 1 && ref <= kMaxBoneRef ? rots[static_cast<size_t>(ref - 1)] : 0.0f;
}

inline bool BoneParentIs(const TBone& bone, const TBone* p) { return bone.parent.lock().get() == p; }
