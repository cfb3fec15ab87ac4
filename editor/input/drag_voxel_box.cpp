// The voxel box drag in a 2D view while voxel editing is on. Begin: the
// press (press_view_2d.cpp) set both corners of the view's two axes to the
// pressed cell. Each move sets the far corner from the pointer's cell; the
// box stays after the release for the voxel tools. The caller redraws.
//
// [SECTION] Behaviour table (a, b the pointer in the view's plane, in units,
// b upward: PlaneAt; cell(t) = VoxelCell(t), trunc(10 t), minus 1 below 0)
//   101 front   gSnapX1 = cell(a) + 1, gSnapY1 = cell(b) - 1
//   103 left    gSnapZ1 = cell(a), gSnapY1 = cell(b) - 1; gSnapZ1 not
//               below gSnapZ
//   102 top     gSnapX1 = cell(a) + 1, gSnapZ = cell(b) (the start corner
//               moves); gSnapZ not above gSnapZ1
//   other       nothing
// nModTrans and nTrans take the view's transform, as at the press. The voxel
// tools read x from gSnapX up to gSnapX1 (end excluded), y from gSnapY down
// to gSnapY1 (end excluded), z from gSnapZ to gSnapZ1: a drag that stays in
// the pressed cell covers that cell.
#include <algorithm>
#include <cstdint>

#include "core/core3d.h"
#include "editor/input/move_drags.h"
#include "editor/input/view_drag_start.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"

namespace cmds {

namespace {

// One cell on or back, held at the ends of the integers (a pointer far
// outside a tiny view gives the end cells).
int Next(int c) { return c < INT32_MAX ? c + 1 : c; }
int Prev(int c) { return c > INT32_MIN ? c - 1 : c; }

}  // namespace

void VoxelBoxDrag(T3dCore& core, const Move& m) {
  const ViewPans pans = PansOf(core, m.control.nID);
  if (!pans.view) return;
  core.nModTrans.scale = pans.view->scale;
  core.nModTrans.x = pans.view->*pans.h;
  core.nModTrans.y = pans.view->*pans.v;
  core.nTrans = *pans.view;
  const PlanePoint q = PlaneAt(core, m.control, pans, m.x, m.y);
  const int ca = VoxelCell(q.a), cb = VoxelCell(q.b);
  switch (m.control.nID) {
    case ID_VIEWS_FRONT:
      gSnapX1 = Next(ca);
      gSnapY1 = Prev(cb);
      break;
    case ID_VIEWS_LEFT:
      gSnapZ1 = std::max(ca, gSnapZ);
      gSnapY1 = Prev(cb);
      break;
    case ID_VIEWS_TOP:
      gSnapX1 = Next(ca);
      gSnapZ = std::min(cb, gSnapZ1);
      break;
    default: break;
  }
}

}  // namespace cmds
