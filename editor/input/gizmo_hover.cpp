// The 2D gizmo's handles under the pointer. Runs on every move over a 2D
// view that reaches it (move_view_2d.cpp, step 3), but acts only while no
// view drag is on (CurrentStartModifier -1), the gizmo is shown (VertexSelect
// or MoveObjectAxis nonzero) and the tool is select (0) or rotate (3).
// The press reads the view's bit set to choose between a band and a
// deformer drag (press_view_2d.cpp); the release clears the bit sets.
//
// [SECTION] The pointer against the gizmo centre M (pixels; the view's
// ModifierFront, ModifierLeft or ModifierTop, which the view's drawing
// stores): (px, py) = the pointer's offset from the view's centre plus its
// pan, truncated; py counts downward in the front and left views, upward in
// the top view. Strict comparisons:
//   view      box A (up handle)                      box B (right handle)
//   101 front M.x-25<px<M.x+50, M.y-100<py<M.y+5: y  M.y-50<py<M.y+25, M.x-5<px<M.x+105: x
//   103 left  the same boxes: A y, B z
//   102 top   M.x-25<px<M.x+50, M.y-5<py<M.y+100: z  M.y-25<py<M.y+50, M.x-5<px<M.x+105: x
// Bits: 1 x, 2 y, 4 z; both boxes may hold (the corner where they meet).
//
// [SECTION] Behaviour table: after the bits are found
//   bits differ from the view's stored set (AxisFront, AxisLeft, AxisTop):
//     store them; ModifierAxis = 2 on the view's two axes whose bit is set,
//     1 on the others (the third axis 1);
//     then, button up and bits differ from PrevAxis: RedrawUI
//   PrevAxis = bits, in every case (0 over a control that is no view)
// A view's set stays while the pointer is in another view.
#include "core/core3d.h"
#include "editor/input/move_drags.h"
#include "editor/input/view_drag_start.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "platform/trunc_int.h"

namespace cmds {

namespace {

constexpr int kX = 1, kY = 2, kZ = 4;
constexpr float kOn = 2.0f, kOff = 1.0f;

struct HoverView {
  int id;
  int T3dCore::*stored;        // the view's bit set
  TVertex T3dCore::*centre;    // the gizmo centre the drawing stored
  bool upward;                 // py counts upward
  int upBit, rightBit;         // bits of box A and box B
};

constexpr HoverView kViews[] = {
    {ID_VIEWS_FRONT, &T3dCore::AxisFront, &T3dCore::ModifierFront, false, kY, kX},
    {ID_VIEWS_LEFT, &T3dCore::AxisLeft, &T3dCore::ModifierLeft, false, kY, kZ},
    {ID_VIEWS_TOP, &T3dCore::AxisTop, &T3dCore::ModifierTop, true, kZ, kX},
};

const HoverView* ViewOf(int id) {
  for (const HoverView& v : kViews)
    if (v.id == id) return &v;
  return nullptr;
}

bool Between(float low, float p, float high) { return low < p && p < high; }

int HandlesAt(T3dCore& core, const HoverView& v, const Move& m) {
  const TMControl& c = m.control;
  const ViewPans pans = PansOf(core, v.id);
  const TVertex& M = core.*v.centre;
  const float px = float(platform::TruncInt(float(m.x - (c.nXMid - c.nX)) - pans.view->*pans.h));
  const float down = float(m.y - (c.nYMid - c.nY)) - pans.view->*pans.v;
  const float py = float(platform::TruncInt(v.upward ? -down : down));
  // Box A reaches up the screen: in the top view py grows that way.
  const bool inA = Between(M.x - 25, px, M.x + 50) &&
                   (v.upward ? Between(M.y - 5, py, M.y + 100) : Between(M.y - 100, py, M.y + 5));
  const bool inB = (v.upward ? Between(M.y - 25, py, M.y + 50) : Between(M.y - 50, py, M.y + 25)) &&
                   Between(M.x - 5, px, M.x + 105);
  return (inA ? v.upBit : 0) | (inB ? v.rightBit : 0);
}

float AxisOf(int bits, int bit) { return (bits & bit) != 0 ? kOn : kOff; }

}  // namespace

void GizmoHover(T3dCore& core, const Move& m) {
  if (core.CurrentStartModifier != -1) return;
  if (VertexSelect == 0 && core.MoveObjectAxis == 0) return;
  if (core.CurrentSelector != kSelectTool && core.CurrentSelector != kRotateTool) return;
  const HoverView* v = ViewOf(m.control.nID);
  const int bits = v ? HandlesAt(core, *v, m) : 0;
  if (v && bits != core.*v->stored) {
    core.*v->stored = bits;
    core.ModifierAxis = TVertex(AxisOf(bits, kX), AxisOf(bits, kY), AxisOf(bits, kZ));
    if (m.down == 0 && bits != core.PrevAxis) core.RedrawUI();
  }
  core.PrevAxis = bits;
}

}  // namespace cmds
