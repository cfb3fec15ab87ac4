// The arrow keys' vertex nudges (key_arrows.h, "Nudges"): each from a fresh
// working copy of the current object, so presses add up.
//
// During a deformer drag (a gizmo handle's in a 2D view, the select tool's
// in the 3D view) the deformers rebuild the vertices at every move from the
// drag's working copy and the pointer's travel since its origin. An arrow
// re-bases the drag, whatever the modifier: the working copy becomes the
// positions after the arrow, the origin the pointer at the key (the pivot
// move's base the pivot then), as if the drag had been pressed there. The
// drag goes on from the nudged place, and comes back to it at the key's
// point (the deformers rebuild a re-based drag from its working copy, also
// where the pointer's travel is none). Shifting the working copy by the
// nudge instead was right for a move only: a turn done after the drag's own
// turn is not the drag's turn of the turned copy.
#include "core/core3d.h"
#include "editor/input/key_arrows.h"
#include "editor/input/view_drag_start.h"
#include "editor/input/view_tools.h"
#include "editor/views/draw_view.h"
#include "model/deformers.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/undo.h"

namespace cmds {

namespace {

constexpr int kMoveModifier = 0, kRotateModifier = 2;
constexpr float kSmallStep = 0.002f, kLargeStep = 0.1f;
constexpr float kAngle = 5, kShiftAngle = 15, kCmdAngle = 45, kCtrlShiftAngle = 90;

struct Axes {
  float x = 0, y = 0, z = 0;
};

// The move of one arrow by s in CurrentView's plane; none for the 3D view.
Axes MoveOf(int view, int key, float s) {
  const bool across = key == keys::kLeft || key == keys::kRight;
  const float d = key == keys::kLeft || key == keys::kDown ? -s : s;
  switch (view) {
    case 101: return across ? Axes{d, 0, 0} : Axes{0, d, 0};
    case 102: return across ? Axes{d, 0, 0} : Axes{0, 0, d};
    case 103: return across ? Axes{0, 0, d} : Axes{0, d, 0};
    case 105: return across ? Axes{-d, 0, 0} : Axes{0, d, 0};
    case 106: return across ? Axes{d, 0, 0} : Axes{0, 0, -d};
    case 107: return across ? Axes{0, 0, -d} : Axes{0, d, 0};
    default: return {};
  }
}

// The turn of the right arrow by a; the left arrow turns the other way.
Axes TurnOf(int view, float a) {
  switch (view) {
    case 101: return {0, 0, a};
    case 102: return {0, a, 0};
    case 103: return {-a, 0, 0};
    case 105: return {0, 0, -a};
    case 106: return {0, -a, 0};
    case 107: return {a, 0, 0};
    default: return {};
  }
}

float TurnAngle(const KeyPress& k) {
  if (k.ctrl != 0 && k.shift != 0) return kCtrlShiftAngle;
  if (k.cmd != 0) return kCmdAngle;
  return k.shift != 0 ? kShiftAngle : kAngle;
}

// Runs a deformer from a fresh working copy.
template <class Deform>
void Nudge(const T3dCore& core, Deform deform) {
  VertexStoreTemp(core.CurrentModel);
  deform();
}

// The held deformer drag goes on as from a press at the key's point (the
// key's x, y are window pixels, the origin the pressed view's).
void RebaseDrag(T3dCore& core, const TMControl& view, const KeyPress& k) {
  VertexStoreTemp(core.CurrentModel);
  core.MouseDownX = k.x - view.nX;
  core.MouseDownY = k.y - view.nY;
  const TModel* m = LiveModel(core.CurrentModel);
  if (m && core.CurrentModifier == kPivotModifier) RecordPivotBase(*m);
  core.Drag.rebased = true;
}

void MoveNudge(T3dCore& core, const KeyPress& k) {
  const Axes d = MoveOf(core.CurrentView, k.key, k.shift != 0 ? kLargeStep : kSmallStep);
  Nudge(core, [&] { VertexMove(core.CurrentModel, d.x, d.y, d.z); });
}

void RotateNudge(T3dCore& core, const KeyPress& k) {
  if (k.key != keys::kLeft && k.key != keys::kRight) return;
  const float a = k.key == keys::kRight ? TurnAngle(k) : -TurnAngle(k);
  const Axes r = TurnOf(core.CurrentView, a);
  // The turn is about the selection's centre as the views last drew it:
  // when their redraw is held (keys queued behind one another), worked out
  // here as that redraw would.
  if (core.PageRedrawHeld()) views::WorkOutViews(core);
  Nudge(core, [&] { VertexRotate(core.CurrentModel, VertexMid.x, -VertexMid.y, VertexMid.z, r.x, r.y, r.z); });
}

}  // namespace

void ArrowNudge(T3dCore& core, const KeyPress& k) {
  if (!LiveModel(core.CurrentModel)) return;
  if (core.CurrentModifier == kMoveModifier) MoveNudge(core, k);
  if (core.CurrentModifier == kRotateModifier) RotateNudge(core, k);
  if (DeformerDragHeld(core)) RebaseDrag(core, *HeldView(core), k);
}

}  // namespace cmds
