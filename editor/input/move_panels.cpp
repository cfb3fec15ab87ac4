// Moves over the panels' own widgets: the object list's row drag, the bone
// map's box drag, and the hover cells of the particle-storm editor and the
// colour palette.
//
// [SECTION] Object list (kind 100133), button down
//   row = (y - MouseDownY) div 17, toward zero; row below the previous
//   call's (ObjectListPrevDragPos): the wheel step down (direction 0, one
//   row on); above it: the wheel step up (direction 1, one row back); then
//   ObjectListPrevDragPos = row. One row per call at most; the previous row
//   is not reset by a press. The wheel step redraws.
//
// [SECTION] Bone map (kind 100208), button down: a 50 x 50 grid of cells
//   cell (trunc(x / (w / 50)) - 25, trunc(y / (h / 50)) - 25); the current
//   object's current bone, when it is being moved (isMoving), gets its box
//   centred there: screenx = trunc(cx - screenwidth x 0.5), screeny
//   likewise; RedrawUI whether or not a bone moved
//
// [SECTION] Storm editor (kind 100216), button up
//   t = trunc(h x 0.75); y > t with StormColPrevY 0: 1, RedrawUI;
//   y < t with StormColPrevY 1: 0, RedrawUI; y = t: nothing. Then the
//   current object's identity is renewed (SetGuid), on every such move.
//
// [SECTION] Colour palette (kind 100112), while the swatches are shown
// (ColType != 0), with the button up or down: the cell under the pointer (views::PaletteCellAt;
// the slack strips give column 10 or row 7, which nothing indexes with);
// a cell other than (ColXPos, ColYPos) is stored and redrawn.
#include <cstdint>

#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "editor/input/move_drags.h"
#include "editor/views/color_palette.h"
#include "model/bone.h"
#include "model/store.h"
#include "platform/trunc_int.h"

namespace cmds {

namespace {

constexpr int kBoneMapCells = 50;
constexpr int kBoneMapHalf = 25;
constexpr float kStormColourStrip = 0.75f;  // the "Apply Color" strip is the lower quarter
constexpr int kWheelDown = 0, kWheelUp = 1;

// A cell coordinate -25..24 of the bone map; wide, so a map without size
// gives a far cell, not an overflow.
int64_t BoneCell(int p, int size) {
  const float cell = float(size) / float(kBoneMapCells);
  return platform::TruncInt64(double(float(p) / cell)) - kBoneMapHalf;
}

int BoxCorner(int64_t cell, int size) { return platform::TruncInt(double(cell) - double(float(size) * 0.5f)); }

}  // namespace

void ObjectListMove(T3dCore& core, const Move& m) {
  const int row = (m.y - core.MouseDownY) / T3dCore::ObjectListLine;
  if (row < core.ObjectListPrevDragPos) MouseWheel(core, kWheelDown, m.x, m.y, 0, &m.control);
  if (row > core.ObjectListPrevDragPos) MouseWheel(core, kWheelUp, m.x, m.y, 0, &m.control);
  core.ObjectListPrevDragPos = row;
}

void BoneBoxMove(T3dCore& core, const Move& m) {
  const TModel* obj = LiveModel(core.CurrentModel);
  if (TBone* bone = obj ? obj->CurrentBone.get() : nullptr; bone && bone->isMoving != 0) {
    bone->screenx = BoxCorner(BoneCell(m.x, m.control.nWidth), bone->screenwidth);
    bone->screeny = BoxCorner(BoneCell(m.y, m.control.nHeight), bone->screenheight);
  }
  core.RedrawUI();
}

void StormHover(T3dCore& core, const Move& m) {
  const int t = platform::TruncInt(float(m.control.nHeight) * kStormColourStrip);
  if (m.y > t && core.StormColPrevY == 0) {
    core.StormColPrevY = 1;
    core.RedrawUI();
  } else if (m.y < t && core.StormColPrevY != 0) {
    core.StormColPrevY = 0;
    core.RedrawUI();
  }
  if (TModel* obj = LiveModel(core.CurrentModel)) obj->SetGuid();
}

void PaletteHover(T3dCore& core, const Move& m) {
  const views::PaletteCell cell = views::PaletteCellAt(m.control, m.x, m.y);
  if (cell.column == core.ColXPos && cell.row == core.ColYPos) return;
  core.ColXPos = cell.column;
  core.ColYPos = cell.row;
  core.RedrawUI();
}

}  // namespace cmds
