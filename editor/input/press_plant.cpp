// Presses of the plant panel (declared in press_object_panels.h): the part
// selector and the profile editor.
//
// [SECTION] Part selector (853 "trunk" to 856 "flower", radio members lit by
// the framework): treeEdit = number - 853, RedrawUI.
//
// [SECTION] Profile editor (889); a drag repeats the press, so the point may
// lie outside the control.
//   1. no plant record, or the slot treeEdit empty: nothing, no redraw
//   2. q = nHeight / 4 (integers); y chooses the point against q/2, 3q/2,
//      5q/2, 7q/2 in this order: below q/2 point 4 (the top), below 3q/2
//      point 3, below 5q/2 point 2, below 7q/2 point 1, else point 0; a y on
//      a threshold takes the point below it
//   3. value = the exact integer quotient 100 x / nWidth, within 0..100
//   4. the part's profile point = value; for the branch, leaf and flower
//      (treeEdit 1 to 3) row treeEdit - 1 of the plant's samples refilled
//      from the five points (FillProfile)
//   5. RedrawUI
// No undo snapshot, no new identity.
//   height 100 (q 25): y 12 -> 4, 13 -> 3, 37 -> 3, 38 -> 2, 62 -> 2,
//   63 -> 1, 87 -> 1, 88 -> 0; width 150: x -5 -> 0, 75 -> 50, 149 -> 99,
//   150 -> 100, 160 -> 100; width 97: x 97 -> 100
#include <algorithm>
#include <cstdint>

#include "core/core3d.h"
#include "editor/input/press_object_panels.h"
#include "framework/control_ids.h"
#include "model/store.h"

namespace cmds {

namespace {

constexpr int kPoints = 5;
constexpr int kFullProfile = 100;

// The point a height chooses, 4 at the top to 0 at the bottom.
int PointAt(int y, int height) {
  const int q = height / 4;
  // Twice y against the odd multiples of q: exact, and equal to y < q/2 ...
  for (int point = kPoints - 1; point > 0; --point) {
    if (2 * int64_t(y) < int64_t(2 * (kPoints - 1 - point) + 1) * q) return point;
  }
  return 0;
}

// 100 x / width, rounded down as the exact quotient is, within 0..100.
int ValueAt(int x, int width) {
  if (x <= 0 || width <= 0) return 0;
  return int(std::min<int64_t>(int64_t(x) * kFullProfile / width, kFullProfile));
}

}  // namespace

void PlantProfilePress(T3dCore& core, const Press& p) {
  TModel* m = LiveModel(core.CurrentModel);
  TTree* tree = m ? m->TreeObject.get() : nullptr;
  if (!tree || core.treeEdit < 0 || core.treeEdit >= TTree::kParts) return;
  TTreePart* part = tree->Part[size_t(core.treeEdit)].get();
  if (!part) return;
  auto& points = part->profile;
  points[size_t(PointAt(p.y, p.control.nHeight))] = ValueAt(p.x, p.control.nWidth);
  if (core.treeEdit > 0) {
    tree->FillProfile(core.treeEdit - 1, float(points[0]), float(points[1]), float(points[2]), float(points[3]),
                      float(points[4]));
  }
  core.RedrawUI();
}

void PlantPartPress(T3dCore& core, const Press& p) {
  const int part = p.control.nID - ID_LIST_PLANT_TRUNK;
  if (part < 0 || part >= TTree::kParts) return;
  core.treeEdit = part;
  core.RedrawUI();
}

}  // namespace cmds
