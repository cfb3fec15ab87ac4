// The group tool's drags in the 3D view: the selected member of the current
// group moved, scaled or turned along the axis picked at the press. Begin:
// the press (press_view_3d.cpp) picked GroupModifierActive (1 x, 2 y, 4 z)
// on the group gizmo. End: the release sets it back to 0. The drags are
// relative: each call applies the change since the point the previous call
// remembered (MouseDownX/Y, moved on here), so a repeated point adds nothing.
//
// [SECTION] Behaviour table, by CurrentGroupModifier (g the member slot
// GroupObjectSelect; no member selected, or its slot empty: nothing, no redraw)
//   1 move     G = GetGrid(control, nFullxy.scale); axis 1: Move.x +=
//              (x - MouseDownX) / G; 2: Move.y += (y - MouseDownY) / G;
//              4: Move.z += (x - MouseDownX) / G; the used coordinate moves on
//   2 scale    axis 2: Scale.y x 1.01 when the pointer went up, 0.99 down;
//              1: Scale.x x 0.99 left, 1.01 right; 4: Scale.z as x; one factor
//              per call, whatever the distance; the used coordinate moves on
//   3 rotate   n = x - MouseDownX: axis 1 Rotate.x -= n, 2 Rotate.y += n,
//              4 Rotate.z -= n (degrees); MouseDownX = x
//   4 rotate   the same on BRotate (about the group's centre)
//   other      nothing, no redraw
// Rows 1 to 4 redraw once, also for an axis other than 1, 2, 4 (no change).
#include "core/core3d.h"
#include "core/view_state.h"
#include "editor/input/move_drags.h"
#include "editor/input/surface_target.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace cmds {

namespace {

enum GroupTool { kMoveMember = 1, kScaleMember = 2, kRotateMember = 3, kRotateAboutGroup = 4 };
enum Axis { kX = 1, kY = 2, kZ = 4 };
constexpr float kGrow = 1.01f, kShrink = 0.99f;

// The travel since the remembered coordinate, which moves on to the pointer.
int Travel(int pointer, int& remembered) {
  const int n = pointer - remembered;
  remembered = pointer;
  return n;
}

void MoveMember(T3dCore& core, const Move& m, TGroup& g) {
  const float G = core.GetGrid(m.control, nFullxy.scale);
  // A canvas too small for a grid moves nothing rather than by infinity.
  const auto units = [G](int n) { return G > 0 ? float(n) / G : 0.0f; };
  switch (GroupModifierActive) {
    case kX: g.Move.x += units(Travel(m.x, core.MouseDownX)); break;
    case kY: g.Move.y += units(Travel(m.y, core.MouseDownY)); break;
    case kZ: g.Move.z += units(Travel(m.x, core.MouseDownX)); break;
    default: break;
  }
}

// Growing toward larger coordinates (down the screen for y, so y inverts).
float Factor(int n, bool inverted) {
  if (n == 0) return 1.0f;
  return (n > 0) != inverted ? kGrow : kShrink;
}

void ScaleMember(T3dCore& core, const Move& m, TGroup& g) {
  switch (GroupModifierActive) {
    case kX: g.Scale.x *= Factor(Travel(m.x, core.MouseDownX), false); break;
    case kY: g.Scale.y *= Factor(Travel(m.y, core.MouseDownY), true); break;
    case kZ: g.Scale.z *= Factor(Travel(m.x, core.MouseDownX), false); break;
    default: break;
  }
}

void Turn(T3dCore& core, const Move& m, TVertex& angles) {
  const float n = float(Travel(m.x, core.MouseDownX));
  switch (GroupModifierActive) {
    case kX: angles.x -= n; break;
    case kY: angles.y += n; break;
    case kZ: angles.z -= n; break;
    default: break;
  }
}

}  // namespace

void GroupDrag3d(T3dCore& core, const Move& m) {
  TModel* obj = LiveModel(core.CurrentModel);
  TGroup* g = obj ? SelectedMember(*obj) : nullptr;
  if (!g) return;
  switch (CurrentGroupModifier) {
    case kMoveMember: MoveMember(core, m, *g); break;
    case kScaleMember: ScaleMember(core, m, *g); break;
    case kRotateMember: Turn(core, m, g->Rotate); break;
    case kRotateAboutGroup: Turn(core, m, g->BRotate); break;
    default: return;
  }
  core.RedrawUI();
}

}  // namespace cmds
