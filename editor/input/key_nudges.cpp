// The arrow keys' vertex nudges (key_arrows.h, "Nudges"): each from a fresh
// working copy of the current object, so presses add up. A turn is about the
// gizmo's centre as the state places it (GizmoOf, the answer the views draw
// the gizmo with), so keys queued behind one another turn about the centre
// the same keys one at a time do, with nothing drawn between.
//
// During a deformer drag (a gizmo handle's in a 2D view, the select tool's
// in the 3D view) the deformers rebuild the vertices at every move from the
// drag's working copy and the pointer's travel since its origin. An arrow
// whose nudge moved a vertex re-bases the drag, whatever the modifier: the
// working copy becomes the positions after the arrow, the origin the pointer
// at the key, and the turn and scale centre is taken again as a press takes
// it (TakeDragCentre), as if the drag had been pressed there. The drag goes
// on from the nudged place, and comes back to it at the key's point (the
// deformers rebuild a re-based drag from its working copy, also where the
// pointer's travel is none). Shifting the working copy by the nudge instead
// was right for a move only: a turn done after the drag's own turn is not
// the drag's turn of the turned copy. An arrow that moved nothing (a
// modifier with no nudge of its own, nothing selected, up or down with the
// rotate modifier, the 3D view, a step the snap cuts to nothing) leaves the
// drag as its press made it: the undo snapshot the key took is all it does.
// A step or turn of none in the active view (the 3D view's) runs no
// deformer at all, so it changes no coordinate, not even by a rounding.
// The nudge builds from a working copy of its own, so the drag's is kept
// aside and put back when the nudge moved nothing: the next move still
// rebuilds from the press.
//
// A nudge is only made where it is seen: on a page that shows a 2D view or
// the 3D view (NudgeSeen). The load and save pages show none, whatever
// control holds the keys there.
#include <cstddef>
#include <vector>

#include "core/core3d.h"
#include "core/gizmo_centre.h"
#include "editor/input/key_arrows.h"
#include "editor/input/view_drag_start.h"
#include "editor/input/view_tools.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "framework/input_common.h"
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
  bool None() const { return x == 0 && y == 0 && z == 0; }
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

// Whether a vertex of the object left its place in the working copy.
bool MovedFromWorkingCopy(int32_t model) {
  const TModel* m = GeometryModel(model);
  if (!m) return false;
  for (int32_t v = m->VertexStart; v <= m->VertexEnd; ++v) {
    const TVertexSel& p = Vertexes[v];
    const TVertex& t = TVertexes[v];
    if (p.x != t.x || p.y != t.y || p.z != t.z) return true;
  }
  return false;
}

// Runs a deformer from a fresh working copy; true when it moved a vertex.
template <class Deform>
bool Nudge(const T3dCore& core, Deform deform) {
  VertexStoreTemp(core.CurrentModel);
  deform();
  return MovedFromWorkingCopy(core.CurrentModel);
}

// The drag's working copy of the object, kept while a nudge builds from its
// own; Restore puts it back.
class KeptWorkingCopy {
 public:
  explicit KeptWorkingCopy(int32_t model) {
    if (const TModel* m = GeometryModel(model)) first_ = TVertexes.CopyInside(m->VertexStart, m->VertexEnd, copy_);
  }
  void Restore() const {
    for (size_t k = 0; k < copy_.size(); ++k) TVertexes[first_ + int64_t(k)] = copy_[k];
  }

 private:
  int64_t first_ = 0;
  std::vector<TVertex> copy_;
};

// The held deformer drag goes on as from a press at the key's point (the
// key's x, y are window pixels, the origin the pressed view's).
void RebaseDrag(T3dCore& core, const TMControl& view, const KeyPress& k) {
  VertexStoreTemp(core.CurrentModel);
  core.MouseDownX = k.x - view.nX;
  core.MouseDownY = k.y - view.nY;
  TakeDragCentre(core, LiveModel(core.CurrentModel));
  core.Drag.rebased = true;
}

bool MoveNudge(T3dCore& core, const KeyPress& k) {
  const Axes d = MoveOf(core.CurrentView, k.key, k.shift != 0 ? kLargeStep : kSmallStep);
  if (d.None()) return false;
  return Nudge(core, [&] { VertexMove(core.CurrentModel, d.x, d.y, d.z); });
}

// A turn by no angle is left undone: the deformer would still rebuild each
// vertex as c + (v - c), which rounds, and so count as a move.
bool RotateNudge(T3dCore& core, const KeyPress& k) {
  if (k.key != keys::kLeft && k.key != keys::kRight) return false;
  const float a = k.key == keys::kRight ? TurnAngle(k) : -TurnAngle(k);
  const Axes r = TurnOf(core.CurrentView, a);
  if (r.None()) return false;
  const TVertex c = GizmoOf(core).centre;
  return Nudge(core, [&] { VertexRotate(core.CurrentModel, c.x, -c.y, c.z, r.x, r.y, r.z); });
}

}  // namespace

bool NudgeSeen(T3dCore& core) {
  bool seen = false;
  core.ForShownControls(core.CurrentPage, [&](const TMControl& c) {
    // Not the save page's 3D preview: a nudge moves in the plane of the
    // active 2D view, and that page shows none of them.
    const bool view = c.nType == ControlCodes::View2D || (c.nType == ControlCodes::GLView && c.nID == ID_VIEWS_GL_VIEW);
    seen = seen || (view && input::Seen(core, c));
  });
  return seen;
}

void ArrowNudge(T3dCore& core, const KeyPress& k) {
  if (!LiveModel(core.CurrentModel) || !NudgeSeen(core)) return;
  if (core.CurrentModifier != kMoveModifier && core.CurrentModifier != kRotateModifier) return;
  const TMControl* drag = DeformerDragHeld(core) ? HeldView(core) : nullptr;
  const KeptWorkingCopy dragCopy(drag ? core.CurrentModel : -1);
  const bool moved = core.CurrentModifier == kMoveModifier ? MoveNudge(core, k) : RotateNudge(core, k);
  if (!drag) return;
  if (moved) RebaseDrag(core, *drag, k);
  else dragCopy.Restore();
}

}  // namespace cmds
