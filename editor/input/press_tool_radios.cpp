// The tool and mode radios. The framework has already lit the pressed member
// and cleared the rest of its group (by table position) when these run; each
// stores the member's number less its group's first number and redraws once
// (the projection twice).
//
//   kind     group      state                      value
//   100124   702..704   Current3dView              id - 701 (not reached:
//                                                  the command ends first)
//   100110   575..579   CurrentPick, CheckSelect   id - 575
//   100188   900..909   CurrentCloudModifier       id - 900; gVoxelOn 1 for
//                                                  907 and 909, else 0
//   100191   940..942   CurrentCloudModifier       id - 930 (10..12); gVoxelOn kept
//   100107   560..565   CurrentShape               id - 560
//   100108   540..551   CurrentHeight              id - 540
//   100109   552..556   CurrentSize                id - 552, gVoxelOn 0 first
//   100134   410..412   CurrentViewType            id - 410
//   100128   500..502   CurrentSelector            id - 500 (the temporary hand
//                                                  bit goes); 813 lit and 814
//                                                  unlit for select, both
//                                                  unlit for hand and zoom
//   100104   modifiers  MoveObjectAxis 0, then below
//
// [SECTION] Modifier radios (100104): two groups choose one modifier
//   panel 504..514 (table order 504 505 506 514 507 511 512 508 509 510 513):
//     CurrentModifier = id - 504; the toolbar's three records from 930
//     unlit, the one CurrentModifier places after 930 lit when below 3
//   toolbar 930..932: CurrentModifier = id - 930; the panel's eleven records
//     from 504 unlit ("maxis" too), the one CurrentModifier places after 504
//     lit (Move, Scale, Rotate are the panel's first three)
//   then a value above 9 is lowered by one: "Pinch" 514 gives 9
#include "editor/input/press_tool_radios.h"

#include "core/core3d.h"
#include "editor/input/control_runs.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"

namespace cmds {

namespace {

constexpr int kToolbarModifiers = 3, kPanelModifiers = 11;
constexpr int kRemoveVoxels = 7, kAddVoxels = 9;
constexpr int kLastModifier = 9;  // "Pinch"; above is the pivot move's 10
constexpr int kFirstExtrasTool = 10;  // CurrentCloudModifier of "Quor"

}  // namespace

void View3dModePress(T3dCore& core, const Press& p) {
  Current3dView = p.control.nID - ID_VIEWBAR_VIEW_MODE_0;
  core.RedrawUI();
}

void PickModePress(T3dCore& core, const Press& p) {
  CurrentPick = p.control.nID - ID_VIEWBAR_VERTEX;
  if (LiveModel(core.CurrentModel)) CheckSelect(core.CurrentModel);
  core.RedrawUI();
}

void VertexToolPress(T3dCore& core, const Press& p) {
  core.CurrentCloudModifier = p.control.nID - ID_EDITOR_VERTEX_VERTEX;
  gVoxelOn = core.CurrentCloudModifier == kRemoveVoxels || core.CurrentCloudModifier == kAddVoxels ? 1 : 0;
  core.RedrawUI();
}

void ExtrasToolPress(T3dCore& core, const Press& p) {
  core.CurrentCloudModifier = p.control.nID - ID_EDITOR_EXTRAS_QUOR + kFirstExtrasTool;
  core.RedrawUI();
}

void PrimitiveShapePress(T3dCore& core, const Press& p) {
  core.CurrentShape = p.control.nID - ID_EDITOR_PRIM_TRI;
  core.RedrawUI();
}

void PrimitiveBodyPress(T3dCore& core, const Press& p) {
  core.CurrentHeight = p.control.nID - ID_EDITOR_PRIM_PLANE;
  core.RedrawUI();
}

void PrimitivePagePress(T3dCore& core, const Press& p) {
  gVoxelOn = 0;
  core.CurrentSize = p.control.nID - ID_EDITOR_PRIM1;
  core.RedrawUI();
}

void ModifierPress(T3dCore& core, const Press& p) {
  const int id = p.control.nID;
  core.MoveObjectAxis = 0;
  if (id < ID_VIEWBAR_MOVE) {
    core.CurrentModifier = id - ID_EDITOR_MOVE;
    LightRun(core, ID_VIEWBAR_MOVE, kToolbarModifiers, core.CurrentModifier);
  } else {
    core.CurrentModifier = id - ID_VIEWBAR_MOVE;
    LightRun(core, ID_EDITOR_MOVE, kPanelModifiers, core.CurrentModifier);
  }
  if (core.CurrentModifier > kLastModifier) --core.CurrentModifier;
  core.RedrawUI();
}

void ProjectionPress(T3dCore& core, const Press& p) {
  CurrentViewType = p.control.nID - ID_VIEWS_ISOMETRIC;
  core.RedrawUI();
  core.RedrawUI();
}

void ViewToolPress(T3dCore& core, const Press& p) {
  core.CurrentSelector = p.control.nID - ID_VIEWBAR_SELECT;
  LightRun(core, ID_VIEWS_SELECT, 2, core.CurrentSelector == 0 ? 0 : -1);
  core.RedrawUI();
}

}  // namespace cmds
