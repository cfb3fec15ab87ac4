// [SECTION] Index
//   Tables    the new bone's name, kind, box, colour and slot, by command
//   Tree      the link slots and the insertion
//   Commands  the eight click commands
#include "editor/input/click_bones.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>

#include "core/core3d.h"
#include "core/vertex_page_creations.h"
#include "model/bone.h"
#include "model/store.h"

namespace cmds {

namespace {

// [SECTION] Tables

enum class AddCommand { Hub, Leg, Arm, Spine };

enum BoneKind { kHub = 1, kLeg = 2, kArm = 3, kSpine = 4 };

enum class Slot { Child, NxtHub, NxtBone };

struct Colour {
  int r, g, b;
};

// The parent's name, lower-cased, begins with one of these; a row with no
// prefix matches any name.
using Prefixes = std::array<std::string_view, 3>;

constexpr Colour kHubGrey{140, 140, 140};
constexpr Colour kLegGreen{150, 230, 40};
constexpr Colour kArmRed{230, 40, 40};

// The naming tables, tried from the top; hubs and spine bones also take
// their box (hubs) and colour from the row.
struct HubRule {
  Prefixes prefixes;
  const char* name;
  int x, dy, size;  // left column, rows above the parent's top, side
  Colour colour;
};
struct NameRule {
  Prefixes prefixes;
  const char* name;
};
struct SpineRule {
  Prefixes prefixes;
  const char* name;
  Colour colour;
};

const HubRule kHubRules[] = {{{"spine"}, "Shoulder", -4, 9, 8, kHubGrey},
                             {{"larm", "lupperarm", "llowerarm"}, "LHand", -3, 7, 6, {250, 140, 140}},
                             {{"lleg", "lupperleg", "llowerleg"}, "LFoot", -3, 7, 6, {140, 250, 140}},
                             {{}, "Hub", -4, 9, 8, kHubGrey}};
const NameRule kLegRules[] = {{{"lupperleg"}, "LLowerLeg"}, {{"llowerleg"}, "LLeg"}, {{}, "LUpperLeg"}};
const NameRule kArmRules[] = {{{"lupperarm"}, "LLowerArm"}, {{"llowerarm"}, "LArm"}, {{}, "LUpperArm"}};
constexpr Colour kSpineBlue{100, 140, 190};
const SpineRule kSpineRules[] = {{{"lhand"}, "LFinger", {250, 140, 190}}, {{"lfoot"}, "LToe", {90, 250, 180}},
                                 {{"shoulder"}, "Neck", kSpineBlue},      {{"neck"}, "Head", kSpineBlue},
                                 {{"tail"}, "Tail", kSpineBlue},          {{}, "Spine", kSpineBlue}};

bool Matches(const Prefixes& prefixes, const std::string& lower) {
  bool any = true;
  for (std::string_view p : prefixes) {
    if (p.empty()) continue;
    any = false;
    if (lower.starts_with(p)) return true;
  }
  return any;
}

// The first row that the parent's name matches; every table ends in a row
// that matches any name.
template <class Rule, size_t N>
const Rule& RuleFor(const Rule (&rules)[N], const std::string& parentName) {
  std::string lower = parentName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const Rule& rule : rules) {
    if (Matches(rule.prefixes, lower)) return rule;
  }
  return rules[N - 1];
}

// The parent's kinds under which the command adds a bone.
bool TakesParent(AddCommand cmd, int parentKind) {
  switch (cmd) {
    case AddCommand::Leg: return parentKind == kHub || parentKind == kLeg;
    case AddCommand::Arm: return parentKind == kHub || parentKind == kArm;
    case AddCommand::Hub:
    case AddCommand::Spine: return true;
  }
  return false;
}

// A new bone's name (less its number), kind, box, colour and the slot of
// the parent P that takes it.
struct NewBone {
  const char* name;
  int kind;
  int x, y, width, height;
  Colour colour;
  Slot slot;
};

NewBone NewBoneUnder(AddCommand cmd, const TBone& p) {
  switch (cmd) {
    case AddCommand::Hub: {
      const HubRule& r = RuleFor(kHubRules, p.name);
      return {r.name, kHub, r.x, p.screeny - r.dy, r.size, r.size, r.colour, Slot::NxtHub};
    }
    case AddCommand::Leg:
      return {RuleFor(kLegRules, p.name).name, kLeg, 5, p.screeny + 8, 4, 7, kLegGreen,
              p.kind == kHub ? Slot::NxtBone : Slot::Child};
    case AddCommand::Arm:
      return {RuleFor(kArmRules, p.name).name, kArm, p.screenx + 9, p.kind == kArm ? p.screeny : p.screeny - 2, 8,
              4, kArmRed, p.kind == kHub ? Slot::NxtBone : Slot::Child};
    case AddCommand::Spine: {
      const SpineRule& r = RuleFor(kSpineRules, p.name);
      return {r.name, kSpine, -2, p.screeny - 5, 4, 4, r.colour, Slot::Child};
    }
  }
  return {"", 0, 0, 0, 0, 0, {}, Slot::Child};
}

// [SECTION] Tree

TBoneRef& SlotOf(TBone& b, Slot s) {
  switch (s) {
    case Slot::Child: return b.child;
    case Slot::NxtHub: return b.nxtHub;
    case Slot::NxtBone: return b.nxtBone;
  }
  return b.child;
}

// B takes P's slot; a bone O that held it moves into B's slot of the same
// name. Hubs and spine bones push O four cells to the left in the map.
void Insert(TBone& p, const TBoneRef& b, Slot slot, AddCommand cmd) {
  TBoneRef& held = SlotOf(p, slot);
  if (held) {
    SlotOf(*b, slot) = held;
    if (cmd == AddCommand::Hub || cmd == AddCommand::Spine) held->screenx -= 4;
  }
  held = b;
}

void MakeBoneEdit(T3dCore& core) {
  if (!core.BoneEditMap) core.BoneEditMap = std::make_shared<TBoneEdit>();
}

void MakeCurrent(T3dCore& core, TModel& rig, const TBoneRef& bone) {
  rig.CurrentBoneRef = bone->refNumber;
  rig.CurrentBone = bone;
  core.BoneEditMap->currentbone = bone->refNumber;
}

// The root "Pelvis", number 1, of a rig without bones.
void AddRoot(T3dCore& core, TModel& rig) {
  auto root = std::make_shared<TBone>();
  root->name = "Pelvis";
  root->kind = kHub;
  root->screenx = -4;
  root->screeny = 0;
  root->screenwidth = root->screenheight = 8;
  root->red = root->green = root->blue = 140;
  root->refNumber = 1;
  rig.BoneSystem = root;
  MakeCurrent(core, rig, root);
}

// A hub or bone below the current bone, which it then replaces as current.
void AddBone(T3dCore& core, AddCommand cmd) {
  MakeBoneEdit(core);
  TModel* rig = LiveModel(core.CurrentModel);
  if (!rig) return;
  if (!rig->BoneSystem) {
    if (cmd == AddCommand::Hub) AddRoot(core, *rig);
    return;
  }
  const TBoneRef parent = rig->CurrentBone;
  if (!parent || rig->CurrentBoneRef != parent->refNumber || !TakesParent(cmd, parent->kind)) return;
  // One past the highest number in use: a bone's number is its pose slot,
  // and a count would hand out a number still held after a removal. 0: all
  // fifty are taken, and no bone is added.
  core.GetNextBoneRef(rig->BoneSystem);
  const int ref = core.gBoneRef;
  if (ref <= 0) return;
  const NewBone n = NewBoneUnder(cmd, *parent);
  auto bone = std::make_shared<TBone>();
  bone->name = n.name + std::to_string(ref);
  bone->kind = n.kind;
  bone->screenx = n.x;
  bone->screeny = n.y;
  bone->screenwidth = n.width;
  bone->screenheight = n.height;
  bone->red = n.colour.r;
  bone->green = n.colour.g;
  bone->blue = n.colour.b;
  bone->refNumber = ref;
  bone->parent = parent;
  Insert(*parent, bone, n.slot, cmd);
  MakeCurrent(core, *rig, bone);
}

// The rig's current bone, null when the current object is no rig or has none.
TBone* CurrentRigBone(T3dCore& core) {
  TModel* m = LiveModel(core.CurrentModel);
  return m && m->nType == ModelType::Rig ? m->CurrentBone.get() : nullptr;
}

}  // namespace

