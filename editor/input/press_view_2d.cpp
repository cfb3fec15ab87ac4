// The press in a 2D view (draw kind 100100). It selects, moves and paints
// nothing by itself: it records what the drag and the release that may
// follow need, and acts at once only in voxel mode (the voxel box collapses
// onto the pressed cell) and in bone editing (the bone tool at the pointer).
// During a bone drag the move hook runs the whole press again on every move.
//
// [SECTION] Steps of one press, in order
//   1. SelectEnd.col 0 (no band yet), CurrentStartModifier -1
//   2. TVertexes = the current object's positions (VertexStoreTemp)
//   3. cmd held: CurrentSelector |= 16, the temporary hand until the release;
//      the view's drag starts (StartViewDrag): it holds the press and keeps
//      CurrentSelector as the tool of the drag that may follow
//   4. CurrentAxisMid (ModifierCentre); tempAxisX..Z = the pivot when it is
//      the centre, or when the modifier is the pivot move
//   5. views 101, 103, 102 only:
//        SelectStart = (nX + x, nY + y) in window pixels, col = nArrayPos
//        CurrentStartModifier = CurrentModifier when a gizmo handle lies
//          under the press (GizmoHandlesAtPress: judged at the press's point
//          against the gizmo as the state places it now, whatever the last
//          move's hover left; it sets the view's handle bits, AxisFront 101,
//          AxisLeft 103, AxisTop 102, and ModifierAxis), else -2 (a band)
//        nModTrans = the view's scale, horizontal and vertical pan
//        voxel mode: nTrans = the view's transform, the voxel box below;
//        else bone editing with a rig or pose current: nTrans, bone tools
//   6. CurrentView = nID
//   7. the pointer of a held button (the cursor hook, down 1)
//   8. RedrawUI, also when nothing changed
// With no current object steps 2 and 4's pivot and the bone tools touch
// nothing; every other field is still written.
//
// [SECTION] Voxel box: ca, cb the cells (VoxelCell) of the plane point
//   101 front   gSnapX = gSnapX1 = ca, gSnapY = gSnapY1 = cb   z kept
//   103 left    gSnapZ = gSnapZ1 = ca, gSnapY = gSnapY1 = cb   x kept
//   102 top     gSnapX = gSnapX1 = ca, gSnapZ = gSnapZ1 = cb   y kept
//
// [SECTION] Bone tools (G, a, b as PlaneAt; W = the pointer in window pixels)
//   pose with a pose record whose rig is 0 or more:
//     views 103, 102  the rig placed at G (TransformModel, as the view draws
//                     it), then AlignBonePose(pose, view, G, trunc(aG),
//                     trunc(bG), nXMid + a, nYMid + b, ctrl, shift)
//     view 101        nothing
//   rig with a bone tree, by CurrentBoneModifier:
//     0 AlignBone, 1 AlignBoneMin, 2 AlignBoneMax   (rig, view, G, W, ctrl, shift),
//       after the current bone's joint is recorded for the view where the
//       view draws it now (CurrentJointOnScreen about the view's origin,
//       trunc(nXMid + h pan), trunc(nYMid + v pan)): boneFrontX/Y 101,
//       boneTopX/Y 102, boneSideX/Y 103
//     3 MoveBone, 4 AmmendBone                      (rig, view, G, a, b, ctrl, shift)
//     any other (-1 the arrow): nothing
#include <cmath>

#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "editor/input/move_drags.h"
#include "editor/input/press_views.h"
#include "editor/input/view_drag_start.h"
#include "editor/input/view_tools.h"
#include "editor/views/bone_draw.h"
#include "editor/views/pose_draw.h"
#include "framework/control_ids.h"
#include "model/bone_edit.h"
#include "model/draw_transforms.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/undo.h"
#include "platform/trunc_int.h"

