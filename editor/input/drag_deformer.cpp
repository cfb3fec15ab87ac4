// The drag modifiers (core's ModMove, ModScale, ModRotate, ModModify) as the
// 2D handle drag (drag_band.cpp) and the 3D select-tool drag on a polygon
// model call them. Begin: the press frame took the undo snapshot and the
// press the positions the deformers start from (VertexStoreTemp), the
// pivot (CurrentAxisMid) and, in 3D, the grabbed handle (ModifierAxis).
// End: the release (mouse_up.cpp) puts ModifierAxis back or clears the
// handles. The deformers work from the press (MouseDownX/Y; ModScale moves
// them on), so a repeated point changes nothing.
//
// [SECTION] DeformerStep, by CurrentModifier (s 0.1, or 0.01 with ctrl held;
// v the view's number, 101 to 104)
//   0 move, 10 pivot                 ModMove(x, y, v, control, modifier)
//   1 scale                          ModScale(X, y, v, control, s, shift):
//                                    X = -y when exactly two axes of
//                                    ModifierAxis are 2, else x; shift:
//                                    one factor for every axis
//   2 rotate, 7 bend, 8 twist        ModRotate(x, y, v, control, modifier, s)
//   3 shear, 4 left squash,
//   5 right squash, 6 noise, 9 pinch ModModify(x, y, v, control, modifier, s)
//   other                            nothing
// Without a current object nothing is called. A drag an arrow key re-based
// (Drag.rebased, key_nudges.cpp) first puts its weighted vertices back at
// the working copy for every deformer but scale (which compounds on the
// positions): where the pointer's travel is none the deformers call nothing,
// and the drag back at the key's point would keep the place of the move
// before rather than the key's. A drag that was not re-based keeps that
// rule at its press point.
//
// [SECTION] DeformerDrag3d: the 3D view with a polygon model current
//   DeformerStep with the held view's number (none held: no deformer), then RedrawUI; the identity is not renewed here (the 2D
//   drag renews it).
#include "core/core3d.h"
#include "editor/input/move_drags.h"
#include "editor/input/view_tools.h"
#include "model/store.h"
#include "model/store_marks.h"

namespace cmds {

namespace {

enum Modifier {
  kMove = 0, kScale = 1, kRotate = 2, kShear = 3, kLeftSquash = 4, kRightSquash = 5,
  kNoise = 6, kBend = 7, kTwist = 8, kPinch = 9, kPivot = 10,
};
constexpr float kStep = 0.1f, kFineStep = 0.1f * 0.1f;  // 0.1 x s, s 1 or 0.1

int AxesOn(const TVertex& a) { return (a.x == 2.0f) + (a.y == 2.0f) + (a.z == 2.0f); }

// The weighted vertices of the current object back at the working copy.
void FromWorkingCopy(const T3dCore& core) {
  const TModel* obj = GeometryModel(core.CurrentModel);
  if (!obj) return;
  MarkObjectChanged(core.CurrentModel);
  for (int32_t v = obj->VertexStart; v <= obj->VertexEnd; ++v) {
    if (Vertexes[v].weight <= 0) continue;
    Vertexes[v].x = TVertexes[v].x;
    Vertexes[v].y = TVertexes[v].y;
    Vertexes[v].z = TVertexes[v].z;
  }
}

void Scale(T3dCore& core, const Move& m, int v, float s) {
  const int across = AxesOn(core.ModifierAxis) == 2 ? -m.y : m.x;
  core.ModScale(across, m.y, v, m.control, s, m.shift);
}

}  // namespace

bool DeformerStep(T3dCore& core, const Move& m, int v) {
  if (!LiveModel(core.CurrentModel)) return false;
  const float s = m.ctrl != 0 ? kFineStep : kStep;
  const int mode = core.CurrentModifier;
  if (core.Drag.rebased && mode >= kMove && mode <= kPivot && mode != kScale) FromWorkingCopy(core);
  switch (mode) {
    case kMove:
    case kPivot: core.ModMove(m.x, m.y, v, m.control, mode); return true;
    case kScale: Scale(core, m, v, s); return true;
    case kRotate:
    case kBend:
    case kTwist: core.ModRotate(m.x, m.y, v, m.control, mode, s); return true;
    case kShear:
    case kLeftSquash:
    case kRightSquash:
    case kNoise:
    case kPinch: core.ModModify(m.x, m.y, v, m.control, mode, s); return true;
    default: return false;
  }
}

void DeformerDrag3d(T3dCore& core, const Move& m) {
  if (const TMControl* pressed = HeldView(core)) DeformerStep(core, m, pressed->nID);
  core.RedrawUI();
}

}  // namespace cmds
