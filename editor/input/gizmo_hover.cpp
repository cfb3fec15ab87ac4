// The 2D gizmo's handles under the pointer, lit. The hover runs at every
// place the pointer takes: every move (over a 2D view from move_view_2d.cpp,
// step 3; over any other control, or a ruler, from the move hook,
// mouse_move.cpp; over no control from PointerGone), the pointer leaving the
// window and the window losing the focus (PointerGone: the framework's
// MPointerGone), every release at its point (mouse_up.cpp, after the drag
// is dropped), and after every key at the resting pointer's point
// (KeyPointerRefresh, pointer_shape.h: a key that shows or moves the gizmo
// lights the handle it brings under the pointer, as the pointer takes its
// shape). It rests while a view drag is held (ViewDragHeld: the drag keeps
// the handles its press grabbed, wherever the pointer goes); else the
// handles lit are those under the pointer in the 2D view it is over, with
// the select (0) or rotate (3) tool and the gizmo shown (GizmoOf), and none
// in any other view or place: the light follows the pointer off a handle
// however it leaves the view. One function judges which handles lie under
// a point (GizmoHandlesAt), and three callers ask it, each at its own
// point: the hover; the pointer hook, which the framework calls before the
// move hook and which so gives the shape of the handles this move lights,
// not those the move before lit (pointer_shape.h); and the press
// (GizmoHandlesAtPress), so a press after keys that moved, showed or took
// away the gizmo (queued or not, with no move between) grabs what is under
// it. The release clears the bit sets before its hover. All judge against
// the gizmo the state places now (views::GizmoInView, by which the views
// draw it), never against the last picture: a move queued behind the keys
// that brought the gizmo lights what the same move after a redraw lights.
//
// [SECTION] GizmoHandlesAt: the pointer against the gizmo centre M (pixels:
// the view's modifier point, GizmoInView's): (px, py) = the pointer's offset
// from the view's centre plus its pan, truncated; py counts downward in the
// front and left views, upward in the top view; a view that does not show
// the gizmo (another side shown, no grid) has no handle under the pointer.
// Strict comparisons:
//   view      box A (up handle)                      box B (right handle)
//   101 front M.x-25<px<M.x+50, M.y-100<py<M.y+5: y  M.y-50<py<M.y+25, M.x-5<px<M.x+105: x
//   103 left  the same boxes: A y, B z
//   102 top   M.x-25<px<M.x+50, M.y-5<py<M.y+100: z  M.y-25<py<M.y+50, M.x-5<px<M.x+105: x
// Bits: 1 x, 2 y, 4 z; both boxes may hold (the corner where they meet).
//
// [SECTION] Behaviour table: after the bits are found (0 away from a 2D
// view, with another tool or no gizmo)
//   the view under the pointer stores the bits (AxisFront, AxisLeft,
//   AxisTop), the other two views 0
//   ModifierAxis = 2 on the view's two axes whose bit is set, 1 on the
//   others (all 1 for bits 0); when that changes it and the button is up:
//   RedrawUI
//   PrevAxis = bits, in every case
#include "core/core3d.h"
#include "core/gizmo_centre.h"
#include "editor/input/input_hooks.h"
#include "editor/input/move_drags.h"
#include "editor/input/view_drag_start.h"
#include "editor/input/view_tools.h"
#include "editor/views/view_gizmo.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "platform/trunc_int.h"

namespace cmds {

namespace {

constexpr int kX = 1, kY = 2, kZ = 4;
constexpr float kOn = 2.0f, kOff = 1.0f;

struct HoverView {
  int id;
  int T3dCore::*stored;        // the view's bit set
  bool upward;                 // py counts upward
  int upBit, rightBit;         // bits of box A and box B
};

constexpr HoverView kViews[] = {
    {ID_VIEWS_FRONT, &T3dCore::AxisFront, false, kY, kX},
    {ID_VIEWS_LEFT, &T3dCore::AxisLeft, false, kY, kZ},
    {ID_VIEWS_TOP, &T3dCore::AxisTop, true, kZ, kX},
};

const HoverView* ViewOf(int id) {
  for (const HoverView& v : kViews)
    if (v.id == id) return &v;
  return nullptr;
}

bool Between(float low, float p, float high) { return low < p && p < high; }

// The handles of the gizmo the state places in the view at the pointer (x,
// y in the control); none where the view does not show the gizmo.
int HandlesAt(const T3dCore& core, const HoverView& v, const TMControl& c, int x, int y) {
  const views::ViewGizmo g = views::GizmoInView(core, c);
  if (!g.shown) return 0;
  const TVertex& M = g.point;
  const PanOffsets pan = PanOffsetsOf(core, v.id);
  const float px = float(platform::TruncInt(float(x - (c.nXMid - c.nX)) - pan.h));
  const float down = float(y - (c.nYMid - c.nY)) - pan.v;
  const float py = float(platform::TruncInt(v.upward ? -down : down));
  // Box A reaches up the screen: in the top view py grows that way.
  const bool inA = Between(M.x - 25, px, M.x + 50) &&
                   (v.upward ? Between(M.y - 5, py, M.y + 100) : Between(M.y - 100, py, M.y + 5));
  const bool inB = (v.upward ? Between(M.y - 25, py, M.y + 50) : Between(M.y - 50, py, M.y + 25)) &&
                   Between(M.x - 5, px, M.x + 105);
  return (inA ? v.upBit : 0) | (inB ? v.rightBit : 0);
}

float AxisOf(int bits, int bit) { return (bits & bit) != 0 ? kOn : kOff; }

TVertex AxesOf(int bits) { return TVertex(AxisOf(bits, kX), AxisOf(bits, kY), AxisOf(bits, kZ)); }

}  // namespace

int GizmoHandlesAt(const T3dCore& core, const TMControl& c, int x, int y) {
  const HoverView* v = ViewOf(c.nID);
  return v ? HandlesAt(core, *v, c, x, y) : 0;
}

int GizmoHandlesLit(const T3dCore& core, int id) {
  const HoverView* v = ViewOf(id);
  return v ? core.*v->stored : 0;
}

int GizmoHandlesAtPress(T3dCore& core, const TMControl& c, int x, int y) {
  const int tool = core.Drag.tool;
  if (tool != kSelectTool && tool != kRotateTool) return 0;
  const HoverView* v = ViewOf(c.nID);
  if (!v) return 0;
  const int bits = HandlesAt(core, *v, c, x, y);
  core.*v->stored = bits;
  core.ModifierAxis = AxesOf(bits);
  return bits;
}

void GizmoHover(T3dCore& core, const TMControl* over, int x, int y, int down) {
  if (ViewDragHeld(core)) return;
  const int tool = core.CurrentSelector;
  const bool hovers = over && over->nType == ControlCodes::View2D && (tool == kSelectTool || tool == kRotateTool);
  const HoverView* v = hovers && GizmoOf(core).shown ? ViewOf(over->nID) : nullptr;
  const int bits = v ? HandlesAt(core, *v, *over, x, y) : 0;
  for (const HoverView& w : kViews) core.*w.stored = &w == v ? bits : 0;
  const TVertex axes = AxesOf(bits);
  const TVertex& lit = core.ModifierAxis;
  if (lit.x != axes.x || lit.y != axes.y || lit.z != axes.z) {
    core.ModifierAxis = axes;
    if (down == 0) core.RedrawUI();
  }
  core.PrevAxis = bits;
}

int PointerGone(T3dCore& core) {
  GizmoHover(core, nullptr, 0, 0, core.AppMouseDown);
  return 0;
}

}  // namespace cmds