namespace cmds {

namespace {

void CollapseVoxelBox(int id, const PlanePoint& q) {
  const int ca = VoxelCell(q.a), cb = VoxelCell(q.b);
  switch (id) {
    case ID_VIEWS_FRONT: gSnapX = gSnapX1 = ca, gSnapY = gSnapY1 = cb; break;
    case ID_VIEWS_LEFT: gSnapZ = gSnapZ1 = ca, gSnapY = gSnapY1 = cb; break;
    case ID_VIEWS_TOP: gSnapX = gSnapX1 = ca, gSnapZ = gSnapZ1 = cb; break;
    default: break;
  }
}

void PoseTool(const T3dCore& core, const Press& p, const TModel& pose, const PlanePoint& q) {
  const TMControl& c = p.control;
  if (!pose.Pose || pose.Pose->rig < 0) return;
  if (c.nID == ID_VIEWS_FRONT) return;  // the front view moves no root points
  TransformModel(pose.Pose->rig, 0, 0, 0, q.G, q.G);  // its root points as this view draws them
  AlignBonePose(core.CurrentModel, c.nID, q.G, platform::TruncInt(q.a * q.G), platform::TruncInt(q.b * q.G),
                float(c.nXMid) + q.a, float(c.nYMid) + q.b, p.ctrl, p.shift);
}

// The align tools turn a key towards the pointer from the current bone's
// joint: recorded here, where the view draws it now (its pans and scale as
// they are), not where the last picture drew it, for the moves of a drag
// queued behind a zoom or a pan come before any redraw.
void RecordJoint(const T3dCore& core, const TMControl& c, const ViewPans& pans, const PlanePoint& q) {
  const int ox = int(std::trunc(float(c.nXMid) + pans.view->*pans.h));
  const int oy = int(std::trunc(float(c.nYMid) + pans.view->*pans.v));
  float jh = 0, jv = 0;
  if (!CurrentJointOnScreen(core.CurrentModel, c.nID - ID_VIEWS_FRONT + 1, ox, oy, q.G, jh, jv)) return;
  switch (c.nID) {
    case ID_VIEWS_FRONT: boneFrontX = jh, boneFrontY = jv; break;
    case ID_VIEWS_TOP: boneTopX = jh, boneTopY = jv; break;
    case ID_VIEWS_LEFT: boneSideX = jh, boneSideY = jv; break;
    default: break;
  }
}

void RigTool(const T3dCore& core, const Press& p, const TModel& rig, const ViewPans& pans, const PlanePoint& q) {
  if (!rig.BoneSystem) return;  // no tree: no tool
  const TMControl& c = p.control;
  const int m = core.CurrentModel;
  const float wx = float(c.nX + p.x), wy = float(c.nY + p.y);
  if (CurrentBoneModifier >= 0 && CurrentBoneModifier <= 2) RecordJoint(core, c, pans, q);
  switch (CurrentBoneModifier) {
    case 0: AlignBone(m, c.nID, q.G, wx, wy, p.ctrl, p.shift); break;
    case 1: AlignBoneMin(m, c.nID, q.G, wx, wy, p.ctrl, p.shift); break;
    case 2: AlignBoneMax(m, c.nID, q.G, wx, wy, p.ctrl, p.shift); break;
    case 3: MoveBone(m, c.nID, q.G, q.a, q.b, p.ctrl, p.shift); break;
    case 4: AmmendBone(m, c.nID, q.G, q.a, q.b, p.ctrl, p.shift); break;
    default: break;
  }
}

bool EditsBones(const T3dCore& core, const TModel* m) {
  return m && core.BoneEditing != 0 && (m->nType == ModelType::Rig || m->nType == ModelType::Pose);
}

// Step 5, for the views 101 to 103.
void RecordViewPress(T3dCore& core, const Press& p, const TModel* m) {
  const TMControl& c = p.control;
  const ViewPans pans = PansOf(core, c.nID);
  core.SelectStart.x = float(c.nX + p.x);
  core.SelectStart.y = float(c.nY + p.y);
  core.SelectStart.col = c.nArrayPos;
  core.CurrentStartModifier = GizmoHandlesAtPress(core, c, p.x, p.y) > 0 ? core.CurrentModifier : -2;
  core.nModTrans.scale = pans.view->scale;
  core.nModTrans.x = pans.view->*pans.h;
  core.nModTrans.y = pans.view->*pans.v;
  const bool voxels = gVoxelOn != 0;
  if (!voxels && !EditsBones(core, m)) return;
  core.nTrans = *pans.view;
  const PlanePoint q = PlaneAt(core, c, pans, p.x, p.y);
  if (voxels) {
    CollapseVoxelBox(c.nID, q);
  } else if (m->nType == ModelType::Pose) {
    PoseTool(core, p, *m, q);
  } else {
    RigTool(core, p, *m, pans, q);
  }
}

}  // namespace

void View2dPress(T3dCore& core, const Press& p) {
  TMControl& c = p.control;
  const TModel* m = LiveModel(core.CurrentModel);
  core.SelectEnd.col = 0;
  core.CurrentStartModifier = -1;
  if (m) VertexStoreTemp(core.CurrentModel);
  if (p.cmd != 0) core.CurrentSelector |= kTemporaryHandBit;
  StartViewDrag(core, c);
  TakeDragCentre(core, m);
  if (PansOf(core, c.nID).view) RecordViewPress(core, p, m);
  core.CurrentView = c.nID;
  MouseCursor(core, p.x, p.y, p.ctrl, p.cmd, p.shift, 1, &c);
  core.RedrawUI();
}

}  // namespace cmds
