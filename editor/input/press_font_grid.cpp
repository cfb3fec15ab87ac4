// The font grid (1105, draw kind 100221): 96 characters (codes 32..127) in
// 12 columns by 8 rows; index = column + 12 * row. A press makes the
// character under it the current one (the grid's nPos, shared by every text
// object) and edits the current text object's marked characters:
//
//   held keys       the pressed character     the other characters
//   none            toggled                   unmarked
//   shift (+ ctrl)  marked                    kept
//   ctrl            unmarked                  kept
//
// Without a font record only the current character moves. Then RedrawUI.
// The cell width is worked in double, the cell height stored in single
// precision. The hit test counts the right and bottom edges as inside, where
// the column or row would be one past the grid: both are held to the grid,
// so no index past 95 is formed.
#include <algorithm>

#include "core/core3d.h"
#include "editor/input/press_object_panels.h"
#include "model/store.h"

namespace cmds {

namespace {

constexpr int kColumns = 12, kRows = 8;

// The cell of a coordinate, held to 0..count - 1 before it becomes an
// integer (a zero-sized control gives cell 0).
int CellOf(int pos, double cell, int count) {
  if (!(cell > 0)) return 0;
  const double q = pos / cell;
  return q <= 0 ? 0 : q >= count ? count - 1 : int(q);
}

}  // namespace

void FontGridPress(T3dCore& core, const Press& p) {
  const double cellWidth = p.control.nWidth / double(kColumns);
  const float cellHeight = float(p.control.nHeight) / float(kRows);
  const int column = CellOf(p.x, cellWidth, kColumns);
  const int row = CellOf(p.y, cellHeight, kRows);
  const int c = column + kColumns * row;
  p.control.nPos = c;
  const TModel* m = LiveModel(core.CurrentModel);
  if (TFontDefine* font = m ? m->FontDefs.get() : nullptr) {
    int& mark = font->selection[size_t(c)];
    const int now = p.shift ? 1 : p.ctrl ? 0 : mark == 0 ? 1 : 0;
    if (!p.shift && !p.ctrl) font->selection.fill(0);
    mark = now;
  }
  core.RedrawUI();
}

}  // namespace cmds
