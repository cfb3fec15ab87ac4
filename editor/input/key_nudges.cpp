// The arrow keys' vertex nudges (key_arrows.h, "Nudges"): each from a fresh
// working copy of the current object, so presses add up. During a drag in a
// view the deformer rebuilds the vertices from the working copy at every
// move: a fresh copy would take in the drag's offset so far and the next
// move would add it again, so the copy of the drag moves by the nudge
// instead, and the drag goes on from the nudged place.
#include <vector>

#include "core/core3d.h"
#include "editor/input/key_arrows.h"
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

// Runs a deformer from a fresh working copy; during a drag the drag's own
// copy is then put back, moved by what the deformer did to each vertex.
template <class Deform>
void Nudge(const T3dCore& core, Deform deform) {
  const TModel* m = GeometryModel(core.CurrentModel);
  std::vector<TVertex> dragBase;
  if (m && ViewDragHeld(core)) {
    for (int32_t v = m->VertexStart; v <= m->VertexEnd; ++v) dragBase.push_back(TVertexes[v]);
  }
  VertexStoreTemp(core.CurrentModel);
  deform();
  for (size_t i = 0; i < dragBase.size(); ++i) {
    const int64_t v = int64_t(m->VertexStart) + int64_t(i);
    TVertex& t = TVertexes[v];
    t.x = dragBase[i].x + (Vertexes[v].x - t.x);
    t.y = dragBase[i].y + (Vertexes[v].y - t.y);
    t.z = dragBase[i].z + (Vertexes[v].z - t.z);
  }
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
}

}  // namespace cmds