// [SECTION] Commands

void BoneDelete(T3dCore& core, const Click&) {
  TModel* rig = LiveModel(core.CurrentModel);
  if (!rig) return;
  if (const TBoneRef bone = rig->CurrentBone) {
    const TBoneRef parent = bone->parent.lock();
    if (!parent && bone == rig->BoneSystem) {
      rig->BoneSystem.reset();
    } else if (parent) {
      // A bone pushed down a chain hangs in a newer bone's slot: none of
      // its parent's slots holds it, and no link changes.
      for (TBoneRef* slot : {&parent->nxtHub, &parent->child, &parent->nxtBone}) {
        if (*slot == bone) slot->reset();
      }
    }
  }
  rig->CurrentBone.reset();
  rig->CurrentBoneRef = 0;
  if (core.BoneEditMap) core.BoneEditMap->currentbone = 0;
}

void BonePartAddVisible(T3dCore& core, const Click&) {
  TBone* bone = CurrentRigBone(core);
  if (!bone) return;
  const int found = core.GetFirstVisibleObject();
  TModel* part = LiveModel(found);
  if (!part) return;
  part->Visible = 0;
  bone->Part = found;
}

void BonePartRemove(T3dCore& core, const Click&) {
  if (TBone* bone = CurrentRigBone(core)) bone->Part = -1;
}

void RigNew(T3dCore& core, const Click&) { BuildRigObject(core.CurrentModel); }

void BoneAddHub(T3dCore& core, const Click&) { AddBone(core, AddCommand::Hub); }
void BoneAddLeg(T3dCore& core, const Click&) { AddBone(core, AddCommand::Leg); }
void BoneAddArm(T3dCore& core, const Click&) { AddBone(core, AddCommand::Arm); }
void BoneAddSpine(T3dCore& core, const Click&) { AddBone(core, AddCommand::Spine); }

}  // namespace cmds
