#include "editor/input/press_bones.h"

#include <cmath>
#include <memory>

#include "core/core3d.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"

namespace cmds {

namespace {

constexpr int kMapCells = 50;
constexpr int kMapHalf = 25;

struct Cell {
  int column, row;
};

// trunc(p / cell) - 25, with the cell size in single precision and the
// quotient in double; a map without size puts every press on its first cell.
int CellOf(int p, int size) {
  const float cell = float(size) / float(kMapCells);
  const double q = cell > 0.0f ? std::trunc(double(p) / double(cell)) : 0.0;
  return int(std::fmax(-1e6, std::fmin(1e6, q))) - kMapHalf;
}

Cell MapCell(const Press& p) { return {CellOf(p.x, p.control.nWidth), CellOf(p.y, p.control.nHeight)}; }

TBoneEdit& BoneEdit(T3dCore& core) {
  if (!core.BoneEditMap) core.BoneEditMap = std::make_shared<TBoneEdit>();
  return *core.BoneEditMap;
}

int BoneUnder(T3dCore& core, const TModel& target, Cell cell) {
  return core.GetBoneHit(target.BoneSystem, float(cell.column), float(cell.row));
}

// Bone k becomes the target's current bone; -1 leaves it none.
void Select(T3dCore& core, TModel& target, int k) {
  TBoneEdit& edit = BoneEdit(core);
  if (k > -1) {
    target.CurrentBoneRef = k;
    target.CurrentBone = core.GetBoneFromRef(target.BoneSystem, k);
  } else {
    target.CurrentBoneRef = 0;
    target.CurrentBone.reset();
  }
  edit.currentbone = target.CurrentBoneRef;
}

// The pick of the header's table; true when a bone was under the cell.
bool PickAndGrab(T3dCore& core, TModel& target, Cell cell) {
  const int k = BoneUnder(core, target, cell);
  if (k < 0) {
    Select(core, target, -1);
    return false;
  }
  const bool same = k == target.CurrentBoneRef && target.CurrentBone && target.CurrentBone->refNumber == k;
  if (!same) Select(core, target, k);
  TBoneEdit& edit = BoneEdit(core);
  edit.currentbone = k;
  edit.downx = cell.column;
  edit.downy = cell.row;
  if (target.CurrentBone) target.CurrentBone->isMoving = 1;
  return true;
}

// The rig map's tools: a bone under the pointer (grabbed by the move tool
// only) takes the rig's vertex selection away, so that the 2D views work on
// the bone; empty cells leave it for the root position.
void MoveToolPick(T3dCore& core, TModel& rig, Cell cell) {
  if (PickAndGrab(core, rig, cell)) VertexSelectOff2(core.CurrentModel);
}

void SelectToolPick(T3dCore& core, TModel& rig, Cell cell) {
  const int k = BoneUnder(core, rig, cell);
  Select(core, rig, k);
  if (k > -1) VertexSelectOff2(core.CurrentModel);
}

}  // namespace

void PoseBoneMapPress(T3dCore& core, const Press& p) {
  const TModel* pose = LiveModel(core.CurrentModel);
  if (!pose || !pose->Pose || pose->Pose->rig < 0) return;
  TModel* rig = LiveModel(pose->Pose->rig);
  if (!rig) return;
  PickAndGrab(core, *rig, MapCell(p));
  core.RedrawUI();
}

void RigBoneMapPress(T3dCore& core, const Press& p) {
  TModel* rig = LiveModel(core.CurrentModel);
  if (!rig) return;
  const Cell cell = MapCell(p);
  switch (BoneEdit(core).edit) {
    case kBoneMapMove: MoveToolPick(core, *rig, cell); break;
    case kBoneMapSelect: SelectToolPick(core, *rig, cell); break;
    default: break;
  }
  core.RedrawUI();
}

void BoneReferenceToolPress(T3dCore& core, const Press& p) {
  switch (p.control.nID) {
    case ID_BONE_RIG_SELECT_REFERENCE: BoneEdit(core).edit = kBoneMapSelect; break;
    case ID_BONE_RIG_MOVE: BoneEdit(core).edit = kBoneMapMove; break;
    default: break;
  }
  core.RedrawUI();
}

void BoneModifierPress(T3dCore& core, const Press& p) {
  CurrentBoneModifier = p.control.nID - ID_BONE_RIG_SETCORE;
  core.RedrawUI();
}

}  // namespace cmds
