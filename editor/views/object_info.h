// The information panel of the list page: the current object's identity,
// index, colour, vertex and face counts, and the list of its colours.
//
//   PaintObjectInfo(app, control)   the text fields, by draw kind (painters.h)
//   PaintColorList(app, control)    one box per colour the object's faces use, then empty boxes
//   ColorListSide(n)                trunc(sqrt(n)), at least 2: cells per column
//   WalkColorCells(control, n, visit)
//       the cells of the colour list in drawing order: visit(k, x, y, cell) for
//       k = 0, 1, ... at cell size h div ColorListSide(n), rows of as many whole
//       cells as fit (at least one), until a row starts at or below the bottom
//       edge. The colour-list click handler finds the cell under the pointer
//       with the same walk. No cells when the cell size is below one pixel.
//
// Objects without geometry of their own show 0 vertices, 0 faces and no
// colours. The colours come in the order the native writer numbers them.
#pragma once

#include <functional>

class T3dCore;
class TMControl;

namespace views {

int ColorListSide(int n);
void WalkColorCells(const TMControl& c, int n, const std::function<void(int k, int x, int y, int cell)>& visit);

}  // namespace views
