// [SECTION] Rig and bone panel: enabled only for a rig (kind 4), and within a
// rig only what fits the current bone and the skeleton lock; the bone tool
// radio kept in step with CurrentBoneModifier; the current bone's name,
// scale and rotation shown.
//
// The walk runs when the "Hub" button (924) is drawn, over the block from
// it to the next list strip (929) in table order:
//   "Hub", 3 x "Bone", bone map, " Move", reference "arrow" (910) and "move"
//   (911), "delete", " Called", the name field (314), " Rotate",
//   " Position", the bone tool radio 913 to 918, "lock" (928)
// Every control is disabled unless the object is a rig. In a rig, from
// "move" on everything needs a current bone; each "Bone" button needs a
// current hub or a bone of its own kind (925 leg 2, 926 arm 3, 927 spine 4);
// with the lock on the tool radio is disabled, "arrow" selected, the others
// cleared. "Hub" itself shows its new alpha from the next redraw, the rest
// of the block in the same one.
#include "editor/views/pre_draw_families.h"
#include "framework/control_ids.h"
#include "model/bone.h"
#include "model/editor_modes.h"

namespace views {
namespace {

constexpr int kBoneTools = 5;  // the tool radio members after "arrow"
constexpr int kHub = 1;

bool IsRig(const TModel* m) { return m && m->nType == ModelType::Rig; }

// A "Bone" button adds to a hub or to a bone of its own kind.
bool BoneButtonFits(const TBone* bone, int kind) { return bone && (bone->kind == kHub || bone->kind == kind); }

void WalkBlock(const PreDrawPass& pass) {
  const TMControl* lock = pass.Find(ID_BONE_RIG_LOCK);
  const bool locked = lock && lock->bSelected != 0;
  const bool rig = IsRig(pass.model);
  const TBone* bone = rig ? pass.model->CurrentBone.get() : nullptr;
  bool needsBone = false;
  for (int k = 0;; ++k) {
    TMControl* c = pass.At(k);
    if (!c || c->nID == ID_LIST_SCROLL) break;
    c->bEnabled = 0;
    if (!rig) continue;
    c->bEnabled = 1;
    switch (c->nID) {
      case ID_BONE_RIG_MOVE: needsBone = true; break;
      case ID_BONE_RIG_KEEP_BONE:
        if (locked) {
          CurrentBoneModifier = -1;
          c->bSelected = 1;
        }
        c->bEnabled = locked ? 0 : 1;
        break;
      case ID_BONE_RIG_SETCORE:
      case ID_BONE_RIG_SETMIN:
      case ID_BONE_RIG_SETMAX:
      case ID_BONE_RIG_TARGET_WITH_CONNECTED:
      case ID_BONE_RIG_TARGET_ALONE:
        if (locked) c->bSelected = 0;
        c->bEnabled = locked ? 0 : 1;
        break;
      case ID_BONE_RIG_ADD_LEG_BONE: c->bEnabled = BoneButtonFits(bone, 2) ? 1 : 0; break;
      case ID_BONE_RIG_ADD_ARM_BONE: c->bEnabled = BoneButtonFits(bone, 3) ? 1 : 0; break;
      case ID_BONE_RIG_ADD_SPINE_BONE: c->bEnabled = BoneButtonFits(bone, 4) ? 1 : 0; break;
      default: break;
    }
    if (needsBone && !bone) c->bEnabled = 0;
  }
}

// "arrow" outside a rig: the tool radio falls back to it.
void ResetBoneTool(const PreDrawPass& pass) {
  if (IsRig(pass.model)) return;
  CurrentBoneModifier = -1;
  pass.control.bSelected = 1;
  for (int k = 1; k <= kBoneTools; ++k) {
    TMControl* c = pass.At(k);
    if (!c) break;
    c->bSelected = 0;
  }
}

struct BoneFader {
  int id;
  float TBone::*value;
  float factor;
};
constexpr BoneFader kFaders[] = {
    {ID_BONE_PART_SCALE, &TBone::scalex, 100.0f}, {ID_BONE_PART_XZSCALE, &TBone::scaley, 100.0f},
    {ID_BONE_PART_ZYSCALE, &TBone::scalez, 100.0f}, {ID_BONE_PART_XROT, &TBone::rotx, 1.0f},
    {ID_BONE_PART_YROT, &TBone::roty, 1.0f},         {ID_BONE_PART_ZROT, &TBone::rotz, 1.0f},
};

}  // namespace

bool PreDrawRig(const PreDrawPass& pass) {
  TMControl& c = pass.control;
  // The faders test no kind: any object's current bone is shown.
  const TBone* bone = pass.model ? pass.model->CurrentBone.get() : nullptr;
  for (const BoneFader& f : kFaders) {
    if (c.nID != f.id) continue;
    if (bone) c.nPos = Scaled(bone->*f.value, f.factor);
    return true;
  }
  switch (c.nID) {
    case ID_BONE_RIG_HUB: WalkBlock(pass); return true;
    case ID_BONE_RIG_KEEP_BONE: ResetBoneTool(pass); return true;
    case ID_BONE_RIG_TEXT_FIELD:
      if (pass.model && pass.model->BoneSystem) c.strText = bone ? bone->name : "";
      return true;
    default: return false;
  }
}

}  // namespace views
